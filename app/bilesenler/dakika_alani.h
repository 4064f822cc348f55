#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// A field for a whole number of minutes within a range: a caption above a short text field that
// takes at most three digits, followed by "dakika". A text that reads as a value within the range
// is handed on when it differs from the value shown; any other text (an empty one too) shows the
// range as an error under the field and hands nothing on.
class DakikaAlani : public QWidget {
    Q_OBJECT
public:
    using Degisti = std::function<void(int)>;

    DakikaAlani(const QString& etiket, int deger, int enKucuk, int enBuyuk, Degisti degisti,
                QWidget* ebeveyn = nullptr);

    // The value as it is now stored. A new value replaces the text unless the text already reads
    // as it, so typing is never disturbed; the same value leaves text and error alone.
    void setDeger(int deger);
    int deger() const { return deger_; }

    QLineEdit* yazi() const { return yazi_; }
    const std::optional<QString>& hata() const { return hata_; }

private:
    void _degisti(const QString& metin);
    std::optional<int> okunan() const;
    void hataGoster(std::optional<QString> hata);

    int deger_;
    int enKucuk_;
    int enBuyuk_;
    Degisti degisti_;
    QLineEdit* yazi_;
    QLabel* hataYazisi_;
    std::optional<QString> hata_;
};
