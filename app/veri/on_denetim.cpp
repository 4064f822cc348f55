/*
 * Checks a school before its timetable is made and gives the problems as sentences for the user,
 * each tied to the section where it can be mended. The weekly loads are first summed from the
 * engine's own input; then every lesson is checked by itself, followed by the totals of classes,
 * teachers and room kinds, and finally by repeated names. Blocking problems are placed ahead of
 * warnings. Since lessons are not tried against one another, an empty result does not prove that a
 * full timetable exists. The last result is kept with the data it came from and is reused until
 * that data changes.
 */
#include "veri/on_denetim.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <numeric>

#include "veri/anahtarlar.h"
#include "veri/blok_dagilimi.h"
#include "veri/gorunur_bas.h"
#include "veri/metin.h"
#include "veri/motor_verisi.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

namespace {

QString sayi(qint64 x) { return QString::number(x); }

// The blocks the engine places: it drops lengths below 1.
QList<int> motorBloklari(const Ders& ders) {
    // Lengths of zero or less are dropped here too, so the number of pieces matches what gets
    // placed: 2, 0, 2 is two pieces, not three.
    QList<int> bloklar;
    for (int uzunluk : ders.bloklar)
        if (uzunluk > 0) bloklar.append(uzunluk);
    return bloklar;
}

// Weekly hours per class, teacher and room-kind id, summed over the engine's own input: lessons
// without a known class or without a positive block do not load anyone.
struct Yukler {
    // An id that no lesson loads has no entry, and value() then reads as 0.
    QHash<QString, qint64> sinif, ogretmen, derslik;

    explicit Yukler(const Okul& okul) {
        for (const tevrine_motor::Ders& ders : motorVerisi(okul).dersler) {
            // The 64-bit start value makes the whole sum 64 bits wide. A joint lesson loads each
            // of its classes and teachers in full: 4 hours for two classes add 4 to both, not 2.
            const qint64 saat = std::accumulate(ders.bloklar.begin(), ders.bloklar.end(), qint64{0});
            for (const std::string& id : ders.siniflar) sinif[QString::fromStdString(id)] += saat;
            for (const std::string& id : ders.ogretmenler) ogretmen[QString::fromStdString(id)] += saat;
            if (ders.derslik) derslik[QString::fromStdString(*ders.derslik)] += saat;
        }
    }
};

// One run over one school. The school is held by reference and must stay unchanged meanwhile, and
// calistir moves the result out, so an object serves for a single call.
class Denetci {
public:
    explicit Denetci(const Okul& okul)
        : okul_(okul), g_(okul.gunSayisi), p_(okul.saatSayisi), yukler_(okul) {}

    QList<Sorun> calistir() {
        if (okul_.siniflar.isEmpty())
            engel(Bolum::siniflar, u"Henüz sınıf eklenmedi. \"Sınıflar\" bölümünden sınıfları ekleyin."_s);
        if (okul_.dersler.isEmpty())
            engel(Bolum::dersler, u"Henüz ders girilmedi. \"Dersler\" bölümünden sınıflara ders ekleyin."_s);
        for (const Ders& ders : okul_.dersler) dersiDenetle(ders);
        siniflariDenetle();
        ogretmenleriDenetle();
        dersliklerDenetle();
        adTekrarlari(okul_.siniflar, Bolum::siniflar, u" adında birden fazla sınıf var."_s);
        adTekrarlari(okul_.ogretmenler, Bolum::ogretmenler, u" adında birden fazla öğretmen var."_s);
        // The order within each kind is kept. Warning A, blocker B, warning C, blocker D become B,
        // D, A, C.
        std::stable_partition(sorunlar_.begin(), sorunlar_.end(),
                              [](const Sorun& s) { return s.turu == SorunTuru::engel; });
        // A member is not moved out by a plain return; without the move the list would be copied.
        return std::move(sorunlar_);
    }

private:
    void engel(Bolum bolum, const QString& mesaj) { sorunlar_.append({SorunTuru::engel, mesaj, bolum}); }
    void uyari(Bolum bolum, const QString& mesaj) { sorunlar_.append({SorunTuru::uyari, mesaj, bolum}); }

