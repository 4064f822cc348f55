#include "bilesenler/klavye.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "bilesenler/gezgin.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/stil.h"

namespace {

bool enterMi(const QKeyEvent* tus) {
    return (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
           (tus->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

constexpr char grupUyesi[] = "tekSekmeDuragiUyesi";

// A tick box, a switch, a choice or a cell of a grid: a control that sets something rather than acts.
bool secerMi(const QAbstractButton* dugme) {
    return dugme->isCheckable() || dugme->property(grupUyesi).toBool();
}

const PencereKutusu* penceresi(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const auto* kutu = qobject_cast<const PencereKutusu*>(w)) return kutu;
    return nullptr;
}

bool penceresiOnaylar(const QWidget* w) {
    const PencereKutusu* kutu = penceresi(w);
    return kutu && kutu->enterOnaylar();
}

class EnterBasici : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() != QEvent::KeyPress && olay->type() != QEvent::KeyRelease) return false;
        auto* dugme = qobject_cast<QAbstractButton*>(nesne);
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (!dugme || !enterMi(tus) || !dugme->hasFocus() || !dugme->isEnabled()) return false;
        // In a dialog whose Enter confirms, a button the focus reached unseen (by a click, or handed
        // on from a control taken away) leaves Enter to the dialog's main action.
        if (!halkaGorunur(dugme) && penceresiOnaylar(dugme)) return false;
        // There a tick box, a switch, a choice or a grid's cell is set with Space, and Enter confirms,
        // or does nothing while there is nothing to confirm yet.
        if (const PencereKutusu* kutu = penceresi(dugme); secerMi(dugme) && kutu && kutu->anaEylemiVar())
            return false;
        // The button's own Space: a check box toggles, a menu button opens its menu, a press shows.
        QKeyEvent bosluk(olay->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         tus->isAutoRepeat());
        QCoreApplication::sendEvent(dugme, &bosluk);
        return true;
    }
};

// Where `w` stands inside `kapsam`.
QRect yeri(const QWidget* w, const QWidget* kapsam) {
    return QRect(w->mapTo(kapsam, QPoint(0, 0)), w->size());
}

struct Yer {
    QWidget* w;
    QRect yer;
};

// Where no gap parts them: rows from the top, each from the left; what starts above the middle of a
// row's first one is in it.
void satirlaraDiz(QList<Yer>& yerler) {
    std::stable_sort(yerler.begin(), yerler.end(),
                     [](const Yer& a, const Yer& b) { return a.yer.top() < b.yer.top(); });
    for (qsizetype bas = 0; bas < yerler.size();) {
        qsizetype son = bas + 1;
        while (son < yerler.size() && yerler[son].yer.top() < yerler[bas].yer.center().y()) ++son;
        std::stable_sort(yerler.begin() + bas, yerler.begin() + son,
                         [](const Yer& a, const Yer& b) { return a.yer.left() < b.yer.left(); });
        bas = son;
    }
}

// Bands that a gap across the whole of `yerler` parts, top to bottom (or left to right), each read the
// same way inside: rows first, then columns, so that a tall card beside a stack is read before it.
void okumaSirasinaDiz(QList<Yer>& yerler) {
    if (yerler.size() < 2) return;
    for (const bool yatay : {false, true}) {
        const auto bas = [yatay](const Yer& y) { return yatay ? y.yer.left() : y.yer.top(); };
        const auto son = [yatay](const Yer& y) { return yatay ? y.yer.right() : y.yer.bottom(); };
        std::stable_sort(yerler.begin(), yerler.end(),
                         [&](const Yer& a, const Yer& b) { return bas(a) < bas(b); });
        QList<QList<Yer>> bantlar;
        int uc = 0;
        for (const Yer& y : std::as_const(yerler)) {
            if (bantlar.isEmpty() || bas(y) > uc) bantlar.append(QList<Yer>());
            bantlar.last().append(y);
            uc = bantlar.last().size() == 1 ? son(y) : std::max(uc, son(y));
        }
        if (bantlar.size() < 2) continue;
        yerler.clear();
        for (QList<Yer>& bant : bantlar) {
            okumaSirasinaDiz(bant);
            yerler += bant;
        }
        return;
    }
    satirlaraDiz(yerler);
}

