#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

#include "bilesenler/klavye.h"

class Gezgin;

// One entry of the navigator's stack: a page, which fills the navigator and hides what lies under
// it, or a dialog over a dimming scrim that leaves the route below in sight. A dialog opens centred
// and, once drawn, keeps its top edge when its height changes: it moves up only as far as the window
// needs, and back down towards that edge as it shrinks again. Escape or (unless turned off) a press
// on the scrim closes a dialog with no value.
class Rota : public QWidget {
    Q_OBJECT
public:
    enum class Tur { sayfa, pencere };

    Tur tur() const { return tur_; }
    QWidget* icerik() const { return icerik_; }
    // False from the moment the route starts closing.
    bool acik() const { return acik_; }

    // Closes the route; `sonuc` reaches whoever opened it. Closing twice does nothing.
    void kapat(const QVariant& sonuc = {});
    // A dialog that asks something it needs an answer to, or one whose edit has begun, ignores presses
    // on its scrim.
    void setDisaBasincaKapanir(bool kapanir) { disaBasincaKapanir_ = kapanir; }

Q_SIGNALS:
    void kapandi(const QVariant& sonuc);

protected:
    bool event(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    bool focusNextPrevChild(bool ileri) override;

private:
    friend class Gezgin;
    Rota(Tur tur, QWidget* icerik, Gezgin* gezgin);

    void odakla();
    QWidget* acilisKontrolu() const;
    // Back to the route's last control: the one a job took the focus from once it is enabled again,
    // else the one that had it last.
    void odagiGeriAl();
    // `eski` lost the focus to `yeni` by being disabled.
    void devret(QWidget* eski, QWidget* yeni);
    // The program moved the focus from `eski` to `yeni`: when `eski` held it for a control a job
    // disabled, `yeni` holds it in its place.
    void devralanDegisti(const QWidget* eski, QWidget* yeni);
    void geriVer();
    // The focus, while the route itself holds it, to the control at `donulecekYer_` among its stops,
    // once that is shown: whether it went there.
    bool yerineDon();

    void yerlestir();
    QRect pencereAlani() const;

    Tur tur_;
    QWidget* icerik_;
    std::optional<int> ust_;  // the top edge of the dialog's first frame, where it returns to
    int enUzun_ = 0;          // the tallest the dialog has been in this size of window
    bool acik_ = true;
    bool disaBasincaKapanir_ = true;
    QPointer<QWidget> oncekiOdak_;
    // Where that control stood in the route below: its name, counted among the route's Tab stops in
    // reading order, for when it was built anew or went while this was open.
    QPointer<Rota> oncekiRota_;
    OdakYeri oncekiYer_;
    // Where the focus goes back to when the control there is built anew: its screen may be built again
    // before it is shown, and shows what it built only a turn later.
    std::optional<OdakYeri> donulecekYer_;
    QPointer<QWidget> ilkOdak_;   // the control the content asked to have the focus
    QPointer<QWidget> devreden_;  // disabled while it had the focus: it gets it back when enabled
    QPointer<QWidget> devralan_;  // where the focus went from it
};

// The one stack of pages and dialogs inside the main window.
class Gezgin : public QWidget {
    Q_OBJECT
public:
    explicit Gezgin(QWidget* ebeveyn = nullptr);
    ~Gezgin() override;

    // The navigator that holds `yer`, or else the one most recently created; none when none exists.
    static Gezgin* bul(const QWidget* yer);

    Rota* sayfaAc(QWidget* sayfa);
    Rota* pencereAc(QWidget* pencere);

    // Open routes, bottom first.
    QList<Rota*> rotalar() const;
    Rota* ustRota() const;

