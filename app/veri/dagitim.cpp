/*
 * Runs the solver on a worker and turns its outcome into a stored timetable or a list of reasons.
 * `programiDagit` copies what is needed from the school, takes a stop flag from `durdurucu` and
 * chains `calistir` with a step that builds the `DagitimSonucu`. The flags sit in one list behind
 * a mutex, through which `dagitimlariDurdur` reaches every run in progress. An exception in the
 * worker travels in the future, and `hataMetni` turns it into text.
 */
#include "veri/dagitim.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QException>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <vector>

#include "tevrine_motor/kontrol.h"
#include "tevrine_motor/motor.h"
#include "veri/hata.h"
#include "veri/motor_verisi.h"
#include "veri/okul.h"
#include "veri/on_denetim.h"

namespace {

namespace motor = tevrine_motor;

using Bayrak = std::atomic<bool>;

// The stop flags of the runs in progress, so that quitting can end them. The flag of a run lives as
// long as its worker; the list only watches it.
class Durdurucu {
public:
    std::shared_ptr<Bayrak> yeniBayrak() {
        auto bayrak = std::make_shared<Bayrak>(false);
        std::lock_guard kilit(kilit_);
        // Flags of finished runs are dropped at each new run, so the list does not grow with the
        // number of runs.
        std::erase_if(bayraklar_, [](const std::weak_ptr<Bayrak>& b) { return b.expired(); });
        bayraklar_.push_back(bayrak);
        return bayrak;
    }

    void hepsiniDurdur() {
        std::lock_guard kilit(kilit_);
        for (const std::weak_ptr<Bayrak>& zayif : bayraklar_)
            if (const std::shared_ptr<Bayrak> bayrak = zayif.lock()) bayrak->store(true);
    }

private:
    std::mutex kilit_;
    std::vector<std::weak_ptr<Bayrak>> bayraklar_;
};

Durdurucu& durdurucu() {
    static Durdurucu tek;
    return tek;
}

void cikistaDurdur() {
    // Keeps repeated runs from connecting again. It turns null when the application object is
    // destroyed, so a later one gets its own connection.
    static QPointer<QCoreApplication> bagliUygulama;
    QCoreApplication* uygulama = QCoreApplication::instance();
    if (!uygulama || uygulama == bagliUygulama) return;
    QObject::connect(uygulama, &QCoreApplication::aboutToQuit, uygulama, &dagitimlariDurdur);
    bagliUygulama = uygulama;
}

// `denetim` is set exactly when `cozum` has placements; `kayitliProgram` relies on it.
struct IsciSonucu {
    motor::CozumSonucu cozum;
    std::optional<motor::DenetimSonucu> denetim;
};

IsciSonucu calistir(const motor::OkulVerisi& veri, const motor::CozumAyari& ayar, const Bayrak* durdur,
                    motor::CozumIstatistigi* istatistik) {
    motor::CozumKancalari kancalar;
    kancalar.durdur = durdur;
    kancalar.istatistik = istatistik;
    IsciSonucu sonuc{.cozum = motor::coz(veri, ayar, kancalar), .denetim = std::nullopt};
    if (!sonuc.cozum.yerlesimler.empty()) sonuc.denetim = motor::denetle(veri, sonuc.cozum.yerlesimler);
    return sonuc;
}

// What the reasons put in place of a lesson's id: nothing after its name, or its label when it has
// no name, so that no reason begins with a bare " için".
struct DersAdi {
    QString id;
    QString yerine;
};

// The solver names a lesson as "<name> (<id>)"; the user knows lessons by name only. The blank
// before the parenthesis goes with it, so the name runs straight into the rest of the sentence.
QStringList sebepler(const std::vector<std::string>& mesajlar, const QList<DersAdi>& dersler) {
    QStringList sonuc;
    for (const std::string& mesaj : mesajlar) {
        QString metin = QString::fromStdString(mesaj);
        for (const DersAdi& ders : dersler) {
            const QString parantezli = QLatin1Char('(') + ders.id + QLatin1Char(')');
            // With a named lesson "Fizik (d7) için" becomes "Fizik için"; without a name, " (d7)
            // için" becomes the label followed by " için".
            metin.replace(QLatin1Char(' ') + parantezli, ders.yerine);
            // Catches an id with no blank before it, as at the start of a message.
            metin.replace(parantezli, ders.yerine);
        }
        sonuc.append(metin);
    }
    return sonuc;
}

QStringList metinListesi(const std::vector<std::string>& liste) {
    QStringList sonuc;
    for (const std::string& s : liste) sonuc.append(QString::fromStdString(s));
    return sonuc;
}

KayitliProgram kayitliProgram(IsciSonucu&& is, const QString& imza, int tohum) {
    // Needs a result with placements, since `denetim` is empty without them; the caller tests that
    // first.
    const motor::DenetimSonucu& d = *is.denetim;
    return KayitliProgram{.tarih = Zaman::simdi(),
                          .imza = imza,
                          .tohum = tohum,
                          .sureMs = is.cozum.sureMs,
                          .kesinIhlal = is.cozum.kesinIhlal,
                          .hatalar = metinListesi(d.hatalar),
                          .ogretmenBasinaBosluk = d.ogretmenBasinaBosluk,
                          .enCokBosluk = d.enCokBosluk,
                          .tekSaatlikGun = d.tekSaatlikGun,
                          .bosGunIsteyen = d.bosGunIsteyen,
                          .bosGunVerilen = d.bosGunVerilen,
                          .yerlesim = std::move(is.cozum.yerlesimler),
                          .elle = false};
}

}  // namespace

