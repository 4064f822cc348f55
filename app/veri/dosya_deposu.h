#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QList>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "veri/depo_duyurulari.h"
#include "veri/dosya_islemleri.h"
#include "veri/json_okuma.h"
#include "veri/okul.h"
#include "veri/toplu_yazma.h"
#include "veri/yedek.h"

// One school file as the store reads it; throws VeriHatasi when it is not a readable school.
Okul okulDosyasiOku(const QString& yol);
// Writes one school file as the store writes it, atomically; throws VeriHatasi when it cannot.
void okulDosyasiYaz(const QString& yol, const Okul& okul);

// One file of a store's folder: its stem, the record's key, and its path.
struct KayitDosyasi {
    QString kok;
    QString yol;
};

// What reading one listed school file gave: the school, or why it could not be read.
using OkulOkumasi = std::variant<Okul, OkunamayanOkul>;

// Reads one school file as okulListesi does. It touches that file alone, so any thread may run it.
OkulOkumasi listedekiOkulOku(const KayitDosyasi& dosya);
// A read of a listed file, with the version of the file it was read from.
struct ListeOkumasi {
    OkulOkumasi okuma;
    DosyaSurumu surum;
};
// As listedekiOkulOku, the version taken first: a file changed between the two is older in memory than
// its version says, so the next save is refused rather than written over it.
ListeOkumasi surumleOku(const KayitDosyasi& dosya);
// The one thread the school files are read on in the background, apart from the pool that painting and
// distributions use, so that a large file holds back neither. Jobs go on it only through
// depoIsParcacigindaBaslat.
QThreadPool& depoIsParcacigi();

// What a program that ends does with a job of the store: it waits for what the user asked for (a save, a
// restore, an import, an export), but may cut a read, or the day's backup that the next start takes again.
enum class DepoIsi { beklenir, kesilebilir };

// Counts a job of the store from before it is queued until it ends.
class DepoIsiSayaci {
public:
    explicit DepoIsiSayaci(DepoIsi tur);
    ~DepoIsiSayaci();
    DepoIsiSayaci(const DepoIsiSayaci&) = delete;
    DepoIsiSayaci& operator=(const DepoIsiSayaci&) = delete;

private:
    DepoIsi tur_;
};
// True while a job of any store that is to be waited for is queued or running.
bool depoIsiBekleniyor();
// True while any job of any store is queued or running.
bool depoIsiSuruyor();

// Starts `is`, which reports into the promise it is given, on depoIsParcacigi after every job queued before.
// Every job of the store starts here, and its future is that of a promise: waiting on it only waits.
// A future of QtConcurrent::run would run a job not yet started on the thread that waits, ahead of the
// jobs before it, and break the one order in which the data folder is written.
template <class T, class Is>
QFuture<T> depoIsParcacigindaBaslat(DepoIsi tur, Is is) {
    auto soz = std::make_shared<QPromise<T>>();
    soz->start();
    QFuture<T> gelecek = soz->future();
    depoIsParcacigi().start(
        [soz, sayac = std::make_shared<DepoIsiSayaci>(tur), is = std::move(is)]() mutable {
            try {
                is(*soz);
            } catch (...) {
                soz->setException(std::current_exception());
            }
            // Uncounted before its future finishes, so that whatever the future wakes finds the job ended.
            sayac.reset();
            soz->finish();
        });
    return gelecek;
}

// Reads the files on depoIsParcacigi, reporting each as soon as it is read; the smallest come first. Stops
// between two files when cancelled.
QFuture<ListeOkumasi> okulDosyalariniOku(QList<KayitDosyasi> dosyalar);

// The outcome of a job of the store: its value, or the error it threw.
template <class T>
struct DepoSonucu {
    std::optional<T> deger;
    std::exception_ptr hata;

    // The value; throws the job's error.
    T al() && {
        if (hata) std::rethrow_exception(hata);
        return std::move(*deger);
    }
};

// The name of the school file whose bytes `saklanan`, kept beside the backup `yedek`, holds.
QString saklananDosyaAdi(const QString& yedek, const QString& saklanan);

// A file the store set aside in "yedekler" that no backup names: a school file a cut change found changed,
// the only copy of a school that a cut save left, a journal that could not be finished and its temporary
// files.
struct KenaraKonan {
    QString ad;   // its file name in "yedekler"
    Zaman tarih;  // when it was set aside
    // What it holds when it reads as a school file, by the id of the file it kept.
    std::optional<Okul> okul;
};

