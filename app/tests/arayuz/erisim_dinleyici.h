#pragma once

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

// What a screen reader is told while this lives: every accessibility event the widgets send, as the
// platform's bridge gets it, with what the reader would read of its object at that moment.
class ErisimDinleyici {
public:
    struct Olay {
        QAccessible::Event tur;
        QPointer<QObject> nesne;
        QString ad;            // the name of what the event names (the child it gives, else its object) then
        int cocuk = -1;        // the child the event gives (the active descendant), else -1
        bool gorunur = false;  // whether the object was on screen then
    };

    ErisimDinleyici() {
        simdiki() = this;
        onceki_ = QAccessible::installUpdateHandler(&kaydet);
        etkindi_ = QAccessible::isActive();
        erisim()->setActive(true);
    }
    ~ErisimDinleyici() {
        erisim()->setActive(etkindi_);
        QAccessible::installUpdateHandler(onceki_);
        simdiki() = nullptr;
    }
    ErisimDinleyici(const ErisimDinleyici&) = delete;
    ErisimDinleyici& operator=(const ErisimDinleyici&) = delete;

    void temizle() { olaylar_.clear(); }

    // The events of that kind, oldest first.
    QList<Olay> turden(QAccessible::Event tur) const {
        QList<Olay> sonuc;
        for (const Olay& o : olaylar_)
            if (o.tur == tur) sonuc << o;
        return sonuc;
    }

    // The object of the last focus event: what the reader is left on; none without one.
    QObject* sonOdak() const {
        const QList<Olay> odaklar = turden(QAccessible::Focus);
        return odaklar.isEmpty() ? nullptr : odaklar.last().nesne.data();
    }

    // The name each event of that kind carried, in order, "|" between them; "(gizli)" follows one whose
    // object was not on screen.
    std::string duyulanlar(QAccessible::Event tur = QAccessible::Focus) const {
        QStringList sonuc;
        for (const Olay& o : turden(tur)) sonuc << (o.gorunur ? o.ad : o.ad + QStringLiteral(" (gizli)"));
        return sonuc.join(u'|').toStdString();
    }

private:
    // What a screen reader's bridge switches on as it connects.
    static QPlatformAccessibility* erisim() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static ErisimDinleyici*& simdiki() {
        static ErisimDinleyici* dinleyici = nullptr;
        return dinleyici;
    }

    static void kaydet(QAccessibleEvent* olay) {
        ErisimDinleyici* d = simdiki();
        if (!d) return;
        Olay o{olay->type(), olay->object(), {}, olay->child(), false};
        if (QAccessibleInterface* arayuz = olay->accessibleInterface())
            o.ad = arayuz->text(QAccessible::Name);
        if (auto* w = qobject_cast<QWidget*>(olay->object())) o.gorunur = w->isVisible();
        d->olaylar_ << o;
    }

    QAccessible::UpdateHandler onceki_ = nullptr;
    bool etkindi_ = false;
    QList<Olay> olaylar_;
};
