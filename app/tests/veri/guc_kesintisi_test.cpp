// A restore or an import cut by a power cut at any of its file calls leaves the store, once opened
// again, as it was before or as it is after. A power cut keeps only what was synced: the bytes of a
// file up to its last fsync, and the entries of a folder up to the folder's last fsync; what came
// later may be there or not, each folder and the files' bytes on their own.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include "depo_test_yardimcilari.h"
#include "kayitli_cagrilar.h"
#include "veri/yedek.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int okulSayisi = 40;

// The folders of the data folder that the store writes in, by their path below it.
const QStringList klasorAdlari{u""_s, u"okullar"_s, u"yedekler"_s};

// Folder (by its path below the data folder) to file name to bytes.
using Hal = QMap<QString, QMap<QString, QByteArray>>;

// The disk as the recorded calls left it, and as a power cut after any of them could leave it.
class Disk {
public:
    Disk(const QString& veri) : veri(veri) {
        for (const QString& ad : klasorAdlari) {
            Klasor& klasor = klasorler[yolu(ad)];
            const QDir dizin(yolu(ad));
            for (const QString& dosya : dizin.entryList(QDir::Files | QDir::Hidden)) {
                dugumler << Dugum{dosyaOku(dizin.filePath(dosya)), dosyaOku(dizin.filePath(dosya))};
                klasor.kalici.insert(dosya, dugumler.size() - 1);
            }
            klasor.guncel = klasor.kalici;
        }
    }

    void uygula(const KayitliCagrilar::Islem& islem) {
        using Tur = KayitliCagrilar::Tur;
        switch (islem.tur) {
            case Tur::ac:
                if (islem.klasor) return;
                if (islem.olusturur && !girdiler(islem.yol).contains(ad(islem.yol))) {
                    dugumler << Dugum{};
                    girdiler(islem.yol).insert(ad(islem.yol), dugumler.size() - 1);
                }
                aciklar.insert(islem.tanitici, girdiler(islem.yol).value(ad(islem.yol)));
                return;
            case Tur::yaz:
                dugumler[aciklar.value(islem.tanitici)].guncel += islem.bayt;
                return;
            case Tur::diskeYaz:
                if (islem.klasor)
                    klasorler[islem.yol].kalici = klasorler[islem.yol].guncel;
                else
                    dugumler[aciklar.value(islem.tanitici)].kalici =
                        dugumler[aciklar.value(islem.tanitici)].guncel;
                return;
            case Tur::adlandir: {
                const int dugum = girdiler(islem.yol).take(ad(islem.yol));
                girdiler(islem.yeniYol).insert(ad(islem.yeniYol), dugum);
                return;
            }
            case Tur::sil:
                girdiler(islem.yol).remove(ad(islem.yol));
                return;
        }
    }

    // Bit i of `guncelKlasorler`: folder i keeps every entry made, not only the synced ones.
    Hal hal(int guncelKlasorler, bool guncelBaytlar) const {
        Hal sonuc;
        for (int i = 0; i < klasorAdlari.size(); ++i) {
            const Klasor& klasor = klasorler[yolu(klasorAdlari[i])];
            const QMap<QString, int>& girdi = (guncelKlasorler >> i) & 1 ? klasor.guncel : klasor.kalici;
            auto& dosyalar = sonuc[klasorAdlari[i]];
            for (auto it = girdi.cbegin(); it != girdi.cend(); ++it)
                dosyalar.insert(it.key(),
                                guncelBaytlar ? dugumler[it.value()].guncel : dugumler[it.value()].kalici);
        }
        return sonuc;
    }

private:
    struct Dugum {
        QByteArray kalici;
        QByteArray guncel;
    };
    struct Klasor {
        QMap<QString, int> kalici;
        QMap<QString, int> guncel;
    };

