#pragma once

#include <QMetaType>
#include <memory>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/okul.h"

class BolumluDugme;
class QLineEdit;

using OkulPayi = std::shared_ptr<Okul>;
Q_DECLARE_METATYPE(OkulPayi)

// "Yeni okul": the name, the days a week and the lesson hours of the longest day. It closes with a
// new, empty, unsaved school (an OkulPayi); every other way of closing answers nothing.
class YeniOkulPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    explicit YeniOkulPenceresi(QWidget* ebeveyn = nullptr);

    static constexpr int genislik = 560;

    QString ad() const;
    int gunSayisi() const { return gunSayisi_; }
    int saatSayisi() const { return saatSayisi_; }

    void _olustur();

private:
    void adDegisti();

    QLineEdit* adAlani_;
    int gunSayisi_ = 5;
    int saatSayisi_ = 8;
};

// "Örnek okul seçin": one card per built-in profile. It closes with the profile's index in
// ornekProfiller; "Vazgeç", "Kapat" and every other way of closing answer nothing.
class OrnekPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    explicit OrnekPenceresi(QWidget* ebeveyn = nullptr);

    static constexpr int genislik = 600;
};
