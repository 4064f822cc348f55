#include "qt_servisleri.h"

#include "baski.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString suzgecler(const QList<DosyaTuru>& turler) {
    QStringList parcalar;
    QStringList hepsi;
    for (const DosyaTuru& tur : turler) {
        QStringList desenler;
        for (const QString& uzanti : tur.uzantilar) desenler << QStringLiteral("*.") + uzanti;
        hepsi << desenler;
        parcalar << QStringLiteral("%1 (%2)").arg(tur.etiket, desenler.join(u' '));
    }
    if (turler.size() > 1) parcalar.prepend(QStringLiteral("Uygun dosyalar (%1)").arg(hepsi.join(u' ')));
    return parcalar.join(QStringLiteral(";;"));
}

std::optional<QString> secim(const QString& yol) {
    if (yol.isEmpty()) return std::nullopt;
    return yol;
}

}  // namespace

void QtDosyaDiyaloglari::acilacakDosyaSec(QWidget* yer, const QList<DosyaTuru>& turler, YolCevabi cevap) {
    const QString baslangic = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    cevap(secim(
        QFileDialog::getOpenFileName(yer, QStringLiteral("Dosya seçin"), baslangic, suzgecler(turler))));
}

void QtDosyaDiyaloglari::kayitYeriSec(QWidget* yer, const QString& onerilenAd, const QList<DosyaTuru>& turler,
                                      YolCevabi cevap) {
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    cevap(secim(QFileDialog::getSaveFileName(yer, QStringLiteral("Kaydedilecek yer"),
                                             klasor + u'/' + onerilenAd, suzgecler(turler))));
}

void QtYazdirmaServisi::yazdir(QWidget* yer, const QString& isAdi, const QByteArray& pdf,
                               ServisCevabi cevap) {
    QByteArray veri = pdf;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    if (belge.status() != QPdfDocument::Status::Ready) return cevap(QStringLiteral("Belge okunamadı."));
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(isAdi);
    yazici.setFromTo(1, belge.pageCount());
    QPrintDialog pencere(&yazici, yer);
    if (pencere.exec() != QDialog::Accepted) return cevap(std::nullopt);
    cevap(baskiyiBitir(pdf, belge, yazici));
}

void QtYazdirmaServisi::paylas(QWidget* yer, const QByteArray& pdf, const QString& dosyaAdi,
                               ServisCevabi cevap) {
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString yol = QFileDialog::getSaveFileName(yer, QStringLiteral("PDF kopyasını kaydet"),
                                                     klasor + u'/' + dosyaAdi, QStringLiteral("PDF (*.pdf)"));
    if (yol.isEmpty()) return cevap(std::nullopt);
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(pdf) != pdf.size() || !dosya.commit())
        return cevap(QStringLiteral("Dosya yazılamadı: ") + dosya.errorString());
    cevap(std::nullopt);
}

void QtBaglantiServisi::ac(const QUrl& adres, std::function<void(bool acildi)> cevap) {
    const QString sema = adres.scheme().toLower();
    const bool uygun = adres.isValid() && (sema == QLatin1String("https") || sema == QLatin1String("http"));
    cevap(uygun && QDesktopServices::openUrl(adres));
}