// What settling a journal that cannot be finished did (DosyaDeposu::yarimKalaniBirak).
struct YarimKalanCozumu {
    // The journal and its temporary files, by the names they took in "yedekler"; none when the journal
    // could be finished after all, or there was none.
    QStringList kenaraKonanlar;
    // The backup returned to, and the backup of the state before that return; none when the change
    // named no backup that is still there, the schools then left as they are.
    std::optional<Yedek> donulen;
    std::optional<Yedek> guvenlik;
    // The schools returned, by id: those the cut change touched.
    QStringList donulenler;
    // There was a journal to settle at all.
    bool gunlukVardi = false;
};

struct OkulListesi {
    QList<Okul> okullar;                  // newest update first
    QList<OkunamayanOkul> okunamayanlar;  // by file name
    // A change of many files that a crash cut and the store could not finish: what to tell the user.
    std::optional<QString> yarimKalanSorunu;
};

// The file store: every school is "okullar/<id>.json", every backup "yedekler/<name>.json", and the
// settings "ayarlar.json", all under the root folder given to the constructor (the application passes its
// data folder, tests a temporary one). Nothing is kept in memory but the two folder paths; every call reads
// or writes its files at once. Every file is written atomically through "<file>.yeni". The program writes
// the school files and backups only through `arkada` and `sirada`, on the store's one thread, so that they
// have one writer and one order; the settings are written where they are asked for.
class DosyaDeposu : public Yedekleyen {
public:
    // `cagrilar` makes every change of a file; tests give one that records or fails them.
    explicit DosyaDeposu(QString kokKlasor, DosyaCagrilari& cagrilar = sistemCagrilari());

    // Every readable school and every school file that could not be read. The id of a listed school is
    // its file's name: a school whose file bears another name gets that name as its id in memory, so
    // that no save ever reaches the file of another school. Listing writes nothing.
    OkulListesi okulListesi();
    // The school files, in listing order; throws VeriHatasi when the folder cannot be listed. Into
    // `dosyaOlmayanlar`, when given, by name, the entries named as school files that are none (a folder, a
    // pipe, a link that names nothing): no listing reads them, and the user is shown them with the reason,
    // so that no school vanishes unsaid.
    QList<KayitDosyasi> okulDosyalari(QList<OkunamayanOkul>* dosyaOlmayanlar = nullptr);
    // The readable schools of okulListesi; unreadable files are logged and skipped.
    QList<Okul> okullar();
    void kaydet(const Okul& okul) override;
    // Refuses to write over a file changed since `beklenen`, and settles a standing journal first.
    DosyaSurumu surumluKaydet(const Okul& okul, const std::optional<DosyaSurumu>& beklenen,
                              quint64 yazan) override;
    DosyaSurumu dosyaSurumu(const QString& kok) override;
    DepoDuyurulari* duyurular() override { return duyurular_.get(); }
    void okullariKaydet(const QList<Okul>& okullar, const QString& guvenlikYedegi) override;
    // Does nothing when the school has no file.
    void sil(const QString& id);
    // Why a change of many files that a crash or a failed rename cut could not be finished; none when
    // there was none or it is finished now: a journal that stands is tried again first.
    std::optional<QString> yarimKalanSorunu();
    void yarimKalaniBitir() override;
    // The way out of a change of many files that cannot be finished, itself such a change under a journal
    // of its own: the schools that change touched return to the backup it took before it (the journal
    // names it), after a backup of the state as it is, in which `bekleyenler` (what edit states could not
    // save meanwhile) stand in place of their files; the temporary files of the standing journal go into
    // "yedekler". The other schools stay as they are. When it took no backup, or that backup is gone, the
    // journal and its temporary files are only set aside. A journal that can be finished after all is
    // finished instead.
    YarimKalanCozumu yarimKalaniBirak(const QList<Okul>& bekleyenler = {});
    void yarimKalaninYerineYaz(const HamKayitlar& kayitlar, const QStringList& silinebilir,
                               const QString& guvenlikYedegi) override;
    // The lone temporary files of new schools that the start found whole and kept in "yedekler", by the
    // names they took there.
    const QStringList& acilistaSaklananlar() { return _acilmisOkullar(), acilistaSaklananlar_; }
    // The ids of the schools whose files are links, which no restore or import writes.
    QStringList baglantiOlanlar();

    DepoIsiSonucu sirada(std::function<void(Depo& depo)> is) override;
    HamOkuma hamKayitlar() override;
    HamOkuma hamKayit(const QString& kok) override;
    void hamKayitlariYaz(const HamKayitlar& kayitlar, const QStringList& silinebilir,
                         const QString& guvenlikYedegi) override;

