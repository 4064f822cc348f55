#pragma once

#include <QString>

#include "bilesenler/serit_kutusu.h"

// The error-coloured banner that tells the user today's backup could not be taken, with its reason. It
// stays until the user closes it, so that a user who was not looking still learns of it; it only reports
// its buttons, and the page decides what they do.
class YedekHatasiSeridi : public SeritKutusu {
    Q_OBJECT
public:
    explicit YedekHatasiSeridi(const QString& mesaj, QWidget* ebeveyn = nullptr);

Q_SIGNALS:
    void yedeklereBak();
    void kapat();
};
