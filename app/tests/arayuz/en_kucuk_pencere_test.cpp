// Every section page at the window's least size, over the largest sample school with many duty posts:
// whatever the page shows is in sight or brought into sight through a scroll bar that the user sees.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "arayuz_yardimci.h"
#include "ekranlar/okul_ekrani.h"
#include "tests/metin_yardimci.h"
#include "veri/dagitim.h"
#include "veri/nobet_dagitimi.h"
#include "veri/okul.h"
#include "veri/ornek_okul.h"

namespace {

// The largest sample school with a timetable, eight posts of long names in one block and four in
// another, and a roster.
const Okul& kalabalikOkul() {
    static const Okul okul = [] {
        Okul o = ornekOkul(*ornekProfili("anadolu-buyuk"));
        o.program = programiDagit(o, 0, 1).result().dagitilanProgram;
        o.nobetBloklari = {NobetBlogu{.id = q("a"), .ad = q("Ana bina")},
                           NobetBlogu{.id = q("b"), .ad = q("Ek bina")}};
        const char* adlar[] = {"Giriş",     "Bodrum kat", "Zemin kat",      "1. kat",
                               "2. kat",    "3. kat",     "Laboratuvarlar", "Spor salonu",
                               "Yemekhane", "Kütüphane",  "Atölyeler",      "Bahçe"};
        for (int i = 0; i < 12; ++i)
            o.nobetYerleri.append(NobetYeri{.id = QStringLiteral("y%1").arg(i),
                                            .ad = q(adlar[i]),
                                            .kisi = 1 + i % 3,
                                            .blok = i < 8 ? q("a") : q("b")});
        o.nobet = nobetDagit(o, 1).atamalar;
        return o;
    }();
    return okul;
}

// Scrolls every scroll area around `w` to it, innermost first, as the user would; answers why it
// stays out of reach, or nothing.
std::optional<std::string> ulasilamaz(QWidget* w) {
    QList<QScrollArea*> alanlar;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* alan = qobject_cast<QScrollArea*>(p)) alanlar << alan;
    for (QScrollArea* alan : alanlar) alan->ensureWidgetVisible(w, 0, 0);
    for (QScrollArea* alan : alanlar)
        for (QScrollBar* cubuk : {alan->horizontalScrollBar(), alan->verticalScrollBar()})
            if (cubuk->value() != 0 && !cubuk->isVisible())
                return std::string(cubuk->orientation() == Qt::Horizontal ? "sideways" : "down") +
                       " by a hidden bar of " + alan->objectName().toStdString() + " (" +
                       std::to_string(cubuk->value()) + " of " + std::to_string(cubuk->maximum()) + ")";
    // What of the widget its parents up to the window leave in sight.
    QRect gorunen = w->rect();
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        gorunen.translate(p->pos());
        gorunen &= p->parentWidget()->rect();
    }
    if (gorunen.size() != w->size())
        return "cut to " + std::to_string(gorunen.width()) + "x" + std::to_string(gorunen.height()) + " of " +
               std::to_string(w->width()) + "x" + std::to_string(w->height());
    return std::nullopt;
}

std::string adi(const QWidget* w) {
    QString ad = w->metaObject()->className() + q(" ") + w->objectName();
    if (const auto* d = qobject_cast<const QAbstractButton*>(w)) ad += q(" \"") + d->text() + q("\"");
    if (const auto* l = qobject_cast<const QLabel*>(w)) ad += q(" \"") + l->text().left(40) + q("\"");
    return ad.toStdString();
}

class EnKucukPencereTesti : public DepoluPencereTesti {
protected:
    OkulEkrani* ac(QSize boyut) {
        gezgin.resize(boyut);
        return bolumuAc(kalabalikOkul());
    }

    // Every button, field and text of the page shown.
    void hepsiUlasilir(Bolum bolum) {
        QWidget* sayfa =
            gezgin.findChild<QWidget*>(QStringLiteral("bolumSayfasi-%1").arg(bolumSirasi(bolum)));
        ASSERT_NE(sayfa, nullptr);
        int sayilan = 0;
        for (QWidget* w : sayfa->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->width() == 0) continue;
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) &&
                !qobject_cast<QLineEdit*>(w))
                continue;
            ++sayilan;
            const std::optional<std::string> neden = ulasilamaz(w);
            EXPECT_FALSE(neden) << adi(w) << ": " << neden.value_or("");
        }
        EXPECT_GT(sayilan, 0);
    }
};

TEST_F(EnKucukPencereTesti, HerSayfadaHerSeyGorunurYaDaKaydirilarakUlasilir) {
    for (const QSize boyut : {QSize(980, 640), QSize(700, 640)}) {
        OkulEkrani* ekran = ac(boyut);
        for (int i = 0; i < bolumSayisi; ++i) {
            const Bolum bolum = bolumSirada(i);
            SCOPED_TRACE(std::to_string(boyut.width()) + " wide, section " + std::to_string(i));
            ekran->_git(bolum);
            bekle();
            hepsiUlasilir(bolum);
        }
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// A scroll area is no Tab stop of its own: Tab goes from the control before it to its first row.
TEST_F(EnKucukPencereTesti, KaydirmaAlanlariSekmeDuragiDegil) {
    OkulEkrani* ekran = ac(QSize(980, 640));
    for (int i = 0; i < bolumSayisi; ++i) {
        const Bolum bolum = bolumSirada(i);
        ekran->_git(bolum);
        bekle();
        QWidget* sayfa =
            gezgin.findChild<QWidget*>(QStringLiteral("bolumSayfasi-%1").arg(bolumSirasi(bolum)));
        ASSERT_NE(sayfa, nullptr);
        for (QAbstractScrollArea* alan : sayfa->findChildren<QAbstractScrollArea*>()) {
            if (alan->isVisible() && !qobject_cast<QAbstractItemView*>(alan)) {
                EXPECT_FALSE(alan->focusPolicy() & Qt::TabFocus) << "section " << i << ": " << adi(alan);
            }
        }
    }
}

// The controls that a wide roster used to push out of the window.
TEST_F(EnKucukPencereTesti, NobetSayfasiDugmeleriVeSonSutunUlasilir) {
    OkulEkrani* ekran = ac(QSize(980, 640));
    ekran->_git(Bolum::nobet);
    bekle();
    for (const char* ad : {"nobetiDagit", "ciktiAl", "blokEkle", "nobetYeriEkle", "blogaYerEkle-a",
                           "blogaYerEkle-b", "kuralAciklamasi", "yerBasligi-y7", "nobetHucresi-4-y7"}) {
        QWidget* w = bul<QWidget>(q(ad));
        ASSERT_NE(w, nullptr) << ad;
        EXPECT_FALSE(ulasilamaz(w)) << ad << ": " << ulasilamaz(w).value_or("");
    }
    auto* tablo = bul<QWidget>(q("yerBasligi-y7"))->parentWidget();
    EXPECT_GT(tablo->width(), bul<QWidget>(q("kuralKarti"))->width()) << "the table is wider than its card";
}

}  // namespace
