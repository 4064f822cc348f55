#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "veri/alan.h"
#include "veri/anahtarlar.h"
#include "veri/ders.h"
#include "veri/derslik.h"
#include "veri/json_okuma.h"
#include "veri/kayitli_program.h"
#include "veri/nobet.h"
#include "veri/ogretmen.h"
#include "veri/sinif.h"
#include "veri/sirali_harita.h"
#include "veri/zaman.h"
#include "veri/zil_ayari.h"

// The school document. Records refer to each other by id; nothing here checks that a referenced
// record exists, and the code that follows a reference copes with a missing one.
struct Okul {
    QString id;  // never changes; the stem of the school's file name
    QString ad;
    QString mudur;
    int gunSayisi = 5;
    int saatSayisi = 8;
    QList<Alan> alanlar;
    QList<Sinif> siniflar;
    QList<Ogretmen> ogretmenler;
    QList<Derslik> derslikler;
    QList<Ders> dersler;
    std::optional<KayitliProgram> program;
    std::optional<KayitliProgram> oncekiProgram;
    SiraliHarita<QString, int> sabitler;  // pin key -> cell code of the pinned block's first hour
    std::optional<ZilAyari> zil;
    QList<NobetYeri> nobetYerleri;
    QList<NobetBlogu> nobetBloklari;
    SiraliHarita<QString, QString> nobetMuaf;  // teacher id -> reason
    SiraliHarita<QString, QStringList> nobet;  // duty key -> teacher ids in roster order
    NobetKurali nobetKurali = NobetKurali::enAz;
    SiraliHarita<QString, NobetIstegi> nobetIstekli;  // teacher id -> request
    Zaman guncelleme = Zaman::simdi();

    // The document as a JSON tree, and the reader that builds a whole new school from one or
    // throws VeriHatasi; it never returns a partly read school.
    Json toJson() const;
    static Okul fromJson(const Json& belge);

    // Finders: the first record with the id, or nullptr. Pointers last until the list changes.
    const Sinif* sinif(const QString& id) const;
    Sinif* sinif(const QString& id);
    const Ogretmen* ogretmen(const QString& id) const;
    Ogretmen* ogretmen(const QString& id);
    const Derslik* derslik(const QString& id) const;
    Derslik* derslik(const QString& id);
    const Ders* ders(const QString& id) const;
    Ders* ders(const QString& id);
    const Alan* alan(const QString& kod) const;
    Alan* alan(const QString& kod);
    const NobetYeri* nobetYeri(const QString& id) const;
    NobetYeri* nobetYeri(const QString& id);
    const NobetBlogu* nobetBlogu(const std::optional<QString>& id) const;
    NobetBlogu* nobetBlogu(const std::optional<QString>& id);

    // Lessons in list order, each once, and weekly hour totals.
    QList<Ders> sinifDersleri(const QString& sinifId) const;
    QList<Ders> ogretmenDersleri(const QString& ogretmenId) const;
    int sinifSaati(const QString& sinifId) const;
    // `sinifSaati` of every class in one pass over the lessons, by class id.
    QHash<QString, int> sinifSaatleri() const;
    int ogretmenSaati(const QString& ogretmenId) const;
    // `ogretmenSaati` of every teacher in one pass, by teacher id.
    QHash<QString, int> ogretmenSaatleri() const;
    int derslikSaati(const QString& derslikId) const;
    // Open cells of the week, days below gunSayisi and hours below saatSayisi.
    int sinifAcikSaat(const Sinif& sinif) const;
    int ogretmenAcikSaat(const Ogretmen& ogretmen) const;

    // The stored list of a roster cell itself, or an empty one when the cell has no entry.
    const QStringList& nobetciler(int gun, const QString& yerId) const;
    // "<block> · <post>" when the post's block exists, else the post's name.
    QString nobetYeriAdi(const NobetYeri& yer) const;

    // Deletions with their effects on the rest of the school.
    void sinifSil(const QString& id);
    void ogretmenSil(const QString& id);
    void derslikSil(const QString& id);
    void alanSil(const QString& kod);

    // Takes over every field of `kaynak` but the id and the update time.
    void yukle(Okul kaynak);

    // The school as a new one to store beside it: a new id, the name followed by " (kopya)" and the
    // update time now; everything else, the ids inside the school included, as it is.
    Okul kopyasi() const;

    // "HH:MM–HH:MM" of lesson hour i (from 0); with a day, from Friday's times. None without a
    // bell schedule or for an hour outside the day.
    std::optional<QString> dersSaati(int i, std::optional<int> gun = std::nullopt) const;
    // The Friday hours whose times differ, e.g. "5. ders 12:55–13:35 · 6. ders 13:45–14:25".
    std::optional<QString> cumaSaatleriYazisi() const;

    bool operator==(const Okul&) const = default;

private:
    template <class Liste, class Test>
    static auto _bul(Liste& liste, Test test) -> decltype(&liste[0]) {
        for (auto& kayit : liste)
            if (test(kayit)) return &kayit;
        return nullptr;
    }
};

// The first lesson of each id, as Okul::ders finds it: one table instead of a search per lookup.
QHash<QString, const Ders*> derslerKimlikle(const QList<Ders>& dersler);

// Puts `kayit` in place of the record with its id, or appends it when there is none.
template <class Kayit>
void kayitYaz(QList<Kayit>& liste, const Kayit& kayit) {
    for (Kayit& eski : liste)
        if (eski.id == kayit.id) {
            eski = kayit;
            return;
        }
    liste.append(kayit);
}