    // Goes from the coarsest fault to the finest and stops at the first that makes the later
    // checks pointless, so one mistake does not bring a string of messages.
    void dersiDenetle(const Ders& ders) {
        QList<const Sinif*> siniflar;
        for (const QString& id : ders.siniflar)
            if (const Sinif* sinif = okul_.sinif(id)) siniflar.append(sinif);
        // A lesson without a known class loads nobody in the engine's input, so nothing is said
        // about it.
        if (siniflar.isEmpty()) return;
        QList<const Ogretmen*> ogretmenler;
        // Ids that name no teacher are passed over, so a lesson with only such ids is warned about
        // as having no teacher.
        for (const QString& id : ders.ogretmenler)
            if (const Ogretmen* ogretmen = okul_.ogretmen(id)) ogretmenler.append(ogretmen);

        const QString etiket = dersEtiketi(okul_, ders);
        const QList<int> bloklar = motorBloklari(ders);
        if (bloklar.isEmpty()) {
            engel(Bolum::dersler, etiket + u": haftalık ders saati girilmemiş."_s);
            return;
        }
        if (ogretmenler.isEmpty())
            uyari(Bolum::dersler, etiket +
                                      u" dersine öğretmen seçilmemiş. Program yine yapılır, sonra öğretmen "_s
                                      u"ekleyebilirsiniz."_s);
        const qsizetype n = bloklar.size();
        // Each piece needs a day of its own, so more pieces than days can never fit: 6 single
        // hours in a 5-day week are refused.
        if (n > g_) {
            const qint64 saat = std::accumulate(bloklar.begin(), bloklar.end(), qint64{0});
            QStringList oneri;
            // The suggested split is worked out from the same total hours. The sum is capped at
            // INT_MAX because the call takes an int.
            for (int uzunluk : varsayilanDagilim(int(std::min<qint64>(saat, INT_MAX)), g_))
                oneri << sayi(uzunluk);
            engel(Bolum::dersler,
                  etiket + u": "_s + sayi(n) + u" parçaya bölünmüş ama haftada "_s + sayi(g_) +
                      u" gün var. Bir ders aynı gün iki kez konamadığı için parçaları birleştirin "_s
                      u"(ör. "_s +
                      oneri.join(u'+') + u")."_s);
            return;
        }
        parcalariDenetle(etiket, bloklar, siniflar, ogretmenler);
    }

    // Checks whether each piece length fits somewhere, then whether there are enough days for all
    // the pieces. The lengths given are at least 1 and the list is not empty.
    void parcalariDenetle(const QString& etiket, const QList<int>& bloklar,
                          const QList<const Sinif*>& siniflar, const QList<const Ogretmen*>& ogretmenler) {
        // Equal pieces have the same places open to them, so each length is tried and reported
        // once: 2, 2, 1 is checked as 2 and 1.
        QList<int> uzunluklar;
        for (int uzunluk : bloklar)
            if (!uzunluklar.contains(uzunluk)) uzunluklar.append(uzunluk);
        // The days that take at least one of the lengths, gathered over all of them.
        QSet<int> uygunGunler;
        bool sigmayanVar = false;
        for (int uzunluk : uzunluklar) {
            if (uzunluk > p_) {
                engel(Bolum::dersler, etiket + u": "_s + sayi(uzunluk) +
                                          u" saatlik parça bir güne sığmıyor (günde "_s + sayi(p_) +
                                          u" ders saati var)."_s);
                // Remembered so that the day count below stays silent: the days of a length that
                // was never tried are missing from it.
                sigmayanVar = true;
                continue;
            }
            bool yerVar = false;
            for (int gun = 0; gun < g_; ++gun) {
                if (!gunAlir(gun, uzunluk, siniflar, ogretmenler)) continue;
                yerVar = true;
                uygunGunler.insert(gun);
            }
            if (!yerVar)
                engel(Bolum::dersler,
                      etiket + u": "_s + sayi(uzunluk) +
                          u" saatlik parçayı koyacak yer yok. Sınıfın ve öğretmenin açık saatleri "_s
                          u"hiçbir günde art arda "_s +
                          sayi(uzunluk) + u" saat örtüşmüyor."_s);
        }
        const qsizetype n = bloklar.size();
        const qsizetype u = uygunGunler.size();
        // When no day fits at all, the loop has already said so for each length. Otherwise, if
        // 2-hour pieces fit only on day 0 and 1-hour pieces on days 0 and 1, the pieces 2, 2, 1
        // need 3 days but have 2. The union is an upper limit, so passing this test does not mean
        // that every piece has a day.
        if (!sigmayanVar && u != 0 && u < n)
            engel(Bolum::dersler, etiket + u": "_s + sayi(n) +
                                      u" ayrı güne konması gerekiyor ama yalnızca "_s + sayi(u) +
                                      u" gün uygun. Parçaları birleştirin ya da kapalı saatleri azaltın."_s);
    }