motor::CozumAyari dagitimAyari(int saniye, std::optional<int> tohum) {
    constexpr qint64 dusukBitler = 0x7FFFFFFF;
    motor::CozumAyari ayar;
    // Multiplied in 64 bits and then clamped: 3,000,000 seconds would be 3,000,000,000 ms, beyond
    // an int, and gives INT_MAX, while a negative time gives 0.
    ayar.sureSiniriMs = int(std::clamp<qint64>(qint64(saniye) * 1000, 0, INT_MAX));
    // The mask keeps the clock's value within a non-negative int.
    ayar.tohum = tohum ? *tohum : int(QDateTime::currentMSecsSinceEpoch() & dusukBitler);
    return ayar;
}

QFuture<DagitimSonucu> programiDagit(const Okul& okul, int saniye, std::optional<int> tohum,
                                     motor::CozumIstatistigi* istatistik) {
    motor::OkulVerisi veri = motorVerisi(okul);
    // Holds the seed really used, also one drawn from the clock, which is later stored with the
    // timetable.
    const motor::CozumAyari ayar = dagitimAyari(saniye, tohum);
    const QString imza = programImzasi(okul);
    // Gathered now, because the continuation runs when `okul` may be gone.
    QList<DersAdi> dersler;
    for (const Ders& ders : okul.dersler)
        dersler.append({ders.id, ders.ad.isEmpty() ? dersEtiketi(okul, ders) : QString()});

    cikistaDurdur();
    std::shared_ptr<Bayrak> durdur = durdurucu().yeniBayrak();
    return QtConcurrent::run(
               [veri = std::move(veri), ayar, durdur, istatistik] {
                   return calistir(veri, ayar, durdur.get(), istatistik);
               })
        .then([imza, tohum = ayar.tohum, dersler](IsciSonucu is) {
            // Skipped when the worker throws: `then` passes the exception on to the returned
            // future.
            if (is.cozum.yerlesimler.empty())
                return DagitimSonucu{.dagitilanProgram = std::nullopt,
                                     .sebepler = sebepler(is.cozum.mesajlar, dersler)};
            return DagitimSonucu{.dagitilanProgram = kayitliProgram(std::move(is), imza, tohum),
                                 .sebepler = {}};
        });
}

void dagitimlariDurdur() { durdurucu().hepsiniDurdur(); }

QString hataMetni(const std::exception_ptr& hata) {
    try {
        // `hata` must hold an exception; rethrowing a null pointer is undefined.
        std::rethrow_exception(hata);
    } catch (const QUnhandledException& sarili) {
        // Qt wraps an exception that is not a QException when it carries it out of a worker. This
        // handler stands before the one for std::exception, which would catch the wrapper and lose
        // the real message.
        if (sarili.exception()) return hataMetni(sarili.exception());
        return QStringLiteral("Bilinmeyen hata");
    } catch (const VeriHatasi& e) {
        return e.mesaj();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Bilinmeyen hata");
    }
}
