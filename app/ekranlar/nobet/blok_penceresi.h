#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/nobet.h"

class HataliAlan;
class QLineEdit;
struct Okul;

// What the block dialog closes with: the name to store, or the block to remove.
struct BlokSonucu {
    QString ad;
    bool kaldir = false;
};
Q_DECLARE_METATYPE(BlokSonucu)

// The block dialog: a new block's name, or an existing block's new name and its removal. Closes with a
// BlokSonucu; every other way of closing answers nothing.
class _BlokPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 520;

    // Block names offered, in the order shown.
    static const QStringList hazirBloklar;

    _BlokPenceresi(const Okul& okul, const std::optional<NobetBlogu>& blok, QWidget* ebeveyn = nullptr);

    // Whether another block already has the typed name.
    bool _ayniAd() const;

private:
    void guncelle();

    QList<NobetBlogu> bloklar_;
    std::optional<NobetBlogu> blok_;
    QLineEdit* _ad;
    HataliAlan* adAlani_ = nullptr;
};