    // Whether some start of the day has `uzunluk` hours in a row free for every class and teacher.
    bool gunAlir(int gun, int uzunluk, const QList<const Sinif*>& siniflar,
                 const QList<const Ogretmen*>& ogretmenler) const {
        // An hour is free only if nobody in the lesson is prevented. With no teachers the classes
        // alone decide.
        const auto saatBos = [&](int saat) {
            const int kod = hucreKodu(gun, saat);
            for (const Sinif* s : siniflar)
                if (s->isletmeGunleri.contains(gun) || s->kapali.contains(kod)) return false;
            for (const Ogretmen* o : ogretmenler)
                if (o->kapali.contains(kod)) return false;
            return true;
        };
        // With 8 hours a day and a length of 3, the starts run from 0 to 5. If only hour 2 is
        // closed, starts 0 to 2 stop at it and start 3 succeeds.
        for (int bas = 0; bas + uzunluk <= p_; ++bas) {
            int saat = bas;
            while (saat < bas + uzunluk && saatBos(saat)) ++saat;
            if (saat == bas + uzunluk) return true;
        }
        return false;
    }

    void siniflariDenetle() {
        for (const Sinif& sinif : okul_.siniflar) {
            const qint64 w = yukler_.sinif.value(sinif.id);
            const int a = okul_.sinifAcikSaat(sinif);
            // The zero load is tested first, so a class gets at most one message. Equal numbers
            // pass: 30 hours of lessons fit into 30 open hours, but not into 28.
            if (w == 0)
                uyari(Bolum::dersler, gorunurBas(sinif.ad) + u" sınıfına hiç ders girilmemiş."_s);
            else if (a < w)
                engel(Bolum::siniflar, gorunurBas(sinif.ad) + u" sınıfına haftada "_s + sayi(w) +
                                           u" saat ders girilmiş, ama sınıfın "_s
                                           u"açık saati "_s +
                                           sayi(a) +
                                           u". Ders saatlerini azaltın ya da kapalı saatleri açın."_s);
        }
    }

    // A teacher gets at most one message, the gravest first. Only too few open hours block; a
    // daily limit or a wished free day that cannot be kept is a warning. With 5 days, a limit of 4
    // gives room for 20 hours, so 22 warns. With 8 hours a day, a free day leaves 32, so 33 warns.
    void ogretmenleriDenetle() {
        for (const Ogretmen& ogretmen : okul_.ogretmenler) {
            const qint64 w = yukler_.ogretmen.value(ogretmen.id);
            const int a = okul_.ogretmenAcikSaat(ogretmen);
            const std::optional<int> m = ogretmen.gunlukEnFazla;
            if (a < w)
                engel(Bolum::ogretmenler,
                      gorunurBas(ogretmen.ad) + u": haftada "_s + sayi(w) +
                          u" saat dersi var, ama açık saati "_s + sayi(a) +
                          u". Kapalı saatlerini azaltın ya da bazı derslerini başka öğretmene "_s
                          u"verin."_s);
            else if (m && qint64{g_} * *m < w)
                uyari(Bolum::ogretmenler, gorunurBas(ogretmen.ad) + u": günde en fazla "_s + sayi(*m) +
                                              u" ders sınırı, haftalık "_s + sayi(w) +
                                              u" saatle tutmaz; bazı günler aşılacak."_s);
            else if (ogretmen.bosGunIster && qint64{p_} * (g_ - 1) < w)
                uyari(Bolum::ogretmenler, gorunurBas(ogretmen.ad) + u": haftalık "_s + sayi(w) +
                                              u" saat dersle boş gün verilemez."_s);
        }
    }

