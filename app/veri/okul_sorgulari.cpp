/*
 * Answers questions about one school held in memory and makes the changes that reach into several
 * of its lists at once. Lookups go by id or code, while hour totals are summed from the lessons in
 * 64 bits and narrowed to int only at the end. Each deletion removes a record and then the
 * references to it in the lists it walks, so that the remaining records do not name something
 * gone. Taking over another school's content keeps this school's identity, whereas copying gives
 * the result a new one.
 */
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "veri/anahtarlar.h"
#include "veri/kimlik.h"
#include "veri/okul.h"

namespace {

// The predicate keeps a reference to the id, so it has to be used up while the caller's string is
// still alive.
auto idEsit(const QString& id) {
    return [&id](const auto& kayit) { return kayit.id == id; };
}

auto kodEsit(const QString& kod) {
    return [&kod](const Alan& alan) { return alan.kod == kod; };
}

// Narrows a 64-bit total without wrapping round: a sum of 3000000000 hours comes out as INT_MAX,
// not as a negative number.
int sinirla(qint64 toplam) { return int(std::clamp<qint64>(toplam, INT_MIN, INT_MAX)); }

}  // namespace

const Sinif* Okul::sinif(const QString& id) const { return _bul(siniflar, idEsit(id)); }
Sinif* Okul::sinif(const QString& id) { return _bul(siniflar, idEsit(id)); }
const Ogretmen* Okul::ogretmen(const QString& id) const { return _bul(ogretmenler, idEsit(id)); }
Ogretmen* Okul::ogretmen(const QString& id) { return _bul(ogretmenler, idEsit(id)); }
const Derslik* Okul::derslik(const QString& id) const { return _bul(derslikler, idEsit(id)); }
Derslik* Okul::derslik(const QString& id) { return _bul(derslikler, idEsit(id)); }
const Ders* Okul::ders(const QString& id) const { return _bul(dersler, idEsit(id)); }
Ders* Okul::ders(const QString& id) { return _bul(dersler, idEsit(id)); }
const Alan* Okul::alan(const QString& kod) const { return _bul(alanlar, kodEsit(kod)); }
Alan* Okul::alan(const QString& kod) { return _bul(alanlar, kodEsit(kod)); }
const NobetYeri* Okul::nobetYeri(const QString& id) const { return _bul(nobetYerleri, idEsit(id)); }
NobetYeri* Okul::nobetYeri(const QString& id) { return _bul(nobetYerleri, idEsit(id)); }

// No block id means no search at all. nobetYeriAdi relies on the null to show such a place by its
// bare name.
const NobetBlogu* Okul::nobetBlogu(const std::optional<QString>& id) const {
    return id ? _bul(nobetBloklari, idEsit(*id)) : nullptr;
}
NobetBlogu* Okul::nobetBlogu(const std::optional<QString>& id) {
    return id ? _bul(nobetBloklari, idEsit(*id)) : nullptr;
}

// The lessons come back as copies in the order of the school's list, so changing one of them
// leaves the school as it was.
QList<Ders> Okul::sinifDersleri(const QString& sinifId) const {
    QList<Ders> sonuc;
    for (const Ders& ders : dersler)
        if (ders.siniflar.contains(sinifId)) sonuc.append(ders);
    return sonuc;
}

QList<Ders> Okul::ogretmenDersleri(const QString& ogretmenId) const {
    QList<Ders> sonuc;
    for (const Ders& ders : dersler)
        if (ders.ogretmenler.contains(ogretmenId)) sonuc.append(ders);
    return sonuc;
}

// A lesson that names the class twice still counts once, which agrees with what sinifSaatleri
// gives for the same class.
int Okul::sinifSaati(const QString& sinifId) const {
    qint64 toplam = 0;
    for (const Ders& ders : dersler)
        if (ders.siniflar.contains(sinifId)) toplam += ders.saat();
    return sinirla(toplam);
}

namespace {

// Each lesson's hours added once to every id of `kimlikler` it lists, however often it lists it; then
// the totals of `kayitlar`, by id.
template <class Kayit>
QHash<QString, int> dersSaatleri(const QList<Ders>& dersler, QStringList Ders::*kimlikler,
                                 const QList<Kayit>& kayitlar) {
    // The lessons are walked once for all records, instead of once per record as sinifSaati and
    // ogretmenSaati do.
    QHash<QString, qint64> toplamlar;
    for (const Ders& ders : dersler) {
        const int saat = ders.saat();
        const QStringList& liste = ders.*kimlikler;
        // Only the first place of an id in the list counts. For a 3-hour lesson listing a, b, a,
        // the last a is found at index 0, not 2, so a gets 3 hours and not 6.
        for (qsizetype i = 0; i < liste.size(); ++i)
            if (liste.indexOf(liste[i]) == i) toplamlar[liste[i]] += saat;
    }
    QHash<QString, int> saatler;
    // A record without lessons gets 0, and totals of ids that name no record are left out.
    for (const Kayit& k : kayitlar) saatler.insert(k.id, sinirla(toplamlar.value(k.id)));
    return saatler;
}

}  // namespace

