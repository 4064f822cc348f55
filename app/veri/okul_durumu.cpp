#include "veri/okul_durumu.h"

#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <atomic>
#include <nlohmann/json.hpp>

#include "veri/bitince.h"
#include "veri/dagitim.h"
#include "veri/depo.h"
#include "veri/motor_verisi.h"
#include "veri/okul.h"

Q_LOGGING_CATEGORY(durumGunlugu, "tevrine.durum")

namespace {

DagitimSonucu beklenmeyenHata(const std::exception_ptr& hata) {
    return {.dagitilanProgram = std::nullopt,
            .sebepler = {QStringLiteral("Beklenmeyen bir hata oluştu: ") + hataMetni(hata)}};
}

class QtKayitZamanlayicisi : public KayitZamanlayicisi {
public:
    QtKayitZamanlayicisi() { zamanlayici_.setSingleShot(true); }

    void baslat(int ms, std::function<void()> islev) override {
        zamanlayici_.disconnect();
        QObject::connect(&zamanlayici_, &QTimer::timeout, std::move(islev));
        zamanlayici_.start(ms);
    }
    void iptal() override { zamanlayici_.stop(); }
    bool bekliyor() const override { return zamanlayici_.isActive(); }

private:
    QTimer zamanlayici_;
};

// How long a failed save waits before it is tried again.
constexpr int yenidenDenemeMs = 3000;

Zaman baslangicZamani() { return Zaman::qDateTimeden(QDateTime(QDate(2000, 1, 1), QTime(0, 0))); }

// What the file of the school `id` holds, read on the store's thread: its school (with the file's name as
// its id), or why there is none; `yok` when there is no file.
struct DosyadakiOkul {
    std::optional<Okul> okul;
    QString neden;
    bool yok = false;
};

DosyadakiOkul dosyadakiOkul(Depo& depo, const QString& id) {
    const HamOkuma okuma = depo.hamKayit(id);
    if (const OkunamayanOkul* dosya = okuma.okunamayan(id)) return {std::nullopt, dosya->neden};
    const QString* metin = okuma.kayitlar.bul(id);
    if (!metin) return {std::nullopt, QStringLiteral("dosyası artık yok"), true};
    try {
        const std::optional<Json> belge = jsonCoz(utf8(*metin));
        if (!belge) throw VeriHatasi(QStringLiteral("Okul dosyası okunamadı: ") + id);
        Okul okul = Okul::fromJson(*belge);
        okul.id = id;
        return {std::move(okul), {}};
    } catch (const VeriHatasi& hata) {
        return {std::nullopt, hata.mesaj()};
    }
}

// A distribution that ended after its edit state was disposed of goes into the school's stored record,
// the newest state of the school; a school whose record was deleted meanwhile is not brought back.
void gecKalanProgramiSakla(Depo& depo, const QString& okulId, const KayitliProgram& program) {
    DosyadakiOkul dosyadaki = dosyadakiOkul(depo, okulId);
    if (dosyadaki.yok) {
        qCInfo(durumGunlugu) << "Silinmiş okulun dağıtımı saklanmadı:" << okulId;
        return;
    }
    // The file is not written over: whatever it holds now would be lost.
    if (!dosyadaki.okul) throw VeriHatasi(dosyadaki.neden);
    Okul& okul = *dosyadaki.okul;
    okul.oncekiProgram = std::move(okul.program);
    okul.program = program;
    depo.kaydet(okul);
}

std::atomic<quint64> sonKopyaNo{0};

}  // namespace

struct OkulDurumu::SurumHucresi {
    std::optional<DosyaSurumu> al() {
        const QMutexLocker kilitli(&kilit);
        return surum;
    }
    void koy(std::optional<DosyaSurumu> yeni) {
        const QMutexLocker kilitli(&kilit);
        surum = std::move(yeni);
    }

    QMutex kilit;
    std::optional<DosyaSurumu> surum;
};

// What the school's file holds, and the version it was read at.
struct OkulDurumu::Dosyadaki {
    DosyaSurumu surum;
    DosyadakiOkul icerik;
};