    QStringList yedekAdlari() override;
    std::optional<QString> yedekOku(const QString& ad) override;
    QString yedekYaz(const QString& ad, const QString& metin) override;
    QString yeniYedekAdi(const QString& ad) override;
    void yedekSil(const QString& ad) override;
    QString kayitSakla(const QString& kok, const QString& ad) override;
    void saklananSil(const QString& saklanan) override;
    // The files set aside in "yedekler" that none of `yedekler` names, newest first.
    QList<KenaraKonan> kenaraKonanlar(const YedekListesi& yedekler);
    void yedekleriDiskeYaz() override;

    std::optional<QString> ayar(const QString& anahtar) override;
    bool ayarYaz(const QString& anahtar, const QString& deger) override;

    // Runs `is` on depoIsParcacigi, after the jobs before it, over the store's own store of the same folders,
    // which only that thread uses, so that a job still running after this store is gone (the window
    // closed) uses nothing of it. A read passes DepoIsi::kesilebilir.
    template <class T>
    QFuture<DepoSonucu<T>> arkada(std::function<T(DosyaDeposu& depo)> is, DepoIsi tur = DepoIsi::beklenir) {
        return depoIsParcacigindaBaslat<DepoSonucu<T>>(
            tur, [arka = arka_, is = std::move(is)](QPromise<DepoSonucu<T>>& soz) {
                DepoSonucu<T> sonuc;
                try {
                    sonuc.deger.emplace(is(*arka));
                } catch (...) {
                    sonuc.hata = std::current_exception();
                }
                // Heard before the result: no copy acts on it before it knows what changed.
                arka->duyurular_->duyur();
                soz.addResult(std::move(sonuc));
            });
    }
    // A job that answers nothing, a write: its future gives the error it threw, null when it succeeded.
    DepoIsiSonucu arkada(std::function<void(DosyaDeposu& depo)> is, DepoIsi tur = DepoIsi::beklenir);

private:
    struct Arkadaki {};
    DosyaDeposu(QString kokKlasor, DosyaCagrilari& cagrilar, std::shared_ptr<DepoDuyurulari> duyurular,
                Arkadaki);

    QString veriKlasoru() const;
    // The school folder and the backups folder, opened: the first use of each, by whatever job comes
    // first on the store's thread, is the start's settling of it (a journal finished, cut writes swept).
    QString _acilmisOkullar();
    QString _acilmisYedekler();
    QString _yedekKlasoruVarsa();
    QString _dosya(const QString& kok);
    QString _yedekDosyasi(const QString& ad);
    QString _ayarDosyasi() const;
    // The journal of a change of many school files, in the data folder where no listing reads.
    QString _gunluk() const;
    Json _ayarlar();
    // Tries a standing journal again, keeping what it finds changed in "yedekler". Unless `yeniden`, a
    // journal that could not be finished is tried again only once it or a file it names has changed since,
    // or bitmeyenGunlukAraligi has passed: every try reads and hashes all of them, and saves come every few
    // seconds.
    void _gunluguYokla(const QString& okullar, bool yeniden = true);
    // The versions of the journal and of every file it names, with their temporary files.
    QList<DosyaSurumu> _gunlukIzi(const QString& okullar) const;
    // Settles a standing journal before a write of the school file `yol`; throws VeriHatasi, in Turkish,
    // when it cannot be finished and waits for that file.
    void _gunlukBeklemiyorsa(const QString& yol);

    // Tells of the school files of the folder `okullar` that a change other than an edit state's save
    // may have replaced or deleted, each with its version now.
    void _duyur(const QString& okullar, const QStringList& kokler);
    // Runs a change of many files of the school folder, telling of every file it names, done or not.
    // Returns the files the change set aside in "yedekler".
    QStringList _topluYaz(const TopluDegisiklik& degisiklik);

public:
    // How long a save goes on without trying again a journal that could not be finished and is unchanged.
    std::chrono::milliseconds bitmeyenGunlukAraligi{5000};

private:
    QString kokKlasor;
    std::optional<QString> okulKlasoru;
    std::optional<QString> yedekKlasoru;
    DosyaCagrilari* cagrilar;
    std::optional<QString> yarimKalan;
    // What _gunlukIzi gave when the journal last could not be finished, and since when.
    QList<DosyaSurumu> bitmeyenGunlukIzi_;
    QElapsedTimer bitmeyenGunlukDenemesi_;
    // What the way out's own change set aside in "yedekler", and what the start kept there.
    QStringList kenaraKonanlar_;
    QStringList acilistaSaklananlar_;
    std::shared_ptr<DepoDuyurulari> duyurular_;
    // The store that the jobs of `arkada` run over; null in that store itself.
    std::shared_ptr<DosyaDeposu> arka_;
};