    QString yolu(const QString& ad) const { return ad.isEmpty() ? veri : veri + u'/' + ad; }
    static QString ad(const QString& yol) { return QFileInfo(yol).fileName(); }
    QMap<QString, int>& girdiler(const QString& yol) {
        const QString klasor = QFileInfo(yol).absolutePath();
        EXPECT_TRUE(klasorler.contains(klasor)) << "a call outside the data folder: " << yol.toStdString();
        return klasorler[klasor].guncel;
    }

    QString veri;
    QList<Dugum> dugumler;
    QMap<QString, Klasor> klasorler;
    QHash<int, int> aciklar;
};

QByteArray halAnahtari(const Hal& hal) {
    QCryptographicHash ozet(QCryptographicHash::Sha256);
    for (auto klasor = hal.cbegin(); klasor != hal.cend(); ++klasor)
        for (auto dosya = klasor->cbegin(); dosya != klasor->cend(); ++dosya) {
            ozet.addData((klasor.key() + u'/' + dosya.key() + u'\n').toUtf8());
            ozet.addData(QCryptographicHash::hash(dosya.value(), QCryptographicHash::Sha256));
        }
    return ozet.result();
}

void halKur(const QString& veri, const Hal& hal) {
    for (auto klasor = hal.cbegin(); klasor != hal.cend(); ++klasor) {
        const QString yol = klasor.key().isEmpty() ? veri : veri + u'/' + klasor.key();
        ASSERT_TRUE(QDir().mkpath(yol));
        for (auto dosya = klasor->cbegin(); dosya != klasor->cend(); ++dosya)
            dosyaYaz(yol + u'/' + dosya.key(), dosya.value());
    }
}

// The school files, by name, with their bytes.
QMap<QString, QByteArray> okulDosyalariHali(const QString& veri) {
    QMap<QString, QByteArray> sonuc;
    const QDir dizin(veri + u"/okullar"_s);
    for (const QString& ad : dizin.entryList({u"*.json"_s}, QDir::Files | QDir::Hidden))
        sonuc.insert(ad, dosyaOku(dizin.filePath(ad)));
    return sonuc;
}

class GucKesintisi : public ::testing::Test {
protected:
    void SetUp() override {
        DosyaDeposu depo(veri());
        // The backup holds schools 0-39; the store then holds 20-59, changed.
        for (int i = 0; i < okulSayisi; ++i)
            depo.kaydet(denemeOkulu(u"o%1"_s.arg(i), u"Yedekteki %1"_s.arg(i)));
        yedekAdi = depo.yedekle(u"elle"_s)->ad;
        for (int i = 0; i < okulSayisi / 2; ++i) depo.sil(u"o%1"_s.arg(i));
        for (int i = okulSayisi / 2; i < okulSayisi + okulSayisi / 2; ++i)
            depo.kaydet(denemeOkulu(u"o%1"_s.arg(i), u"Şimdiki %1"_s.arg(i)));
        // The import: schools 30-69.
        for (int i = 30; i < 30 + okulSayisi; ++i)
            aktarilacaklar << denemeOkulu(u"o%1"_s.arg(i), u"Dosyadaki %1"_s.arg(i));
    }

    QString veri() const { return kok.filePath(u"veri"_s); }

