#pragma once

#include <QFuture>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "veri/dosya_surumu.h"
#include "veri/okul.h"
#include "veri/zaman.h"

struct DagitimSonucu;
class Depo;

Q_DECLARE_LOGGING_CATEGORY(durumGunlugu)

// The pending save: a one-shot timer. The application uses a QTimer; tests put in one they fire.
class KayitZamanlayicisi {
public:
    KayitZamanlayicisi() = default;
    KayitZamanlayicisi(const KayitZamanlayicisi&) = delete;
    KayitZamanlayicisi& operator=(const KayitZamanlayicisi&) = delete;
    virtual ~KayitZamanlayicisi() = default;

    // Runs `islev` once after `ms`, replacing any pending run.
    virtual void baslat(int ms, std::function<void()> islev) = 0;
    virtual void iptal() = 0;
    virtual bool bekliyor() const = 0;
};

// The edit state of one open school: every change goes through `degistir`, which records an undo step,
// applies the change, notifies through `degisti` and saves 600 ms after the last change. It also offers
// undo and redo, the cached program signature with the staleness of the stored timetable, and the
// distribution, stored as one undoable change. Main thread only.
class OkulDurumu : public QObject {
    Q_OBJECT

public:
    using Degisiklik = std::function<void(Okul&)>;
    using Saat = std::function<Zaman()>;

    static constexpr int kayitGecikmesiMs = 600;
    static constexpr int enFazlaGeriAl = 60;
    static constexpr qint64 seriAraligiMikro = 2'000'000;

    // The state shares the school with its other owners, so its last save never writes a school that one
    // of them has let go. The store must outlive every distribution started through it.
    OkulDurumu(std::shared_ptr<Okul> okul, Depo& depo, QObject* ust = nullptr);
    OkulDurumu(std::shared_ptr<Okul> okul, Depo& depo, Saat saat,
               std::unique_ptr<KayitZamanlayicisi> zamanlayici, QObject* ust = nullptr);
    // Disposes of the state when that has not happened yet.
    ~OkulDurumu() override;

    // Pages read the school here and change it only through `degistir`.
    const Okul& okul() const { return *okul_; }
    Depo& depo() const { return depo_; }

    // Applies one change. Changes with the same series key (keystrokes into one field) less than 2 s
    // apart share one undo step. A change that throws leaves the school, the undo and redo steps and
    // the series as they were, and its error passes on.
    void degistir(const Degisiklik& degisiklik, const std::optional<QString>& seri = std::nullopt);
    bool geriAl();
    bool yinele();
    bool geriAlinabilir() const { return !geriAlYigini_.isEmpty(); }
    bool yinelenebilir() const { return !yineleYigini_.isEmpty(); }

    // Hands unsaved changes to the store now, which writes them after every write handed to it before;
    // a failure is kept in kayitHatasi and retried later. The changes count as unsaved until written.
    void kaydet();
    // As kaydet, then waits for the write: kaydedilmemis and kayitHatasi tell its outcome on return.
    void kaydetVeBekle();
    // A change of many files (a restore, an import) that replaces this school's file is under way:
    // nothing is written until it ends. Answers the unsaved school, which that change writes first.
    std::optional<Okul> tut();
    // The change has ended: unsaved changes are saved again, unless the file changed meanwhile
    // (dosyadakiniAl).
    void tutmayiBirak();
    bool tutuluyor() const { return tutuluyor_; }

    // The version of the school's file that the school was read from or last written as: a save writes
    // over that file only. None: the save writes over whatever is there.
    std::optional<DosyaSurumu> surum() const;
    void surumuBil(const std::optional<DosyaSurumu>& surum);
    // Tells this state's own writes apart from any other in the store's changes.
    quint64 kopyaNo() const { return kopyaNo_; }
    // The file no longer holds what this state read or wrote: nothing is written until it has been read,
    // on the store's thread after every job before. Its school then becomes the school, the state as it
    // was one undo step (dosyayaGecti); when it is gone or cannot be read, nothing is written any more
    // (dosyasiGitti).
    void dosyadakiniAl();
    bool bayat() const { return bayat_; }
    // The program signature of the current data, computed at most once per applied change.
    QString imza() const;
    // The school has a stored timetable made from other data than the current.
    bool programEski() const;

