/*
 * Builds sample schools in memory, opens the school screen on them in a given navigator and brings
 * it to the state a picture needs: a section, a dialog, a typed text or a key focus. The helpers
 * build on each other: one opens a section, the next opens a dialog over it, and the scene list
 * pairs the outermost call with a name, a window size and a wait. Changes to a school come before
 * its screen is made, and a page is opened before its section is chosen or its widgets are looked
 * up. The screens share the single store of bosDepo(), while each gets a school of its own.
 */
#pragma once

// The school screen's scenes for ekran_goruntuleri: its sections, and the classes, teachers, rooms,
// lessons and general pages with their dialogs.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

#include "araclar/sahne.h"
#include "bilesenler/bolum_sayfasi.h"
#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/derslikler/derslik_penceresi.h"
#include "ekranlar/genel/alan_pencereleri.h"
#include "ekranlar/genel/genel_sayfasi.h"
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"
#include "ekranlar/okul_ekrani.h"
#include "ekranlar/siniflar/sinif_penceresi.h"
#include "ekranlar/siniflar/toplu_sinif_penceresi.h"
#include "veri/anahtarlar.h"
#include "veri/sirali_siniflar.h"

namespace okul_sahneleri {

// The school screen with section `bolum` selected.
inline void bolumuSeciliOkulEkrani(Gezgin& g, int bolum) {
    auto okul = std::make_shared<Okul>(ornekOkul(tevrine_motor::ornekProfiller().front()));
    auto* ekran = new OkulEkrani(okul, bosDepo());
    g.sayfaAc(ekran);
    // The number is a position that bolumSirada turns into a Bolum; the scene list uses 0 to 6.
    // The section is chosen only after sayfaAc has put the screen into the navigator.
    ekran->_git(bolumSirada(bolum));
}

// The school screen at one of its sections.
inline OkulEkrani* bolumEkrani(Gezgin& g, std::shared_ptr<Okul> okul, Bolum bolum) {
    // The school is moved into the screen. A caller that still needs it afterwards passes its
    // shared_ptr by copy, as sinifPenceresiAc and mebPenceresiGoster do.
    auto* ekran = new OkulEkrani(std::move(okul), bosDepo());
    g.sayfaAc(ekran);
    ekran->_git(bolum);
    return ekran;
}

inline OkulEkrani* siniflarEkrani(Gezgin& g, std::shared_ptr<Okul> okul) {
    return bolumEkrani(g, std::move(okul), Bolum::siniflar);
}

// The 63-teacher sample school at its teachers section.
inline OkulEkrani* ogretmenlerEkrani(Gezgin& g) {
    // ornekProfili's result is dereferenced unchecked, so the key has to name an existing sample
    // profile.
    return bolumEkrani(g, std::make_shared<Okul>(ornekOkul(*ornekProfili("anadolu-buyuk"))),
                       Bolum::ogretmenler);
}

inline void ogretmenAramasi(Gezgin& g) {
    OkulEkrani* ekran = ogretmenlerEkrani(g);
    // The field is looked up by object name as soon as the section is chosen, so it has to exist
    // by the time _git returns. setText replaces the text in one step and emits textChanged, but
    // not textEdited.
    ekran->findChild<QLineEdit*>(QStringLiteral("ogretmenArama"))->setText(QStringLiteral("mat"));
}

inline void ogretmenPenceresiAc(Gezgin& g) {
    OkulEkrani* ekran = ogretmenlerEkrani(g);
    // This is a copy: the edits below reach the dialog through `o`, while the teacher in the
    // school's own list stays as it was.
    Ogretmen o = ekran->durum().okul().ogretmenler.first();
    o.bosGunIster = true;
    // hucreKodu takes the day first and then the hour, both counted from 0: these are the first
    // two hours of the first day, and hour index 7 of day index 3.
    o.kapali = {hucreKodu(0, 0), hucreKodu(0, 1), hucreKodu(3, 7)};
    g.pencereAc(new OgretmenPenceresi(ekran->ortakDurum(), o));
}

inline void topluOgretmenAc(Gezgin& g) {
    OkulEkrani* ekran = ogretmenlerEkrani(g);
    auto* pencere = new TopluOgretmenPenceresi(ekran->ortakDurum());
    g.pencereAc(pencere);
    // The seven rows mix what a paste can hold: a tab, a semicolon or a comma before the subject
    // in four of them, and a bare name in the other three. They end in CRLF, the last one too, so
    // the text closes with an empty line.
    pencere->findChild<QPlainTextEdit*>(QStringLiteral("yapistirilan"))
        ->setPlainText(
            QStringLiteral("Selin Arslan\tKimya\r\nBurak Yıldız\tFizik\r\nDeniz Aksoy\r\n"
                           "Elif Şahin; Tarih\r\nMurat Çelik, Müzik\r\nZehra Koç\r\nKaan Demir\r\n"));
    pencere->findChild<QLineEdit*>(QStringLiteral("varsayilanBrans"))->setText(QStringLiteral("Matematik"));
}

// The 32-class vocational sample school, with areas.
inline std::shared_ptr<Okul> meslekLisesi() {
    // Each call builds a new school, so a scene can change the one it gets without touching
    // another scene's.
    return std::make_shared<Okul>(ornekOkul(*ornekProfili("mtal-buyuk")));
}

inline std::shared_ptr<Okul> bosOkul() {
    auto okul = std::make_shared<Okul>();
    // Only the id and the name are set; the lists stay empty, which is what the scenes of empty
    // sections show.
    okul->id = QStringLiteral("okul_bos");
    okul->ad = QStringLiteral("Yeni Lise");
    return okul;
}

// The vocational sample school's rooms, the first of them used beyond what it holds.
inline void dersliklerEkrani(Gezgin& g) {
    auto okul = meslekLisesi();
    // Only the room's count is lowered; the lessons that use it stay as they are, and that is what
    // pushes its use over the limit. It has to happen before the screen is made.
    okul->derslikler[0].adet = 1;
    bolumEkrani(g, okul, Bolum::derslikler);
}

inline void derslikPenceresiAc(Gezgin& g) {
    OkulEkrani* ekran = bolumEkrani(g, meslekLisesi(), Bolum::derslikler);
    // Index 1 is the second room in the list, so the profile needs at least two.
    g.pencereAc(new DerslikPenceresi(ekran->ortakDurum(), ekran->durum().okul().derslikler[1]));
}

inline void sinifPenceresiAc(Gezgin& g) {
    auto okul = meslekLisesi();
    // A reference into the school's list, so the edits below change the school itself and both the
    // section and the dialog see them. It holds only while the list isn't resized; the local
    // `okul` keeps the school alive until the dialog has been made.
    Sinif& sinif = okul->siniflar.last();
    sinif.isletmeGunleri = {2};
    // The closed cells are on day 4, hours 6 and 7, and on day 0, hour 0, so none of them falls on
    // the 2 given to isletmeGunleri.
    sinif.kapali = {hucreKodu(4, 6), hucreKodu(4, 7), hucreKodu(0, 0)};
    OkulEkrani* ekran = siniflarEkrani(g, okul);
    g.pencereAc(new SinifPenceresi(ekran->ortakDurum(), sinif));
}

inline void topluSinifAc(Gezgin& g) {
    auto okul = bosOkul();
    // With 9-A already in the school, the grade 9 classes asked for below meet a name that is
    // taken.
    okul->siniflar << Sinif{.id = QStringLiteral("s1"), .ad = QStringLiteral("9-A")};
    OkulEkrani* ekran = siniflarEkrani(g, okul);
    auto* pencere = new TopluSinifPenceresi(ekran->ortakDurum());
    g.pencereAc(pencere);
    // Each pair is a grade and a number of clicks: six on artir-9, five on artir-10 and one on
    // artir-12, twelve in all, with grade 11 left alone. click() runs the connected slots before
    // it returns, and the button is looked up anew each time, so no pointer is kept across a
    // click.
    for (const auto& [duzey, sayi] : {std::pair(9, 6), std::pair(10, 5), std::pair(12, 1)})
        for (int i = 0; i < sayi; ++i)
            pencere->findChild<QPushButton*>(QStringLiteral("artir-%1").arg(duzey))->click();
}

// The general page of a sample school with a bell schedule: lunch after lesson 5 and, when asked
// for, a long break after lesson 2 and a Friday of its own.
inline OkulEkrani* genelSayfasi(Gezgin& g, bool cumali) {
    auto okul = std::make_shared<Okul>(ornekOkul(tevrine_motor::ornekProfiller().front()));
    okul->mudur = QStringLiteral("Ayşe Kaya");
    // This replaces whatever areas the sample school came with, so the page lists exactly these
    // three.
    okul->alanlar = {Alan{QStringLiteral("SAY"), QStringLiteral("Sayısal")},
                     Alan{QStringLiteral("EA"), QStringLiteral("Eşit Ağırlık")},
                     Alan{QStringLiteral("DİL"), QStringLiteral("Dil")}};
    ZilAyari zil;
    zil.ogleSonra = 5;
    if (cumali) {
        zil.uzunTeneffus.ekle(2, 20);
        // The copy is taken once lunch and the long break are set, so Friday repeats both and
        // differs only in the lunch length of 90. It is also taken before zil.cuma is filled, so
        // Friday carries no Friday of its own. Moving it up would lose the break on Friday.
        ZilAyari cuma = zil.kopya();
        cuma.ogleSuresi = 90;
        zil.cuma = cuma;
    }
    okul->zil = zil;
    auto* ekran = new OkulEkrani(okul, bosDepo());
    g.sayfaAc(ekran);
    ekran->_git(Bolum::genel);
    return ekran;
}

// The bell schedule card scrolled into sight.
inline void zilKartiniGoster(Gezgin& g) {
    OkulEkrani* ekran = genelSayfasi(g, true);
    // ensureWidgetVisible works from the positions widgets have at that moment, so the pending
    // layout events are handled first. Handling one event can post another, hence several rounds.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // The page the screen opened on stays a hidden child until it is deleted, so ask for this one.
    auto* sayfa = ekran->findChild<GenelSayfasi*>();
    // The margins are 0 across and 16 pixels down, which keeps the card off the edge of the
    // visible area.
    sayfa->kaydirma()->ensureWidgetVisible(sayfa->findChild<QWidget*>(QStringLiteral("zilKarti")), 0, 16);
}

// The lessons section of the 32-class sample school, showing its fourth class; `hazirla` may change
// the school first.
inline DerslerSayfasi* derslerEkrani(Gezgin& g, const std::function<void(Okul&)>& hazirla = {}) {
    // The first profile is the fallback: it stays if no profile in the loop carries the wanted
    // key.
    tevrine_motor::OkulProfili buyuk = tevrine_motor::ornekProfiller().front();
    for (const auto& p : tevrine_motor::ornekProfiller())
        if (p.kimlik == "anadolu-buyuk") buyuk = p;
    auto okul = std::make_shared<Okul>(ornekOkul(buyuk));
    // An empty std::function tests false, so the default argument leaves the school alone. The
    // call comes before the screen is made, so the page is built from the changed school.
    if (hazirla) hazirla(*okul);
    auto* ekran = new OkulEkrani(okul, bosDepo());
    g.sayfaAc(ekran);
    ekran->_git(Bolum::dersler);
    auto* sayfa = g.findChild<DerslerSayfasi*>();
    // Index 3 counts in the order of siraliSiniflar, not in that of the school's own list, and
    // needs at least four classes. The callers that prepare the fourth class use the same index;
    // change them together.
    sayfa->sinifSec(siraliSiniflar(*okul)[3].id);
    return sayfa;
}

// The Ministry dialog over the first 9th-grade class of a sample school, which keeps two of its
// lessons so that their rows show as taken.
inline void mebPenceresiGoster(Gezgin& g, const char* profil) {
    auto okul = std::make_shared<Okul>(ornekOkul(*ornekProfili(profil)));
    QString sinifId;
    // The loop stops at the first match in sorted order. The profile has to have a 9th-grade
    // class, because the id found here is looked up and dereferenced at the end.
    for (const Sinif& s : siraliSiniflar(*okul))
        if (s.duzey == 9) {
            sinifId = s.id;
            break;
        }
    int kalan = 0;
    // The counter rises only for lessons of this class, since && skips it for the others. It reads
    // 0 and 1 for the first two, which stay, and 2 or more from the third on, which go. A lesson
    // shared with another class is removed for both.
    okul->dersler.removeIf([&](const Ders& d) { return d.siniflar.contains(sinifId) && kalan++ >= 2; });
    auto* sayfa = bolumEkrani(g, okul, Bolum::dersler)->findChild<DerslerSayfasi*>();
    // The class is selected first, so the page behind the dialog shows the same class as the
    // dialog.
    sayfa->sinifSec(sinifId);
    sayfa->_meb(*okul->sinif(sinifId));
}

// The editor over a lesson of 5 hours with two teachers.
inline void dersPenceresiAc(Gezgin& g) {
    QString sinifId;
    Ders ders;
    // Capturing the locals by reference works because derslerEkrani runs the callback before it
    // returns; `sinifId` and `ders` are filled by the time the editor is opened.
    DerslerSayfasi* sayfa = derslerEkrani(g, [&](Okul& o) {
        sinifId = siraliSiniflar(o)[3].id;
        // indexOf leads from the class's first lesson to its place in the school's list, so `d` is
        // the stored lesson and the edits show on the page as well.
        Ders& d = o.dersler[o.dersler.indexOf(o.sinifDersleri(sinifId).first())];
        // Three blocks, 2 + 2 + 1, make the 5 hours.
        d.bloklar = {2, 2, 1};
        d.ogretmenler = {o.ogretmenler[0].id, o.ogretmenler[1].id};
        // Copied after the edits, so the editor opens on the same values as the stored lesson.
        ders = d;
    });
    sayfa->_dersPenceresi(sinifId, ders);
}

// Types `metin` into the field `ad` of the top dialog, key by key, as a user opening its suggestions.
inline void alanaYaz(Gezgin& g, const QString& ad, const QString& metin) {
    auto* alan = g.ustRota()->findChild<QLineEdit*>(ad);
    // The dialog has to be on top already; a field that isn't found there leaves the scene without
    // typing.
    if (!alan) return;
    alan->setFocus(Qt::OtherFocusReason);
    // With the old text selected, the first key replaces it instead of adding to it.
    alan->selectAll();
    for (const QChar c : metin) {
        // The key code is 0 because the line edit inserts the event's text: "bi" goes in as two
        // events, leaving "b" and then "bi". Unlike setText, this counts as an edit by the user,
        // which is what opens suggestions.
        QKeyEvent basma(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alan, &basma);
    }
}

// Each entry gives the name, the window size, the function that fills the navigator and, where
// something settles over time, a wait in milliseconds that is otherwise 0. Making the list opens
// nothing; a school is built only when its scene's function runs.
inline QList<Sahne> sahneler() {
    return {
        {QStringLiteral("okul-ekrani"),
         {1100, 760},
         [](Gezgin& g) {
             auto okul = std::make_shared<Okul>(ornekOkul(tevrine_motor::ornekProfiller().front()));
             // No section is chosen here, so the picture shows the one the screen opens on by
             // itself.
             g.sayfaAc(new OkulEkrani(okul, bosDepo()));
         }},
        {QStringLiteral("bolum-0"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 0); }},
        {QStringLiteral("bolum-1"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 1); }},
        {QStringLiteral("bolum-2"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 2); }},
        {QStringLiteral("bolum-3"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 3); }},
        {QStringLiteral("bolum-4"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 4); }},
        {QStringLiteral("bolum-5"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 5); }},
        {QStringLiteral("bolum-6"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 6); }},
        {QStringLiteral("okul-ekrani-dar"),
         {700, 760},
         [](Gezgin& g) {
             auto okul = std::make_shared<Okul>();
             okul->id = QStringLiteral("okul_yeni");
             okul->ad = QStringLiteral("Yeni Lise");
             g.sayfaAc(new OkulEkrani(okul, bosDepo()));
         }},
        {QStringLiteral("siniflar"), {1280, 900}, [](Gezgin& g) { siniflarEkrani(g, meslekLisesi()); }},
        {QStringLiteral("siniflar-dar"), {700, 900}, [](Gezgin& g) { siniflarEkrani(g, meslekLisesi()); }},
        {QStringLiteral("siniflar-bos"), {1100, 760}, [](Gezgin& g) { siniflarEkrani(g, bosOkul()); }},
        {QStringLiteral("sinif-penceresi"), {1100, 900}, sinifPenceresiAc},
        {QStringLiteral("toplu-sinif"), {1100, 800}, topluSinifAc},
        {QStringLiteral("ogretmenler"), {1280, 900}, [](Gezgin& g) { ogretmenlerEkrani(g); }},
        // The clear button fades in.
        {QStringLiteral("ogretmenler-arama"), {1280, 900}, ogretmenAramasi, 300},
        {QStringLiteral("ogretmenler-dar"), {700, 900}, [](Gezgin& g) { ogretmenlerEkrani(g); }},
        {QStringLiteral("ogretmen-penceresi"), {1100, 900}, ogretmenPenceresiAc},
        {QStringLiteral("ogretmen-penceresi-izgara-odagi"),
         {1100, 900},
         [](Gezgin& g) {
             ogretmenPenceresiAc(g);
             // Once the dialog shows, "Hepsini aç" from the keyboard, then the arrows to the grid's
             // last row and column.
             QTimer::singleShot(700, &g, [&g] {
                 // The timer fires after 700 ms, so the scene's wait of 1200 has to stay longer
                 // than that. With &g as its context the timer is dropped if the navigator goes
                 // first, which keeps the captured reference valid.
                 klavyeyleOdakla(g, QStringLiteral("hepsiniAc"));
                 // A button clicks when Space is let go, so this needs tuslaraBas, which sends
                 // both press and release; tusaBas sends the press alone. The keys go to whatever
                 // has the focus, so the button is focused first.
                 tuslaraBas({{Qt::Key_Space, 1}, {Qt::Key_Down, 8}, {Qt::Key_Right, 10}});
             });
         },
         1200},
        {QStringLiteral("ogretmen-penceresi-brans-onerileri"),
         {1100, 900},
         [](Gezgin& g) {
             ogretmenPenceresiAc(g);
             // The letter replaces the subject the teacher already has, so the suggestions are
             // those for "i" alone.
             alanaYaz(g, QStringLiteral("ogretmenBransi"), QStringLiteral("i"));
         }},
        {QStringLiteral("toplu-ogretmen"), {1100, 860}, topluOgretmenAc, 400},
        {QStringLiteral("derslikler"), {1100, 900}, dersliklerEkrani},
        {QStringLiteral("derslikler-dar"), {700, 900}, dersliklerEkrani},
        {QStringLiteral("derslikler-bos"),
         {1100, 760},
         [](Gezgin& g) { bolumEkrani(g, bosOkul(), Bolum::derslikler); }},
        {QStringLiteral("derslik-penceresi"), {1100, 760}, derslikPenceresiAc},
        {QStringLiteral("dersler"), {1280, 800}, [](Gezgin& g) { derslerEkrani(g); }},
        {QStringLiteral("dersler-dar"), {800, 800}, [](Gezgin& g) { derslerEkrani(g); }},
        {QStringLiteral("dersler-klavye"),
         {1280, 800},
         [](Gezgin& g) {
             DerslerSayfasi* sayfa = derslerEkrani(g);
             // The class list's Tab stop, the class shown, and Down to the next class.
             klavyeyleOdakla(g, QStringLiteral("sinifSatiri-") + sayfa->gosterilenSinif()->id);
             tusaBas(Qt::Key_Down);
         }},
        {QStringLiteral("dersler-satir-klavye"),
         {1280, 800},
         [](Gezgin& g) {
             DerslerSayfasi* sayfa = derslerEkrani(g);
             const Okul& okul = *g.findChild<OkulEkrani*>()->okul();
             // first() needs a lesson to be there; derslerEkrani is called without a callback, so
             // the class keeps those of the sample.
             const QString id = okul.sinifDersleri(sayfa->gosterilenSinif()->id).first().id;
             klavyeyleOdakla(g, QStringLiteral("ders-") + id);
         }},
        {QStringLiteral("dersler-bos"),
         {1280, 800},
         [](Gezgin& g) {
             derslerEkrani(g, [](Okul& o) {
                 // This has to be the class derslerEkrani goes on to select, hence the same sorted
                 // index 3; with another index the page would show a class that still has its
                 // lessons.
                 const QString id = siraliSiniflar(o)[3].id;
                 o.dersler.removeIf([&id](const Ders& d) { return d.siniflar.contains(id); });
             });
         }},
        {QStringLiteral("ders-penceresi"), {1280, 860}, dersPenceresiAc},
        {QStringLiteral("ders-penceresi-ad-onerileri"),
         {1280, 860},
         [](Gezgin& g) {
             dersPenceresiAc(g);
             alanaYaz(g, QStringLiteral("dersAdi"), QStringLiteral("bi"));
         }},
        {QStringLiteral("ders-penceresi-ogretmen-secenekleri"),
         {1280, 860},
         [](Gezgin& g) {
             dersPenceresiAc(g);
             alanaYaz(g, QStringLiteral("ogretmenArama"), QStringLiteral("e"));
             if (auto* alan = g.ustRota()->findChild<QLineEdit*>(QStringLiteral("ogretmenArama"))) {
                 QKeyEvent asagi(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                 // Sent to the field itself, as alanaYaz does, so it arrives whichever widget has
                 // the focus.
                 QApplication::sendEvent(alan, &asagi);
             }
         }},
        {QStringLiteral("ders-kopyala"),
         {1280, 800},
         [](Gezgin& g) {
             DerslerSayfasi* sayfa = derslerEkrani(g);
             sayfa->_kopyala(*sayfa->gosterilenSinif());
             // The button exists only once _kopyala has opened its dialog; if it isn't found, the
             // picture shows the dialog without the click.
             if (auto* duzey = g.findChild<QPushButton*>(QStringLiteral("duzeyiSec"))) duzey->click();
         }},
        {QStringLiteral("meb-dersleri"),
         {1280, 1100},
         [](Gezgin& g) { mebPenceresiGoster(g, "anadolu-buyuk"); }},
        {QStringLiteral("meb-dersleri-dar"),
         {700, 1100},
         [](Gezgin& g) { mebPenceresiGoster(g, "anadolu-buyuk"); }},
        {QStringLiteral("meb-dersleri-meslek"),
         {1280, 1000},
         [](Gezgin& g) { mebPenceresiGoster(g, "mtal-buyuk"); }},
        {QStringLiteral("genel"), {1100, 900}, [](Gezgin& g) { genelSayfasi(g, false); }},
        {QStringLiteral("genel-dar"), {700, 1500}, [](Gezgin& g) { genelSayfasi(g, false); }},
        {QStringLiteral("zil-penceresi"), {1100, 1000}, zilKartiniGoster},
        {QStringLiteral("alanlar-penceresi"),
         {1100, 900},
         [](Gezgin& g) {
             OkulEkrani* ekran = genelSayfasi(g, false);
             QSet<QString> mevcut;
             // The dialog gets the codes already in the school, here SAY, EA and DİL, as a set of
             // its own.
             for (const Alan& a : ekran->okul()->alanlar) mevcut.insert(a.kod);
             g.pencereAc(new AlanPenceresi(mevcut));
         }},
    };
}

}  // namespace okul_sahneleri
