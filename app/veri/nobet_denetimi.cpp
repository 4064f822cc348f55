/*
 * Checks a duty roster against the school's posts, duty rule, exemptions and requests, and words
 * what it finds as Turkish warnings. The Denetim class takes the lesson hours per day from
 * gunlukDersSaatleri, walks the roster cell by cell while collecting each known teacher's duties,
 * then judges the week and the requests from that collection, so its passes depend on their order.
 * The same hours feed nobetGunuUygun, which decides whether a day suits a teacher. The remaining
 * functions turn days, requests, post groups and one teacher's duties into text or lists.
 */
#include "veri/nobet_denetimi.h"

#include <algorithm>
#include <array>
#include <climits>

#include "veri/anahtarlar.h"
#include "veri/metin.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, 6> gunAdlari = {u"Pazartesi"_s, u"Salı"_s, u"Çarşamba"_s,
                                          u"Perşembe"_s,  u"Cuma"_s, u"Cumartesi"_s};

// A teacher without an entry and a day outside the list both count as zero hours, so callers need
// no range check of their own.
int gunSaati(const GunlukSaatler& saatler, const QString& ogretmenId, int gun) {
    const auto kayit = saatler.constFind(ogretmenId);
    if (kayit == saatler.cend() || gun < 0 || gun >= kayit->size()) return 0;
    return (*kayit)[gun];
}

bool haftaIcinde(const Okul& okul, int gun) { return gun >= 0 && gun < okul.gunSayisi; }

// Returns a reference without copying the cell; a cell that is not in the roster yields the shared
// static empty list, which outlives the call.
const QStringList& liste(const NobetHaritasi& nobet, int gun, const QString& yerId) {
    static const QStringList bos;
    const QStringList* bulunan = nobet.bul(nobetAnahtari(gun, yerId));
    return bulunan ? *bulunan : bos;
}

struct Gorev {
    int gun;
    QString yerId;
};

// One check of a roster; the passes add their warnings in order.
class Denetim {
public:
    // Keeps references to the school and the roster, so both must outlive the object; the hours
    // are computed once here and reused for every cell.
    Denetim(const Okul& okul, const NobetHaritasi& nobet)
        : okul(okul), nobet(nobet), saatler(gunlukDersSaatleri(okul)) {}

    // The cell pass must come first: it fills gorevliler and gorevler, which the week and request
    // passes read. Meant for one call per object, since a second would append the same duties and
    // warnings again.
    QStringList sonuc() {
        for (int gun = 0; gun < okul.gunSayisi; ++gun)
            for (const NobetYeri& yer : okul.nobetYerleri) yeriDenetle(gun, yer);
        for (int gun = 0; gun < okul.gunSayisi; ++gun) gunuDenetle(gun);
        haftayiDenetle();
        istekleriDenetle();
        return uyarilar;
    }

private:
    void yeriDenetle(int gun, const NobetYeri& yer) {
        const QStringList& nobetciler = liste(nobet, gun, yer.id);
        const QString gunAd = gunAdi(gun);
        // A post for 3 people with 1 id in its cell reports 3 - 1 = 2 missing; a cell with more
        // ids than needed gives no warning.
        if (nobetciler.size() < yer.kisi) {
            uyarilar << u"%1 %2: %3 nöbetçi eksik."_s.arg(gunAd, okul.nobetYeriAdi(yer),
                                                          QString::number(yer.kisi - nobetciler.size()));
        }
        for (const QString& id : nobetciler) {
            const Ogretmen* ogretmen = okul.ogretmen(id);
            if (!ogretmen) continue;
            // Must precede the next line: operator[] creates the entry in gorevler, after which
            // contains would be true and the teacher would never reach gorevliler.
            if (!gorevler.contains(id)) gorevliler << id;
            gorevler[id].append(Gorev{gun, yer.id});
            kuraliDenetle(*ogretmen, gun, gunAd);
            if (okul.nobetMuaf.icerir(id))
                uyarilar << u"%1 nöbetten muaf ama %2 nöbetçi."_s.arg(ogretmen->ad, gunAd);
        }
    }

    void kuraliDenetle(const Ogretmen& ogretmen, int gun, const QString& gunAd) {
        // Without a timetable every teacher has zero hours, which says nothing about the rule.
        if (!okul.program || nobetGunuUygun(okul, saatler, ogretmen.id, gun)) return;
        // Under the other rules an unsuitable day is one without lessons, so one message covers
        // it. Under `bos` the day has lessons, and the text depends on whether the teacher had a
        // free day to use instead.
        if (okul.nobetKurali != NobetKurali::bos) {
            uyarilar << u"%1: %2 dersi yok ama nöbetçi."_s.arg(ogretmen.ad, gunAd);
            return;
        }
        const QList<int> gunler = saatler.value(ogretmen.id);
        // With hours 4, 0, 3 and duty on day 0 there was a free day, so the message blames the
        // lessons; with 4, 2, 3 it says that no free day exists.
        if (std::any_of(gunler.begin(), gunler.end(), [](int saat) { return saat == 0; }))
            uyarilar << u"%1: %2 dersi var ama nöbetçi."_s.arg(ogretmen.ad, gunAd);
        else
            uyarilar << u"%1: boş günü yok; %2 nöbetçi."_s.arg(ogretmen.ad, gunAd);
    }

