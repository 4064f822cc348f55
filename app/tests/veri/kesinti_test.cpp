// A restore, an import, the way out of a cut change and a single save over a standing journal, killed at
// any moment, leave the store as it was before or as it is after, once the store is opened again: never
// some schools of each, never a journal that no start finishes or offers. A temporary file of a school
// that had no file may stay: it is named like a file of the user's, so no start removes it, and no
// listing reads it.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <nlohmann/json.hpp>

#include "depo_test_yardimcilari.h"
#include "kayitli_cagrilar.h"
#include "veri/yedek.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int okulSayisi = 40;
constexpr int kesintiSayisi = 20;

// Every school file with its bytes, every temporary file beside one, and the journal when it is there.
using Durum = QMap<QString, QByteArray>;

Durum durum(const QString& veri) {
    Durum sonuc;
    const QStringList adlar = klasordekiler(veri + u"/okullar"_s);
    for (const QString& ad : adlar)
        if (ad.endsWith(u".json"_s) || adlar.contains(ad.chopped(5)))
            sonuc.insert(ad, dosyaOku(veri + u"/okullar/"_s + ad));
    if (QFileInfo::exists(veri + u"/toplu-yazma.gunluk"_s)) sonuc.insert(u"../toplu-yazma.gunluk"_s, {});
    return sonuc;
}

