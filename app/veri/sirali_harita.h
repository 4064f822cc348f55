#pragma once

#include <QList>
#include <utility>

// A map that keeps its entries in insertion order, as the school document's maps do. Setting an
// existing key replaces its value in place. The maps of a school are small, so a linear search is
// enough for a lookup and keeps the order trivially right; a reader appends the keys of a JSON object,
// which holds each once, with yeniEkle, so that a crafted file of many keys is not read in square time.
template <class Anahtar, class Deger>
class SiraliHarita {
public:
    using Kayit = std::pair<Anahtar, Deger>;

    SiraliHarita() = default;
    SiraliHarita(std::initializer_list<Kayit> kayitlar) {
        for (const Kayit& kayit : kayitlar) ekle(kayit.first, kayit.second);
    }

    const Deger* bul(const Anahtar& anahtar) const {
        for (const Kayit& kayit : kayitlar_)
            if (kayit.first == anahtar) return &kayit.second;
        return nullptr;
    }
    // Writable access makes the list its own first, so a copy of the map never sees the change.
    Deger* bul(const Anahtar& anahtar) {
        for (Kayit& kayit : kayitlar_)
            if (kayit.first == anahtar) return &kayit.second;
        return nullptr;
    }
    bool icerir(const Anahtar& anahtar) const { return bul(anahtar) != nullptr; }

    void ekle(const Anahtar& anahtar, Deger deger) {
        if (Deger* mevcut = bul(anahtar))
            *mevcut = std::move(deger);
        else
            kayitlar_.append(Kayit(anahtar, std::move(deger)));
    }
    // Appends a key the map does not hold, as a reader of a JSON object knows of its keys, without the
    // search that would make reading a large map quadratic.
    void yeniEkle(Anahtar anahtar, Deger deger) {
        kayitlar_.append(Kayit(std::move(anahtar), std::move(deger)));
    }
    // The value under the key, inserted as a default value at the end when missing.
    Deger& operator[](const Anahtar& anahtar) {
        if (Deger* mevcut = bul(anahtar)) return *mevcut;
        kayitlar_.append(Kayit(anahtar, Deger()));
        return kayitlar_.last().second;
    }
    bool sil(const Anahtar& anahtar) {
        return kayitlar_.removeIf([&](const Kayit& kayit) { return kayit.first == anahtar; }) > 0;
    }
    void temizle() { kayitlar_.clear(); }

    qsizetype boyut() const { return kayitlar_.size(); }
    bool bosMu() const { return kayitlar_.isEmpty(); }
    QList<Anahtar> anahtarlar() const {
        QList<Anahtar> sonuc;
        for (const Kayit& kayit : kayitlar_) sonuc.append(kayit.first);
        return sonuc;
    }

    auto begin() { return kayitlar_.begin(); }
    auto end() { return kayitlar_.end(); }
    auto begin() const { return kayitlar_.begin(); }
    auto end() const { return kayitlar_.end(); }

    bool operator==(const SiraliHarita&) const = default;

private:
    QList<Kayit> kayitlar_;
};