namespace {

bool dosyaDegistiMi(const std::exception_ptr& hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const DosyaDegisti&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

OkulDurumu::OkulDurumu(std::shared_ptr<Okul> okul, Depo& depo, QObject* ust)
    : OkulDurumu(std::move(okul), depo, &Zaman::simdi, std::make_unique<QtKayitZamanlayicisi>(), ust) {}

OkulDurumu::OkulDurumu(std::shared_ptr<Okul> okul, Depo& depo, Saat saat,
                       std::unique_ptr<KayitZamanlayicisi> zamanlayici, QObject* ust)
    : QObject(ust),
      okul_(std::move(okul)),
      depo_(depo),
      saat_(std::move(saat)),
      kayitZamanlayicisi_(std::move(zamanlayici)),
      surumHucresi_(std::make_shared<SurumHucresi>()),
      kopyaNo_(++sonKopyaNo),
      dosyadaki_(*okul_),
      sonDegisiklik_(baslangicZamani()) {}

std::optional<DosyaSurumu> OkulDurumu::surum() const { return surumHucresi_->al(); }

void OkulDurumu::surumuBil(const std::optional<DosyaSurumu>& surum) { surumHucresi_->koy(surum); }

OkulDurumu::~OkulDurumu() { dispose(); }

void OkulDurumu::bildir() {
    if (!kapatildi_) emit degisti();
}

void OkulDurumu::uygula() {
    okul_->guncelleme = saat_();
    ++degisiklikSayaci_;
    kaydedilmemis_ = true;
    bildir();
    kayitZamanlayicisi_->baslat(kayitGecikmesiMs, [this] { kaydet(); });
}

void OkulDurumu::geriAlAdimi(Okul once) {
    geriAlYigini_.append(std::move(once));
    if (geriAlYigini_.size() > enFazlaGeriAl) geriAlYigini_.removeFirst();
}

void OkulDurumu::degistir(const Degisiklik& degisiklik, const std::optional<QString>& seri) {
    const Zaman simdi = saat_();
    const bool seriSuruyor =
        seri && seri == sonSeri_ && simdi.mikrosaniye() - sonDegisiklik_.mikrosaniye() < seriAraligiMikro;
    // Qt's containers share their data, so this copy is cheap: it restores a change that fails halfway,
    // and it is the undo step. A keystroke that continues a series shares the step of its start.
    Okul once = *okul_;
    try {
        degisiklik(*okul_);
    } catch (...) {
        *okul_ = std::move(once);
        throw;
    }
    if (!seriSuruyor) geriAlAdimi(std::move(once));
    yineleYigini_.clear();
    sonSeri_ = seri;
    sonDegisiklik_ = simdi;
    uygula();
}

bool OkulDurumu::geriAl() { return adimaGec(geriAlYigini_, yineleYigini_); }

bool OkulDurumu::yinele() { return adimaGec(yineleYigini_, geriAlYigini_); }

bool OkulDurumu::adimaGec(QList<Okul>& alinan, QList<Okul>& birakilan) {
    if (alinan.isEmpty()) return false;
    Okul simdiki = *okul_;
    okul_->yukle(alinan.takeLast());
    birakilan.append(std::move(simdiki));
    sonSeri_.reset();
    uygula();
    return true;
}

// The school goes to the store as it is now, a copy that shares its data, and is written on the store's
// thread; the next change finds it saved only once that write has landed.
void OkulDurumu::kaydet() {
    kayitZamanlayicisi_->iptal();
    if (!kaydedilmemis_ || birakildi_ || tutuluyor_ || bayat_) return;
    if (yaziliyor_ && yazilanSayac_ == degisiklikSayaci_) return;
    const int no = ++kayitNo_;
    yaziliyor_ = true;
    yazilanSayac_ = degisiklikSayaci_;
    yazilan_ = *okul_;
    kayit_ = depo_.sirada([okul = *okul_, hucre = surumHucresi_, yazan = kopyaNo_](Depo& depo) {
        hucre->koy(depo.surumluKaydet(okul, hucre->al(), yazan));
    });
    if (kayit_.isFinished()) return kayitBitti(no, kayit_.result());
    bitince(kayit_, this, [this, no](const std::exception_ptr& hata) { kayitBitti(no, hata); });
}

void OkulDurumu::kaydetVeBekle() {
    if (bayat_) {
        okuma_.waitForFinished();
        dosyadakiGeldi(okumaNo_, okuma_.result());
    }
    kaydet();
    if (!yaziliyor_) return;
    // The writes are made in order, so the last one ends after all the others.
    kayit_.waitForFinished();
    kayitBitti(kayitNo_, kayit_.result());
}

// Only the last write handed over tells whether the school is in its file.
void OkulDurumu::kayitBitti(int no, const std::exception_ptr& hata) {
    if (no != kayitNo_ || !yaziliyor_) return;
    yaziliyor_ = false;
    if (hata && dosyaDegistiMi(hata)) return dosyadakiniAl();
    if (hata) {
        kayitHatasi_ = hataMetni(hata);
        // A full disk or a lost permission can pass without any further change to save again.
        if (!kapatildi_ && !tutuluyor_) kayitZamanlayicisi_->baslat(yenidenDenemeMs, [this] { kaydet(); });
    } else {
        kayitHatasi_.reset();
        dosyadaki_ = yazilan_;
        teslim_.reset();
        if (yazilanSayac_ == degisiklikSayaci_) kaydedilmemis_ = false;
    }
    bildir();
}

// What is handed over is written first by the change, so the file holds it from then on.
std::optional<Okul> OkulDurumu::tut() {
    kayitZamanlayicisi_->iptal();
    tutuluyor_ = true;
    if (!kaydedilmemis_ || birakildi_) return std::nullopt;
    teslim_ = *okul_;
    return *okul_;
}

void OkulDurumu::tutmayiBirak() {
    if (!tutuluyor_) return;
    tutuluyor_ = false;
    if (!kapatildi_) kaydet();
    bildir();
}

void OkulDurumu::dosyadakiniAl() {
    bayat_ = true;
    kayitZamanlayicisi_->iptal();
    // A write still under way wrote over what is read now, or was refused; its outcome no longer counts.
    ++kayitNo_;
    yaziliyor_ = false;
    const int no = ++okumaNo_;
    okunan_ = std::make_shared<Dosyadaki>();
    // The version is taken before the bytes: a file changed between the two is read again at the next
    // save, never written over.
    okuma_ = depo_.sirada([id = okul_->id, okunan = okunan_](Depo& depo) {
        okunan->surum = depo.dosyaSurumu(id);
        okunan->icerik = dosyadakiOkul(depo, id);
    });
    if (okuma_.isFinished()) return dosyadakiGeldi(no, okuma_.result());
    bitince(okuma_, this, [this, no](const std::exception_ptr& hata) { dosyadakiGeldi(no, hata); });
}

void OkulDurumu::dosyadakiGeldi(int no, const std::exception_ptr& hata) {
    if (no != okumaNo_ || !bayat_) return;
    if (hata) {
        // The folder could not be read: nothing is written until it can.
        kayitHatasi_ = hataMetni(hata);
        if (!kapatildi_) kayitZamanlayicisi_->baslat(yenidenDenemeMs, [this] { dosyadakiniAl(); });
        bildir();
        return;
    }
    bayat_ = false;
    Dosyadaki dosyadaki = std::move(*okunan_);
    if (!dosyadaki.icerik.okul) {
        kaydetmedenBirak();
        bildir();
        emit dosyasiGitti(dosyadaki.icerik.neden);
        return;
    }
    surumHucresi_->koy(dosyadaki.surum);
    // A change that wrote what this state knows (a restore of the very school, the state's own edits
    // written first) leaves nothing to take; what was typed since is saved.
    Okul& dosyada = *dosyadaki.icerik.okul;
    const bool biliniyor = dosyada == dosyadaki_ || dosyada == *okul_ || (teslim_ && dosyada == *teslim_);
    teslim_.reset();
    if (biliniyor) {
        dosyadaki_ = std::move(dosyada);
        kaydet();
        bildir();
        return;
    }
    const bool yazilanVar = kaydedilmemis_;
    geriAlAdimi(*okul_);
    yineleYigini_.clear();
    sonSeri_.reset();
    okul_->yukle(dosyada);
    dosyadaki_ = std::move(dosyada);
    ++degisiklikSayaci_;
    kaydedilmemis_ = false;
    kayitHatasi_.reset();
    bildir();
    emit dosyayaGecti(yazilanVar);
}

QString OkulDurumu::imza() const {
    if (imzaSayaci_ != degisiklikSayaci_) {
        sonImza_ = programImzasi(*okul_);
        imzaSayaci_ = degisiklikSayaci_;
    }
    return sonImza_;
}

bool OkulDurumu::programEski() const { return okul_->program && okul_->program->imza != imza(); }

QFuture<void> OkulDurumu::dagit(int saniye) {
    if (dagitimBaslangici_) return QtFuture::makeReadyFuture();
    dagitimBaslangici_ = saat_();
    dagitimSuresi_ = saniye;
    dagitimMesajlari_.clear();
    bildir();

    QFuture<DagitimSonucu> is;
    try {
        is = programiDagit(*okul_, saniye);
    } catch (...) {
        dagitimBitti(beklenmeyenHata(std::current_exception()));
        return QtFuture::makeReadyFuture();
    }

    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    auto* izleyici = new QFutureWatcher<DagitimSonucu>();
    connect(izleyici, &QFutureWatcherBase::finished, izleyici,
            [izleyici, is, soz, durum = QPointer(this), depo = &depo_, okulId = okul_->id] {
                izleyici->deleteLater();
                DagitimSonucu sonuc;
                try {
                    sonuc = is.result();
                } catch (...) {
                    sonuc = beklenmeyenHata(std::current_exception());
                }
                if (durum && !durum->kapatildi_) {
                    durum->dagitimBitti(std::move(sonuc));
                    soz->finish();
                    return;
                }
                kapanistanSonraBitti(durum, *depo, okulId, sonuc).then([soz](const std::exception_ptr& hata) {
                    if (hata) soz->setException(hata);
                    soz->finish();
                });
            });
    izleyici->setFuture(is);
    return soz->future();
}

DepoIsiSonucu OkulDurumu::kapanistanSonraBitti(OkulDurumu* durum, Depo& depo, const QString& okulId,
                                               const DagitimSonucu& sonuc) {
    if (durum) {
        durum->dagitimBaslangici_.reset();
        durum->dagitimMesajlari_ = sonuc.sebepler;
    }
    if (!sonuc.dagitilanProgram) return QtFuture::makeReadyFuture(std::exception_ptr());
    // Read and written on the store's thread, in the order of the store's other writes.
    return depo.sirada([okulId, program = *sonuc.dagitilanProgram](Depo& d) {
        try {
            gecKalanProgramiSakla(d, okulId, program);
        } catch (...) {
            qCWarning(durumGunlugu) << "Dağıtımın sonucu kaydedilemedi:"
                                    << hataMetni(std::current_exception());
            throw;
        }
    });
}

void OkulDurumu::dagitimBitti(DagitimSonucu sonuc) {
    dagitimBaslangici_.reset();
    dagitimMesajlari_ = sonuc.sebepler;
    if (!sonuc.dagitilanProgram) {
        bildir();
        return;
    }
    degistir([program = std::move(*sonuc.dagitilanProgram)](Okul& okul) {
        okul.oncekiProgram = std::move(okul.program);
        okul.program = program;
    });
}

// The state ends, so no one waits for this write: it is only logged when it fails.
void OkulDurumu::sonKayit() {
    if (!kaydedilmemis_ || birakildi_ || tutuluyor_ || bayat_) return;
    if (yaziliyor_ && yazilanSayac_ == degisiklikSayaci_) return;
    kaydedilmemis_ = false;
    depo_.sirada([okul = *okul_, hucre = surumHucresi_, yazan = kopyaNo_](Depo& depo) {
        try {
            hucre->koy(depo.surumluKaydet(okul, hucre->al(), yazan));
        } catch (...) {
            qCWarning(durumGunlugu) << "Okul kapanırken kaydedilemedi:"
                                    << hataMetni(std::current_exception());
        }
    });
}

void OkulDurumu::kaydetmedenBirak() {
    kayitZamanlayicisi_->iptal();
    kaydedilmemis_ = false;
    birakildi_ = true;
}

void OkulDurumu::dispose() {
    if (kapatildi_) {
        sonKayit();
        return;
    }
    kapatildi_ = true;
    kayitZamanlayicisi_->iptal();
    sonKayit();
    disconnect(this, &OkulDurumu::degisti, nullptr, nullptr);
}
