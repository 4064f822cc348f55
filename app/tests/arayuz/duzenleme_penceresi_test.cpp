#include "bilesenler/duzenleme_penceresi.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/stil.h"

namespace {

class DuzenlemePenceresiTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        gezgin.sayfaAc(new QWidget);
    }

    DuzenlemePenceresi* ac(std::function<void()> onayla, QWidget* ekDugme = nullptr) {
        auto* p = new DuzenlemePenceresi(QStringLiteral("Sınıf ekle"), new QLineEdit, std::move(onayla),
                                         QStringLiteral("Ekle"), 460, ekDugme);
        pencereAc<QString>(&gezgin, p, [this](std::optional<QString> s) {
            ++cevapSayisi;
            sonuc = s;
        });
        bekle();
        return p;
    }

    int cevapSayisi = 0;
    std::optional<QString> sonuc;
};

}  // namespace

TEST_F(DuzenlemePenceresiTesti, OnaylaYoksaOnayDugmesiPasif) {
    DuzenlemePenceresi* p = ac(nullptr);
    EXPECT_FALSE(p->onayDugmesi()->isEnabled());
    EXPECT_EQ(p->onayDugmesi()->text(), QStringLiteral("Ekle"));
    QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(cevapSayisi, 0);
    p->setOnayla([] {});
    EXPECT_TRUE(p->onayDugmesi()->isEnabled());
}

TEST_F(DuzenlemePenceresiTesti, KapatVeVazgecSonucsuzKapatir) {
    for (const char* dugmeAdi : {"kapat", "vazgec"}) {
        SCOPED_TRACE(dugmeAdi);
        cevapSayisi = 0;
        DuzenlemePenceresi* p = ac([] {});
        auto* d = p->findChild<QAbstractButton*>(QString::fromLatin1(dugmeAdi));
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d, Qt::LeftButton);
        bekle();
        EXPECT_EQ(cevapSayisi, 1);
        EXPECT_FALSE(sonuc.has_value());
        EXPECT_EQ(gezgin.rotalar().size(), 1);
    }
    EXPECT_EQ(bul<QToolButton>(QStringLiteral("kapat")), nullptr);
}

TEST_F(DuzenlemePenceresiTesti, OnaylaSonucuylaKapatabilirKapatmazsaAcikKalir) {
    bool gecerli = false;
    DuzenlemePenceresi* p = nullptr;
    p = ac([&] {
        if (gecerli) rotayiKapat(p, QStringLiteral("9-A"));
    });
    QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(cevapSayisi, 0);
    gecerli = true;
    QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    bekle();
    ASSERT_EQ(cevapSayisi, 1);
    EXPECT_EQ(sonuc, QStringLiteral("9-A"));
}

TEST_F(DuzenlemePenceresiTesti, OnaylaHataVerirsePencereAcikKalirBildirimGorunur) {
    DuzenlemePenceresi* p = ac([] { throw std::runtime_error("Disk dolu."); });
    QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(cevapSayisi, 0);
    auto* metin = bul<QLabel>(QStringLiteral("bildirimMetni"));
    ASSERT_NE(metin, nullptr);
    EXPECT_EQ(metin->text(), QStringLiteral("İşlem tamamlanamadı: Disk dolu."));
}

TEST_F(DuzenlemePenceresiTesti, EkDugmeAltSatirinSolunda) {
    QPushButton* sil = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Sil"));
    DuzenlemePenceresi* p = ac([] {}, sil);
    EXPECT_LT(sil->mapTo(p, QPoint()).x(), p->vazgecDugmesi()->mapTo(p, QPoint()).x());
    EXPECT_LT(p->vazgecDugmesi()->mapTo(p, QPoint()).x(), p->onayDugmesi()->mapTo(p, QPoint()).x());
    EXPECT_EQ(p->kapatDugmesi()->toolTip(), QStringLiteral("Kapat"));
}

