#pragma once

#include <QList>
#include <QString>
#include <optional>

// A compact JSON text written code unit by code unit, for texts whose exact form is stored, such as
// the program signature: no blanks, integers only, and strings escaped by fixed rules (quotation mark
// and backslash, control units as \b \t \n \f \r or \u00xx, lone surrogates as \uxxxx, everything
// else unchanged). A JSON library may change its escaping between versions; this never does.
class SikiYazici {
public:
    SikiYazici& nesneAc();
    SikiYazici& nesneKapat();
    SikiYazici& diziAc();
    SikiYazici& diziKapat();
    // The key of the next value inside an object.
    SikiYazici& anahtar(const QString& ad);

    SikiYazici& metin(const QString& deger);
    SikiYazici& sayi(qint64 deger);
    SikiYazici& mantiksal(bool deger);
    SikiYazici& bos();
    SikiYazici& secimliSayi(std::optional<int> deger);
    SikiYazici& secimliMetin(const std::optional<QString>& deger);

    const QString& yazi() const { return yazi_; }

private:
    // Writes the comma before every value but the first of its list or object.
    void degerOncesi();
    void ac(QChar isaret);
    void kapat(QChar isaret);

    QString yazi_;
    QList<bool> ilkMi_;  // one entry per open list or object: no value written in it yet
    bool anahtarSonrasi_ = false;
};