    void dersliklerDenetle() {
        for (const Derslik& derslik : okul_.derslikler) {
            const qint64 w = yukler_.derslik.value(derslik.id);
            // Like the engine, a kind with a count below one still has its one room.
            const qint64 c = std::max(derslik.adet, 1);
            // The count is 64 bits wide and takes part in the first multiplication, so the whole
            // product is. Two rooms over 5 days of 8 hours hold 80 hours, and a load of 81 blocks.
            const qint64 k = g_ * c * p_;
            if (k < w)
                engel(Bolum::derslikler, gorunurBas(derslik.ad) + u": haftada "_s + sayi(w) +
                                             u" saat kullanılıyor ama "_s + sayi(c) +
                                             u" derslik en fazla "_s + sayi(k) +
                                             u" saat alır. Derslik sayısını "_s
                                             u"artırın."_s);
        }
        ortakOdalar();
    }

    // The engine takes a room that used kinds name alike as one room, which the user may have meant as
    // several: each such room is told once, with every kind that names it.
    void ortakOdalar() {
        // The hash has no order of its own; the list of names beside it keeps the messages in the
        // order of the school's room kinds. The pointers lead into the school's list, which does
        // not change during the run.
        QHash<QString, QList<const Derslik*>> odaninDerslikleri;
        QStringList odalar;  // in the order first met
        for (const Derslik& derslik : okul_.derslikler) {
            // A kind that no placed lesson uses cannot compete for a room.
            if (yukler_.derslik.value(derslik.id) == 0) continue;
            for (const QString& oda : derslik.odaAdlari()) {
                QList<const Derslik*>& liste = odaninDerslikleri[oda];
                // Indexing has just created an empty list for a new name, so emptiness marks the
                // first meeting.
                if (liste.isEmpty()) odalar << oda;
                // A kind that gives the same room name twice is kept once, otherwise it would
                // appear to share the room with itself.
                if (!liste.contains(&derslik)) liste << &derslik;
            }
        }
        for (const QString& oda : odalar) {
            const QList<const Derslik*>& liste = odaninDerslikleri.value(oda);
            if (liste.size() < 2) continue;
            const QStringList adlar = ayirtEdilenAdlar(liste);
            // Two kinds are worded as a pair; three or more are joined by commas with the last one
            // set apart.
            const QString nerede = adlar.size() == 2
                                       ? u"hem "_s + adlar[0] + u" hem "_s + adlar[1] + u" dersliğinde"_s
                                       : adlar.mid(0, adlar.size() - 1).join(u", "_s) + u" ve "_s +
                                             adlar.last() + u" dersliklerinde"_s;
            uyari(Bolum::derslikler,
                  u"\""_s + gorunurBas(oda) + u"\" odası "_s + nerede +
                      u" var; program onu tek oda sayar ve bir saatte tek derse verir. Ayrı odalarsa "
                      u"dersliklerden birinin adını ya da sayısını değiştirin."_s);
        }
    }

    // The kinds' names, each told apart where another of them has its name: by a lesson that uses it
    // where the other has its room count too, else by its count.
    QStringList ayirtEdilenAdlar(const QList<const Derslik*>& derslikler) const {
        // Two kinds called Lab with 1 and 2 rooms are told apart by those counts. If both have 2
        // rooms the count says nothing, so a lesson using each is named instead. A name that is
        // unique among these kinds gets no addition.
        QStringList adlar;
        for (const Derslik* derslik : derslikler) {
            const auto ayniAdli = [&](const Derslik* d) { return d != derslik && d->ad == derslik->ad; };
            const auto ayniSayili = [&](const Derslik* d) {
                return ayniAdli(d) && std::max(d->adet, 1) == std::max(derslik->adet, 1);
            };
            QString ad = u"\""_s + gorunurBas(derslik->ad) + u"\""_s;
            if (std::any_of(derslikler.begin(), derslikler.end(), ayniAdli)) {
                const Ders* ders = std::any_of(derslikler.begin(), derslikler.end(), ayniSayili)
                                       ? kullananDers(derslik->id)
                                       : nullptr;
                ad += ders ? u" ("_s + gorunurBas(ders->ad) + u" dersi kullanıyor)"_s
                           : u" ("_s + sayi(std::max(derslik->adet, 1)) + u" oda)"_s;
            }
            adlar << ad;
        }
        return adlar;
    }