    // Runs the change over the recorded calls, then opens the store on every state a power cut after
    // each call could leave, and asks that each is whole: the schools as before or as after, every
    // backup readable, no journal left.
    // `gunlukKalabilir`: the change is the way out of a journal that cannot be finished, which a cut before
    // its own journal leaves standing, with the schools as before.
    void herKesintiButunBirakir(const std::function<void(DosyaDeposu&)>& degistir,
                                bool gunlukKalabilir = false) {
        const QMap<QString, QByteArray> once = okulDosyalariHali(veri());
        Disk disk(veri());
        KayitliCagrilar kayit;
        {
            DosyaDeposu depo(veri(), kayit);
            degistir(depo);
        }
        const QMap<QString, QByteArray> sonra = okulDosyalariHali(veri());
        ASSERT_NE(once, sonra);
        QSet<QByteArray> denenenler;
        int onceKalan = 0;
        int sonraKalan = 0;
        for (qsizetype adim = 0; adim <= kayit.islemler.size(); ++adim) {
            if (adim > 0) disk.uygula(kayit.islemler[adim - 1]);
            for (int klasorler = 0; klasorler < (1 << klasorAdlari.size()); ++klasorler) {
                for (const bool baytlar : {false, true}) {
                    const Hal hal = disk.hal(klasorler, baytlar);
                    const QByteArray anahtar = halAnahtari(hal);
                    if (denenenler.contains(anahtar)) continue;
                    denenenler.insert(anahtar);
                    const QString kesik = kok.filePath(u"kesik"_s);
                    halKur(kesik, hal);
                    DosyaDeposu acilan(kesik);
                    const OkulListesi liste = acilan.okulListesi();
                    const QMap<QString, QByteArray> simdi = okulDosyalariHali(kesik);
                    const auto yer = [&] {
                        return "after call " + std::to_string(adim) + " of " +
                               std::to_string(kayit.islemler.size()) + ", folders " +
                               std::to_string(klasorler) + ", bytes " + std::to_string(baytlar);
                    };
                    EXPECT_TRUE(simdi == once || simdi == sonra)
                        << yer() << ": " << QStringList(simdi.keys()).join(u' ').toStdString();
                    if (gunlukKalabilir && simdi == once) {
                        EXPECT_TRUE(liste.yarimKalanSorunu) << yer() << ": the way out is offered again";
                    } else {
                        EXPECT_FALSE(liste.yarimKalanSorunu)
                            << yer() << ": " << liste.yarimKalanSorunu->toStdString();
                        EXPECT_FALSE(QFileInfo::exists(kesik + u"/toplu-yazma.gunluk"_s)) << yer();
                    }
                    EXPECT_EQ(acilan.yedekler().size(), acilan.yedekAdlari().size()) << yer();
                    onceKalan += simdi == once;
                    sonraKalan += simdi == sonra;
                    ASSERT_TRUE(QDir(kesik).removeRecursively());
                    if (HasFailure()) return;
                }
            }
        }
        std::printf("%lld çağrı, %lld ayrı kesinti hâli: %d önceki, %d sonraki\n",
                    static_cast<long long>(kayit.islemler.size()), static_cast<long long>(denenenler.size()),
                    onceKalan, sonraKalan);
        EXPECT_GT(onceKalan, 0);
        EXPECT_GT(sonraKalan, 0);
    }

    QTemporaryDir kok;
    QString yedekAdi;
    QList<Okul> aktarilacaklar;
};

TEST_F(GucKesintisi, YedegeDonusHerCagridaKesilinceDepoBirButunKalir) {
    herKesintiButunBirakir([&](DosyaDeposu& depo) { depo.yedektenDon(Yedek{yedekAdi, {}, {}, {}}); });
}

// The way out of a restore cut for good (a temporary file lost) is a change of its own: a cut leaves the
// standing journal, offered again, or the schools it touched returned.
TEST_F(GucKesintisi, YarimKalandanDonusHerCagridaKesilinceDepoBirButunKalir) {
    {
        BozulanCagrilar bozuk(
            BozulanCagrilar::Tur::adlandir, [](const QString& yol) { return yol.endsWith(u"/o10.json"_s); },
            EIO);
        DosyaDeposu bozulan(veri(), bozuk);
        EXPECT_THROW(bozulan.yedektenDon(Yedek{yedekAdi, {}, {}, {}}), VeriHatasi);
    }
    ASSERT_TRUE(QFile::remove(veri() + u"/okullar/o10.json.yeni"_s));
    herKesintiButunBirakir([&](DosyaDeposu& depo) { EXPECT_TRUE(depo.yarimKalaniBirak().donulen); }, true);
}

TEST_F(GucKesintisi, IceAktarmaHerCagridaKesilinceDepoBirButunKalir) {
    herKesintiButunBirakir([&](DosyaDeposu& depo) { depo.iceAktar(aktarilacaklar); });
}

}  // namespace
