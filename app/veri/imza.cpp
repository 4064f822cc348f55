/*
 * Writes JSON text piece by piece into one string, with the commas placed by the writer itself.
 * Each value method first calls degerOncesi, which decides on the comma from ilkMi_, a stack with
 * one flag per open container, and from anahtarSonrasi_, which marks that a key was just written.
 * The caller must pair each opening with its closing and give each key a value, since nothing here
 * checks it.
 */
#include "veri/imza.h"

namespace {

constexpr char16_t onaltilik[] = u"0123456789abcdef";

void kacisliBirim(QString& yazi, char16_t birim) {
    yazi += u"\\u";
    for (int kaydirma = 12; kaydirma >= 0; kaydirma -= 4) yazi += QChar(onaltilik[(birim >> kaydirma) & 0xF]);
}

// The escape of a control unit, or nullptr when it has no short one.
const char16_t* kisaKacis(char16_t birim) {
    switch (birim) {
        case u'\b':
            return u"\\b";
        case u'\t':
            return u"\\t";
        case u'\n':
            return u"\\n";
        case u'\f':
            return u"\\f";
        case u'\r':
            return u"\\r";
        default:
            return nullptr;
    }
}

// A surrogate unit that is not one half of a well-formed pair at position i.
bool tekVekil(const QString& s, qsizetype i) {
    const QChar c = s[i];
    // The bounds test comes first, so a high half at the very end of the text counts as lone
    // without reading past it.
    if (c.isHighSurrogate()) return i + 1 >= s.size() || !s[i + 1].isLowSurrogate();
    if (c.isLowSurrogate()) return i == 0 || !s[i - 1].isHighSurrogate();
    return false;
}

}  // namespace

void SikiYazici::degerOncesi() {
    // The comma of a member stands before its key, so the value after the colon only clears the
    // mark.
    if (anahtarSonrasi_) {
        anahtarSonrasi_ = false;
        return;
    }
    // A value at the root has no container and so no comma.
    if (ilkMi_.isEmpty()) return;
    if (!ilkMi_.last()) yazi_ += u',';
    ilkMi_.last() = false;
}

void SikiYazici::ac(QChar isaret) {
    // Must run before the push: the comma belongs to the enclosing container, not to the one being
    // opened.
    degerOncesi();
    yazi_ += isaret;
    ilkMi_.append(true);
}

void SikiYazici::kapat(QChar isaret) {
    ilkMi_.removeLast();
    yazi_ += isaret;
}

SikiYazici& SikiYazici::nesneAc() {
    ac(u'{');
    return *this;
}

SikiYazici& SikiYazici::nesneKapat() {
    kapat(u'}');
    return *this;
}

SikiYazici& SikiYazici::diziAc() {
    ac(u'[');
    return *this;
}

SikiYazici& SikiYazici::diziKapat() {
    kapat(u']');
    return *this;
}

SikiYazici& SikiYazici::anahtar(const QString& ad) {
    // A key is written as a string, which gives it the same escaping and the comma before it. The
    // mark is set only afterwards, because degerOncesi inside metin would otherwise use it up and
    // the value would get a comma after the colon.
    metin(ad);
    yazi_ += u':';
    anahtarSonrasi_ = true;
    return *this;
}

SikiYazici& SikiYazici::metin(const QString& deger) {
    degerOncesi();
    yazi_ += u'"';
    for (qsizetype i = 0; i < deger.size(); ++i) {
        const char16_t birim = deger[i].unicode();
        if (birim == u'"' || birim == u'\\') {
            yazi_ += u'\\';
            yazi_ += QChar(birim);
        } else if (birim < 0x20) {
            if (const char16_t* kisa = kisaKacis(birim))
                yazi_ += QStringView(kisa);
            else
                kacisliBirim(yazi_, birim);
        } else if (tekVekil(deger, i)) {
            kacisliBirim(yazi_, birim);
        } else {
            yazi_ += QChar(birim);
        }
    }
    yazi_ += u'"';
    return *this;
}

SikiYazici& SikiYazici::sayi(qint64 deger) {
    degerOncesi();
    yazi_ += QString::number(deger);
    return *this;
}

SikiYazici& SikiYazici::mantiksal(bool deger) {
    degerOncesi();
    yazi_ += deger ? QStringView(u"true") : QStringView(u"false");
    return *this;
}

SikiYazici& SikiYazici::bos() {
    degerOncesi();
    yazi_ += u"null";
    return *this;
}

SikiYazici& SikiYazici::secimliSayi(std::optional<int> deger) { return deger ? sayi(*deger) : bos(); }

SikiYazici& SikiYazici::secimliMetin(const std::optional<QString>& deger) {
    return deger ? metin(*deger) : bos();
}
