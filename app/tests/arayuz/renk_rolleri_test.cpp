// The pages take their colours from the roles of the program's style sheet: a change of theme reaches
// what is already built, and no part of a page keeps a colour in a style sheet of its own.
#include <QLabel>
#include <QPointer>
#include <string>

#include "arayuz_yardimci.h"
#include "ekranlar/ana_ekran.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "tests/metin_yardimci.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dagitim.h"
#include "veri/nobet_dagitimi.h"
#include "veri/ornek_okul.h"

namespace {

// The smallest sample school with a timetable, two duty posts and a roster: every section has
// something to show.
const Okul& doluOkul() {
    static const Okul okul = [] {
        Okul o = ornekOkul(tevrine_motor::ornekProfiller().front());
        o.program = programiDagit(o, 0, 1).result().dagitilanProgram;
        o.nobetYerleri = {NobetYeri{.id = q("kat"), .ad = q("Zemin kat")},
                          NobetYeri{.id = q("bahce"), .ad = q("Bahçe"), .kisi = 2}};
        o.nobet = nobetDagit(o, 1).atamalar;
        return o;
    }();
    return okul;
}

// The parts under `kok` whose own style sheet names a colour or a background, one a line.
std::string kendiRenkliParcalar(const QWidget* kok) {
    QStringList parcalar;
    for (const QWidget* w : kok->findChildren<QWidget*>()) {
        const QString stil = w->styleSheet();
        if (stil.contains(u"color", Qt::CaseInsensitive) || stil.contains(u"background", Qt::CaseInsensitive))
            parcalar
                << QStringLiteral("%1 %2 { %3 }").arg(w->metaObject()->className(), w->objectName(), stil);
    }
    return parcalar.join(u'\n').toStdString();
}

QString yaziRengi(const QWidget* w) { return w->palette().color(QPalette::WindowText).name(); }

class RenkRolleriTesti : public DepoluPencereTesti {
protected:
    void TearDown() override {
        DepoluPencereTesti::TearDown();
        temaUygula(false);
    }
};

}  // namespace

TEST_F(RenkRolleriTesti, TemaDegisinceKuruluSayfaninYazilariYeniRengiAlir) {
    const struct {
        Bolum bolum;
        const char* etiket;
        const QColor Renkler::*renk;
    } durumlar[] = {
        {Bolum::siniflar, "duzeyBasligi", &Renkler::solukYazi},
        {Bolum::ogretmenler, "grupBasligi", &Renkler::solukYazi},
    };
    bolumuAc(doluOkul());
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.etiket);
        temaUygula(false);
        ekran->_git(d.bolum);
        bekle();
        QPointer<QLabel> etiket = ekran->findChild<QLabel*>(q(d.etiket));
        ASSERT_NE(etiket, nullptr);
        EXPECT_EQ(yaziRengi(etiket), (Renkler::acikPalet().*d.renk).name());
        // The new look alone, without the signal on which pages build again.
        temaUygula(true);
        bekle();
        ASSERT_NE(etiket, nullptr);
        EXPECT_EQ(yaziRengi(etiket), (Renkler::koyuPalet().*d.renk).name());
    }
}

TEST_F(RenkRolleriTesti, SayfalardaKendiRengiOlanParcaYok) {
    depo->kaydet(doluOkul());
    gezgin.sayfaAc(new AnaEkran(*depo));
    bekle();
    EXPECT_EQ(kendiRenkliParcalar(&gezgin), "") << "home screen";
    bolumuAc(doluOkul());
    for (int sira = 0; sira < bolumSayisi; ++sira) {
        ekran->_git(bolumSirada(sira));
        bekle();
        EXPECT_EQ(kendiRenkliParcalar(ekran), "") << "section " << sira;
    }
}
