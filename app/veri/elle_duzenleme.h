#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "tevrine_motor/model.h"
#include "veri/anahtarlar.h"
#include "veri/okul.h"

// The outcome of dropping a block on a start: free to move (both empty), a move by swapping with
// `ortak`, or refused with the sentence `neden`.
struct Birakma {
    std::optional<int> ortak;
    std::optional<QString> neden;

    bool operator==(const Birakma&) const = default;
};

// The rules for moving single blocks of a stored timetable by hand. A snapshot of one school and one
// timetable: build a new one after any change of either. Blocks are named by their index in
// `program().yerlesim`; pins play no part in the rules.
class ProgramDuzenleyici {
public:
    // Cell code -> indexes of the placements covering it, ascending, per class, teacher or room-kind id.
    using Doluluk = QHash<QString, QHash<int, QList<int>>>;

    ProgramDuzenleyici(Okul okul, KayitliProgram program);

    const Okul& okul() const { return okul_; }
    const KayitliProgram& program() const { return program_; }
    const Doluluk& sinifDolulugu() const { return sinifDolulugu_; }
    const Doluluk& ogretmenDolulugu() const { return ogretmenDolulugu_; }
    const Doluluk& derslikDolulugu() const { return derslikDolulugu_; }

    // Why block i may not start at the day and hour, with the blocks of `haric` taken as absent;
    // none when it may.
    std::optional<QString> tasimaEngeli(int i, int gun, int saat, const QSet<int>& haric = {}) const;
    Birakma birakma(int i, int gun, int saat) const;
    // The timetable after the move or swap, re-scored and marked as edited by hand; none when refused.
    std::optional<KayitliProgram> uygula(int i, int gun, int saat) const;

private:
    const Ders* dersi(int j) const;
    bool sayilir(int j, int i, const QSet<int>& haric) const;
    std::optional<int> ilkSayilan(const Doluluk& doluluk, const QString& id, int hucre, int i,
                                  const QSet<int>& haric) const;
    std::optional<QString> hucreEngeli(const Ders& ders, int i, int gun, int saat,
                                       const QSet<int>& haric) const;
    std::optional<int> ortakBul(int i, int gun, int saat) const;

    QString _dersAdi(int j) const;
    // Who holds the kind's rooms at the hour: each room held by name with its lesson, then the kind's
    // own lessons counted there without a room.
    QString _odaTutanlar(const Derslik& derslik, const QList<int>& dolduranlar, int hucre, int i,
                         const QSet<int>& haric) const;
    tevrine_motor::Yerlesim _yeni(int j, int gun, int saat, const QSet<int>& haric) const;
    std::optional<QString> _bosOda(int j, int gun, int saat, const QSet<int>& haric) const;

    Okul okul_;
    KayitliProgram program_;
    QList<qsizetype> dersSiralari_;  // per placement, its lesson's index in okul_.dersler, -1 when deleted
    Doluluk sinifDolulugu_;
    Doluluk ogretmenDolulugu_;
    Doluluk derslikDolulugu_;
    Doluluk odaDolulugu_;  // per room name, over every kind that names it
};

// A stored timetable for changed placements: the previous one's date, signature, seed and run time
// (so a change by hand never makes it stale), the checker's figures, and `elle` set.
KayitliProgram yeniProgram(const Okul& okul, const KayitliProgram& onceki,
                           std::vector<tevrine_motor::Yerlesim> yerlesim);
