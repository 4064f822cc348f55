#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// A kind of file a dialog offers: its label and its extensions without the dot.
struct DosyaTuru {
    QString etiket;
    QStringList uzantilar;
};

// The folder a file dialog opens in: `belgeler` when it names a folder that exists, else `ev`.
QString diyalogKlasoru(const QString& belgeler, const QString& ev);
// The same over this user's documents and home folders.
QString diyalogKlasoru();

// A chosen path, or none when the user cancelled.
using YolCevabi = std::function<void(std::optional<QString>)>;

// The platform's open and save dialogs. Both answer later, through `cevap`.
class DosyaDiyaloglari {
public:
    virtual ~DosyaDiyaloglari() = default;

    virtual void acilacakDosyaSec(QWidget* yer, const QList<DosyaTuru>& turler, YolCevabi cevap) = 0;
    // The platform's dialog asks before it lets the user pick a file that exists.
    virtual void kayitYeriSec(QWidget* yer, const QString& onerilenAd, const QList<DosyaTuru>& turler,
                              YolCevabi cevap) = 0;
};
