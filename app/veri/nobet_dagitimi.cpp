/*
 * Fills the week's duty slots with teachers by solving a least-cost assignment in rounds.
 * nobetDagit() lists the slots and the eligible teachers, then turuDagit() builds a cost matrix
 * for each round, lets macarYontemi() solve it and takes the filled slots out of `acik`. A round
 * gives a teacher at most one duty, so second duties arise only in later rounds.
 * Aday::nobetGunleri carries the days already used from one round to the next. The finished roster
 * goes through nobetDenetle() for the messages returned with it.
 */
#include "veri/nobet_dagitimi.h"

#include <algorithm>
#include <limits>
#include <set>

#include "tevrine_motor/rastgele.h"
#include "veri/anahtarlar.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double olanaksiz = 1000000;
// Must stay above every real cost and below `olanaksiz`. Then a slot takes any possible teacher
// before staying open, and stays open before taking an impossible one.
constexpr double bosKalir = 500000;  // a dummy column: the slot stays open
constexpr double istekDisi = 40;
constexpr double isteksiz = 100;
constexpr double turPayi = 1000;
constexpr int enFazlaTur = 8;

struct Yuva {
    int gun;
    QString yerId;
};

struct Aday {
    QString id;
    double titreme = 0;  // breaks ties between teachers of equal cost
    std::set<int> nobetGunleri;
};

// One entry per person needed, by day and then by post: a post for 2 people in a 5-day week gives
// 10 slots. A post with `kisi` of 0 or less gives none.
QList<Yuva> yuvalar(const Okul& okul) {
    QList<Yuva> sonuc;
    for (int gun = 0; gun < okul.gunSayisi; ++gun)
        for (const NobetYeri& yer : okul.nobetYerleri)
            for (int i = 0; i < yer.kisi; ++i) sonuc << Yuva{gun, yer.id};
    return sonuc;
}

QList<Aday> adaylar(const Okul& okul, const GunlukSaatler& saatler) {
    QList<Aday> sonuc;
    for (const Ogretmen& ogretmen : okul.ogretmenler) {
        // Exemption is tested first, so it outweighs a request. A teacher without any lesson hours
        // takes part only by having asked for duty.
        if (okul.nobetMuaf.icerir(ogretmen.id)) continue;
        const QList<int> gunler = saatler.value(ogretmen.id);
        const bool dersiVar = std::any_of(gunler.begin(), gunler.end(), [](int saat) { return saat > 0; });
        if (dersiVar || okul.nobetIstekli.icerir(ogretmen.id)) sonuc << Aday{ogretmen.id};
    }
    return sonuc;
}

// One pass: the open slots that it filled are taken out of `acik`; returns whether it filled any.
bool turuDagit(const Okul& okul, const GunlukSaatler& saatler, int tur, QList<Yuva>& acik, QList<Aday>& aday,
               NobetHaritasi& atamalar) {
    const std::size_t satirlar = std::size_t(acik.size());
    const std::size_t adaySayisi = std::size_t(aday.size());
    // Rows are slots; columns are teachers followed by one dummy per slot. 3 slots and 2 teachers
    // make 5 columns, the last 3 costing 500000. The dummies also ensure that there are never
    // fewer columns than rows, which macarYontemi() needs.
    std::vector<std::vector<double>> a(satirlar, std::vector<double>(adaySayisi + satirlar, bosKalir));
    for (std::size_t i = 0; i < satirlar; ++i) {
        const Yuva& yuva = acik[qsizetype(i)];
        for (std::size_t j = 0; j < adaySayisi; ++j) {
            const Aday& o = aday[qsizetype(j)];
            // Bars a second duty on the same day. Within one round this cannot occur, as each
            // teacher is a single column.
            a[i][j] = o.nobetGunleri.contains(yuva.gun)
                          ? olanaksiz
                          : maliyet(saatler.value(o.id), okul.nobetIstekli.bul(o.id), okul.nobetKurali,
                                    yuva.gun, yuva.yerId) +
                                turPayi * tur + o.titreme;
        }
    }
    const std::vector<int> secim = macarYontemi(a);
    QList<Yuva> kalan;
    for (std::size_t i = 0; i < satirlar; ++i) {
        const Yuva& yuva = acik[qsizetype(i)];
        const int j = secim[i];
        // A dummy column, or a teacher at a prohibitive cost, means that nobody was found. The
        // slot goes on to the next round.
        if (j < 0 || std::size_t(j) >= adaySayisi || a[i][std::size_t(j)] >= bosKalir) {
            kalan << yuva;
            continue;
        }
        Aday& o = aday[j];
        atamalar[nobetAnahtari(yuva.gun, yuva.yerId)] << o.id;
        o.nobetGunleri.insert(yuva.gun);
    }
    const bool doldu = kalan.size() < acik.size();
    acik = kalan;
    return doldu;
}

}  // namespace

// The cost of a day under the rule, where 0 is best. For hours {2, 6, 0, 4}, `enAz` gives 0, 4,
// impossible, 2; `enCok` gives 4, 0, impossible, 2; `bos` gives 300, 304, 0, 302. A day outside
// the list counts as having no lessons.
double kuralMaliyeti(const QList<int>& saatler, int gun, NobetKurali kural) {
    const int h = gun >= 0 && gun < saatler.size() ? saatler[gun] : 0;
    int enAz = std::numeric_limits<int>::max();
    int enCok = 0;
    for (const int saat : saatler) {
        if (saat <= 0) continue;
        enAz = std::min(enAz, saat);
        enCok = std::max(enCok, saat);
    }
    // On a day with lessons h is itself one of the positive counts, so both bounds are real.
    switch (kural) {
        case NobetKurali::enAz:
            return h <= 0 ? olanaksiz : double(h) - enAz;
        case NobetKurali::enCok:
            return h <= 0 ? olanaksiz : double(enCok) - h;
        case NobetKurali::bos:
            // The 300 keeps days with lessons behind free ones without ruling them out. It also
            // exceeds `isteksiz`, so a teacher who made no request but is free (100) comes before
            // a volunteer on a day with lessons.
            return h <= 0 ? 0 : 300.0 + h - enAz;
    }
    return olanaksiz;
}

