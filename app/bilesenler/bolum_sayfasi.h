#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "bilesenler/klavye.h"
#include "veri/bolum.h"

class OkulDurumu;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
struct Okul;

// Joins the fields of a card's change key; no name can hold it.
inline constexpr QChar anahtarAyraci{0x1f};

// Moves the school screen to another section.
using BolumGecisi = std::function<void(Bolum)>;

// Where the focus stands among the controls of `icerik` that can take it, in the order they were built;
// none when the focus is elsewhere.
std::optional<OdakYeri> icindekiOdak(QWidget* icerik);
// Gives the focus to the control of `icerik`, built anew, in the place `yer` names (else the nearest);
// answers whether one took it.
bool odagiYerineKoy(QWidget* icerik, const OdakYeri& yer);

// A part of a page that is built again only when what it shows has changed: the page hands it a key
// of that data at every refresh, and the builder runs only when the key differs from the last one.
// The replaced content is retired after the current event, since it may be what sent the change.
// Focus inside the content stays in place: it goes to the new control of the same name, or else to
// the one that now stands where it stood (the next of the old controls still there, else the one
// before), and the region itself holds it when none is left.
class YenilenenBolge : public QWidget {
    Q_OBJECT
public:
    using Kurucu = std::function<QWidget*()>;

    explicit YenilenenBolge(QWidget* ebeveyn = nullptr);

    // Builds anew when `anahtar` differs from the key of the content shown; answers whether it did.
    bool yenile(const QString& anahtar, const Kurucu& kur);
    // Forgets the key, so the next refresh builds anew (a new palette bakes in new colours).
    void gecersizKil() { anahtar_.reset(); }
    QWidget* icerik() const { return icerik_; }

private:
    // Hides the content shown and unlinks it from the region; it is deleted after the current event.
    void emekliEt();

    std::optional<QString> anahtar_;
    QPointer<QWidget> icerik_;
    std::optional<OdakYeri> bekleyenOdak_;  // where the focus the region holds belongs
};

// The base of the school screen's section pages. It shares the open school's edit state, listens to
// its changes and to a change of palette, and refreshes in place: persistent fields keep their focus,
// cursor and selection, the scroll position stays where it was, and only the regions whose data
// changed are built again. Tab goes through the page in reading order, however its regions were built.
class BolumSayfasi : public QWidget {
    Q_OBJECT
public:
    // `kaydirmali`: the page's body scrolls as one (pages with their own item views say false).
    BolumSayfasi(Bolum bolum, std::shared_ptr<OkulDurumu> durum, BolumGecisi git, bool kaydirmali = true,
                 QWidget* ebeveyn = nullptr);

    Bolum bolum() const { return bolum_; }
    QScrollArea* kaydirma() const { return kaydirma_; }

protected:
    // Shows the school as it is now; called once the subclass has built its parts (`ilkYenileme`) and
    // at every change. It must be cheap when little changed: refresh regions by key.
    virtual void yenile() = 0;

    // For the subclass's constructor, once its parts exist.
    void ilkYenileme();

    const Okul& okul() const;
    OkulDurumu& durum() const { return *durum_; }
    // For what the page hands the state on to: a dialog lives in the navigator and may outlive it.
    const std::shared_ptr<OkulDurumu>& ortakDurum() const { return durum_; }
    void git(Bolum hedef) const { git_(hedef); }
    // Where the page's content goes, inside the scrolling body when there is one.
    QVBoxLayout* govde() const { return govde_; }
    // A region of the body that `yenile` builds by key; a new palette makes every region build anew.
    YenilenenBolge* bolgeEkle(QVBoxLayout* yer = nullptr, int esneme = 0);

private:
    void yenilemeyiCalistir();
    void duzenleriBitir();
    void paletDegisti();

    Bolum bolum_;
    std::shared_ptr<OkulDurumu> durum_;
    BolumGecisi git_;
    QScrollArea* kaydirma_ = nullptr;
    QVBoxLayout* govde_;
    QList<QPointer<YenilenenBolge>> bolgeler_;
};

// Sets the field's text only when it reads otherwise, so that typing in it is not disturbed.
void metinEsitle(QLineEdit* alan, const QString& metin);
// Likewise for a label, which then keeps its laid-out text.
void metinEsitle(QLabel* etiket, const QString& metin);
