#pragma once

#include <QList>
#include <QWidget>
#include <memory>

#include "bilesenler/geri_al_tuslari.h"
#include "veri/bolum.h"

class Depo;
class GezinmeDugmesi;
class OkulDurumu;
class QBoxLayout;
class QFrame;
class QLabel;
class QToolButton;
struct Okul;

// The page of one open school: its edit state while it is open, the seven sections in a rail (wide)
// or a bottom bar (narrow), the page of the current section, and in the title bar the way back, undo
// and redo and the save state. It edits the very school it is given; closing it ends the edit state,
// which hands unsaved changes to the store, unless another owner keeps it for a distribution that still
// runs, a save that still fails or a dialog still open.
class OkulEkrani : public QWidget, public GeriAlHedefi {
    Q_OBJECT
public:
    static constexpr int genisEsik = 720;

    OkulEkrani(std::shared_ptr<Okul> okul, Depo& depo, QWidget* ebeveyn = nullptr);
    // Over an edit state made over `okul` elsewhere, which may outlive the screen (see AcikOkullar).
    OkulEkrani(std::shared_ptr<Okul> okul, std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn = nullptr);
    ~OkulEkrani() override;

    // The section a school opens on: the timetable once it has lessons or a stored timetable, else
    // the first thing missing of the school, its classes and its teachers.
    static Bolum _baslangicSayfasi(const Okul& okul);

    const std::shared_ptr<Okul>& okul() const { return okul_; }
    OkulDurumu& durum() const { return *_durum; }
    const std::shared_ptr<OkulDurumu>& ortakDurum() const { return _durum; }
    Bolum sayfa() const { return _sayfa; }
    bool dar() const { return dar_; }
    // Whether a section counts as complete (the dot beside its symbol).
    bool _tamam(Bolum bolum) const;

    void _git(Bolum bolum);
    void klavyeIleGeriAl() override;
    void klavyeIleYinele() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    QWidget* baslikCubugu();
    void basligiYaz();
    void guncelle();
    void gezinmeyiKur();
    void gezinmeyiGuncelle();
    void sayfayiKur();
    void _geriAl();
    void _yinele();
    bool _ondeMi() const;
    bool dagitimSuruyor() const;

    std::shared_ptr<Okul> okul_;
    std::shared_ptr<OkulDurumu> _durum;
    Bolum _sayfa;
    bool dar_ = false;
    bool gezinmeYerlesti_ = false;
    bool odaklandi_ = false;

    QLabel* baslik_;
    QToolButton* geriAlDugmesi_;
    QToolButton* yineleDugmesi_;
    QLabel* kayitSimgesi_;
    QLabel* kayitYazisi_;
    QFrame* ray_;
    QWidget* rayAyirici_;
    QWidget* altAyirici_;
    QFrame* altCubuk_;
    QList<GezinmeDugmesi*> bolumDugmeleri_;
    QBoxLayout* sayfaYeri_;
    QWidget* sayfaKutusu_ = nullptr;
};
