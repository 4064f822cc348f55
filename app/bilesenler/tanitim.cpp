/*
 * Steps a guided tour through its list and keeps a table from a key to the control on screen that
 * carries it. The controller holds the list, the current index and a busy flag, and reports
 * changes by one signal, after which listeners read the state afresh. A registration filters the
 * events of its control: Show enters it in the table and Hide takes it out, so a lookup by key
 * leads to a control that is being shown.
 */
#include "bilesenler/tanitim.h"

#include <QEvent>
#include <QHash>
#include <QVBoxLayout>

// One registration of a control under a key; it lives as a child of the control.
class TanitimKaydi : public QObject {
public:
    TanitimKaydi(QWidget* hedef, const QString& anahtar);
    // Deleted with its control, being its child, so the table keeps no entry for a control that is
    // gone.
    ~TanitimKaydi() override { birak(); }

    QString anahtar() const { return anahtar_; }
    QWidget* hedef() const { return hedef_; }
    void anahtarDegistir(const QString& anahtar);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kaydet();
    void birak();

    QPointer<QWidget> hedef_;
    QString anahtar_;
};

namespace {

QHash<QString, TanitimKaydi*>& kayitliHedefler() {
    static QHash<QString, TanitimKaydi*> tablo;
    return tablo;
}

}  // namespace

Tanitim& Tanitim::tur() {
    static Tanitim* tek = new Tanitim;
    return *tek;
}

// An empty list leaves the tour closed, since index 0 is not below 0 steps; the signal is sent all
// the same.
void Tanitim::baslat(std::vector<TanitimAdimi> adimlar) {
    adimlar_ = std::move(adimlar);
    sira_ = 0;
    calisiyor_ = false;
    Q_EMIT degisti();
}

void Tanitim::ileri() {
    if (!acik()) return;
    ++sira_;
    if (sira_ < adimSayisi())
        Q_EMIT degisti();
    else
        bitir();
}

void Tanitim::bitir() {
    sira_ = -1;
    adimlar_.clear();
    calisiyor_ = false;
    Q_EMIT degisti();
}

void Tanitim::dugmeyeBasildi(std::function<void(std::exception_ptr)> hataya) {
    const TanitimAdimi* simdiki = adim();
    if (!simdiki) return;
    if (!simdiki->eylem) {
        ileri();
        return;
    }
    // If the tour ends while the action runs, the index is -1 when it reports back, which differs
    // from this one, so nothing advances.
    const int baslangic = sira_;
    calisiyor_ = true;
    Q_EMIT degisti();
    // A copy, since the action may outlive this step's list.
    const TanitimEylemi eylem = simdiki->eylem;
    eylem([this, baslangic, hataya](std::exception_ptr hata) {
        calisiyor_ = false;
        if (hata) {
            Q_EMIT degisti();
            if (hataya) hataya(hata);
            return;
        }
        if (sira_ == baslangic) ileri();
    });
}

const TanitimAdimi* Tanitim::adim() const { return acik() ? &adimlar_[sira_] : nullptr; }

bool Tanitim::acik() const { return sira_ >= 0 && sira_ < adimSayisi(); }

TanitimKaydi::TanitimKaydi(QWidget* hedef, const QString& anahtar)
    : QObject(hedef), hedef_(hedef), anahtar_(anahtar) {
    hedef->installEventFilter(this);
    // A control already on screen sends no new Show event, so it is entered at once.
    if (hedef->isVisible()) kaydet();
}

void TanitimKaydi::anahtarDegistir(const QString& anahtar) {
    // Before the key changes, since the old entry is looked up by it.
    birak();
    anahtar_ = anahtar;
    if (hedef_ && hedef_->isVisible()) kaydet();
}

bool TanitimKaydi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == hedef_) {
        if (olay->type() == QEvent::Show) kaydet();
        if (olay->type() == QEvent::Hide) birak();
    }
    return false;
}

void TanitimKaydi::kaydet() { kayitliHedefler().insert(anahtar_, this); }

void TanitimKaydi::birak() {
    auto yer = kayitliHedefler().find(anahtar_);
    // When a second control has taken the key, hiding the first must leave the second's entry in
    // place.
    if (yer != kayitliHedefler().end() && yer.value() == this) kayitliHedefler().erase(yer);
}

void tanitimHedefiYap(QWidget* hedef, const QString& anahtar) { new TanitimKaydi(hedef, anahtar); }

QWidget* tanitimHedefiBul(const QString& anahtar) {
    const TanitimKaydi* kayit = kayitliHedefler().value(anahtar);
    return kayit ? kayit->hedef() : nullptr;
}

TanitimHedefi::TanitimHedefi(const QString& hedefAnahtari, QWidget* icerik, QWidget* ebeveyn)
    : QWidget(ebeveyn), icerik_(icerik) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(icerik);
    kayit_ = new TanitimKaydi(this, hedefAnahtari);
}

QString TanitimHedefi::hedefAnahtari() const { return kayit_->anahtar(); }

void TanitimHedefi::setHedefAnahtari(const QString& anahtar) {
    if (anahtar != kayit_->anahtar()) kayit_->anahtarDegistir(anahtar);
}