double maliyet(const QList<int>& saatler, const NobetIstegi* istek, NobetKurali kural, int gun,
               const QString& yerId) {
    if (!istek) return kuralMaliyeti(saatler, gun, kural) + isteksiz;
    // The requested day skips the rule and costs 0, even if the rule would forbid it. A request
    // that names no day never equals `gun` and falls to the rule.
    double m = istek->gun == gun ? 0 : kuralMaliyeti(saatler, gun, kural);
    if (m >= olanaksiz) return olanaksiz;
    // Missing both wishes adds 80, still less than the 100 for having no request, so at the same
    // rule cost a volunteer comes first.
    if (istek->gun && *istek->gun != gun) m += istekDisi;
    if (istek->yer && *istek->yer != yerId) m += istekDisi;
    return m;
}

// The Hungarian method: gives each row its own column at the least total cost and answers the
// 0-based column of each row. The rows must be equally long, with at least as many columns as
// rows.
std::vector<int> macarYontemi(const std::vector<std::vector<double>>& a) {
    const std::size_t n = a.size();
    if (n == 0) return {};
    const std::size_t m = a[0].size();
    constexpr double sonsuz = std::numeric_limits<double>::infinity();
    // 1-based as the method is usually written; index 0 means none.
    std::vector<double> u(n + 1, 0), v(m + 1, 0);
    // p[j] is the row that holds column j, and yol[j] is the column from which j was reached.
    // Column 0 is a virtual start that holds the row being placed.
    std::vector<std::size_t> p(m + 1, 0), yol(m + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        p[0] = i;
        std::size_t j0 = 0;
        std::vector<double> enKucuk(m + 1, sonsuz);
        std::vector<bool> kullanildi(m + 1, false);
        do {
            kullanildi[j0] = true;
            const std::size_t i0 = p[j0];
            double delta = sonsuz;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= m; ++j) {
                if (kullanildi[j]) continue;
                // The cost after subtracting the row and column potentials. It is never negative
                // for a column, so the cheapest unvisited one can be taken greedily.
                const double cur = a[i0 - 1][j - 1] - u[i0] - v[j];
                if (cur < enKucuk[j]) {
                    enKucuk[j] = cur;
                    yol[j] = j0;
                }
                if (enKucuk[j] < delta) {
                    delta = enKucuk[j];
                    j1 = j;
                }
            }
            // Shifts the potentials by the smallest step that makes one more column reachable at
            // no extra cost, while the pairs already matched keep a reduced cost of 0.
            for (std::size_t j = 0; j <= m; ++j) {
                if (kullanildi[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    enKucuk[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        // A free column was reached. Going back along the path, each column takes over the row of
        // the one before it, so one more row is placed and no earlier row loses its place.
        do {
            const std::size_t j1 = yol[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    std::vector<int> sonuc(n, -1);
    for (std::size_t j = 1; j <= m; ++j)
        if (p[j] != 0) sonuc[p[j] - 1] = int(j - 1);
    return sonuc;
}

NobetSonucu nobetDagit(const Okul& okul, qint64 tohum) {
    const GunlukSaatler saatler = gunlukDersSaatleri(okul);
    tevrine_motor::Rastgele rastgele(tohum);
    QList<Yuva> acik = yuvalar(okul);
    QList<Aday> aday = adaylar(okul, saatler);
    // Tested before the slots, so a school with neither teachers nor posts still gets this
    // message.
    if (aday.isEmpty()) return {{}, {u"Nöbet verilebilecek öğretmen yok (dersi olan ve muaf olmayan)."_s}};
    if (acik.isEmpty()) return {};
    // Drawn once per teacher, in list order, before the rounds begin. The same seed and school
    // data repeat the same draws, and a teacher keeps one tie-breaker throughout.
    for (Aday& o : aday) o.titreme = rastgele.sonraki() * 0.01;
    NobetHaritasi atamalar;
    // Ends when every slot is filled, after eight rounds, or when a round fills nothing, since the
    // used days would then be unchanged and another round could do no better.
    for (int tur = 0; !acik.isEmpty() && tur < enFazlaTur; ++tur)
        if (!turuDagit(okul, saatler, tur, acik, aday, atamalar)) break;
    return {atamalar, nobetDenetle(okul, atamalar)};
}

// These texts describe the branches of kuralMaliyeti() to the user, so a change to a rule there
// has to be reflected here.
QString nobetKuraliAciklamasi(NobetKurali kural) {
    switch (kural) {
        case NobetKurali::enAz:
            return u"Nöbet, öğretmenin dersinin en az olduğu güne verilir; dersi olmayan güne verilmez. "
                   u"MEB yönetmeliğindeki kural budur."_s;
        case NobetKurali::enCok:
            return u"Nöbet, öğretmenin dersinin en çok olduğu güne verilir; dersi olmayan güne verilmez."_s;
        case NobetKurali::bos:
            return u"Nöbet, öğretmenin dersinin olmadığı güne verilir. Boş günü olmayan öğretmene, gerekirse "
                   u"dersinin en az olduğu gün verilir."_s;
    }
    return {};
}
