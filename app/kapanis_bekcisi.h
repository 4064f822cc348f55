#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "veri/acik_okullar.h"

class QLabel;
class QWidget;
class Rota;

// Stands between the window and its closing: changes that are not in their files are saved first, and
// when that fails the window stays open and asks, naming the reason, while the saves are retried.
// Once they land the window closes as asked; "Kaydetmeden çık" closes it and writes nothing more.
// Changes typed into a school that a restore or an import holds wait for it: the window closes once it
// has ended and they are saved (or given way to the file it left).
class KapanisBekcisi : public QObject {
    Q_OBJECT
public:
    static constexpr int yenidenDenemeMs = 1000;
    // How long a session that lets nothing ask waits for a held change to end before it goes on.
    static constexpr int oturumSonuBeklemesiMs = 10000;

    // Watches `pencere`'s closing for the schools of `okullar`; the question opens above `yer`'s page,
    // which outlives `okullar`, and the guard ends with `okullar`.
    KapanisBekcisi(QWidget* pencere, AcikOkullar& okullar, QWidget* yer);

    // Saves what is unsaved now; true when the window may close. When a save fails, the question is
    // shown only if `sorulabilir` says so (a session that ends may not let the program ask); without
    // it the close goes on. Without it a held change is waited for here, a while at most, so that what was
    // typed meanwhile is saved before the session ends.
    bool kapanabilir(const std::function<bool()>& sorulabilir = [] { return true; });

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void degisimiBekle();
    void degisiminSonunuBekle();
    void sor(const QList<AcikOkullar::KayitSorunu>& sorunlar);
    void yenidenDene();
    void soruyuKapat();
    void kapat();

    QPointer<QWidget> pencere_;
    AcikOkullar& okullar_;
    QWidget* yer_;
    QPointer<Rota> soru_;
    QPointer<QLabel> soruMetni_;
    QTimer deneme_;
    bool serbest_ = false;  // the user chose to leave without saving
    bool degisimBekleniyor_ = false;
};
