/*
 * Turkish text helpers: casing, natural ordering, short names, a digest, date text and a filtered
 * view of a list. The comparison, the short codes and the filter all rest on trKucuk() or
 * trBuyuk(), which settle the dotted and dotless i before Qt's own case mapping runs. Uyanlar
 * lowers its query once and tests items as its iterator moves. An iterator points back to the
 * Uyanlar it came from, so that object must outlive it and stay in place.
 */
#include "veri/metin.h"

namespace {

// The Turkish letters in their collation order; q, w and x come after z.
constexpr char16_t harfler[] = u"aâbcçdefgğhıiîjklmnoöprsştuûüvyzqwx";

// Listed letters rank at 100000 plus their position, above any UTF-16 code unit, so digits, spaces
// and punctuation sort before them. ç gets 100004 and d gets 100005, although the code of ç is the
// larger one.
int harfSirasi(QChar c) {
    for (int p = 0; harfler[p] != u'\0'; ++p) {
        if (harfler[p] == c.unicode()) return 100000 + p;
    }
    return c.unicode();
}

bool asciiRakam(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype rakamDizisiSonu(QStringView s, qsizetype i) {
    while (i < s.size() && asciiRakam(s[i])) ++i;
    return i;
}

// Compares two runs of ASCII digits by value; works on the text, so any length is fine.
int sayiKarsilastir(QStringView a, QStringView b) {
    auto onSifirsiz = [](QStringView s) {
        qsizetype i = 0;
        while (i < s.size() && s[i] == u'0') ++i;
        return s.mid(i);
    };
    // Without leading zeros the longer run is the larger number, and runs of equal length compare
    // digit by digit. "007" against "12" becomes "7" against "12", so it sorts first; "0" and "00"
    // both become empty and tie.
    const QStringView x = onSifirsiz(a);
    const QStringView y = onSifirsiz(b);
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    const int fark = x.compare(y);
    return fark < 0 ? -1 : (fark > 0 ? 1 : 0);
}

// Fails the build if a change to the iterator, such as losing its default constructor or postfix
// ++, breaks what standard algorithms expect.
static_assert(std::forward_iterator<Uyanlar::Yineleyici>);

}  // namespace

QString trKucuk(const QString& s) {
    QString t = s;
    t.replace(u'I', u'ı').replace(u'İ', u'i');
    return t.toLower();
}

QString trBuyuk(const QString& s) {
    QString t = s;
    t.replace(u'i', u'İ').replace(u'ı', u'I');
    return t.toUpper();
}

QString adAnahtari(const QString& ad) { return trKucuk(ad.trimmed()); }

int trKarsilastir(const QString& a, const QString& b) { return trKucukKarsilastir(trKucuk(a), trKucuk(b)); }

int trKucukKarsilastir(QStringView x, QStringView y) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < x.size() && j < y.size()) {
        const QChar cx = x[i];
        const QChar cy = y[j];
        // Digit runs are compared whole: "9-A" against "10-A" compares 9 with 10, so 9-A comes
        // first, where a comparison by character would put "1" before "9".
        if (asciiRakam(cx) && asciiRakam(cy)) {
            const qsizetype k = rakamDizisiSonu(x, i);
            const qsizetype l = rakamDizisiSonu(y, j);
            const int fark = sayiKarsilastir(x.sliced(i, k - i), y.sliced(j, l - j));
            if (fark != 0) return fark;
            // Runs of equal value can differ in length, as "9" and "09" do, so each text moves on
            // by its own run.
            i = k;
            j = l;
        } else if (cx == cy) {
            ++i;
            ++j;
        } else {
            // The characters differ and no two have the same rank, so this is never 0.
            return harfSirasi(cx) - harfSirasi(cy);
        }
    }
    // One text has ended, and the one with less left sorts first. "9a" and "09a" both have nothing
    // left and tie, so a result of 0 does not prove that the texts are identical.
    const qsizetype kalan = (x.size() - i) - (y.size() - j);
    return kalan < 0 ? -1 : (kalan > 0 ? 1 : 0);
}

