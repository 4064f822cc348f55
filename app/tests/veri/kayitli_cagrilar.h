#pragma once

#include <fcntl.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <cerrno>
#include <functional>

#include "veri/dosya_girdileri.h"

// The system's file calls, each recorded as it succeeds, for a test that rebuilds what a power cut
// could leave at any point.
class KayitliCagrilar : public DosyaCagrilari {
public:
    enum class Tur { ac, yaz, diskeYaz, adlandir, sil };
    struct Islem {
        Tur tur;
        // Renames and deletions work on names, so they keep -1 here.
        int tanitici = -1;
        QString yol;      // the file or folder; a rename's old name
        QString yeniYol;  // a rename's new name
        QByteArray bayt;  // what a write wrote
        // Tells that the open asked for O_CREAT, not that the file was new: an existing file
        // opened with that flag has it set too.
        bool olusturur = false;
        bool klasor = false;
    };

    int ac(const char* yol, int bayraklar, mode_t kip) override {
        const int tanitici = DosyaCagrilari::ac(yol, bayraklar, kip);
        if (tanitici >= 0) {
            const Islem islem{Tur::ac,
                              tanitici,
                              QFile::decodeName(yol),
                              {},
                              {},
                              (bayraklar & O_CREAT) != 0,
                              (bayraklar & O_DIRECTORY) != 0};
            aciklar.insert(tanitici, islem);
            islemler << islem;
        }
        return tanitici;
    }
    ssize_t yaz(int tanitici, const char* bayt, std::size_t boyut) override {
        const ssize_t n = DosyaCagrilari::yaz(tanitici, bayt, boyut);
        // A write may take fewer bytes than it was given, so the record holds the n bytes
        // accepted, not boyut.
        if (n > 0)
            islemler << Islem{Tur::yaz, tanitici, aciklar.value(tanitici).yol, {}, QByteArray(bayt, n)};
        return n;
    }
    int diskeYaz(int tanitici) override {
        const int sonuc = DosyaCagrilari::diskeYaz(tanitici);
        if (sonuc == 0) {
            // QHash::value returns a copy; binding it to a const reference keeps that copy alive
            // to the end of the block.
            const Islem& acik = aciklar.value(tanitici);
            islemler << Islem{Tur::diskeYaz, tanitici, acik.yol, {}, {}, false, acik.klasor};
        }
        return sonuc;
    }
    int kapat(int tanitici) override {
        // The entry goes before the close, because the system may give the same number to the next
        // file opened.
        aciklar.remove(tanitici);
        return DosyaCagrilari::kapat(tanitici);
    }
    int yenidenAdlandir(const char* eski, const char* yeni, bool degistirmeden) override {
        const int sonuc = DosyaCagrilari::yenidenAdlandir(eski, yeni, degistirmeden);
        if (sonuc == 0)
            islemler << Islem{Tur::adlandir, -1, QFile::decodeName(eski), QFile::decodeName(yeni)};
        return sonuc;
    }
    int sil(const char* yol) override {
        const int sonuc = DosyaCagrilari::sil(yol);
        if (sonuc == 0) islemler << Islem{Tur::sil, -1, QFile::decodeName(yol)};
        return sonuc;
    }

    QList<Islem> islemler;

private:
    QHash<int, Islem> aciklar;
};

// The system's file calls, but the one `bozulur` picks fails with `hataNo`, as a full disk, a failing
// rename or a failing sync would.
class BozulanCagrilar : public DosyaCagrilari {
public:
    enum class Tur { yaz, adlandir, diskeYaz };
    // The predicate is asked just for calls of the chosen kind, so one that counts its calls
    // counts those alone. It gets the path given at the open for a write or a sync, and the new
    // name for a rename.
    BozulanCagrilar(Tur tur, std::function<bool(const QString& yol)> bozulur, int hataNo)
        : tur(tur), bozulur(std::move(bozulur)), hataNo(hataNo) {}

    int ac(const char* yol, int bayraklar, mode_t kip) override {
        const int tanitici = DosyaCagrilari::ac(yol, bayraklar, kip);
        if (tanitici >= 0) yollar.insert(tanitici, QFile::decodeName(yol));
        return tanitici;
    }
    ssize_t yaz(int tanitici, const char* bayt, std::size_t boyut) override {
        if (tur == Tur::yaz && bozulur(yollar.value(tanitici))) return hata();
        return DosyaCagrilari::yaz(tanitici, bayt, boyut);
    }
    int diskeYaz(int tanitici) override {
        if (tur == Tur::diskeYaz && bozulur(yollar.value(tanitici))) return hata();
        return DosyaCagrilari::diskeYaz(tanitici);
    }
    int yenidenAdlandir(const char* eski, const char* yeni, bool degistirmeden) override {
        // The failure comes before the system is called, so the file stays under its old name.
        if (tur == Tur::adlandir && bozulur(QFile::decodeName(yeni))) return hata();
        return DosyaCagrilari::yenidenAdlandir(eski, yeni, degistirmeden);
    }

private:
    int hata() const {
        errno = hataNo;
        return -1;
    }

    Tur tur;
    std::function<bool(const QString&)> bozulur;
    int hataNo;
    // Closing leaves the entry in place; the next open that gets the same number overwrites it.
    QHash<int, QString> yollar;
};
