#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the debug-log lines written while it lives, so a test can assert on what the store logged.
class GunlukYakalayici {
public:
    GunlukYakalayici() : onceki_(qInstallMessageHandler(&GunlukYakalayici::yakala)) { satirlar().clear(); }
    ~GunlukYakalayici() { qInstallMessageHandler(onceki_); }
    GunlukYakalayici(const GunlukYakalayici&) = delete;
    GunlukYakalayici& operator=(const GunlukYakalayici&) = delete;

    const QStringList& liste() const { return satirlar(); }
    bool iceren(const QString& parca) const {
        for (const QString& satir : satirlar())
            if (satir.contains(parca)) return true;
        return false;
    }

private:
    static QStringList& satirlar() {
        static QStringList toplanan;
        return toplanan;
    }
    static void yakala(QtMsgType, const QMessageLogContext&, const QString& mesaj) { satirlar() << mesaj; }

    QtMessageHandler onceki_;
};