    // The route that holds `w`, if any.
    static Rota* rotasi(const QWidget* w);
    // Moves the focus to `yeni` by the program's hand, away from a control about to go: the control a
    // job disabled still gets it back once enabled, as when the user had not moved it.
    static void odagiTasi(QWidget* yeni);
    // Whether `w` is shown and its route, if it has one, is the top route of its navigator.
    static bool ondeMi(const QWidget* w);
    // Whether `w` still exists and its route, if it has one, has not been closed.
    static bool gosteriliyor(const QWidget* w);

    // A layer that stays above every route (the tour). Given `yer`, the layer (a notice) belongs to the
    // route that holds it, or to the top route, and the dialogs opened later cover it with their scrim.
    void ustKatmanEkle(QWidget* katman, const QWidget* yer = nullptr);
    // The route such a layer belongs to now, none for the others.
    Rota* katmanRotasi(const QWidget* katman) const;

    // Where keys may go while a layer above the routes (the tour) allows only a few controls: Tab
    // goes round `duraklar`, and focus that lands anywhere else goes to `ilk`, or with none to the
    // layer itself, which then takes the keys and does nothing with them.
    struct TusCiti {
        QList<QWidget*> duraklar;
        QWidget* ilk = nullptr;
    };
    // `tutan` asks `cit` again at every change of the focus and whenever it calls tusCitiniYenile.
    void tusCitiKur(QWidget* tutan, std::function<TusCiti()> cit);
    void tusCitiniKaldir(const QWidget* tutan);
    void tusCitiniYenile();
    // Whether keys may reach `w`: it is in front and no fence keeps it out.
    static bool tuslaraAcik(const QWidget* w);

Q_SIGNALS:
    void rotalarDegisti();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    bool focusNextPrevChild(bool ileri) override;

private:
    friend class Rota;
    Rota* ac(Rota::Tur tur, QWidget* icerik);
    void kaldir(Rota* rota);
    // The focus back to the control `rota` took it from, or to the one built in its place, or to its
    // nearest named neighbour in reading order.
    void odagiGeriVer(Rota* rota);
    void gorunurlukGuncelle();
    void katmanlariYukselt();
    void odakDegisti(QWidget* eski);
    // Whether `w` lies in the top route or above it, where keys may reach, and inside the fence.
    bool ulasilir(const QWidget* w) const;
    // Puts the focus back inside the fence; answers whether one stands.
    bool citeOdakla();
    // Tab with no fence: round the top route and the notices over it, in reading order.
    bool siradakineGec(bool ileri);

    struct Katman {
        QPointer<QWidget> katman;
        bool rotaya = false;    // stays with a route rather than above them all
        QPointer<Rota> sahibi;  // none: under every route
    };

    QList<Rota*> rotalar_;
    QList<Katman> katmanlar_;
    QPointer<QWidget> citTutan_;
    std::function<TusCiti()> cit_;
    QMetaObject::Connection odakBaglantisi_;
};

// Closes the route that holds `icindeki` with `sonuc`.
void rotayiKapat(const QWidget* icindeki, const QVariant& sonuc = {});

// Opens `pencere` as a dialog above the place `yer`. `sonuc` gets the value that the dialog closed
// with, or none when it was dismissed; it is not called once `yer` is gone. Answers the dialog's
// route, none when there is no navigator.
template <class T>
Rota* pencereAc(QWidget* yer, QWidget* pencere, std::function<void(std::optional<T>)> sonuc) {
    Gezgin* gezgin = Gezgin::bul(yer);
    if (!gezgin) {
        delete pencere;
        if (sonuc) sonuc(std::nullopt);
        return nullptr;
    }
    Rota* rota = gezgin->pencereAc(pencere);
    QObject::connect(rota, &Rota::kapandi, rota,
                     [yerli = yer != nullptr, yerde = QPointer<QWidget>(yer), sonuc](const QVariant& deger) {
                         if ((yerli && !yerde) || !sonuc) return;
                         if (deger.isValid() && deger.canConvert<T>())
                             sonuc(deger.value<T>());
                         else
                             sonuc(std::nullopt);
                     });
    return rota;
}
