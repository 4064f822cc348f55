#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <memory>

#include "arayuz_yardimci.h"
#include "bilesenler/bolum_sayfasi.h"
#include "bilesenler/dakika_alani.h"
#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/okul_ekrani.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

// Chooses the entry with the text from a drop-down list, through its popup.
inline void listedenSec(QComboBox* liste, const QString& yazi) {
    const int sira = liste->findText(yazi);
    ASSERT_GE(sira, 0) << yazi.toStdString();
    liste->showPopup();
    QAbstractItemView* gorunum = liste->view();
    const QModelIndex oge = gorunum->model()->index(sira, 0);
    gorunum->scrollTo(oge);
    QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, gorunum->visualRect(oge).center());
}

// The school screen on its general page over a school in a temporary store, with the undo keys bound
// as in the running program.
class GenelSayfaTesti : public BolumTesti {
protected:
    void SetUp() override {
        BolumTesti::SetUp();
        tuslar = std::make_unique<GeriAlKisayollari>(&gezgin);
    }

    void TearDown() override {
        BolumTesti::TearDown();
        tuslar.reset();
    }

    OkulEkrani* ac(Okul okul) { return bolumuAc(std::move(okul), Bolum::genel); }

    void degistir(const OkulDurumu::Degisiklik& degisiklik) {
        durum().degistir(degisiklik);
        bekle();
    }

    template <class T = QWidget>
    T* ogesi(const QString& ad) const {
        return ekran->findChild<T*>(ad);
    }

    DakikaAlani* dakika(const QString& ad) const { return ogesi<DakikaAlani>(ad); }

    // Replaces the text of a minutes field by typing.
    void dakikaYaz(const QString& ad, const QString& metin) { alanaYaz(dakika(ad)->yazi(), metin); }

    // Chooses the entry with the text from a drop-down list, through its popup.
    void sec(const QString& listeAdi, const QString& yazi) {
        auto* liste = ogesi<QComboBox>(listeAdi);
        ASSERT_NE(liste, nullptr) << listeAdi.toStdString();
        listedenSec(liste, yazi);
        bekle();
    }

    static QStringList secenekler(const QComboBox* liste) {
        QStringList yazilar;
        for (int i = 0; i < liste->count(); ++i) yazilar << liste->itemText(i);
        return yazilar;
    }

    // The texts of the labels in a region, in order.
    QStringList etiketler(const QString& bolgeAdi) const {
        QStringList yazilar;
        for (const Etiket* e : etiketOgeleri(bolgeAdi)) yazilar << e->metin();
        return yazilar;
    }

    QList<Etiket*> etiketOgeleri(const QString& bolgeAdi) const {
        auto* bolge = ogesi<YenilenenBolge>(bolgeAdi);
        return bolge && bolge->icerik() ? bolge->icerik()->findChildren<Etiket*>() : QList<Etiket*>{};
    }

    std::unique_ptr<GeriAlKisayollari> tuslar;
};