TEST_F(DuzenlemePenceresiTesti, EnterAnaEylemiOnaylarOdaktakiDugmeyeBasar) {
    int onaylanan = 0;
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    auto* alan = new QLineEdit(govde);
    auto* uzun = new QPlainTextEdit(govde);
    duzen->addWidget(alan);
    duzen->addWidget(uzun);
    auto* p = new DuzenlemePenceresi(
        QStringLiteral("Derslik ekle"), govde, [&] { ++onaylanan; }, QStringLiteral("Kaydet"), 460);
    pencereAc<QString>(&gezgin, p, [this](std::optional<QString>) { ++cevapSayisi; });
    bekle();

    alan->setFocus();
    QTest::keyClick(alan, Qt::Key_Return);
    QTest::keyClick(alan, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(onaylanan, 2);
    // A multi-line field keeps Enter for its new line.
    uzun->setFocus();
    QTest::keyClick(uzun, Qt::Key_Return);
    EXPECT_EQ(onaylanan, 2);
    EXPECT_EQ(uzun->toPlainText(), QStringLiteral("\n"));
    // Not while the input is not valid.
    p->setOnayla({});
    alan->setFocus();
    QTest::keyClick(alan, Qt::Key_Return);
    EXPECT_EQ(cevapSayisi, 0);
    // A focused button is pressed, not the main action.
    p->setOnayla([&] { ++onaylanan; });
    p->vazgecDugmesi()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p->vazgecDugmesi(), Qt::Key_Return);
    bekle();
    EXPECT_EQ(onaylanan, 2);
    EXPECT_EQ(cevapSayisi, 1);
    EXPECT_EQ(gezgin.rotalar().size(), 1);
}

TEST_F(DuzenlemePenceresiTesti, SekmeEkrandakiSirayiIzler) {
    // Made in another order than they stand, as dialogs that rebuild a part do.
    auto* govde = new QWidget;
    auto* duzen = new QGridLayout(govde);
    auto* alt = new QPushButton(QStringLiteral("Alt"), govde);
    auto* sag = new QPushButton(QStringLiteral("Sağ"), govde);
    auto* sol = new QLineEdit(govde);
    duzen->addWidget(sol, 0, 0);
    duzen->addWidget(sag, 0, 1);
    duzen->addWidget(alt, 1, 0, 1, 2);
    QPushButton* sil = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Sil"));
    auto* p = new DuzenlemePenceresi(
        QStringLiteral("Sıra"), govde, [] {}, QStringLiteral("Kaydet"), 520, sil);
    gezgin.pencereAc(p);
    bekle();
    auto* sonradan = new QPushButton(QStringLiteral("Sonradan"), govde);
    duzen->addWidget(sonradan, 2, 0);
    bekle();

    sol->setObjectName(QStringLiteral("sol"));
    const auto ad = [](const QWidget* w) {
        const auto* d = qobject_cast<const QAbstractButton*>(w);
        return d && !d->text().isEmpty() ? d->text() : w ? w->objectName() : QStringLiteral("-");
    };
    const QStringList beklenen = {QStringLiteral("kapat"),  QStringLiteral("sol"),      QStringLiteral("Sağ"),
                                  QStringLiteral("Alt"),    QStringLiteral("Sonradan"), QStringLiteral("Sil"),
                                  QStringLiteral("Vazgeç"), QStringLiteral("Kaydet")};
    p->kapatDugmesi()->setFocus(Qt::TabFocusReason);
    QStringList ileri{ad(QApplication::focusWidget())};
    for (qsizetype i = 1; i < beklenen.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ileri << ad(QApplication::focusWidget());
    }
    EXPECT_EQ(ileri, beklenen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ad(QApplication::focusWidget()), beklenen.first()) << "round again";
    QStringList geri;
    for (qsizetype i = 0; i < beklenen.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        geri.prepend(ad(QApplication::focusWidget()));
    }
    EXPECT_EQ(geri, beklenen);
}
