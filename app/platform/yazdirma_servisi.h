#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Completes a print or share request: none when it went through (or the user cancelled the
// dialog), else the failure's text.
using ServisCevabi = std::function<void(std::optional<QString> hata)>;

// The platform's print dialog and sharing, both over the bytes of a finished PDF document.
class YazdirmaServisi {
public:
    virtual ~YazdirmaServisi() = default;

    virtual void yazdir(QWidget* yer, const QString& isAdi, const QByteArray& pdf, ServisCevabi cevap) = 0;
    virtual void paylas(QWidget* yer, const QByteArray& pdf, const QString& dosyaAdi, ServisCevabi cevap) = 0;
};