    // Runs one distribution unless one runs already; the future ends when its result has been taken.
    // A distribution that ends after dispose still stores its timetable, into the school's stored
    // record, unless that record was deleted meanwhile; a failure of that save reaches the future.
    QFuture<void> dagit(int saniye);

    // Ends the edit state: unsaved changes are written at once and no listener is called again.
    void dispose();
    // The user gave up the changes that are not in the file: nothing is written any more, not even a
    // change that lands before the program ends.
    void kaydetmedenBirak();

    bool kaydedilmemis() const { return kaydedilmemis_; }
    // Nothing is written any more (kaydetmedenBirak).
    bool birakildi() const { return birakildi_; }
    const std::optional<QString>& kayitHatasi() const { return kayitHatasi_; }
    int degisiklikSayaci() const { return degisiklikSayaci_; }
    bool kapatildi() const { return kapatildi_; }
    const std::optional<Zaman>& dagitimBaslangici() const { return dagitimBaslangici_; }
    int dagitimSuresi() const { return dagitimSuresi_; }
    const QStringList& dagitimMesajlari() const { return dagitimMesajlari_; }

signals:
    void degisti();
    // The school took what its file holds; `yazilanVar` when what was typed had not been saved: it is the
    // last undo step.
    void dosyayaGecti(bool yazilanVar);
    // The school's file is gone, or holds no readable school (`neden`): nothing is written any more.
    void dosyasiGitti(const QString& neden);

private:
    void uygula();
    void bildir();
    void geriAlAdimi(Okul once);
    // Takes the school to the last step of `alinan`, leaving what it was as the last step of `birakilan`.
    bool adimaGec(QList<Okul>& alinan, QList<Okul>& birakilan);
    void kayitBitti(int no, const std::exception_ptr& hata);
    void dosyadakiGeldi(int no, const std::exception_ptr& hata);
    void sonKayit();
    void dagitimBitti(DagitimSonucu sonuc);
    // The end of a distribution whose edit state was disposed of (`durum` set) or is gone (null).
    static QFuture<std::exception_ptr> kapanistanSonraBitti(OkulDurumu* durum, Depo& depo,
                                                            const QString& okulId,
                                                            const DagitimSonucu& sonuc);

    const std::shared_ptr<Okul> okul_;
    Depo& depo_;
    Saat saat_;
    std::unique_ptr<KayitZamanlayicisi> kayitZamanlayicisi_;
    bool kaydedilmemis_ = false;
    bool birakildi_ = false;
    bool tutuluyor_ = false;
    bool bayat_ = false;
    // Shared with the writes on the store's thread, so that a write handed over before the one before it
    // has landed expects what that one wrote.
    struct SurumHucresi;
    std::shared_ptr<SurumHucresi> surumHucresi_;
    const quint64 kopyaNo_;
    // The school as its file holds it, as far as this state knows: what it was made over, last wrote, or
    // last read; and what the write under way writes.
    Okul dosyadaki_;
    Okul yazilan_;
    // What the last hold handed over, which its change writes first.
    std::optional<Okul> teslim_;
    // The read of dosyadakiniAl still under way, by number, and what it gives.
    struct Dosyadaki;
    QFuture<std::exception_ptr> okuma_;
    int okumaNo_ = 0;
    std::shared_ptr<Dosyadaki> okunan_;
    // The last write handed to the store, by number, and the change it holds.
    QFuture<std::exception_ptr> kayit_;
    int kayitNo_ = 0;
    bool yaziliyor_ = false;
    int yazilanSayac_ = -1;
    int degisiklikSayaci_ = 0;
    mutable int imzaSayaci_ = -1;
    mutable QString sonImza_;
    std::optional<QString> kayitHatasi_;
    // Whole schools before each step; copies share their unchanged data with the school and each other.
    QList<Okul> geriAlYigini_;  // oldest first
    QList<Okul> yineleYigini_;  // newest last
    std::optional<QString> sonSeri_;
    Zaman sonDegisiklik_;
    bool kapatildi_ = false;
    std::optional<Zaman> dagitimBaslangici_;
    int dagitimSuresi_ = 0;
    QStringList dagitimMesajlari_;
};
