#pragma once

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <optional>
#include <utility>

#include "arayuz_yardimci.h"
#include "veri/bolum.h"

// A dialog that edits one record of the school, `Kayit`, found by its id through `kayit` (a new
// record when no id is given), opened above an empty page.
template <class Pencere, class Kayit, const Kayit* (Okul::*kayit)(const QString&) const>
class KayitPenceresiTesti : public OkulluPencereTesti {
protected:
    Pencere* ac(std::optional<QString> id = std::nullopt) {
        std::optional<Kayit> duzenlenen;
        if (id) duzenlenen = *(std::as_const(okul).*kayit)(*id);
        pencere = pencereyiAc(new Pencere(durumAc(), duzenlenen));
        return pencere;
    }

    void kaydet() {
        ASSERT_TRUE(pencere->onayDugmesi()->isEnabled());
        QTest::mouseClick(pencere->onayDugmesi(), Qt::LeftButton);
        bekle();
    }

    QPointer<Pencere> pencere;
};

// A section page of the school's records, `Sayfa`, on its own in the navigator; the sections it moves
// to are kept in `gidilen`.
template <class Sayfa>
class KayitSayfasiTesti : public OkulluPencereTesti {
protected:
    Sayfa* ac() {
        sayfa = new Sayfa(durumAc(), [this](Bolum b) { gidilen.append(b); });
        gezgin.sayfaAc(sayfa);
        bekle();
        return sayfa;
    }

    Sayfa* sayfa = nullptr;
    QList<Bolum> gidilen;
};
