#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

#include "veri/dosya_deposu.h"
#include "veri/okul.h"

inline Okul denemeOkulu(const QString& id, const QString& ad,
                        qint64 guncellemeMikro = 1'700'000'000'000'000) {
    Okul okul;
    okul.id = id;
    okul.ad = ad;
    okul.guncelleme = Zaman::mikrosaniyeden(guncellemeMikro);
    return okul;
}

inline void dosyaYaz(const QString& yol, const QByteArray& icerik) {
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
    dosya.write(icerik);
}

inline QByteArray dosyaOku(const QString& yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) return {};
    return dosya.readAll();
}

// How a school file is made unreadable: bytes that are no UTF-8, or no read permission.
enum class Okunamazlik { utf8Degil, izinsiz };

// Writes the school file `yol` and makes it unreadable; false when this user reads it all the same, as
// root reads a file without read permission.
inline bool okunamayanDosyaYaz(const QString& yol, Okunamazlik tur) {
    const bool utf8Degil = tur == Okunamazlik::utf8Degil;
    dosyaYaz(yol, utf8Degil ? QByteArray("{\"id\":\"bozuk\",\"ad\":\"Bozuk \xff\xfe\"}")
                            : QByteArray("{\"id\":\"bozuk\",\"ad\":\"Bozuk\"}"));
    if (utf8Degil) return true;
    QFile::setPermissions(yol, {});
    QFile dosya(yol);
    return !dosya.open(QIODevice::ReadOnly);
}

// The bytes and the permissions of a file, read even where its permissions forbid this user to.
struct DosyaIzi {
    QByteArray bayt;
    QFileDevice::Permissions izinler;
    bool operator==(const DosyaIzi&) const = default;
};

inline DosyaIzi dosyaIzi(const QString& yol) {
    const QFileDevice::Permissions izinler = QFile::permissions(yol);
    QFile::setPermissions(yol, izinler | QFileDevice::ReadOwner);
    DosyaIzi iz{dosyaOku(yol), izinler};
    QFile::setPermissions(yol, izinler);
    return iz;
}

// Every entry of a folder by name, sorted, so a test can see that nothing else appeared.
inline QStringList klasordekiler(const QString& klasor) {
    QStringList adlar =
        QDir(klasor).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

// A store over a fresh temporary data folder that does not exist yet.
class DepoTesti : public ::testing::Test {
protected:
    QString veri() const { return kok.path() + QStringLiteral("/veri"); }
    QString okullarKlasoru() const { return veri() + QStringLiteral("/okullar"); }
    QString yedeklerKlasoru() const { return veri() + QStringLiteral("/yedekler"); }
    QString okulDosyasi(const QString& kok) const {
        return okullarKlasoru() + u'/' + kok + QStringLiteral(".json");
    }
    QString yedekDosyasi(const QString& ad) const {
        return yedeklerKlasoru() + u'/' + ad + QStringLiteral(".json");
    }

    QTemporaryDir kok;
    DosyaDeposu depo{veri()};
};

// Valid JSON nested far deeper than any reader may recurse: arrays inside arrays.
inline QByteArray icIceDiziler(int derinlik) { return QByteArray(derinlik, '[') + QByteArray(derinlik, ']'); }

// A school file that is valid JSON, with a deeply nested value under a key no reader names.
inline QByteArray derinOkulBelgesi(const QByteArray& id) {
    return R"({"id":")" + id + R"(","ad":"Derin","bilinmeyen":)" + icIceDiziler(50'000) + "}";
}
