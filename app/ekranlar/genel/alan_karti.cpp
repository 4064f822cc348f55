/*
 * Lists the school's areas as chips and turns taps on them into changes of the school. yenile()
 * gets the school from the owner and rebuilds the chips only when a code or a name differs. Adding
 * and renaming go through a dialog whose answer arrives in a callback, while removing acts at
 * once. The changes run through durum_->degistir() and find the area by its code, so no pointer
 * into the school is held between refreshes.
 */
#include "ekranlar/genel/alan_karti.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bolum_sayfasi.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/stil.h"
#include "ekranlar/genel/alan_pencereleri.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

AlanKarti::AlanKarti(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn)
    : QFrame(ebeveyn), durum_(std::move(durum)) {
    setObjectName(QStringLiteral("alanKarti"));
    setProperty("kart", true);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(20, 18, 20, 20);
    duzen->setSpacing(12);
    auto* baslik = new QHBoxLayout;
    baslik->addWidget(yaziEtiketi(QStringLiteral("Alanlar / bölümler"), YaziTuru::kalin, this), 1);
    QPushButton* ekle = dugme(DugmeTuru::cizgili, QStringLiteral("Alan ekle"), Simge::ekle, this);
    ekle->setObjectName(QStringLiteral("alanEkle"));
    connect(ekle, &QPushButton::clicked, this, &AlanKarti::_alanEkle);
    baslik->addWidget(ekle);
    duzen->addLayout(baslik);
    QLabel* yardim = yaziEtiketi(
        QStringLiteral(
            "Okulunuz alanlara ya da bölümlere ayrılıyorsa ekleyin: meslek alanları "
            "(Elektrik-Elektronik…), Sayısal, Eşit Ağırlık, Sözel, Dil, imam hatip programları ya da "
            "kendi yazacağınız adlar. Sınıfları alanlara bağlarsanız her alanın tablosunu ayrıca "
            "alabilirsiniz. Zorunlu değildir; adını değiştirmek için alana tıklayın."),
        YaziTuru::soluk, this);
    yardim->setWordWrap(true);
    duzen->addWidget(yardim);
    alanlar_ = new YenilenenBolge(this);
    alanlar_->setObjectName(QStringLiteral("alanlar"));
    duzen->addWidget(alanlar_);
}

void AlanKarti::yenile(const Okul& okul) {
    QString anahtar;
    // The two control characters end the code and the name, so that different lists do not run
    // together into the same key: code "AB" with name "C" differs from "A" with "BC".
    for (const Alan& a : okul.alanlar) anahtar += a.kod + QChar(0x1f) + a.ad + QChar(0x1e);
    // The builder owns a copy of the areas, and each handler below copies what it needs, so none
    // of them refers to the `okul` passed in.
    alanlar_->yenile(anahtar, [this, alanlar = okul.alanlar]() -> QWidget* {
        if (alanlar.isEmpty()) return yaziEtiketi(QStringLiteral("Alan eklenmedi."), YaziTuru::soluk);
        auto* satir = new QWidget;
        auto* akis = new AkisDuzeni(satir, 8, 8);
        for (const Alan& alan : alanlar) {
            auto* cip = new Cip(Cip::Tur::girdi, alan.ad, satir);
            cip->setObjectName(QStringLiteral("alan-") + alan.kod);
            cip->setRozet(alan.kod.left(2));
            cip->setSilinebilir(QStringLiteral("Alanı kaldır"));
            // The copied name serves as the old name in _alanAdi(). It stays current because the
            // name is part of the key, so a rename builds a new chip.
            connect(cip, &Cip::clicked, this, [this, alan] { _alanAdi(alan); });
            connect(cip, &Cip::silindi, this,
                    [this, kod = alan.kod] { durum_->degistir([kod](Okul& o) { o.alanSil(kod); }); });
            akis->addWidget(cip);
        }
        return satir;
    });
}

void AlanKarti::_alanEkle() {
    // The codes already in use go to the dialog, which leaves those areas out of its choice.
    QSet<QString> mevcut;
    for (const Alan& a : durum_->okul().alanlar) mevcut.insert(a.kod);
    pencereAc<QList<Alan>>(this, new AlanPenceresi(mevcut), [this](std::optional<QList<Alan>> yeni) {
        // No value means the dialog was closed without confirming; in that case, as with an empty
        // list, the school is not touched.
        if (!yeni || yeni->isEmpty()) return;
        durum_->degistir([liste = *yeni](Okul& o) {
            // The code is checked again in the school being changed. This also covers a code that
            // occurs twice in the list: the first is appended, the second is then found and
            // skipped.
            for (const Alan& a : liste)
                if (!o.alan(a.kod)) o.alanlar.append(a);
        });
    });
}

void AlanKarti::_alanAdi(const Alan& alan) {
    pencereAc<QString>(this, new AlanAdiPenceresi(alan.ad),
                       [this, kod = alan.kod, eski = alan.ad](std::optional<QString> ad) {
                           // The dialog trims its text, so a name of spaces arrives empty and is
                           // dropped here. An unchanged name returns as well, before degistir() is
                           // called. If the code no longer exists, the change below does nothing.
                           if (!ad || ad->isEmpty() || *ad == eski) return;
                           durum_->degistir([kod, yeni = *ad](Okul& o) {
                               if (Alan* a = o.alan(kod)) a->ad = yeni;
                           });
                       });
}