// The outermost block between `w` and `kapsam` that holds `w`, if any: a scrolling part whose view
// holds it, a card, or a part marked "okumaBlogu" (a page, the section rail, a notice).
QWidget* blogu(const QWidget* w, const QWidget* kapsam) {
    QWidget* bulunan = nullptr;
    for (QWidget* a = w->parentWidget(); a && a != kapsam; a = a->parentWidget()) {
        if (a->property("kart").toBool() || a->property("okumaBlogu").toBool()) bulunan = a;
        if (auto* alan = qobject_cast<QAbstractScrollArea*>(a->parentWidget());
            alan && alan->viewport() == a && alan != kapsam)
            bulunan = alan;
    }
    return bulunan;
}

// Where a block's stops are read: inside a scrolling part's view, else inside the block.
const QWidget* icKapsami(const QWidget* blok) {
    const auto* alan = qobject_cast<const QAbstractScrollArea*>(blok);
    return alan ? alan->viewport() : blok;
}

// `duraklar` in reading order inside `kapsam`; each block's stops together where the block stands,
// read inside it, after the block itself when it is a stop too.
QList<QWidget*> diz(const QWidget* kapsam, const QList<QWidget*>& duraklar) {
    QList<Yer> ogeler;
    QHash<const QWidget*, QList<QWidget*>> icerikler;
    const auto ogeEkle = [&](QWidget* w) {
        if (icerikler.contains(w)) return;
        ogeler.append({w, yeri(w, kapsam)});
        icerikler[w];
    };
    for (QWidget* d : duraklar) {
        QWidget* blok = blogu(d, kapsam);
        ogeEkle(blok ? blok : d);
        if (blok) icerikler[blok].append(d);
    }
    okumaSirasinaDiz(ogeler);
    const QSet<QWidget*> durakKumesi(duraklar.begin(), duraklar.end());
    QList<QWidget*> sonuc;
    for (const Yer& oge : std::as_const(ogeler)) {
        const QList<QWidget*>& ic = icerikler[oge.w];
        if (ic.isEmpty() || durakKumesi.contains(oge.w)) sonuc.append(oge.w);
        if (!ic.isEmpty()) sonuc += diz(icKapsami(oge.w), ic);
    }
    return sonuc;
}

constexpr char sahipDuragi[] = "sahibininSekmeDuragi";

class SekmeGrubu : public QObject {
public:
    SekmeGrubu(QWidget* kutu, OkDuzeni duzen, std::function<QList<QWidget*>()> uyeler)
        : QObject(kutu), kutu_(kutu), duzen_(duzen), uyeBulucu_(std::move(uyeler)) {
        kutu_->installEventFilter(this);
        duzenle();
    }

    void yeniden(OkDuzeni duzen, std::function<QList<QWidget*>()> uyeler) {
        duzen_ = duzen;
        uyeBulucu_ = std::move(uyeler);
        duzenle();
    }

