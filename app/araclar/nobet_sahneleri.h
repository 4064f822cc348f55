/*
 * Prepares a school with duty posts, opens its duty page and brings it, often by simulated input,
 * into the state a picture needs. nobetliOkul() is the base that the other school builders extend;
 * they change the posts first and fill the roster again afterwards, because it is keyed by day and
 * post. nobetEkrani() opens the school and lets events run, so that the scene functions can find
 * widgets by object name. Days count from 0 for Monday, and many of those names contain a day or
 * an id, so an id changed in the data must be changed in the lookups too.
 */
#pragma once

// The duty page's scenes for ekran_goruntuleri: a sample school with posts in two blocks, requests,
// an exemption and a generated roster, shown as it is, in the middle of a drag, and with its dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <memory>

#include "araclar/sahne.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/nobet/nobet_sayfasi.h"
#include "ekranlar/nobet/yerler_karti.h"
#include "ekranlar/okul_ekrani.h"
#include "veri/anahtarlar.h"
#include "veri/dosya_deposu.h"
#include "veri/nobet_dagitimi.h"
#include "veri/okul.h"

namespace nobet_sahneleri {

// `programli` with its duty data; without `yerli` it has no posts (and so no roster).
inline Okul nobetliOkul(Okul programli, bool yerli = true) {
    // The school is taken by value and moved on, so a caller's own copy is not touched. It must
    // have at least five teachers: those at 1 and 4 get a request, and the one at 2 is exempt.
    Okul o = std::move(programli);
    o.id = QStringLiteral("okul_nobet");
    const QList<Ogretmen>& og = o.ogretmenler;
    o.nobetIstekli.ekle(og[1].id, NobetIstegi{.gun = 1, .yer = QStringLiteral("n_bahce")});
    o.nobetIstekli.ekle(og[4].id, NobetIstegi{});
    o.nobetMuaf.ekle(og[2].id, QStringLiteral("Hamilelik ya da doğum sonrası (1 yıl)"));
    if (!yerli) return o;
    o.nobetBloklari = {NobetBlogu{.id = QStringLiteral("b_a"), .ad = QStringLiteral("A Blok")},
                       NobetBlogu{.id = QStringLiteral("b_b"), .ad = QStringLiteral("B Blok")}};
    // kisi is how many teachers a post takes in a day: 1 + 1 + 2 + 2 + 1 makes 7 a day over both
    // blocks. blok has to match an id in nobetBloklari above.
    const struct {
        const char* id;
        const char* ad;
        int kisi;
        const char* blok;
    } yerler[] = {{"n_giris", "Giriş", 1, "b_a"},
                  {"n_zemin", "Zemin kat", 1, "b_a"},
                  {"n_kat1", "1. kat", 2, "b_a"},
                  {"n_bahce", "Bahçe", 2, "b_b"},
                  {"n_kantin", "Kantin", 1, "b_b"}};
    for (const auto& y : yerler)
        o.nobetYerleri.append(NobetYeri{.id = QString::fromUtf8(y.id),
                                        .ad = QString::fromUtf8(y.ad),
                                        .kisi = y.kisi,
                                        .blok = QString::fromUtf8(y.blok)});
    o.nobet = nobetDagit(o, 7).atamalar;
    // A hand move that breaks the rule, so the warnings have something to say.
    const QString pazartesi = nobetAnahtari(0, QStringLiteral("n_giris"));
    // Monday's entrance teachers are put at Tuesday's canteen as well and stay where they were, so
    // they have duty on two days running. With no one at the entrance the roster is left alone.
    const QString sali = nobetAnahtari(1, QStringLiteral("n_kantin"));
    if (const QStringList* a = o.nobet.bul(pazartesi); a && !a->isEmpty()) o.nobet.ekle(sali, *a);
    return o;
}

// Eight posts in block A, more than the page is wide at the window's least size, so that its table
// scrolls inside its card.
inline Okul sekizYerliOkul(Okul programli) {
    Okul o = nobetliOkul(std::move(programli));
    const struct {
        const char* id;
        const char* ad;
        int kisi;
    } ekler[] = {{"n_kat2", "2. kat", 1},
                 {"n_kat3", "3. kat", 2},
                 {"n_lab", "Laboratuvarlar", 1},
                 {"n_spor", "Spor salonu", 3},
                 {"n_yemek", "Yemekhane", 2}};
    // Every insert goes to index 3, ahead of the one before, so the added posts end up reversed:
    // n_giris, n_zemin, n_kat1, n_yemek, n_spor, n_lab, n_kat3, n_kat2, then n_bahce and n_kantin.
    // Block A's eight posts thus stay together before block B's.
    for (const auto& y : ekler)
        o.nobetYerleri.insert(3, NobetYeri{.id = QString::fromUtf8(y.id),
                                           .ad = QString::fromUtf8(y.ad),
                                           .kisi = y.kisi,
                                           .blok = QStringLiteral("b_a")});
    // Replaces the whole roster, so the new posts are taken in and the hand move made in
    // nobetliOkul() is gone.
    o.nobet = nobetDagit(o, 7).atamalar;
    return o;
}

// Six school days and a post of six teachers, each day's cell full: the printed roster's tightest page.
inline Okul altiGunluOkul(Okul programli) {
    Okul o = nobetliOkul(std::move(programli));
    o.gunSayisi = 6;
    // Index 2 is n_kat1, raised from 2 to 6, which makes 1 + 1 + 6 + 2 + 1 = 11 places a day and
    // 66 in six days.
    o.nobetYerleri[2].kisi = 6;
    o.nobet.temizle();
    int sira = 0;
    for (int gun = 0; gun < o.gunSayisi; ++gun)
        for (const NobetYeri& yer : o.nobetYerleri) {
            QStringList kimlikler;
            // sira runs on across posts and days, and the remainder starts the teachers over when
            // they run out. Monday uses 0 to 10 and Tuesday begins at 11; with 20 teachers, 20 is
            // the first one again. The six in a cell differ as long as the school has at least six
            // teachers.
            for (int i = 0; i < yer.kisi; ++i) kimlikler << o.ogretmenler[sira++ % o.ogretmenler.size()].id;
            o.nobet.ekle(nobetAnahtari(gun, yer.id), kimlikler);
        }
    return o;
}

// The rounds of events at the end let pending work and layout happen before a caller looks for
// widgets by name or position. okul is moved into the screen, so a caller must take what it still
// needs beforehand.
inline OkulEkrani* nobetEkrani(Gezgin& g, Okul okul, DosyaDeposu& depo) {
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(std::move(okul)), depo);
    g.sayfaAc(ekran);
    ekran->_git(Bolum::nobet);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return ekran;
}

