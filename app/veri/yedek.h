#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "veri/depo.h"
#include "veri/dosya_islemleri.h"
#include "veri/toplu_yazma.h"
#include "veri/hata.h"
#include "veri/zaman.h"

struct Okul;

// A file that is not a school transfer or backup file; its message is shown to the user as it is.
class BicimHatasi : public VeriHatasi {
public:
    using VeriHatasi::VeriHatasi;
};

// A school of a backup or export file, or a backup file, that cannot be read: named by its "ad", or by its
// key or file name where nothing of it can be read, and why.
struct OkunamayanKayit {
    QString ad;
    QString neden;
    bool operator==(const OkunamayanKayit&) const = default;
};

// The lines that name them with their reasons, at most a few, then how many more.
QString okunamayanlarMetni(const QList<OkunamayanKayit>& kayitlar);

// One backup file as the backups window lists it.
struct Yedek {
    QString ad;  // the file name without ".json"; the key for restoring it
    Zaman tarih;
    QString neden;  // reason code, "" when the file has none
    QStringList okulAdlari;
    // The school files left out, by file name: no readable text or no JSON. Backups of earlier versions
    // did not record them and read as empty.
    QStringList okunamayanlar;
    // The files of "yedekler" that keep as they were the school files of bytes that are no JSON, which a
    // restore or an import replaced.
    QStringList saklananlar;
    // The schools the file holds that cannot be read as schools; a restore writes them back as they are.
    QList<OkunamayanKayit> okunamayanOkullar;

    // "Günlük yedek" and the like; an unknown code is its own label.
    QString nedenYazisi() const;

    bool operator==(const Yedek&) const = default;
};

// The backups, newest first, and the backup files that cannot be read, newest first, with their reasons.
struct YedekListesi {
    QList<Yedek> yedekler;
    QList<OkunamayanKayit> okunamayanlar;
};

// The export text and the school files it left out, by file name: no readable text or no JSON.
struct DisaAktarim {
    QString metin;
    QStringList okunamayanlar;
    qsizetype okulSayisi = 0;
};

// The operations on all schools at once, written only against the raw record operations of Depo.
class Yedekleyen : public Depo {
public:
    // None when no school record could be taken. A school file that cannot be read, or is no JSON, stays
    // out and is named in the backup. Keeps the newest 20 backups, never dropping this one.
    std::optional<Yedek> yedekle(const QString& neden, std::optional<Zaman> simdi = std::nullopt);
    // None when a backup of today exists, whatever its reason, or nothing was taken.
    std::optional<Yedek> gunlukYedekle();
    // Every backup file that can be read, and those that cannot, each logged.
    YedekListesi yedekListesi();
    // The readable ones of yedekListesi.
    QList<Yedek> yedekler();
    // Makes the stored schools exactly those of the backup, after a backup of the current state, all or
    // none, across a crash too: a write that fails leaves every school file and every backup as it was
    // and says so, as HicbiriYazilmadi. A school file of bytes that are no JSON is kept as it is beside the
    // safety backup; one that cannot be read at all stops it before anything changes. Answers the safety
    // backup, none when there was nothing to keep. The backup restored is never pruned.
    std::optional<Yedek> yedektenDon(const Yedek& yedek);
    // Saves the schools after a backup of the current state, as yedektenDon does; a school with a stored
    // id replaces it, and only the files it replaces are kept or stop it.
    std::optional<Yedek> iceAktar(const QList<Okul>& okullar);
    // The way out of a change of many files that cannot be finished: the schools `dokunulanlar` (by id)
    // return to `yedek`, the backup that change took before it, as yedektenDon does for all of them and
    // under a journal that takes the place of the standing one; the others stay as they are. The safety
    // backup holds `bekleyenler` in place of their files: what edit states could not save meanwhile.
    std::optional<Yedek> yarimKalandanDon(const Yedek& yedek, const QStringList& dokunulanlar,
                                          const QList<Okul>& bekleyenler);
    DisaAktarim disaAktar();

    // Makes the backups written so far survive a power cut; throws HicbiriYazilmadi when it cannot.
    virtual void yedekleriDiskeYaz() = 0;
    // As hamKayitlariYaz, in the place of a standing journal that cannot be finished.
    virtual void yarimKalaninYerineYaz(const HamKayitlar& kayitlar, const QStringList& silinebilir,
                                       const QString& guvenlikYedegi) = 0;
};

// What an export or backup file holds: its schools, and those that cannot be read, with their reasons.
struct AktarimDosyasi {
    QList<Okul> okullar;
    QList<OkunamayanKayit> okunamayanlar;
};

// The schools of an export or backup file, in the file's order, each id once: the later entry in the place
// of the first. Throws BicimHatasi when the text is no JSON or holds no readable school, naming then those
// that cannot be read; those are logged. A school that cannot be held (nested too deeply, a number out of
// range) costs only itself.
AktarimDosyasi okulDosyasiniCoz(const QString& metin);

// The schools of the export or backup file at `yol`, read as UTF-8 text and parsed as okulDosyasiniCoz
// does. Throws VeriHatasi when the file cannot be read or is no UTF-8 text, BicimHatasi as above.
AktarimDosyasi aktarimDosyasiOku(const QString& yol);

// Writes an export text to `yol` atomically; a target that is not a regular file is refused.
void disaAktarimiYaz(const QString& yol, const DisaAktarim& aktarim);
