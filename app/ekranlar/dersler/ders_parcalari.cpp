/*
 * Builds the labels, layouts and class names the lessons page repeats, and a frame that turns a
 * left click into a callback.
 */
#include "ekranlar/dersler/ders_parcalari.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/stil.h"
#include "veri/okul.h"

QLabel* renkliYazi(const QString& metin, const char* rol, double boyut, QFont::Weight kalinlik,
                   QWidget* ebeveyn) {
    auto* etiket = yaziEtiketi(metin, YaziTuru::normal, ebeveyn);
    QFont yazi = etiket->font();
    // Pixel sizes are whole numbers, so a size of 12.5 is rounded to 13.
    yazi.setPixelSize(qRound(boyut));
    yazi.setWeight(kalinlik);
    etiket->setFont(yazi);
    rolVer(etiket, rol);
    return etiket;
}

QVBoxLayout* sutun(QWidget* kutu, int aralik) {
    auto* duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(aralik);
    return duzen;
}

QWidget* akisKutusu(QWidget* ebeveyn) {
    auto* kutu = new QWidget(ebeveyn);
    new AkisDuzeni(kutu, 8, 8);
    return kutu;
}

QString sinifAdi(const Okul& okul, const QString& id) {
    const Sinif* s = okul.sinif(id);
    return s ? s->ad : QStringLiteral("?");
}

TiklanirCerceve::TiklanirCerceve(std::function<void()> basildi, QWidget* ebeveyn)
    : QFrame(ebeveyn), basildi_(std::move(basildi)) {
    setCursor(Qt::PointingHandCursor);
}

// The position is tested at release, so a press that slides off the frame before letting go does
// nothing. basildi_ must hold a function, since calling an empty std::function throws.
void TiklanirCerceve::mouseReleaseEvent(QMouseEvent* olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) basildi_();
}