// The page scrolled down to its first roster table.
inline void tevrineyeKaydir(Gezgin& g, Okul okul, DosyaDeposu& depo) {
    nobetEkrani(g, std::move(okul), depo);
    auto* sayfa = g.findChild<NobetSayfasi*>();
    auto* grup = g.findChild<QWidget*>(QStringLiteral("nobetGrubu"));
    if (!sayfa || !grup || !sayfa->kaydirma()) return;
    sayfa->kaydirma()->ensureWidgetVisible(grup, 0, 0);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// yerel is in w's own coordinates. basili is the buttons held after the event, as Qt defines it:
// the left one on a press, none on the release that lets it go.
inline void fareOlayi(QWidget* w, QEvent::Type tur, QPoint yerel, Qt::MouseButtons basili) {
    QMouseEvent olay(tur, yerel, w->mapToGlobal(yerel), Qt::LeftButton, basili, Qt::NoModifier);
    QApplication::sendEvent(w, &olay);
}

inline void tikla(QWidget* w) {
    // Accepts the null that findChild() gives for an unknown name, so callers pass its result on
    // unchecked and the scene is drawn without the click.
    if (!w) return;
    const QPoint orta = w->rect().center();
    fareOlayi(w, QEvent::MouseButtonPress, orta, Qt::LeftButton);
    fareOlayi(w, QEvent::MouseButtonRelease, orta, Qt::NoButton);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The first teacher of Monday's entrance taken over Wednesday's ground floor, not yet dropped.
inline void surukle(Gezgin& g, Okul okul, DosyaDeposu& depo) {
    OkulEkrani* ekran = nobetEkrani(g, std::move(okul), depo);
    const QStringList& nobetciler = ekran->okul()->nobetciler(0, QStringLiteral("n_giris"));
    QWidget* hedef = g.findChild<QWidget*>(QStringLiteral("nobetHucresi-2-n_zemin"));
    if (nobetciler.isEmpty() || !hedef) return;
    QWidget* ad = g.findChild<QWidget*>(QStringLiteral("nobetci-0-n_giris-") + nobetciler.first());
    if (!ad) return;
    const QPoint basis(8, ad->height() / 2);
    fareOlayi(ad, QEvent::MouseButtonPress, basis, Qt::LeftButton);
    // The first move is 12 pixels each way, 24 in Manhattan length, beyond Qt's default drag
    // distance of 10, so it is long enough not to pass for a click.
    fareOlayi(ad, QEvent::MouseMove, basis + QPoint(12, 12), Qt::LeftButton);
    // The events keep going to the pressed name, as Qt does while a button is held, so the target
    // point is converted into its coordinates. For a cell of 120 by 40 the point is (80, 20) in
    // the cell.
    const QPoint uzerinde =
        ad->mapFromGlobal(hedef->mapToGlobal(QPoint(hedef->width() * 2 / 3, hedef->height() / 2)));
    // No release follows, so the button still counts as held when the picture is taken.
    fareOlayi(ad, QEvent::MouseMove, uzerinde, Qt::LeftButton);
}

inline void hucreDuzenle(Gezgin& g, Okul okul, DosyaDeposu& depo) {
    nobetEkrani(g, std::move(okul), depo);
    tikla(g.findChild<QWidget*>(QStringLiteral("nobetHucresi-1-n_bahce")));
}

// The request of the teacher who asked for Tuesday's garden, opened for editing.
inline void istekDuzenle(Gezgin& g, Okul okul, DosyaDeposu& depo) {
    // Copied before okul is moved away on the next line.
    const QString id = okul.ogretmenler[1].id;
    nobetEkrani(g, std::move(okul), depo);
    tikla(g.findChild<QWidget*>(QStringLiteral("istek-") + id));
}

// A teacher chosen in the exemption dialog.
inline void muafEkle(Gezgin& g, Okul okul, DosyaDeposu& depo) {
    nobetEkrani(g, std::move(okul), depo);
    if (auto* ekle = g.findChild<QPushButton*>(QStringLiteral("muafEkle"))) ekle->click();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    auto* secici = g.ustRota()->findChild<QComboBox*>(QStringLiteral("ogretmenSecimi"));
    if (!secici) return;
    for (int i = 0; i < 3; ++i) {
        QKeyEvent asagi(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(secici, &asagi);
    }
}

// A duty page scene over the distributed sample school with its duty data.
template <class Kurucu>
inline void nobetSahnesi(Gezgin& g, Kurucu kur) {
    // kur may return something, as nobetEkrani() does, or nothing, as surukle() does; the template
    // accepts both and drops the result.
    kur(g, nobetliOkul(programliOkul()), bosDepo());
}

// The posts card over the duty scenes' school, with a third block still empty and a block whose
// floor-named posts are out of order.
inline NobetYerleriKarti* nobetYerleriSayfasi(Gezgin& g) {
    Okul okul = nobetliOkul(programliOkul());
    const QString b = QStringLiteral("b_b");
    okul.nobetBloklari.append(
        NobetBlogu{.id = QStringLiteral("b_spor"), .ad = QStringLiteral("Spor salonu binası")});
    okul.nobetYerleri.append(
        NobetYeri{.id = QStringLiteral("n_b2"), .ad = QStringLiteral("2. kat"), .blok = b});
    okul.nobetYerleri.append(
        NobetYeri{.id = QStringLiteral("n_bz"), .ad = QStringLiteral("Zemin kat"), .blok = b});
    okul.nobet = nobetDagit(okul, 7).atamalar;
    return nobetEkrani(g, std::move(okul), bosDepo())->findChild<NobetYerleriKarti*>();
}

inline void yerPenceresiAc(Gezgin& g) {
    nobetYerleriSayfasi(g)->_yerDuzenle(QStringLiteral("b_b"), std::nullopt);
    for (const char* ad : {"Giriş", "3. kat"})
        if (auto* cip = g.findChild<Cip*>(QStringLiteral("hazirYer-") + QString::fromUtf8(ad))) cip->click();
}

inline void blokPenceresiAc(Gezgin& g) {
    // The id and name repeat those of block B in nobetliOkul(), so the dialog gets a block the
    // school really has; change them together.
    nobetYerleriSayfasi(g)->_blokDuzenle(
        NobetBlogu{.id = QStringLiteral("b_b"), .ad = QStringLiteral("B Blok")});
}

inline QList<Sahne> sahneler() {
    return {
        {QStringLiteral("nobet"), {1280, 1700}, [](Gezgin& g) { nobetSahnesi(g, nobetEkrani); }},
        {QStringLiteral("nobet-bos"),
         {1280, 900},
         [](Gezgin& g) { nobetEkrani(g, nobetliOkul(programliOkul(), false), bosDepo()); }},
        {QStringLiteral("nobet-dar"), {700, 1900}, [](Gezgin& g) { nobetSahnesi(g, nobetEkrani); }},
        {QStringLiteral("nobet-sekiz-yer"),
         {980, 640},
         [](Gezgin& g) { nobetEkrani(g, sekizYerliOkul(programliOkul()), bosDepo()); }},
        {QStringLiteral("nobet-sekiz-yer-tevrine"),
         {980, 640},
         [](Gezgin& g) { tevrineyeKaydir(g, sekizYerliOkul(programliOkul()), bosDepo()); }},
        {QStringLiteral("nobet-odakli-hucre"),
         {980, 640},
         [](Gezgin& g) {
             tevrineyeKaydir(g, sekizYerliOkul(programliOkul()), bosDepo());
             klavyeyleOdakla(g, QStringLiteral("nobetHucresi-0-n_giris"));
             // The focused widget is asked for again at each key, so the second key goes to
             // wherever the first has moved the focus.
             for (const Qt::Key tus : {Qt::Key_Down, Qt::Key_Right}) {
                 QKeyEvent ok(QEvent::KeyPress, tus, Qt::NoModifier);
                 QApplication::sendEvent(QApplication::focusWidget(), &ok);
             }
         }},
        {QStringLiteral("nobet-odakli-son-sutun"),
         {980, 640},
         [](Gezgin& g) {
             tevrineyeKaydir(g, sekizYerliOkul(programliOkul()), bosDepo());
             // The keys come 300 ms after the scene is built. The 600 at the end of this entry
             // keeps ciz() waiting that long before the picture, so it must stay above 300. With
             // &g as context, the timer does not fire once the window is gone.
             QTimer::singleShot(300, &g, [&g] {
                 klavyeyleOdakla(g, QStringLiteral("nobetHucresi-0-n_giris"));
                 tuslaraBas({{Qt::Key_Right, 10}, {Qt::Key_Down, 2}});
             });
         },
         600},
        {QStringLiteral("nobet-sekiz-yer-dar"),
         {700, 640},
         [](Gezgin& g) { nobetEkrani(g, sekizYerliOkul(programliOkul()), bosDepo()); }},
        {QStringLiteral("nobet-cikti-alti-gun"),
         {1100, 800},
         [](Gezgin& g) {
             g.sayfaAc(new CiktiOnizleme(altiGunluOkul(programliOkul()),
                                         CiktiIstegi{.tur = CiktiTuru::nobetTevrinesi}));
         },
         1500},
        {QStringLiteral("nobet-surukle"), {1280, 1000}, [](Gezgin& g) { nobetSahnesi(g, surukle); }},
        {QStringLiteral("nobet-hucre"), {1280, 1000}, [](Gezgin& g) { nobetSahnesi(g, hucreDuzenle); }},
        {QStringLiteral("nobet-hucre-odak"),
         {1280, 1000},
         [](Gezgin& g) {
             nobetSahnesi(g, hucreDuzenle);
             for (int i = 0; i < 5; ++i) QApplication::processEvents();
             // The return ends the search at the first candidate box; if the dialog has none, it
             // is drawn without this focus.
             for (QCheckBox* aday : g.ustRota()->findChildren<QCheckBox*>())
                 if (aday->objectName().startsWith(QStringLiteral("aday-")))
                     return klavyeyleOdakla(g, aday->objectName());
         }},
        {QStringLiteral("nobet-istek"), {1280, 1000}, [](Gezgin& g) { nobetSahnesi(g, istekDuzenle); }},
        {QStringLiteral("nobet-muaf"), {1280, 1000}, [](Gezgin& g) { nobetSahnesi(g, muafEkle); }},
        {QStringLiteral("nobet-yerleri"), {1100, 1000}, [](Gezgin& g) { nobetYerleriSayfasi(g); }},
        {QStringLiteral("nobet-yerleri-dar"), {700, 1000}, [](Gezgin& g) { nobetYerleriSayfasi(g); }},
        {QStringLiteral("nobet-yer-penceresi"), {1100, 900}, yerPenceresiAc},
        {QStringLiteral("nobet-blok-penceresi"), {1100, 800}, blokPenceresiAc},
    };
}

}  // namespace nobet_sahneleri
