/*
 * Puts home screens into known states, ready to be photographed. sahneler() lists each scene with
 * a name, a window size and a function; ciz() calls that function on a new, already shown Gezgin,
 * once for the light and once for the dark theme. The function opens an AnaEkran over a store
 * chosen for the state and may then open a dialog, move the focus or call the page. Stores kept in
 * function-local statics outlive a single run, so they are prepared only once, while shared update
 * state is set by the scene before its page is built.
 */
#pragma once

// The home screen's scenes for ekran_goruntuleri: its school list at several widths, its banners,
// its dialogs, keyboard focus and the question asked when the window closes.
#include <memory>

#include "araclar/sahne.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_ekleme_pencereleri.h"
#include "kapanis_bekcisi.h"
#include "veri/guncelleme.h"
#include "veri/guncelleme_aktarimi.h"
#include "veri/okul_durumu.h"

namespace ana_ekran_sahneleri {

// The window asked to close over a change that cannot be written: a folder stands where the store
// writes the school's file first.
inline void kapanisSorusu(Gezgin& g) {
    // Declared before depo, so the folder exists when the store gets its path and is removed only
    // after the store is destroyed. Both are static because the scene runs once per theme.
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    auto okul = std::make_shared<Okul>();
    okul->id = QStringLiteral("okul0");
    okul->ad = QStringLiteral("Atatürk Anadolu Lisesi");
    // The school is saved before the obstacle is made, so this first write is not blocked. The
    // static initialiser runs once; the second theme's run skips it and finds the same files.
    static const bool hazir = [&okul] {
        depo.kaydet(*okul);
        QDir().mkpath(klasor.filePath(QStringLiteral("okullar/okul0.json.yeni")));
        sorulmus(depo);
        return true;
    }();
    Q_UNUSED(hazir);
    auto* ana = new AnaEkran(depo);
    g.sayfaAc(ana);
    // Static, so the open school is still held after this function returns and ciz() takes the
    // picture; the next run replaces it.
    static AcikOkullar::Acik acik;
    acik = ana->acikOkullar().ac(okul);
    // The new name differs from the saved file, which leaves a change to write when the close is
    // asked for on the next line.
    acik.durum->degistir([](Okul& o) { o.mudur = QStringLiteral("Ayla Demir"); });
    (new KapanisBekcisi(g.window(), ana->acikOkullar(), ana))->kapanabilir();
}

inline void odakliAnaEkran(Gezgin& g, const QString& ad) {
    g.sayfaAc(new AnaEkran(ornekDepo()));
    klavyeyleOdakla(g, ad);
}

inline void guncellemeSunulanAnaEkran(Gezgin& g) {
    // Set before AnaEkran is built. ciz() puts this shared state back to nullopt after the
    // picture, so the offer does not reach later scenes.
    guncellemeDurumu().ayarla(Guncelleme{QStringLiteral("1.0.0"),
                                         QUrl(QStringLiteral("https://tevrine.com.tr/indir")),
                                         {QStringLiteral("Nöbet tevrinesinde hafta seçimi."),
                                          QStringLiteral("Çarşaf çıktısında daha okunaklı yazı."),
                                          QStringLiteral("Zil saatlerinde cuma düzeni düzeltildi.")}});
    g.sayfaAc(new AnaEkran(ornekDepo()));
}

// A store whose settings show a user who has just moved from an earlier version.
inline DosyaDeposu& guncellenmisDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static const bool hazir = depo.ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
    Q_UNUSED(hazir);
    return depo;
}

// The home screen while a check made on request waits for a service that never answers.
inline void denetlenenAnaEkran(Gezgin& g) {
    // The callback is dropped without being called, so the check that _guncellemeDenetle() starts
    // stays pending. The replacement has to be in place before that call.
    guncellemeAktarimi() = [](const QUrl&, AktarimCevabi) {};
    auto* ekran = new AnaEkran(bosDepo());
    g.sayfaAc(ekran);
    ekran->_guncellemeDenetle();
}

// A scene's name becomes the start of its picture's file name, so two scenes with one name would
// overwrite each other. On the command line it is matched by prefix: "odak" picks odak-dugme,
// odak-kart and odak-alan from this list.
inline QList<Sahne> sahneler() {
    return {
        {QStringLiteral("ana-ekran-bos"), {1100, 760}, [](Gezgin& g) { g.sayfaAc(new AnaEkran(bosDepo())); }},
        {QStringLiteral("ana-ekran"), {1100, 760}, [](Gezgin& g) { g.sayfaAc(new AnaEkran(ornekDepo())); }},
        {QStringLiteral("ana-ekran-yedek-hatasi"),
         {1100, 760},
         [](Gezgin& g) {
             auto* ana = new AnaEkran(ornekDepo());
             g.sayfaAc(ana);
             ana->gunlukYedekAlinamadi(
                 QStringLiteral("Günlük yedek alınamadı: Dosya yazılamadı: "
                                "/home/mudur/.local/share/tevrine/yedekler/2026-12-17_08-05-07_gunluk.json: "
                                "diskte yer kalmadı"));
         }},
        {QStringLiteral("ana-ekran-acilamayan"),
         {1100, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(bozukDosyaliDepo())); }},
        {QStringLiteral("ana-ekran-dar-acilamayan"),
         {420, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(bozukDosyaliDepo())); }},
        {QStringLiteral("ana-ekran-dar"),
         {700, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(ornekDepo())); }},
        {QStringLiteral("ana-ekran-420"),
         {420, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(ornekDepo())); }},
        {QStringLiteral("odak-dugme"),
         {1100, 760},
         [](Gezgin& g) { odakliAnaEkran(g, QStringLiteral("tanitimDugmesi")); }},
        {QStringLiteral("odak-kart"),
         {1100, 760},
         [](Gezgin& g) { odakliAnaEkran(g, QStringLiteral("yeniOkul")); }},
        {QStringLiteral("odak-alan"),
         {1100, 760},
         [](Gezgin& g) {
             g.sayfaAc(new AnaEkran(ornekDepo()));
             g.pencereAc(new YeniOkulPenceresi);
             klavyeyleOdakla(g, QStringLiteral("okulAdi"));
         }},
        {QStringLiteral("kapanis-sorusu"), {1100, 760}, kapanisSorusu},
        {QStringLiteral("yeni-okul"),
         {1100, 760},
         [](Gezgin& g) {
             g.sayfaAc(new AnaEkran(ornekDepo()));
             g.pencereAc(new YeniOkulPenceresi);
         }},
        {QStringLiteral("ornek-okul"),
         {1100, 900},
         [](Gezgin& g) {
             g.sayfaAc(new AnaEkran(ornekDepo()));
             g.pencereAc(new OrnekPenceresi);
         }},
        {QStringLiteral("ana-ekran-guncellendi"),
         {1100, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(guncellenmisDepo())); }},
        {QStringLiteral("ana-ekran-guncellendi-dar"),
         {700, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(guncellenmisDepo())); }},
        {QStringLiteral("ana-ekran-denetleniyor"), {1100, 760}, denetlenenAnaEkran},
        {QStringLiteral("ana-ekran-denetleniyor-dar"), {700, 760}, denetlenenAnaEkran},
        {QStringLiteral("ana-ekran-guncelleme-var"), {1100, 760}, guncellemeSunulanAnaEkran},
        {QStringLiteral("ana-ekran-guncelleme-var-dar"), {700, 860}, guncellemeSunulanAnaEkran},
    };
}

}  // namespace ana_ekran_sahneleri
