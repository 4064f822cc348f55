/*
 * Gives tests a Depo held in memory: records are JSON texts by school id, and a save can be made
 * to fail by setting hata. A save or a raw write goes through degisti(), which gives the record a
 * new number and then announces it, so code that watches the store sees the change. The backup and
 * settings calls are stubs that keep nothing, and kucukOkul() supplies a small school to store.
 */
#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "veri/depo.h"
#include "veri/depo_duyurulari.h"
#include "veri/hata.h"
#include "veri/json_okuma.h"
#include "veri/okul.h"

// A store in memory that can be told to fail. Each record has a version that every write changes, and
// its changes are told as the file store tells them.
class SahteDepo : public Depo {
public:
    void kaydet(const Okul& okul) override { surumluKaydet(okul, std::nullopt, 0); }
    DosyaSurumu surumluKaydet(const Okul& okul, const std::optional<DosyaSurumu>& beklenen,
                              quint64 yazan) override {
        // The attempt is counted before it can fail, so kayitSayisi includes failed saves. A set
        // hata goes before the version check, and both throw before kayitlar is touched. Without
        // beklenen the save overwrites whatever is there.
        ++kayitSayisi;
        if (hata) throw VeriHatasi(*hata);
        if (beklenen && *beklenen != dosyaSurumu(okul.id))
            throw DosyaDegisti(QStringLiteral("dosya değişti"));
        kayitlar.ekle(okul.id, QString::fromStdString(okul.toJson().dump()));
        degisti(okul.id, yazan);
        return dosyaSurumu(okul.id);
    }
    DosyaSurumu dosyaSurumu(const QString& kok) override {
        // A removed record gives an empty version although its number stays in surumlar. Written
        // again, it takes the next value of sonSurum, so a version read before the removal no
        // longer matches.
        if (!kayitlar.icerir(kok)) return {};
        return {.var = true, .dugum = surumlar.value(kok)};
    }
    DepoDuyurulari* duyurular() override { return duyurular_.get(); }
    void okullariKaydet(const QList<Okul>& okullar, const QString&) override {
        for (const Okul& okul : okullar) kaydet(okul);
    }
    HamOkuma hamKayitlar() override { return {kayitlar, okunamayanlar}; }
    void hamKayitlariYaz(const HamKayitlar& yeni, const QStringList& silinebilir, const QString&) override {
        // Removals come before additions: an id in both lists is dropped and then added at the end
        // with its new text. kayitlar is replaced before the first announcement, so a listener
        // finds the finished state and a removed id is told with an empty version. hata and
        // kayitSayisi play no part here.
        HamKayitlar kalan;
        for (const auto& [kok, metin] : kayitlar)
            if (!silinebilir.contains(kok)) kalan.ekle(kok, metin);
        for (const auto& [kok, metin] : yeni) kalan.ekle(kok, metin);
        kayitlar = kalan;
        for (const QString& kok : silinebilir) degisti(kok, 0);
        for (const auto& [kok, metin] : yeni) degisti(kok, 0);
    }
    QStringList yedekAdlari() override { return {}; }
    std::optional<QString> yedekOku(const QString&) override { return std::nullopt; }
    QString yedekYaz(const QString& ad, const QString&) override { return ad; }
    QString yeniYedekAdi(const QString& ad) override { return ad; }
    void yedekSil(const QString&) override {}
    QString kayitSakla(const QString&, const QString& ad) override { return ad; }
    void saklananSil(const QString&) override {}
    void yarimKalaniBitir() override {}
    std::optional<QString> ayar(const QString&) override { return std::nullopt; }
    bool ayarYaz(const QString&, const QString&) override { return true; }

    Okul kayitli(const QString& id) const {
        // The id must be stored, as the result of bul is dereferenced unchecked.
        return Okul::fromJson(Json::parse(kayitlar.bul(id)->toStdString()));
    }

    // A write of the record `kok`, made by `yazan`, told.
    void degisti(const QString& kok, quint64 yazan) {
        // The number is raised before dosyaSurumu is asked, or the announcement would carry the
        // previous version.
        surumlar[kok] = ++sonSurum;
        duyurular_->ekle({kok, dosyaSurumu(kok), yazan});
        duyurular_->duyur();
    }

    int kayitSayisi = 0;
    quint64 sonSurum = 0;
    QHash<QString, quint64> surumlar;
    std::shared_ptr<DepoDuyurulari> duyurular_ = DepoDuyurulari::yeni();
    std::optional<QString> hata;
    HamKayitlar kayitlar;
    QList<OkunamayanOkul> okunamayanlar;
};

// One class, one teacher and one lesson of blocks 2 and 1: placed at once.
inline Okul kucukOkul() {
    Okul okul;
    okul.id = QString::fromUtf8("okul1");
    okul.ad = QString::fromUtf8("Küçük");
    // A fixed time instead of the clock, so that two calls give equal schools.
    okul.guncelleme = Zaman::mikrosaniyeden(1'600'000'000'000'000);
    okul.siniflar = {Sinif{.id = QString::fromUtf8("s1"), .ad = QString::fromUtf8("9-A")}};
    okul.ogretmenler = {Ogretmen{.id = QString::fromUtf8("o1"), .ad = QString::fromUtf8("Ali")}};
    okul.dersler = {Ders{.id = QString::fromUtf8("d1"),
                         .ad = QString::fromUtf8("Matematik"),
                         .kisa = QString::fromUtf8("MAT"),
                         .siniflar = {QString::fromUtf8("s1")},
                         .ogretmenler = {QString::fromUtf8("o1")},
                         .derslik = std::nullopt,
                         .bloklar = {2, 1}}};
    return okul;
}
