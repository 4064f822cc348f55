#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <iterator>

#include "veri/zaman.h"

// Turkish casing: I/ı and İ/i are paired before the general Unicode mapping.
QString trKucuk(const QString& s);
QString trBuyuk(const QString& s);
// A name as two names are told apart: trimmed, lowered the Turkish way.
QString adAnahtari(const QString& ad);

// Turkish natural order: negative when a sorts first, 0 on a tie, positive otherwise. Case-insensitive in
// the Turkish sense; digit runs compare by numeric value, whatever their length.
int trKarsilastir(const QString& a, const QString& b);
// The same over texts already put through `trKucuk`: a sort lowers each text once, not at every comparison.
int trKucukKarsilastir(QStringView x, QStringView y);

// 32-bit FNV-1a over the UTF-16 code units, as eight lower-case hexadecimal digits.
QString ozet(const QString& s);

// "5 Mart 2025, 9:07": read from the value as it is (callers pass local times).
QString tarihMetni(const Zaman& t);

// "Ad Soyad Soyad2" -> "A. S. Soyad2".
QString kisaKisiAdi(const QString& ad);

// An upper-case short code made from the words of a lesson or area name ("ve" is skipped).
QString kisaAdUret(const QString& ad);

// One decimal, decimal comma: 2.46 -> "2,5".
QString ondalik(double x);

// The items of a list whose Turkish lower-case form contains a query, filtered while iterating.
// Holds its own (implicitly shared) copy of the list, so it never dangles.
class Uyanlar {
public:
    class Yineleyici {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = const QString*;
        using reference = const QString&;

        Yineleyici() = default;
        Yineleyici(const Uyanlar* sahip, qsizetype sira);

        reference operator*() const;
        pointer operator->() const { return &**this; }
        Yineleyici& operator++();
        Yineleyici operator++(int);
        bool operator==(const Yineleyici& o) const { return sira_ == o.sira_; }

    private:
        void uymayanlariAtla();

        const Uyanlar* sahip_ = nullptr;
        qsizetype sira_ = 0;
    };

    Uyanlar(QStringList liste, QString arama);

    Yineleyici begin() const { return Yineleyici(this, 0); }
    Yineleyici end() const { return Yineleyici(this, liste_.size()); }

    // The matching items gathered into a list.
    QStringList liste() const;

private:
    bool uyar(qsizetype sira) const;

    QStringList liste_;
    QString arama_;  // already lowered and trimmed; empty matches everything
};

// An empty (or blank) query gives every item in order.
Uyanlar uyanlar(const QStringList& liste, const QString& arama);
