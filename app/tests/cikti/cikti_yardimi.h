/*
 * Shared ground for the PDF tests: cikti turns a school and a request into the bytes of a finished
 * PDF, which a test hands to PdfOkuyucu to read back.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "cikti/pdf_ciktilari.h"
#include "cikti/yazi_tipleri.h"
#include "pdf_okuyucu.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dagitim.h"
#include "veri/ornek_okul.h"

// A fixed time keeps the output independent of the day on which the tests run.
inline const QDateTime ornekTarih(QDate(2026, 12, 16), QTime(10, 30));

inline QByteArray cikti(const Okul& okul, CiktiIstegi istek, const QDateTime& tarih = ornekTarih) {
    return ciktiOlustur(okul, istek, YaziTipleri::yukle(), tarih);
}

inline void a4Yatay(const PdfOkuyucu& pdf, int sayfa) {
    EXPECT_NEAR(pdf.boyut(sayfa).width(), 841.89, 0.5) << sayfa;
    EXPECT_NEAR(pdf.boyut(sayfa).height(), 595.28, 0.5) << sayfa;
}

// Distributing takes a moment; the sample school is made once per test run.
inline const Okul& dagitilmisOrnekOkul() {
    static const Okul okul = [] {
        const auto& profiller = tevrine_motor::ornekProfiller();
        const auto profil = std::find_if(profiller.begin(), profiller.end(),
                                         [](const auto& p) { return p.kimlik == "anadolu-kucuk"; });
        Okul o = ornekOkul(*profil);
        // Waits for the distribution to finish, so the first caller bears the whole cost.
        o.program = programiDagit(o, 1, 7).result().dagitilanProgram;
        return o;
    }();
    return okul;
}
