#pragma once

#include <QFrame>
#include <QString>
#include <optional>

#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"

class AkisDuzeni;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The box of a banner under a page header: a symbol at the left in the accent colour, beside it a
// column of texts and under them a wrapping row of buttons; rounded, on `zemin`, bordered in a faded
// accent. Colours are looked up when it paints, so it follows the theme.
class SeritKutusu : public QFrame {
public:
    SeritKutusu(Simge simgesi, RenkKaynagi vurgu, RenkKaynagi zemin, QWidget* ebeveyn = nullptr);

    QVBoxLayout* metinler() const { return metinler_; }
    AkisDuzeni* dugmeler() const { return dugmeler_; }

    // A wrapping text under the others, named `ad`.
    QLabel* yaziEkle(const QString& metin, YaziTuru tur, const QString& ad);
    // A button at the end of the row, named `ad`.
    QPushButton* dugmeEkle(DugmeTuru tur, const QString& yazi, std::optional<Simge> simgesi, const QString& ad);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    RenkKaynagi vurgu_;
    RenkKaynagi zemin_;
    QVBoxLayout* metinler_;
    AkisDuzeni* dugmeler_;
};