    void duzenle() {
        const QList<QWidget*> hepsi = uyeler();
        for (QWidget* w : hepsi) {
            // Whether its owner made it a Tab stop, seen before the group sets its policy.
            if (!w->property(sahipDuragi).isValid())
                w->setProperty(sahipDuragi, bool(w->focusPolicy() & Qt::TabFocus));
            w->installEventFilter(this);  // once: installing again only moves it to the front
            w->setProperty(grupUyesi, true);
            if (auto* d = qobject_cast<QAbstractButton*>(w))
                connect(d, &QAbstractButton::toggled, this, &SekmeGrubu::duzenle, Qt::UniqueConnection);
        }
        const QList<QWidget*> liste = sirali();
        QWidget* durak = nullptr;
        for (QWidget* w : liste)
            if (w->hasFocus()) hatirla(durak = w);
        if (!durak && durak_ && liste.contains(durak_)) durak = durak_;
        for (QWidget* w : liste)
            if (!durak && !durakAdi_.isEmpty() && w->objectName() == durakAdi_) durak = w;
        for (QWidget* w : liste)
            if (auto* d = qobject_cast<QAbstractButton*>(w); !durak && d && d->isChecked()) durak = w;
        for (QWidget* w : liste)
            if (!durak && w->property(sahipDuragi).toBool()) durak = w;
        if (!durak && !liste.isEmpty()) durak = liste.first();
        durakYap(durak);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (nesne == kutu_) {
            // A child is not a whole button yet when it is added; which one stands first is known
            // once the box is laid out.
            const bool cocuk = olay->type() == QEvent::ChildAdded || olay->type() == QEvent::ChildRemoved;
            if ((cocuk && !uyeBulucu_) || olay->type() == QEvent::LayoutRequest ||
                olay->type() == QEvent::Resize)
                sonraDuzenle();
            return false;
        }
        // Until the focus has been in the group, its stop is the first member: where each stands.
        if ((olay->type() == QEvent::Move || olay->type() == QEvent::Show) && !durak_) sonraDuzenle();
        if (olay->type() != QEvent::FocusIn && olay->type() != QEvent::KeyPress) return false;
        // A member moved to another group is that group's now.
        auto* w = qobject_cast<QWidget*>(nesne);
        if (!w || !uyeler().contains(w)) return false;
        if (olay->type() == QEvent::FocusIn) {
            if (w != durak_) duzenle();
            return false;
        }
        return okTusu(w, static_cast<QKeyEvent*>(olay));
    }

private:
    void sonraDuzenle() {
        if (bekliyor_) return;
        bekliyor_ = true;
        QTimer::singleShot(0, this, [this] {
            bekliyor_ = false;
            duzenle();
        });
    }

