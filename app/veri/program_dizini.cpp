/*
 * Spreads each placed block over the hours it fills, once under the classes of its lesson and once
 * under the teachers. The constructor copies its sources first and takes pointers only into that
 * copy, which copies of the index share. Lookups do not add keys, and ogretmenOzeti works from the
 * finished teacher map.
 */
#include "veri/program_dizini.h"

#include "veri/anahtarlar.h"

namespace {

// The lookups return references, so their empty answer has to outlive the call.
const HucreHaritasi bosHarita;

// Every hour of the placed block, under each of the ids.
void ekle(QHash<QString, HucreHaritasi>& taraf, const QStringList& kimlikler, const HucreDersi& kayit) {
    const tevrine_motor::Yerlesim& y = *kayit.yerlesim;
    for (const QString& kimlik : kimlikler) {
        HucreHaritasi& harita = taraf[kimlik];
        // A block of length 2 at hour 3 is entered at hours 3 and 4. Appending keeps earlier
        // blocks in the same cell, so conflicts stay visible.
        for (int j = 0; j < y.uzunluk; ++j) harita[hucreKodu(y.gun, y.saat + j)].append(kayit);
    }
}

}  // namespace

ProgramDizini::ProgramDizini(const Okul& okul, const KayitliProgram& program)
    : kaynak_(std::make_shared<const Kaynak>(Kaynak{okul, program})) {
    const QHash<QString, const Ders*> dersler = derslerKimlikle(kaynak_->okul.dersler);
    const std::vector<tevrine_motor::Yerlesim>& yerlesimler = kaynak_->program.yerlesim;
    for (std::size_t i = 0; i < yerlesimler.size(); ++i) {
        const tevrine_motor::Yerlesim& y = yerlesimler[i];
        const Ders* ders = dersler.value(QString::fromStdString(y.ders));
        // A block without length would otherwise leave a key with an empty map.
        if (!ders || y.uzunluk < 1) continue;  // a lesson deleted after the timetable was made
        const HucreDersi kayit{ders, &y, int(i)};
        ekle(siniflar_, ders->siniflar, kayit);
        ekle(ogretmenler_, ders->ogretmenler, kayit);
    }
}

const HucreHaritasi& ProgramDizini::sinif(const QString& id) const {
    const auto bulunan = siniflar_.constFind(id);
    return bulunan == siniflar_.cend() ? bosHarita : *bulunan;
}

const HucreHaritasi& ProgramDizini::ogretmen(const QString& id) const {
    const auto bulunan = ogretmenler_.constFind(id);
    return bulunan == ogretmenler_.cend() ? bosHarita : *bulunan;
}

OgretmenOzeti ProgramDizini::ogretmenOzeti(const QString& ogretmenId) const {
    const HucreHaritasi& harita = ogretmen(ogretmenId);
    OgretmenOzeti ozet;
    for (int gun = 0; gun < okul().gunSayisi; ++gun) {
        int ilk = -1, son = -1, dolu = 0;
        for (int saat = 0; saat < okul().saatSayisi; ++saat) {
            if (!harita.contains(hucreKodu(gun, saat))) continue;
            if (ilk < 0) ilk = saat;
            son = saat;
            ++dolu;
        }
        if (ilk < 0) continue;
        ++ozet.gun;
        // Lessons in hours 1, 2 and 5 give 5 - 1 + 1 - 3 = 2 idle hours. An hour with a conflict
        // counts once.
        ozet.bosSaat += son - ilk + 1 - dolu;
    }
    return ozet;
}
