#pragma once

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QStringList>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/alan.h"

class QLineEdit;

Q_DECLARE_METATYPE(Alan)

// "Alan ekle": the built-in areas the school does not have yet, as chips to tick, and a free name.
// It closes with the list of new areas (QList<Alan>); every other way of closing answers nothing.
class AlanPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    explicit AlanPenceresi(const QSet<QString>& mevcut, QWidget* ebeveyn = nullptr);

    static constexpr int genislik = 680;

    void _kaydet();

private:
    void guncelle();

    QSet<QString> mevcut_;
    QStringList secili_;  // ticked codes, in the order they were ticked
    QLineEdit* yeniAd_;
};

// "Alanın adı": one field with the area's name. It closes with the text, trimmed (a QString).
class AlanAdiPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    explicit AlanAdiPenceresi(const QString& ad, QWidget* ebeveyn = nullptr);

    static constexpr int genislik = 460;

private:
    void kaydet();

    QLineEdit* yazi_;
};