QString ozet(const QString& s) {
    quint32 h = 0x811c9dc5u;
    for (const QChar c : s) {
        // Mixes in a whole 16-bit unit at a time, so the result differs from a digest taken over
        // the UTF-8 bytes. The unsigned product wraps modulo 2^32, as the hash needs.
        h ^= c.unicode();
        h *= 0x01000193u;
    }
    return QStringLiteral("%1").arg(h, 8, 16, QChar(u'0'));
}

QString tarihMetni(const Zaman& t) {
    static const char16_t* const aylar[] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                            u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
    const QDateTime an = t.qDateTime();
    const QDate gun = an.date();
    const QTime saat = an.time();
    // Has to come before the month lookup: an invalid date has month 0, which would index before
    // the array.
    if (!gun.isValid()) return {};
    return QStringLiteral("%1 %2 %3, %4:%5")
        .arg(gun.day())
        .arg(QString::fromUtf16(aylar[gun.month() - 1]))
        .arg(gun.year())
        .arg(saat.hour())
        .arg(saat.minute(), 2, 10, QChar(u'0'));
}

QString kisaKisiAdi(const QString& ad) {
    const QStringList kelimeler = ad.simplified().split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.size() < 2) return ad.trimmed();
    QStringList parcalar;
    for (qsizetype i = 0; i + 1 < kelimeler.size(); ++i) parcalar << kelimeler[i].left(1) + u'.';
    parcalar << kelimeler.last();
    return parcalar.join(u' ');
}

// Several words give up to four initials, a single word its first three letters: "Türk Dili ve
// Edebiyatı" becomes "TDE" and "Fizik" becomes "FİZ". Different names can give the same code, and
// a name with no word but "ve" gives an empty one.
QString kisaAdUret(const QString& ad) {
    QStringList kelimeler;
    for (const QString& k : ad.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (trKucuk(k) != u"ve") kelimeler << k;
    }
    if (kelimeler.isEmpty()) return {};
    if (kelimeler.size() == 1) return trBuyuk(kelimeler.first().left(3));
    QString bas;
    for (qsizetype i = 0; i < kelimeler.size() && i < 4; ++i) bas += kelimeler[i].front();
    return trBuyuk(bas);
}

QString ondalik(double x) { return QString::number(x, 'f', 1).replace(u'.', u','); }

Uyanlar::Yineleyici::Yineleyici(const Uyanlar* sahip, qsizetype sira) : sahip_(sahip), sira_(sira) {
    uymayanlariAtla();
}

Uyanlar::Yineleyici::reference Uyanlar::Yineleyici::operator*() const { return sahip_->liste_[sira_]; }

Uyanlar::Yineleyici& Uyanlar::Yineleyici::operator++() {
    ++sira_;
    uymayanlariAtla();
    return *this;
}

Uyanlar::Yineleyici Uyanlar::Yineleyici::operator++(int) {
    Yineleyici once = *this;
    ++*this;
    return once;
}

// Keeps the iterator's invariant: after construction and after each ++ it stands on a matching
// item or at the list's size. The latter equals end(), which is how a loop stops when nothing more
// matches.
void Uyanlar::Yineleyici::uymayanlariAtla() {
    while (sira_ < sahip_->liste_.size() && !sahip_->uyar(sira_)) ++sira_;
}

Uyanlar::Uyanlar(QStringList liste, QString arama)
    : liste_(std::move(liste)), arama_(trKucuk(arama.trimmed())) {}

bool Uyanlar::uyar(qsizetype sira) const {
    return arama_.isEmpty() || trKucuk(liste_[sira]).contains(arama_);
}

QStringList Uyanlar::liste() const {
    if (arama_.isEmpty()) return liste_;
    return QStringList(begin(), end());
}

Uyanlar uyanlar(const QStringList& liste, const QString& arama) { return Uyanlar(liste, arama); }