    void gunuDenetle(int gun) {
        QStringList sira;
        QHash<QString, int> sayilar;
        for (const NobetYeri& yer : okul.nobetYerleri) {
            for (const QString& id : liste(nobet, gun, yer.id)) {
                // Tested before the counter is raised, so that each id enters sira once, in post
                // order; the hash alone would give the warnings no fixed order.
                if (!sayilar.contains(id)) sira << id;
                ++sayilar[id];
            }
        }
        for (const QString& id : sira) {
            const Ogretmen* ogretmen = okul.ogretmen(id);
            if (ogretmen && sayilar.value(id) > 1)
                uyarilar << u"%1: %2 birden çok yerde nöbetçi."_s.arg(ogretmen->ad, gunAdi(gun));
        }
    }

    void haftayiDenetle() {
        QList<const Ogretmen*> cokGorevli;
        // The lookup cannot give null here, because yeriDenetle records only ids that the school
        // knows. The size counts duties, not days: two posts on one day make 2.
        for (const QString& id : gorevliler)
            if (gorevler.value(id).size() > 1) cokGorevli << okul.ogretmen(id);
        // Stable, so teachers whose names compare equal stay in the order of their first duty.
        std::stable_sort(cokGorevli.begin(), cokGorevli.end(), [](const Ogretmen* a, const Ogretmen* b) {
            return trKarsilastir(a->ad, b->ad) < 0;
        });
        for (const Ogretmen* ogretmen : cokGorevli) {
            uyarilar << u"%1: haftada %2 nöbet."_s.arg(ogretmen->ad,
                                                       QString::number(gorevler.value(ogretmen->id).size()));
        }
    }

    void istekleriDenetle() {
        for (const auto& kayit : okul.nobetIstekli) {
            // Named apart: clang before 16 cannot capture a structured binding in a lambda.
            const QString& id = kayit.first;
            const NobetIstegi& istek = kayit.second;
            const Ogretmen* ogretmen = okul.ogretmen(id);
            // An exemption outweighs a request, so an exempt teacher is not reported as waiting
            // for duty.
            if (!ogretmen || okul.nobetMuaf.icerir(id)) continue;
            const QList<Gorev> verilen = gorevler.value(id);
            if (verilen.isEmpty()) {
                uyarilar << u"%1 nöbet istiyor ama nöbeti yok."_s.arg(ogretmen->ad);
                continue;
            }
            // A request that names neither day nor post is met by any duty, and there is at least
            // one at this point.
            if (!istek.gun && !istek.yer) continue;
            // One single duty has to match both wishes. A request for day 1 at post A is not met
            // by day 1 at post B together with day 3 at post A. A wish left empty matches
            // everything.
            const bool karsilandi = std::any_of(verilen.begin(), verilen.end(), [&](const Gorev& gorev) {
                return (!istek.gun || *istek.gun == gorev.gun) && (!istek.yer || *istek.yer == gorev.yerId);
            });
            if (!karsilandi) {
                uyarilar << u"%1: istediği nöbet (%2) verilemedi."_s.arg(ogretmen->ad,
                                                                         nobetIstegiYazisi(okul, istek));
            }
        }
    }

    const Okul& okul;
    const NobetHaritasi& nobet;
    const GunlukSaatler saatler;
    QStringList uyarilar;
    QStringList gorevliler;                 // teachers on duty, in order of their first duty
    QHash<QString, QList<Gorev>> gorevler;  // teacher id -> duties of the week
};

}  // namespace

QString gunAdi(int gun) {
    // The lower bound is tested before the cast, since a negative index would turn into a huge
    // unsigned value.
    if (gun >= 0 && std::size_t(gun) < gunAdlari.size()) return gunAdlari[std::size_t(gun)];
    // Widened before adding 1, so that even the largest int does not overflow; index 6 gives "7.
    // gün".
    return u"%1. gün"_s.arg(qint64(gun) + 1);
}

