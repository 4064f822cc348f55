#pragma once

#include <QFuture>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

#include "veri/dosya_surumu.h"
#include "veri/hata.h"
#include "veri/sirali_harita.h"

struct Okul;
class DepoDuyurulari;

Q_DECLARE_LOGGING_CATEGORY(depoGunlugu)

// Raw records: the stem of every file to its whole text, in listing order.
using HamKayitlar = SiraliHarita<QString, QString>;

// A school file the store could not read: shown to the user by its name and the reason, and never
// written by the store.
struct OkunamayanOkul {
    QString dosyaAdi;  // "<stem>.json"
    QString yol;
    QString neden;  // naming the file by its name alone
    // Its bytes could be read, only they are no UTF-8 text or no JSON: they can be kept as they are.
    bool baytlariOkunur = false;
    bool operator==(const OkunamayanOkul&) const = default;
};

// Orders the files by their names, as the user is shown them.
void adaGoreSirala(QList<OkunamayanOkul>& dosyalar);
// Their file names, in their order.
QStringList dosyaAdlari(const QList<OkunamayanOkul>& dosyalar);

// The school files as text: every file that could be read, and, by file name, those that could not be
// read or are no UTF-8 text. One bad file costs only itself.
struct HamOkuma {
    HamKayitlar kayitlar;
    QList<OkunamayanOkul> okunamayanlar;

    // The unreadable file of the record `kok`, or nullptr when it is none.
    const OkunamayanOkul* okunamayan(const QString& kok) const;
};

// The name of the file of the record `kok`.
QString kayitDosyasiAdi(const QString& kok);

// A school id or a backup name becomes a file name, so only a plain name is accepted: not empty, not "."
// or "..", no "/", "\\", NUL or other control character.
bool duzDosyaAdi(const QString& ad);
// Throws VeriHatasi with a Turkish message when the name is not plain.
void duzDosyaAdiOlmali(const QString& ad);

// A save refused because the school's file changed since the copy saved was read or written: nothing
// was written, and the copy is to take what the file holds.
class DosyaDegisti : public VeriHatasi {
public:
    using VeriHatasi::VeriHatasi;
};

// What a job handed to the store ends with: its error, null when it succeeded.
using DepoIsiSonucu = QFuture<std::exception_ptr>;

// The store as the edit state, the backup operations and the screens see it. Every call but `sirada` is
// synchronous and throws VeriHatasi when its file work fails, the settings excepted.
class Depo {
public:
    Depo() = default;
    Depo(const Depo&) = delete;
    Depo& operator=(const Depo&) = delete;
    virtual ~Depo() = default;

    virtual void kaydet(const Okul& okul) = 0;
    // As kaydet, but only over the file's version `beklenen` (none: whatever is there), and throws
    // DosyaDegisti when the file is another; `yazan` is told apart in the store's changes
    // (DepoDuyurulari). Answers the version written; the default knows none.
    virtual DosyaSurumu surumluKaydet(const Okul& okul, const std::optional<DosyaSurumu>& beklenen,
                                      quint64 yazan);
    // The version of the school file of `kok` now; the default knows none.
    virtual DosyaSurumu dosyaSurumu(const QString& kok);
    // Where the changes of the store's files are heard; none for a store that tells no one.
    virtual DepoDuyurulari* duyurular() { return nullptr; }
    // Saves every school, all or none: throws HicbiriYazilmadi when no file changed. `guvenlikYedegi`
    // names the backup taken just before, if any, for the way out of a change that cannot be finished.
    virtual void okullariKaydet(const QList<Okul>& okullar, const QString& guvenlikYedegi) = 0;

    // Runs `is` over the store after every job handed to it before, and before every later one: the one
    // order in which the data folder is written. The default runs it at once, on the caller's thread.
    virtual DepoIsiSonucu sirada(std::function<void(Depo& depo)> is);

    virtual HamOkuma hamKayitlar() = 0;
    // The record `kok` alone, as hamKayitlar reads it: none of it when it has no file.
    virtual HamOkuma hamKayit(const QString& kok);
    // Writes every record, all or none (HicbiriYazilmadi when no file changed), then deletes the school
    // files of `silinebilir` that it does not hold, and no other; checks every key before writing any.
    // `guvenlikYedegi` as okullariKaydet.
    virtual void hamKayitlariYaz(const HamKayitlar& kayitlar, const QStringList& silinebilir,
                                 const QString& guvenlikYedegi) = 0;

    virtual QStringList yedekAdlari() = 0;
    // None when the backup file does not exist.
    virtual std::optional<QString> yedekOku(const QString& ad) = 0;
    // Writes the backup `ad` as a new file, never in the place of another; answers the name it took, the
    // next free one when something stands under that name. Throws VeriHatasi, naming its size, when it
    // would be too large to be read back.
    virtual QString yedekYaz(const QString& ad, const QString& metin) = 0;
    // A name for a new backup made of `ad`, under which no backup and no kept file stands yet.
    virtual QString yeniYedekAdi(const QString& ad) = 0;
    // Deletes the backup with the school files kept beside it that it names (kayitSakla).
    virtual void yedekSil(const QString& ad) = 0;
    // Keeps the bytes of the school file of `kok` as they are beside the backups, under "<ad>" + the
    // file's name, a name no backup listing reads, or the next free one; answers that name. `ad` is a
    // backup's name.
    virtual QString kayitSakla(const QString& kok, const QString& ad) = 0;
    // Deletes a file that kayitSakla kept, by the name it answered.
    virtual void saklananSil(const QString& saklanan) = 0;
    // Finishes a change of many files that was cut, if any, so that nothing reads it half done; throws
    // HicbiriYazilmadi saying why when it cannot.
    virtual void yarimKalaniBitir() = 0;

    // None when the key, the file or a string value is missing; the settings never throw.
    virtual std::optional<QString> ayar(const QString& anahtar) = 0;
    // False (and a log line) when the file could not be written.
    virtual bool ayarYaz(const QString& anahtar, const QString& deger) = 0;
};
