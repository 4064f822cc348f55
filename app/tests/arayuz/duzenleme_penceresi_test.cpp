#include "bilesenler/duzenleme_penceresi.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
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
