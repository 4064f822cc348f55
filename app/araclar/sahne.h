#pragma once

// What every scene file of ekran_goruntuleri shares: the scene itself, the stores and schools that
// several areas show, and the keys a scene presses.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "bilesenler/gezgin.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/json_okuma.h"
#include "veri/okul.h"
#include "veri/ornek_okul.h"
#include "veri/surum.h"
#include "veri/zaman.h"

struct Sahne {
    QString ad;
    QSize boyut;
    // Fills the navigator of a fresh window.
    std::function<void(Gezgin&)> kur;
    int beklemeMs = 0;  // for what settles over time, such as the tour's target measurement
};

// Past the first start of this version: the home screen shows neither the tour question nor the
// updated banner.
inline DosyaDeposu& sorulmus(DosyaDeposu& depo) {
    depo.ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
    depo.ayarYaz(QStringLiteral("sonSurum"), calisanSurum);
    return depo;
}

inline QWidget* bosSayfa() {
    return new BosDurum(
        Simge::kisiler, QStringLiteral("Henüz sınıf yok"),
        QStringLiteral("Okulunuzdaki şubeleri ekleyin. Bir düzeyin bütün şubelerini tek seferde "
                       "oluşturmak için toplu eklemeyi kullanabilirsiniz."),
        {dugme(DugmeTuru::cizgili, QStringLiteral("Toplu ekle")),
         dugme(DugmeTuru::dolu, QStringLiteral("Sınıf ekle"), Simge::ekle)});
}

// A store with three schools and a few backups of different reasons.
inline DosyaDeposu& ornekDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static const bool hazir = [] {
        const QStringList adlar = {QStringLiteral("Atatürk Anadolu Lisesi"),
                                   QStringLiteral("Cumhuriyet Mesleki ve Teknik Anadolu Lisesi"),
                                   QStringLiteral("Gazi Fen Lisesi")};
        for (int i = 0; i < adlar.size(); ++i) {
            Okul okul;
            okul.id = QStringLiteral("okul%1").arg(i);
            okul.ad = adlar[i];
            depo.kaydet(okul);
        }
        const QDateTime bugun(QDate::currentDate(), QTime(8, 5));
        depo.yedekle(QStringLiteral("gunluk"), Zaman::qDateTimeden(bugun.addDays(-2)));
        depo.yedekle(QStringLiteral("ice-aktarma"), Zaman::qDateTimeden(bugun.addDays(-1).addSecs(4 * 3600)));
        depo.yedekle(QStringLiteral("elle"), Zaman::qDateTimeden(bugun.addSecs(3 * 3600 + 600)));
        sorulmus(depo);
        return true;
    }();
    Q_UNUSED(hazir);
    return depo;
}

// Saves the one school of the small scene stores; answers it.
inline Okul ilkOkuluKaydet(DosyaDeposu& depo) {
    Okul okul;
    okul.id = QStringLiteral("okul0");
    okul.ad = QStringLiteral("Atatürk Anadolu Lisesi");
    depo.kaydet(okul);
    return okul;
}

// A store with one school and one school file that is no JSON, as a cut-off copy leaves it.
inline DosyaDeposu& bozukDosyaliDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static const bool hazir = [] {
        ilkOkuluKaydet(depo);
        QFile bozuk(klasor.filePath(QStringLiteral("okullar/Gazi Fen Lisesi - yedek.json")));
        if (bozuk.open(QIODevice::WriteOnly)) bozuk.write(R"({"id":"okul1","ad":"Gazi Fen Lisesi","sin)");
        sorulmus(depo);
        return true;
    }();
    Q_UNUSED(hazir);
    return depo;
}

// A store with one school, a backup, and what a cut save and a cut change set aside in "yedekler".
inline DosyaDeposu& kenaraKonanliDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static const bool hazir = [] {
        Okul okul = ilkOkuluKaydet(depo);
        depo.yedekle(QStringLiteral("gunluk"));
        okul.id = QStringLiteral("okul1");
        okul.ad = QStringLiteral("Gazi Fen Lisesi");
        const auto yaz = [](const QString& ad, const QByteArray& bayt) {
            QFile dosya(klasor.filePath(QStringLiteral("yedekler/") + ad));
            if (dosya.open(QIODevice::WriteOnly)) dosya.write(bayt);
        };
        yaz(QStringLiteral("yarim-kayit--okul1.json.saklanan"),
            QByteArray::fromStdString(okul.toJson().dump()));
        yaz(QStringLiteral("toplu-yazma--toplu-yazma.gunluk.saklanan"), "{}");
        sorulmus(depo);
        return true;
    }();
    Q_UNUSED(hazir);
    return depo;
}

inline DosyaDeposu& bosDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static DosyaDeposu& hazir = sorulmus(depo);
    return hazir;
}

// Focus that came by the keyboard, as after a press of Tab, on the control named `ad` of the route
// on top.
inline void klavyeyleOdakla(Gezgin& g, const QString& ad) {
    odakHalkasiniKur();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&g, &sekme);
    if (auto* hedef = g.ustRota()->findChild<QWidget*>(ad)) hedef->setFocus(Qt::TabFocusReason);
}

// Presses and lets go of the keys, each `kez` times, on the control in focus.
inline void tuslaraBas(std::initializer_list<std::pair<Qt::Key, int>> tuslar) {
    for (const auto& [tus, kez] : tuslar)
        for (int i = 0; i < kez; ++i)
            for (const QEvent::Type tur : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent olay(tur, tus, Qt::NoModifier,
                               tus == Qt::Key_Space ? QStringLiteral(" ") : QString());
                if (QWidget* odak = QApplication::focusWidget()) QApplication::sendEvent(odak, &olay);
                QApplication::processEvents();
            }
}

// A press of `tus` from the keyboard at the control that has the focus.
inline void tusaBas(Qt::Key tus) {
    QKeyEvent basma(QEvent::KeyPress, tus, Qt::NoModifier);
    if (QWidget* odak = QApplication::focusWidget()) QApplication::sendEvent(odak, &basma);
}

// The smallest sample school with a timetable, distributed once per run. The search stops on the clock,
// so two runs can differ; with TEVRINE_SAHNE_PROGRAMI naming a file, the timetable is read from it, or
// written to it when there is none yet, and runs that compare pictures show the same one.
inline const Okul& programliOkul() {
    static const Okul okul = [] {
        Okul o = ornekOkul(tevrine_motor::ornekProfiller().front());
        o.id = QStringLiteral("okul_ornek");
        QFile kayit(qEnvironmentVariable("TEVRINE_SAHNE_PROGRAMI"));
        if (!kayit.fileName().isEmpty() && kayit.open(QIODevice::ReadOnly)) {
            o.program = KayitliProgram::fromJson(jsonOku(kayit.readAll().toStdString()));
            return o;
        }
        QFuture<DagitimSonucu> is = programiDagit(o, 5, 1);
        is.waitForFinished();
        o.program = is.result().dagitilanProgram;
        if (!kayit.fileName().isEmpty() && kayit.open(QIODevice::WriteOnly))
            kayit.write(QByteArray::fromStdString(o.program->toJson().dump()));
        return o;
    }();
    return okul;
}

inline Okul programsizOkul() {
    Okul okul = ornekOkul(tevrine_motor::ornekProfiller().front());
    okul.id = QStringLiteral("okul_program");
    return okul;
}
