/*
 * Runs agdanGetir against local HTTP and HTTPS servers and checks the one AktarimSonucu it must
 * deliver: a status with a body, or an error text. Most tests set up a YerelSunucu with a canned
 * reply, call getir, which pumps the event loop until the callback fires, and compare the result
 * with what the server recorded. Limits, redirects, certificates, a refused connection and
 * application exit are each brought about by the address or by how the server behaves. The default
 * TLS configuration is shared by the whole process, so the fixture saves and restores it.
 */
#include "veri/guncelleme_aktarimi.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QTimer>

#include "yerel_sunucu.h"

namespace {

using namespace std::chrono_literals;
using Tur = YerelSunucu::Tur;

class AgdanGetirme : public ::testing::Test {
protected:
    // Without this, a CA added by one test would stay in force and the untrusted-certificate test
    // would find the certificate accepted.
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(oncekiTls); }

    // From now on the local server's certificate counts as signed by a trusted authority.
    void yerelSertifikayaGuven() {
        // Starts from the saved configuration and not the current one, so a second call does not
        // pile up certificates.
        QSslConfiguration ayar = oncekiTls;
        ayar.addCaCertificate(QSslCertificate(yerelSertifika));
        QSslConfiguration::setDefaultConfiguration(ayar);
    }

    template <class Kosul>
    static bool bekle(Kosul kosul, int ms = 5000) {
        // The condition is read once more after the loop, so one that turns true in the last round
        // still counts. A condition that never holds makes this a plain wait that keeps events
        // running.
        QDeadlineTimer sinir(ms);
        while (!kosul() && !sinir.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return kosul();
    }

    static AktarimSonucu getir(const QUrl& adres, const AktarimSinirlari& sinirlar = {}) {
        std::optional<AktarimSonucu> sonuc;
        int cevaplar = 0;
        agdanGetir(
            adres,
            [&](const AktarimSonucu& gelen) {
                ++cevaplar;
                sonuc = gelen;
            },
            sinirlar);
        // The answer has to come from the event loop and not from inside agdanGetir, so a caller
        // can finish its own setup first.
        EXPECT_FALSE(sonuc) << "answered before returning";
        // 15 s is longer than the 10 s limits passed in this file, so a transport timeout shows up
        // as its own error text before the wait gives up.
        EXPECT_TRUE(bekle([&] { return sonuc.has_value(); }, 15000));
        // A late event (the aborted reply, a timer) must not answer a second time.
        bekle([] { return false; }, 100);
        EXPECT_EQ(cevaplar, 1);
        // The substitute carries an error, so a test expecting success stops at its
        // ASSERT_FALSE(sonuc.hata).
        return sonuc.value_or(AktarimSonucu{QStringLiteral("cevap yok"), 0, {}});
    }

    const QSslConfiguration oncekiTls = QSslConfiguration::defaultConfiguration();
};

TEST_F(AgdanGetirme, DurumuVeGovdeyiGetirirBaglantiyiKapatir) {
    YerelSunucu sunucu(Tur::http, httpYaniti(200, R"({"linux":{}})"));
    const AktarimSonucu sonuc = getir(sunucu.adres());
    // The streamed part is evaluated only when the assertion fails, so hata is dereferenced only
    // when it holds a text.
    ASSERT_FALSE(sonuc.hata) << sonuc.hata->toStdString();
    EXPECT_EQ(sonuc.durum, 200);
    EXPECT_EQ(sonuc.govde, R"({"linux":{}})");
    ASSERT_EQ(sunucu.istekler().size(), 1);
    EXPECT_TRUE(sunucu.istekler()[0].startsWith("GET /surum HTTP/1.1\r\n"));
    // The server kept the connection open; the client drops it once it has the answer.
    EXPECT_TRUE(bekle([&] { return sunucu.kapananlar() == 1; }));
}

TEST_F(AgdanGetirme, SunucununReddiGovdesiyleBirlikteCevaptir) {
    // An HTTP error status is still a completed transfer: hata stays empty and the caller judges
    // by durum.
    for (int durum : {404, 500, 403}) {
        YerelSunucu sunucu(Tur::http, httpYaniti(durum, "yok"));
        const AktarimSonucu sonuc = getir(sunucu.adres());
        ASSERT_FALSE(sonuc.hata) << durum << ": " << sonuc.hata->toStdString();
        EXPECT_EQ(sonuc.durum, durum);
        EXPECT_EQ(sonuc.govde, "yok");
    }
}

TEST_F(AgdanGetirme, SiniriAsanGovdeyiReddeder) {
    // The fields are the connection limit, the answer limit and the largest body in bytes.
    const AktarimSinirlari sinirlar{10s, 10s, 1000};
    const QByteArray tam(1000, 'x');
    const QByteArray fazla(1001, 'x');
    struct Ornek {
        const char* ad;
        QByteArray yanit;
        bool kabul;
    };
    // The limit is inclusive: 1000 bytes pass and 1001 do not, however the length is announced.
    // The chunk size 3e9 is hexadecimal for 768 + 224 + 9 = 1001.
    const Ornek ornekler[] = {
        {"tam sinirda", httpYaniti(200, tam), true},
        {"uzunluk basligi fazla", httpYaniti(200, fazla), false},
        // No length given: the body ends when the server closes, and only its size tells.
        {"uzunluksuz", "HTTP/1.1 200 Tamam\r\nConnection: close\r\n\r\n" + fazla, false},
        {"parcali",
         "HTTP/1.1 200 Tamam\r\nTransfer-Encoding: chunked\r\n\r\n3e9\r\n" + fazla + "\r\n0\r\n\r\n", false},
    };
    for (const Ornek& ornek : ornekler) {
        YerelSunucu sunucu(Tur::http, ornek.yanit);
        const AktarimSonucu sonuc = getir(sunucu.adres(), sinirlar);
        if (ornek.kabul) {
            EXPECT_FALSE(sonuc.hata) << ornek.ad;
            EXPECT_EQ(sonuc.govde.size(), 1000) << ornek.ad;
        } else {
            ASSERT_TRUE(sonuc.hata) << ornek.ad;
            EXPECT_EQ(sonuc.hata->toStdString(), "Yanıt 1000 baytı aşıyor.") << ornek.ad;
            // A refused body is dropped whole; the first 1000 bytes are not handed over.
            EXPECT_TRUE(sonuc.govde.isEmpty()) << ornek.ad;
        }
    }
}

TEST_F(AgdanGetirme, YanitGelmezseSuresiDolar) {
    YerelSunucu sunucu(Tur::http);
    // The connection limit stays at 10 s, so only the 300 ms answer limit can fire; the message
    // gives it as 0.3 seconds.
    const AktarimSonucu sonuc = getir(sunucu.adres(), {10s, 300ms, 1024});
    ASSERT_TRUE(sonuc.hata);
    EXPECT_EQ(sonuc.hata->toStdString(), "Sunucu 0.3 saniyede yanıt vermedi.");
    EXPECT_EQ(sunucu.istekler().size(), 1);
}

TEST_F(AgdanGetirme, YonlendirilenIstekDeSureyeTabidir) {
    YerelSunucu sessiz(Tur::http);
    YerelSunucu yonlendiren(Tur::http,
                            httpYaniti(302, {}, "Location: " + sessiz.adres().toEncoded() + "\r\n"));
    const AktarimSonucu sonuc = getir(yonlendiren.adres(), {10s, 300ms, 1024});
    ASSERT_TRUE(sonuc.hata);
    EXPECT_EQ(sonuc.hata->toStdString(), "Sunucu 0.3 saniyede yanıt vermedi.");
    // The redirect was followed and the second server did get the request, so the time ran out on
    // the second hop.
    EXPECT_EQ(sessiz.istekler().size(), 1);
}

TEST_F(AgdanGetirme, TlsElSikismasiBitmezseBaglantiSuresiDolar) {
    // A plain TCP server that never answers: the TLS handshake stays open.
    YerelSunucu sunucu(Tur::http);
    QUrl adres = sunucu.adres();
    adres.setScheme(QStringLiteral("https"));
    // The TCP connection itself succeeds, so the connection limit must also cover the handshake.
    // The answer limit of 10 s would give the other message.
    const AktarimSonucu sonuc = getir(adres, {300ms, 10s, 1024});
    ASSERT_TRUE(sonuc.hata);
    EXPECT_EQ(sonuc.hata->toStdString(), "Sunucuya 0.3 saniyede bağlanılamadı.");
}

TEST_F(AgdanGetirme, GuvenilmeyenSertifikayiKabulEtmez) {
    YerelSunucu sunucu(Tur::https, httpYaniti(200, "{}"));
    const AktarimSonucu sonuc = getir(sunucu.adres());
    EXPECT_TRUE(sonuc.hata);
    // The handshake fails before any HTTP is sent, so the server never sees the request.
    EXPECT_TRUE(sunucu.istekler().isEmpty());
}

TEST_F(AgdanGetirme, GuvenilenSertifikaylaHttpsCalisir) {
    yerelSertifikayaGuven();
    YerelSunucu sunucu(Tur::https, httpYaniti(200, "{}"));
    const AktarimSonucu sonuc = getir(sunucu.adres());
    ASSERT_FALSE(sonuc.hata) << sonuc.hata->toStdString();
    EXPECT_EQ(sonuc.durum, 200);
    EXPECT_EQ(sonuc.govde, "{}");
}

TEST_F(AgdanGetirme, HttpsdenHttpyeYonlendirmeyiIzlemez) {
    yerelSertifikayaGuven();
    YerelSunucu hedef(Tur::http, httpYaniti(200, "{}"));
    YerelSunucu yonlendiren(Tur::https,
                            httpYaniti(302, {}, "Location: " + hedef.adres().toEncoded() + "\r\n"));
    const AktarimSonucu sonuc = getir(yonlendiren.adres());
    EXPECT_TRUE(sonuc.hata);
    // The first server was asked and did answer with the redirect, so the error comes from
    // refusing the step down to http, and the target stays untouched.
    EXPECT_EQ(yonlendiren.istekler().size(), 1);
    EXPECT_TRUE(hedef.istekler().isEmpty());
}

TEST_F(AgdanGetirme, HttpsIcindeYonlendirmeyiIzler) {
    yerelSertifikayaGuven();
    YerelSunucu hedef(Tur::https, httpYaniti(200, "hedef"));
    YerelSunucu yonlendiren(Tur::https,
                            httpYaniti(301, {}, "Location: " + hedef.adres().toEncoded() + "\r\n"));
    const AktarimSonucu sonuc = getir(yonlendiren.adres());
    ASSERT_FALSE(sonuc.hata) << sonuc.hata->toStdString();
    EXPECT_EQ(sonuc.govde, "hedef");
}

TEST_F(AgdanGetirme, BaglantiReddiHatadir) {
    QUrl adres;
    {
        // Lives only long enough to hand out an address; once the block ends nothing listens
        // there.
        YerelSunucu kapanan(Tur::http);
        adres = kapanan.adres();
    }
    const AktarimSonucu sonuc = getir(adres);
    EXPECT_TRUE(sonuc.hata);
}

TEST_F(AgdanGetirme, CikistaAcikIstekCevapsizKesilir) {
    YerelSunucu sunucu(Tur::http);
    int cevaplar = 0;
    agdanGetir(sunucu.adres(), [&](const AktarimSonucu&) { ++cevaplar; });
    // The request must have reached the server first, so that quitting interrupts an exchange that
    // is really open.
    ASSERT_TRUE(bekle([&] { return sunucu.istekler().size() == 1; }));
    EXPECT_FALSE(cikistaAktarimKesildi());
    // quit has no effect before exec is running, so it is queued for the loop's first round.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(cikistaAktarimKesildi());
    EXPECT_TRUE(bekle([&] { return sunucu.kapananlar() == 1; }));
    bekle([] { return false; }, 100);
    // A request cut off by the exit gets neither a result nor an error, even after the connection
    // has closed and the loop has run on for 100 ms.
    EXPECT_EQ(cevaplar, 0);
}

}  // namespace