void klasorKopyala(const QString& kaynak, const QString& hedef) {
    QDirIterator gezgin(kaynak, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (gezgin.hasNext()) {
        const QString yol = gezgin.next();
        const QString yeni = hedef + yol.mid(kaynak.size());
        QDir().mkpath(QFileInfo(yeni).absolutePath());
        ASSERT_TRUE(QFile::copy(yol, yeni)) << yeni.toStdString();
    }
}

Okul buyukOkul(const QString& id, const QString& ad) {
    Okul okul = denemeOkulu(id, ad);
    // Large enough that writing the files takes a while.
    for (int i = 0; i < 40; ++i) okul.siniflar << Sinif{.id = u"s%1"_s.arg(i), .ad = ad + u" %1"_s.arg(i)};
    return okul;
}

class Kesinti : public ::testing::Test {
protected:
    void SetUp() override {
        DosyaDeposu depo(sablon());
        // The backup holds schools 0-39; the store then holds 20-59, changed.
        for (int i = 0; i < okulSayisi; ++i)
            depo.kaydet(buyukOkul(u"o%1"_s.arg(i), u"Yedekteki %1"_s.arg(i)));
        yedekAdi = depo.yedekle(u"elle"_s)->ad;
        for (int i = 0; i < okulSayisi / 2; ++i) ASSERT_NO_THROW(depo.sil(u"o%1"_s.arg(i)));
        for (int i = okulSayisi / 2; i < okulSayisi + okulSayisi / 2; ++i)
            depo.kaydet(buyukOkul(u"o%1"_s.arg(i), u"Şimdiki %1"_s.arg(i)));
        // The import file: schools 30-69.
        QList<Okul> dosyadakiler;
        for (int i = 30; i < 30 + okulSayisi; ++i)
            dosyadakiler << buyukOkul(u"o%1"_s.arg(i), u"Dosyadaki %1"_s.arg(i));
        DosyaDeposu aktaran(kok.filePath(u"aktaran"_s));
        aktaran.okullariKaydet(dosyadakiler, {});
        aktarimDosyasi = kok.filePath(u"aktarim.tevrine"_s);
        dosyaYaz(aktarimDosyasi, aktaran.disaAktar().metin.toUtf8());
        once = durum(sablon());
    }

    QString sablon() const { return kok.filePath(u"sablon"_s); }

    QStringList secenekler(bool don) const {
        return {don ? u"don"_s : u"yukle"_s, don ? yedekAdi : aktarimDosyasi};
    }

    // Runs the change `is` on a copy of the store; kills it `sonra` µs after it began, or lets it end.
    // Answers how long it ran, in µs.
    qint64 calistir(const QString& veri, const QStringList& is, std::optional<qint64> sonra) const {
        klasorKopyala(sablon(), veri);
        QProcess surec;
        surec.start(QStringLiteral(TOPLU_YAZMA_DENEYI), QStringList{veri} + is);
        EXPECT_TRUE(surec.waitForStarted(10'000));
        while (!surec.canReadLine()) EXPECT_TRUE(surec.waitForReadyRead(10'000));
        QElapsedTimer sure;
        sure.start();
        if (sonra) {
            while (sure.nsecsElapsed() / 1000 < *sonra && surec.state() == QProcess::Running)
                QThread::usleep(50);
            surec.kill();
        }
        surec.waitForFinished(60'000);
        if (!sonra) {
            EXPECT_EQ(surec.exitCode(), 0) << surec.readAllStandardError().toStdString();
        }
        return sure.nsecsElapsed() / 1000;
    }

    // Kills `is` at random moments: once the store is opened again it is in the state before (`oncesi`,
    // by default what the template holds), or in the state the whole change leaves. `okunan` reads a
    // store's state.
    void herKesintiButunBirakir(const QStringList& is, std::optional<Durum> oncesi = std::nullopt,
                                const std::function<Durum(const QString& veri)>& okunan = durum) {
        const Durum ilk = oncesi.value_or(once);
        const QString tam = kok.filePath(u"tam"_s);
        const qint64 sure = calistir(tam, is, std::nullopt);
        const Durum sonra = okunan(tam);
        ASSERT_NE(sonra, ilk);
        int onceKalan = 0;
        int sonraKalan = 0;
        for (int i = 0; i < kesintiSayisi; ++i) {
            const QString veri = kok.filePath(u"kesik%1"_s.arg(i));
            const qint64 an = QRandomGenerator::global()->bounded(sure + sure / 5);
            calistir(veri, is, an);
            // Opening the store finishes what the kill cut.
            DosyaDeposu(veri).okulDosyalari();
            const Durum simdi = okunan(veri);
            EXPECT_TRUE(simdi == ilk || simdi == sonra) << "killed after " << an << " µs of " << sure << ": "
                                                        << QStringList(simdi.keys()).join(u' ').toStdString();
            onceKalan += simdi == ilk;
            sonraKalan += simdi == sonra;
            QDir(veri).removeRecursively();
        }
        std::printf("%s: %d kesintiden %d önceki, %d sonraki hâlde kaldı (bir çalışma %lld µs)\n",
                    qPrintable(is.first()), kesintiSayisi, onceKalan, sonraKalan,
                    static_cast<long long>(sure));
    }

    // A restore whose rename over o25.json fails leaves its journal standing in the template; without the
    // temporary file it waits for, no job can finish it.
    void gunlukBiraktir(bool bitirilebilir) {
        BozulanCagrilar bozuk(
            BozulanCagrilar::Tur::adlandir, [](const QString& yol) { return yol.endsWith(u"/o25.json"_s); },
            EIO);
        DosyaDeposu bozulan(sablon(), bozuk);
        const std::optional<Yedek> yedek = bozulan.yedekler().value(0);
        ASSERT_TRUE(yedek);
        EXPECT_THROW(bozulan.yedektenDon(*yedek), VeriHatasi);
        ASSERT_TRUE(QFileInfo::exists(sablon() + u"/toplu-yazma.gunluk"_s));
        if (!bitirilebilir) {
            ASSERT_TRUE(QFile::remove(sablon() + u"/okullar/o25.json.yeni"_s));
        }
        once = durum(sablon());
    }

    QTemporaryDir kok;
    QString yedekAdi;
    QString aktarimDosyasi;
    Durum once;
};

TEST_F(Kesinti, YedegeDonusHerAndaKesilinceDepoBirButunKalir) { herKesintiButunBirakir(secenekler(true)); }

TEST_F(Kesinti, IceAktarmaHerAndaKesilinceDepoBirButunKalir) { herKesintiButunBirakir(secenekler(false)); }

// Cut, the way out leaves the journal it replaces, still offered, or its own state.
TEST_F(Kesinti, YarimKalandanDonusHerAndaKesilinceDepoBirButunKalir) {
    ASSERT_NO_FATAL_FAILURE(gunlukBiraktir(false));
    // The journal's temporary files are of no use to it, one being lost: the way out keeps them in
    // "yedekler" first, and a cut start sweeps what the way out itself had begun to write.
    const auto okunan = [](const QString& veri) {
        Durum sonuc = durum(veri);
        sonuc.removeIf([](const auto& girdi) { return girdi.key().endsWith(u".yeni"_s); });
        return sonuc;
    };
    herKesintiButunBirakir({u"birak"_s, u"-"_s}, okunan(kok.filePath(u"sablon"_s)), okunan);
}

// A save finishes the standing journal first: cut, the store holds the finished change, with or without
// the saved school.
TEST_F(Kesinti, GunlukBitirenKayitHerAndaKesilinceDepoBirButunKalir) {
    ASSERT_NO_FATAL_FAILURE(gunlukBiraktir(true));
    const QString bitmis = kok.filePath(u"bitmis"_s);
    klasorKopyala(sablon(), bitmis);
    DosyaDeposu(bitmis).okulDosyalari();
    ASSERT_FALSE(QFileInfo::exists(bitmis + u"/toplu-yazma.gunluk"_s));
    // A new school's file differs from one save to the next (its fresh ids): it counts by its name.
    const auto okunan = [](const QString& veri) {
        Durum sonuc = durum(veri);
        if (sonuc.contains(u"yeni.json"_s))
            sonuc[u"yeni.json"_s] = okulDosyasiOku(veri + u"/okullar/yeni.json"_s).ad.toUtf8();
        return sonuc;
    };
    herKesintiButunBirakir({u"kaydet"_s, u"yeni"_s}, durum(bitmis), okunan);
}

}  // namespace
