#pragma once

#include <QFont>
#include <QString>

// The two TrueType fonts that the application ships, "assets/fonts/Roboto-Regular.ttf" and
// "assets/fonts/Roboto-Bold.ttf": read and added to the application's font database once per process,
// so that the program and its printed pages look the same where the font is not installed.
class YaziTipleri {
public:
    // Needs the GUI application object. Throws VeriHatasi when a font cannot be read; a later call
    // tries again.
    static const YaziTipleri& yukle();

    // The regular or the bold font at a size in points, unhinted so that it measures the same
    // everywhere.
    QFont normal(double boyut) const { return yazi(normal_, boyut); }
    QFont kalin(double boyut) const { return yazi(kalin_, boyut); }

private:
    YaziTipleri(QFont normal, QFont kalin) : normal_(std::move(normal)), kalin_(std::move(kalin)) {}
    static QFont yazi(QFont yazi, double boyut);

    QFont normal_;
    QFont kalin_;
};