    QList<QWidget*> uyeler() const {
        if (uyeBulucu_) return uyeBulucu_();
        QList<QWidget*> liste;
        for (QAbstractButton* d : kutu_->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            liste << d;
        return liste;
    }

    // The members that can take the focus, in reading order.
    QList<QWidget*> sirali() const {
        QList<Yer> yerler;
        for (QWidget* w : uyeler())
            if (w->isVisibleTo(kutu_) && w->isEnabled()) yerler.append({w, yeri(w, kutu_)});
        okumaSirasinaDiz(yerler);
        QList<QWidget*> liste;
        for (const Yer& y : std::as_const(yerler)) liste << y.w;
        return liste;
    }

    // The member the focus was last on; a stop chosen otherwise is chosen anew at every change.
    void hatirla(QWidget* w) {
        durak_ = w;
        durakAdi_ = w->objectName();
    }

    void durakYap(QWidget* durak) {
        for (QWidget* w : uyeler()) w->setFocusPolicy(w == durak ? Qt::StrongFocus : Qt::ClickFocus);
        if (durak) sekmeDuragiOldu(durak);
    }

    // The member next to `w` in the arrow's way: the nearest one across the same row or down the same
    // column.
    QWidget* izgaradaKomsu(QWidget* w, int tus) const {
        const QRect a = yeri(w, kutu_);
        const bool yatay = tus == Qt::Key_Left || tus == Qt::Key_Right;
        const bool geri = tus == Qt::Key_Left || tus == Qt::Key_Up;
        QWidget* en = nullptr;
        std::pair<int, int> enUzak;
        for (QWidget* aday : sirali()) {
            if (aday == w) continue;
            const QRect b = yeri(aday, kutu_);
            const bool ortak = yatay ? b.top() <= a.bottom() && a.top() <= b.bottom()
                                     : b.left() <= a.right() && a.left() <= b.right();
            const int ileri = yatay ? b.center().x() - a.center().x() : b.center().y() - a.center().y();
            if (!ortak || ileri == 0 || (ileri < 0) != geri) continue;
            const int yan =
                yatay ? std::abs(b.center().y() - a.center().y()) : std::abs(b.center().x() - a.center().x());
            const std::pair<int, int> uzak(std::abs(ileri), yan);
            if (!en || uzak < enUzak) {
                en = aday;
                enUzak = uzak;
            }
        }
        return en;
    }

    QWidget* siradaKomsu(QWidget* w, int tus) const {
        const int adim = tus == Qt::Key_Left || tus == Qt::Key_Up ? -1 : 1;
        const QList<QWidget*> liste = sirali();
        const qsizetype sira = liste.indexOf(w) + adim;
        return sira >= 0 && sira < liste.size() ? liste[sira] : nullptr;
    }

    bool okTusu(QWidget* w, const QKeyEvent* tus) {
        if (tus->modifiers() != Qt::NoModifier && tus->modifiers() != Qt::KeypadModifier) return false;
        const int k = tus->key();
        if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
        QWidget* hedef = duzen_ == OkDuzeni::izgara ? izgaradaKomsu(w, k) : siradaKomsu(w, k);
        if (!hedef) return true;  // at an edge the arrow stays in the group rather than scrolling the page
        // The member becomes the stop first, so that the focus ring sees a control Tab reaches.
        hatirla(hedef);
        durakYap(hedef);
        hedef->setFocus(Qt::TabFocusReason);
        // A wide table scrolls sideways inside its card, the page up and down.
        gorunureKaydir(hedef);
        return true;
    }

    QWidget* kutu_;
    OkDuzeni duzen_;
    std::function<QList<QWidget*>()> uyeBulucu_;
    QPointer<QWidget> durak_;
    QString durakAdi_;
    bool bekliyor_ = false;
};

}  // namespace

void enterTusunuKur() {
    static EnterBasici* basici = nullptr;
    if (basici) return;
    basici = new EnterBasici(qApp);
    qApp->installEventFilter(basici);
}

void tekSekmeDuragi(QWidget* kutu, OkDuzeni duzen, std::function<QList<QWidget*>()> uyeler) {
    for (QObject* cocuk : kutu->children())
        if (auto* grup = dynamic_cast<SekmeGrubu*>(cocuk)) return grup->yeniden(duzen, std::move(uyeler));
    new SekmeGrubu(kutu, duzen, std::move(uyeler));
}

QList<QWidget*> okumaSirasi(const QWidget* kapsam) {
    QList<QWidget*> duraklar;
    for (QWidget* w : kapsam->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
            w->window() == kapsam->window() && w->isVisibleTo(kapsam))
            duraklar.append(w);
    QSet<const QWidget*> tutanlar;
    for (const QWidget* d : std::as_const(duraklar))
        for (const QWidget* a = d->parentWidget(); a && a != kapsam && !tutanlar.contains(a);
             a = a->parentWidget())
            tutanlar.insert(a);
    // A scrolling part that holds stops is passed through, not stopped at, unless it says with
    // "kendiDuragi" that it is a control of its own; any other control comes before what it holds.
    duraklar.removeIf([&](const QWidget* w) {
        return tutanlar.contains(w) && qobject_cast<const QAbstractScrollArea*>(w) &&
               !w->property("kendiDuragi").toBool();
    });
    return diz(kapsam, duraklar);
}