GunlukSaatler gunlukDersSaatleri(const Okul& okul) {
    GunlukSaatler saatler;
    // A negative day count becomes an empty week, as QList cannot have a negative size.
    const QList<int> bosHafta(std::max(0, okul.gunSayisi), 0);
    for (const Ogretmen& ogretmen : okul.ogretmenler) saatler.insert(ogretmen.id, bosHafta);
    if (!okul.program) return saatler;
    // Looked up once per placement: by id, the first lesson with it, as Okul::ders finds it.
    QHash<QString, const Ders*> dersler;
    dersler.reserve(okul.dersler.size());
    for (const Ders& ders : okul.dersler)
        if (!dersler.contains(ders.id)) dersler.insert(ders.id, &ders);
    for (const tevrine_motor::Yerlesim& yerlesim : okul.program->yerlesim) {
        const Ders* ders = dersler.value(QString::fromStdString(yerlesim.ders));
        // The day check is what keeps the index into the teacher's list valid further down, as
        // every list has gunSayisi entries.
        if (!ders || !haftaIcinde(okul, yerlesim.gun) || yerlesim.uzunluk <= 0) continue;
        // Each teacher of the lesson gets the full length: a 2-hour and a 1-hour placement on day
        // 0 give both teachers of a shared lesson 3 hours there. Ids that are not among the
        // school's teachers are passed over.
        for (const QString& id : ders->ogretmenler) {
            const auto kayit = saatler.find(id);
            if (kayit == saatler.end()) continue;
            int& saat = (*kayit)[yerlesim.gun];
            // Added in 64 bits and capped at INT_MAX, so extreme lengths cannot overflow the int.
            saat = int(std::min<qint64>(qint64(saat) + yerlesim.uzunluk, INT_MAX));
        }
    }
    return saatler;
}

bool nobetGunuUygun(const Okul& okul, const GunlukSaatler& saatler, const QString& ogretmenId, int gun) {
    const NobetIstegi* istek = okul.nobetIstekli.bul(ogretmenId);
    // A request without a day never equals `gun`, so it falls through to the rule.
    if (istek && istek->gun == gun) return true;
    // Without a timetable all hours are zero: `bos` then accepts every day and the other rules
    // accept only a requested one. That is why kuraliDenetle does not ask when there is no
    // timetable.
    const int saat = gunSaati(saatler, ogretmenId, gun);
    return okul.nobetKurali == NobetKurali::bos ? saat == 0 : saat >= 1;
}

QString nobetIstegiYazisi(const Okul& okul, const NobetIstegi& istek) {
    QStringList parcalar;
    if (istek.gun && haftaIcinde(okul, *istek.gun)) parcalar << gunAdi(*istek.gun);
    if (istek.yer) {
        if (const NobetYeri* yer = okul.nobetYeri(*istek.yer)) parcalar << okul.nobetYeriAdi(*yer);
    }
    // Also reached when the request names only things that were left out, such as day 5 in a
    // five-day week.
    return parcalar.isEmpty() ? u"Gün ve yer fark etmez"_s : parcalar.join(u" · "_s);
}

QStringList nobetDenetle(const Okul& okul) { return nobetDenetle(okul, okul.nobet); }

QStringList nobetDenetle(const Okul& okul, const NobetHaritasi& nobet) {
    return Denetim(okul, nobet).sonuc();
}

QList<NobetGrubu> nobetGruplari(const Okul& okul, bool bosBloklar) {
    if (okul.nobetBloklari.isEmpty()) return {NobetGrubu{std::nullopt, okul.nobetYerleri}};
    QList<NobetGrubu> gruplar;
    for (const NobetBlogu& blok : okul.nobetBloklari) {
        NobetGrubu grup{blok, {}};
        for (const NobetYeri& yer : okul.nobetYerleri)
            if (yer.blok == blok.id) grup.yerler << yer;
        if (!grup.yerler.isEmpty() || bosBloklar) gruplar << grup;
    }
    NobetGrubu bloksuz{std::nullopt, {}};
    // Catches posts without a block as well as posts whose block id is not in the list, so that no
    // post drops out of the tables. This group appears only when it has posts, whatever bosBloklar
    // says.
    for (const NobetYeri& yer : okul.nobetYerleri)
        if (!okul.nobetBlogu(yer.blok)) bloksuz.yerler << yer;
    if (!bloksuz.yerler.isEmpty()) gruplar << bloksuz;
    return gruplar;
}

std::optional<QString> ogretmenNobeti(const Okul& okul, const QString& ogretmenId) {
    QStringList parcalar;
    // Duties are listed by day and then by post order. Cells of days beyond the week or of posts
    // no longer in the list are not visited, so they do not appear.
    for (int gun = 0; gun < okul.gunSayisi; ++gun) {
        for (const NobetYeri& yer : okul.nobetYerleri)
            if (okul.nobetciler(gun, yer.id).contains(ogretmenId))
                parcalar << gunAdi(gun) + u" · "_s + okul.nobetYeriAdi(yer);
    }
    if (parcalar.isEmpty()) return std::nullopt;
    return parcalar.join(u", "_s);
}
