// A restore or an import killed at any moment leaves the store as it was before or as it is after, once
// the store is opened again: never some schools of each, never a journal. A temporary file of a school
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

    QStringList secenekler(const QString& veri, bool don) const {
        return {veri, don ? u"don"_s : u"yukle"_s, don ? yedekAdi : aktarimDosyasi};
    }

    // Runs the change on a copy of the store; kills it `sonra` µs after it began, or lets it end.
    // Answers how long it ran, in µs.
    qint64 calistir(const QString& veri, bool don, std::optional<qint64> sonra) const {
        klasorKopyala(sablon(), veri);
        QProcess surec;
        surec.start(QStringLiteral(TOPLU_YAZMA_DENEYI), secenekler(veri, don));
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

    void herKesintiButunBirakir(bool don) {
        const QString tam = kok.filePath(u"tam"_s);
        const qint64 sure = calistir(tam, don, std::nullopt);
        const Durum sonra = durum(tam);
        ASSERT_NE(sonra, once);
        int onceKalan = 0;
        int sonraKalan = 0;
        for (int i = 0; i < kesintiSayisi; ++i) {
            const QString veri = kok.filePath(u"kesik%1"_s.arg(i));
            const qint64 an = QRandomGenerator::global()->bounded(sure + sure / 5);
            calistir(veri, don, an);
            // Opening the store finishes what the kill cut.
            DosyaDeposu(veri).okulDosyalari();
            const Durum simdi = durum(veri);
            EXPECT_TRUE(simdi == once || simdi == sonra)
                << "killed after " << an << " µs of " << sure << ": "
                << QStringList(simdi.keys()).join(u' ').toStdString();
            onceKalan += simdi == once;
            sonraKalan += simdi == sonra;
            QDir(veri).removeRecursively();
        }
        std::printf("%d kesintiden %d önceki, %d sonraki hâlde kaldı (bir çalışma %lld µs)\n", kesintiSayisi,
                    onceKalan, sonraKalan, static_cast<long long>(sure));
    }

    QTemporaryDir kok;
    QString yedekAdi;
    QString aktarimDosyasi;
    Durum once;
};

TEST_F(Kesinti, YedegeDonusHerAndaKesilinceDepoBirButunKalir) { herKesintiButunBirakir(true); }

TEST_F(Kesinti, IceAktarmaHerAndaKesilinceDepoBirButunKalir) { herKesintiButunBirakir(false); }

}  // namespace
