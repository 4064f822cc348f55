#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

// A text field with the line of its error under it, hidden until the input is wrong. The hidden line
// keeps its room, so that what stands below the field stays put when it shows.
class HataliAlan : public QWidget {
public:
    // The error line is named after the field: its objectName followed by "Hatasi".
    HataliAlan(QLineEdit* alan, const QString& hata, QWidget* ebeveyn = nullptr);

    // Shows or hides the error line and marks the field's border with the error colour.
    void setHatali(bool hatali);
    // New words for the error, for an error that names what the input ran into.
    void setHata(const QString& hata);

private:
    QLineEdit* alan_;
    QLabel* hata_;
};