    // The first match in list order is enough, as the lesson serves only to point out the kind.
    const Ders* kullananDers(const QString& derslikId) const {
        for (const Ders& ders : okul_.dersler)
            if (ders.derslik == derslikId) return &ders;
        return nullptr;
    }

    template <class Kayit>
    void adTekrarlari(const QList<Kayit>& kayitlar, Bolum bolum, const QString& ek) {
        // A name is lowered whole only when its head matches one seen before: lowering every name of
        // thousands of characters is what would cost, and such names seldom share a head.
        struct AyniBaslilar {
            QString ilk;  // the first name with this head, lowered once another comes
            QSet<QString> kucukler;
        };
        QHash<QString, AyniBaslilar> gorulen;
        // Every repeat after the first name is reported, so three equal names give two warnings.
        // Names are compared trimmed and in lower case, but shown as they were entered.
        for (const Kayit& kayit : kayitlar) {
            const QString ad = kayit.ad.trimmed();
            const QString bas = trKucuk(gorunurBas(ad, 64));
            const auto yer = gorulen.find(bas);
            if (yer == gorulen.end()) {
                gorulen.insert(bas, {ad, {}});
                continue;
            }
            // An empty set means that only one name with this head has been met so far, and that
            // its lowering was put off. It has to go in before the test below, or the second of
            // two equal names would pass as new.
            if (yer->kucukler.isEmpty()) yer->kucukler.insert(trKucuk(yer->ilk));
            const QString kucuk = trKucuk(ad);
            if (yer->kucukler.contains(kucuk))
                uyari(bolum, u'"' + gorunurBas(kayit.ad) + u'"' + ek);
            else
                yer->kucukler.insert(kucuk);
        }
    }

    const Okul& okul_;
    const int g_;
    const int p_;
    const Yukler yukler_;
    QList<Sorun> sorunlar_;
};

}  // namespace

QList<Sorun> onDenetim(const Okul& okul) { return Denetci(okul).calistir(); }

// Returns the kept problems as long as the school's checked data is the same. The reference is to
// the member list, whose content is replaced when a call finds a change.
const QList<Sorun>& OnDenetimBellegi::sorunlar(const Okul& okul) {
    // Copies share their lists with the school, so an unchanged list compares at once.
    const auto ayni = [&okul](const Okul& o) {
        // These fields decide whether the kept result still holds. A check that comes to depend on
        // another field needs it both here and in the copy below, or changes to that field would
        // go on giving the old problems.
        return o.gunSayisi == okul.gunSayisi && o.saatSayisi == okul.saatSayisi &&
               o.alanlar == okul.alanlar && o.siniflar == okul.siniflar &&
               o.ogretmenler == okul.ogretmenler && o.derslikler == okul.derslikler &&
               o.dersler == okul.dersler;
    };
    if (denetlenen_ && ayni(*denetlenen_)) return sorunlar_;
    // Only the compared fields are filled in, so this is not a usable copy of the school.
    denetlenen_ = Okul{.gunSayisi = okul.gunSayisi,
                       .saatSayisi = okul.saatSayisi,
                       .alanlar = okul.alanlar,
                       .siniflar = okul.siniflar,
                       .ogretmenler = okul.ogretmenler,
                       .derslikler = okul.derslikler,
                       .dersler = okul.dersler};
    sorunlar_ = onDenetim(okul);
    return sorunlar_;
}

// Builds the name by which messages refer to a lesson. A class id that is not found shows as a
// question mark instead of vanishing: Matematik for 9A and an unknown class gives "Matematik (9A,
// ?)", and without a lesson name just "(9A, ?)".
QString dersEtiketi(const Okul& okul, const Ders& ders) {
    QStringList adlar;
    for (const QString& id : ders.siniflar) {
        const Sinif* sinif = okul.sinif(id);
        adlar << (sinif ? gorunurBas(sinif->ad) : QStringLiteral("?"));
    }
    const QString siniflar = u'(' + adlar.join(u", "_s) + u')';
    return ders.ad.isEmpty() ? siniflar : gorunurBas(ders.ad) + u' ' + siniflar;
}
