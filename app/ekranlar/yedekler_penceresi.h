#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "bilesenler/pencere_kutusu.h"
#include "platform/dosya_diyaloglari.h"
#include "veri/dosya_deposu.h"
#include "veri/yedek.h"

class AcikOkullar;
class QPushButton;
class QVBoxLayout;

// The kinds of file the dialogs offer: "Tevrine okul dosyası" (.tevrine) and "Yedek (JSON)" (.json).
const DosyaTuru& okulDosyasiTuru();
const DosyaTuru& jsonDosyasiTuru();

// The window reaches the platform's file dialogs only through these two hooks, so a test can put
// its own in their place. The defaults open the open dialog (both kinds) and the save dialog
// (school files) of the registered platform service.
using OkulDosyasiSecici = std::function<void(QWidget* yer, YolCevabi cevap)>;
using KayitYeriSecici = std::function<void(QWidget* yer, const QString& onerilenAd, YolCevabi cevap)>;
OkulDosyasiSecici& okulDosyasiSec();
KayitYeriSecici& kayitYeriSec();

// "Yedekler ve taşıma": exports all schools to one file, loads schools from such a file or from a
// backup, lists the backups and returns to one, and takes a backup on request. The file work runs on the
// store's thread, one job at a time, while the window shows it busy and answers. A job that has begun
// goes on after the window has closed; only its notices are left out then. A restore or an import
// settles the schools kept open behind the home screen that it replaces first (see AcikOkullar).
class YedeklerPenceresi : public PencereKutusu {
    Q_OBJECT
public:
    YedeklerPenceresi(DosyaDeposu& depo, AcikOkullar& acikOkullar, QWidget* ebeveyn = nullptr);

    // Whether a restore or an import has changed the stored schools: the window's answer.
    bool okullarDegisti() const { return okullarDegisti_; }
    bool mesgul() const { return mesgul_; }

private:
    using Is = std::function<void(std::function<void()> bitti)>;

    void yukle();
    void calis(const Is& is);
    void simdiYedekle();
    void dosyayaKaydet();
    void kayitYeriSor(const DisaAktarim& aktarim, const std::function<void()>& bitti);
    void dosyadanYukle();
    // `kenaraKonan`: the set-aside file the school comes from, which goes once it is loaded.
    void yuklemeyiSor(const AktarimDosyasi& dosya, const QSet<QString>& mevcut,
                      const QStringList& baglantilar, const std::function<void()>& bitti,
                      const QString& kenaraKonan = {});
    void kenaraKonaniYukle(const KenaraKonan& dosya);
    void kenaraKonaniSil(const KenaraKonan& dosya);
    void don(const Yedek& yedek);
    // `baglantilar`: the school files that are links out of the folder, which the restore cannot write.
    void donmeyiSor(const Yedek& yedek, const QStringList& baglantilar, bool okulVar);
    // Runs `is`, a restore or an import, on the store's thread after settling the held schools it
    // touches; says its failure after `hataOneki`, its success through `basarili`.
    void okullariDegistir(const std::function<bool(const QString& id)>& dokunulur,
                          const std::function<std::optional<Yedek>(DosyaDeposu& depo)>& is,
                          const QString& hataOneki,
                          const std::function<void(const std::optional<Yedek>& guvenlik)>& basarili,
                          const std::function<void()>& bitti);
    void ciz();
    QWidget* yedekSatiri(const Yedek& yedek);
    QWidget* okunamayanYedekSatiri(const OkunamayanKayit& dosya);
    QWidget* kenaraKonanSatiri(const KenaraKonan& dosya);

    DosyaDeposu& depo_;
    AcikOkullar& acikOkullar_;
    std::optional<QList<Yedek>> yedekler_;
    QList<OkunamayanKayit> okunamayanYedekler_;  // newest first, after the readable ones
    QList<KenaraKonan> kenaraKonanlar_;          // after the backups
    bool mesgul_ = false;
    bool okullarDegisti_ = false;
    QPushButton* kaydetDugmesi_;
    QPushButton* yukleDugmesi_;
    QPushButton* simdiDugmesi_;
    QPushButton* kapatDugmesi_;
    QVBoxLayout* liste_;
};

// Shows the window above `yer`. `kapandi` gets true when it was closed with "Kapat" after a restore
// or an import succeeded, false otherwise (also when it was dismissed).
void yedeklerPenceresiAc(QWidget* yer, DosyaDeposu& depo, AcikOkullar& acikOkullar,
                         std::function<void(bool)> kapandi);
