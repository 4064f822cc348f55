/*
 * Shared fixture for the lesson tests: it refills the school with three classes before each test,
 * builds classes and lessons from short literals, and reads notices and labels back as text.
 */
#pragma once

#include <QLabel>
#include <memory>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "tests/metin_yardimci.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

// A small school for the lessons page and its dialogs: 9-A, 9-B, 10-A, five days of eight hours.
class DerslerTesti : public OkulluPencereTesti {
protected:
    static Sinif sinif(const char* id, const char* ad, int duzey) {
        return Sinif{.id = q(id), .ad = q(ad), .duzey = duzey};
    }
    static Ders ders(const char* id, const char* ad, QStringList siniflar, QList<int> bloklar,
                     QStringList ogretmenler = {}) {
        return Ders{.id = q(id),
                    .ad = q(ad),
                    .kisa = trBuyuk(q(ad).left(3)),
                    .siniflar = std::move(siniflar),
                    .ogretmenler = std::move(ogretmenler),
                    .bloklar = std::move(bloklar)};
    }

    void SetUp() override {
        // The base prepares the school first; its classes are then replaced, so the order matters.
        OkulluPencereTesti::SetUp();
        okul.siniflar = {sinif("a", "9-A", 9), sinif("b", "9-B", 9), sinif("x", "10-A", 10)};
    }

    QString bildirim() const {
        bekle();
        // With no notice shown, value(0) gives an empty string instead of failing on an empty
        // list.
        return bildirimMetinleri(gezgin).value(0);
    }

    QString yazi(const QString& ad) const {
        auto* etiket = bul<QLabel>(ad);
        return etiket ? etiket->text() : QString();
    }
};