bool sekmeyleGec(QWidget* kapsam, const QList<QWidget*>& duraklar, bool ileri) {
    if (duraklar.isEmpty()) return false;
    QWidget* odak = QApplication::focusWidget();
    qsizetype sira = -1;
    for (QWidget* w = odak; w && sira < 0 && w != kapsam; w = w->parentWidget()) sira = duraklar.indexOf(w);
    const qsizetype n = duraklar.size();
    qsizetype sonraki = sira < 0 ? (ileri ? 0 : n - 1) : (sira + (ileri ? 1 : n - 1)) % n;
    // The focus on a control that is no stop (one being hidden) goes on from where that control stands.
    if (sira < 0 && odak && kapsam->isAncestorOf(odak)) {
        const QPoint yer = odak->mapTo(kapsam, QPoint(0, 0));
        const auto once = [&](const QWidget* w) {
            const QPoint p = w->mapTo(kapsam, QPoint(0, 0));
            return std::pair(p.y(), p.x()) < std::pair(yer.y(), yer.x());
        };
        const auto ilkSonraki = std::find_if_not(duraklar.begin(), duraklar.end(), once);
        sonraki = ileri ? (ilkSonraki - duraklar.begin()) % n : (ilkSonraki - duraklar.begin() + n - 1) % n;
    }
    QWidget* hedef = duraklar[sonraki];
    hedef->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget* w = hedef->parentWidget(); w && w != kapsam; w = w->parentWidget())
        if (auto* alan = qobject_cast<QScrollArea*>(w)) alan->ensureWidgetVisible(hedef);
    return true;
}

void odagiOncekineVer(QWidget* w) {
    if (!w->hasFocus()) return;
    const Rota* rota = Gezgin::rotasi(w);
    for (QWidget* aday = w->previousInFocusChain(); aday && aday != w; aday = aday->previousInFocusChain()) {
        if (aday->window() != w->window() || Gezgin::rotasi(aday) != rota || w->isAncestorOf(aday)) continue;
        if (aday->isVisible() && aday->isEnabled() && (aday->focusPolicy() & Qt::TabFocus)) {
            aday->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
}

AdliDenetimler adlandir(const QList<QWidget*>& denetimler) {
    AdliDenetimler adli;
    QHash<QString, int> sayac;
    for (QWidget* w : denetimler) adli.append({w, {w->objectName(), sayac[w->objectName()]++}});
    return adli;
}

OdakYeri odakYeri(const AdliDenetimler& denetimler, const QWidget* odak) {
    OdakYeri yer;
    for (const auto& [w, ad] : denetimler) {
        if (w == odak) yer.sira = yer.adlar.size();
        yer.adlar.append(ad);
    }
    return yer;
}

namespace {

QWidget* yerindekiDenetim(const AdliDenetimler& yeniler, const OdakYeri& yer, bool ayniTurOnce) {
    if (yer.sira < 0 || yer.sira >= yer.adlar.size()) return nullptr;
    QHash<std::pair<QString, int>, QWidget*> adiyla;
    for (const auto& [w, ad] : yeniler)
        if (!ad.first.isEmpty()) adiyla.insert(ad, w);
    QList<qsizetype> sira;
    for (qsizetype k = yer.sira; k < yer.adlar.size(); ++k) sira.append(k);
    for (qsizetype k = yer.sira - 1; k >= 0; --k) sira.append(k);
    const QString ad = yer.adlar[yer.sira].first;
    const QString tur = ayniTurOnce ? ad.left(ad.lastIndexOf(u'-') + 1) : QString();
    for (const bool ayniTur : {!tur.isEmpty(), false})
        for (qsizetype k : std::as_const(sira)) {
            if (ayniTur && !yer.adlar[k].first.startsWith(tur)) continue;
            if (QWidget* w = adiyla.value(yer.adlar[k])) return w;
        }
    return nullptr;
}

}  // namespace

bool yerindekineOdakla(const AdliDenetimler& yeniler, const OdakYeri& yer, bool ayniTurOnce) {
    QWidget* w = yerindekiDenetim(yeniler, yer, ayniTurOnce);
    if (w) w->setFocus(Qt::OtherFocusReason);
    return w;
}