QHash<QString, int> Okul::sinifSaatleri() const { return dersSaatleri(dersler, &Ders::siniflar, siniflar); }

QHash<QString, int> Okul::ogretmenSaatleri() const {
    return dersSaatleri(dersler, &Ders::ogretmenler, ogretmenler);
}

int Okul::ogretmenSaati(const QString& ogretmenId) const {
    qint64 toplam = 0;
    for (const Ders& ders : dersler)
        if (ders.ogretmenler.contains(ogretmenId)) toplam += ders.saat();
    return sinirla(toplam);
}

// A lesson without a room kind holds an empty optional, which equals no id, so it adds nothing
// here.
int Okul::derslikSaati(const QString& derslikId) const {
    qint64 toplam = 0;
    for (const Ders& ders : dersler)
        if (ders.derslik == derslikId) toplam += ders.saat();
    return sinirla(toplam);
}

// Counts the open cells of the grid instead of subtracting closed ones, so a closed cell on a day
// in isletmeGunleri is not taken off twice. With 5 days of 8 hours, one such day and 2 closed
// hours on other days, the result is 40 - 8 - 2 = 30.
int Okul::sinifAcikSaat(const Sinif& sinif) const {
    int acik = 0;
    for (int gun = 0; gun < gunSayisi; ++gun) {
        if (sinif.isletmeGunleri.contains(gun)) continue;
        for (int saat = 0; saat < saatSayisi; ++saat)
            if (!sinif.kapali.contains(hucreKodu(gun, saat))) ++acik;
    }
    return acik;
}

int Okul::ogretmenAcikSaat(const Ogretmen& ogretmen) const {
    int acik = 0;
    for (int gun = 0; gun < gunSayisi; ++gun)
        for (int saat = 0; saat < saatSayisi; ++saat)
            if (!ogretmen.kapali.contains(hucreKodu(gun, saat))) ++acik;
    return acik;
}

const QStringList& Okul::nobetciler(int gun, const QString& yerId) const {
    // The function returns a reference, so the empty answer needs a list that outlives the call.
    static const QStringList bos;
    const QStringList* liste = nobet.bul(nobetAnahtari(gun, yerId));
    return liste ? *liste : bos;
}

QString Okul::nobetYeriAdi(const NobetYeri& yer) const {
    const NobetBlogu* blok = nobetBlogu(yer.blok);
    return blok ? blok->ad + QStringLiteral(" · ") + yer.ad : yer.ad;
}

void Okul::sinifSil(const QString& id) {
    siniflar.removeIf(idEsit(id));
    for (Ders& ders : dersler) ders.siniflar.removeAll(id);
    // A lesson shared by two classes survives the loss of one; a lesson left with no class goes.
    dersler.removeIf([](const Ders& ders) { return ders.siniflar.isEmpty(); });
}

void Okul::ogretmenSil(const QString& id) {
    ogretmenler.removeIf(idEsit(id));
    nobetMuaf.sil(id);
    nobetIstekli.sil(id);
    // The duty entries keep their keys even when their list becomes empty.
    for (auto& [anahtar, nobetciListesi] : nobet) nobetciListesi.removeAll(id);
    // Unlike in sinifSil, a lesson left without a teacher stays; onDenetim only warns about it.
    for (Ders& ders : dersler) ders.ogretmenler.removeAll(id);
}

void Okul::derslikSil(const QString& id) {
    derslikler.removeIf(idEsit(id));
    for (Ders& ders : dersler)
        if (ders.derslik == id) ders.derslik.reset();
}

void Okul::alanSil(const QString& kod) {
    alanlar.removeIf(kodEsit(kod));
    for (Sinif& sinif : siniflar)
        if (sinif.alan == kod) sinif.alan.reset();
}

// Takes over everything except the id and the update time. Both are put into the source first, so
// the assignment of the whole record brings them back; between the move and the assignment this
// school's own id must not be read.
void Okul::yukle(Okul kaynak) {
    // Whole-record assignment, so a field added later is taken over too.
    kaynak.id = std::move(id);
    kaynak.guncelleme = guncelleme;
    *this = std::move(kaynak);
}

Okul Okul::kopyasi() const {
    // Through the document, so that the copy is exactly what reading its file back will give.
    Json belge = toJson();
    // These three values are replaced before the document is read back, so the copy starts out
    // with its own id, a marked name and the present time.
    belge["id"] = utf8(yeniKimlik(QStringLiteral("okul")));
    belge["ad"] = utf8(ad + QStringLiteral(" (kopya)"));
    belge["guncelleme"] = utf8(Zaman::simdi().yazi());
    return fromJson(belge);
}
