/*
 * Implements the platform services with Qt's dialogs, printing and URL opening. Both file choosers
 * and paylas go through dosyaPenceresi, which answers a path or none; yazdir loads the PDF, shows
 * the print dialog and leaves the output to baskiyiBitir. The dialogs block, so each service calls
 * its callback once, before it returns.
 */
#include "qt_servisleri.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "baski.h"
#include "veri/metin.h"
#include "veri/zaman.h"

namespace {

// Builds QFileDialog's filter text, with entries parted by ";;". A type labelled "Resim" with png
// and jpg gives "Resim (*.png *.jpg)".
QString suzgecler(const QList<DosyaTuru>& turler) {
    QStringList parcalar;
    QStringList hepsi;
    for (const DosyaTuru& tur : turler) {
        QStringList desenler;
        for (const QString& uzanti : tur.uzantilar) desenler << QStringLiteral("*.") + uzanti;
        hepsi << desenler;
        parcalar << QStringLiteral("%1 (%2)").arg(tur.etiket, desenler.join(u' '));
    }
    // With several types, an entry matching all of them comes first, and the dialog starts on the
    // first one.
    if (turler.size() > 1) parcalar.prepend(QStringLiteral("Uygun dosyalar (%1)").arg(hepsi.join(u' ')));
    return parcalar.join(QStringLiteral(";;"));
}

// The file list's sizes and dates in Turkish, as the program writes them, whatever the system's
// language: the list would take those from the system.
class TurkceBilgiler : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& yer, int rol) const override {
        // Only the text of the size and date columns is replaced; other roles, such as icons and
        // alignment, pass through.
        const auto* dosyalar = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!dosyalar || rol != Qt::DisplayRole) return QIdentityProxyModel::data(yer, rol);
        // QFileSystemModel understands only its own indexes, so the proxy's index is mapped before
        // it is asked.
        const QModelIndex kaynak = mapToSource(yer);
        // Columns 1 and 3 are QFileSystemModel's size and modification date. Folders keep the
        // model's own size text.
        if (yer.column() == 1 && !dosyalar->isDir(kaynak))
            return QLocale().formattedDataSize(dosyalar->size(kaynak));
        if (yer.column() == 3) return tarihMetni(Zaman::qDateTimeden(dosyalar->lastModified(kaynak)));
        return QIdentityProxyModel::data(yer, rol);
    }
};

// Qt's own file dialog rather than the desktop's: it follows the application's palette and speaks
// Turkish. It opens in the documents folder, or the home folder when there is none.
std::optional<QString> dosyaPenceresi(QWidget* yer, QFileDialog::AcceptMode kip, const QString& baslik,
                                      const QString& onerilenAd, const QString& suzgec) {
    QFileDialog pencere(yer ? yer->window() : nullptr, baslik, diyalogKlasoru(), suzgec);
    // The proxy model below works only with Qt's own dialog, so this option is needed for it too.
    pencere.setOption(QFileDialog::DontUseNativeDialog);
    pencere.setAcceptMode(kip);
    pencere.setFileMode(kip == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog is the proxy's parent and deletes it when this function ends.
    pencere.setProxyModel(new TurkceBilgiler(&pencere));
    if (!onerilenAd.isEmpty()) pencere.selectFile(onerilenAd);
    // Cancelling gives no path, which callers treat as a choice and not as an error.
    if (pencere.exec() != QDialog::Accepted || pencere.selectedFiles().isEmpty()) return std::nullopt;
    return pencere.selectedFiles().constFirst();
}

}  // namespace

void QtDosyaDiyaloglari::acilacakDosyaSec(QWidget* yer, const QList<DosyaTuru>& turler, YolCevabi cevap) {
    cevap(dosyaPenceresi(yer, QFileDialog::AcceptOpen, QStringLiteral("Dosya seçin"), QString(),
                         suzgecler(turler)));
}

void QtDosyaDiyaloglari::kayitYeriSec(QWidget* yer, const QString& onerilenAd, const QList<DosyaTuru>& turler,
                                      YolCevabi cevap) {
    cevap(dosyaPenceresi(yer, QFileDialog::AcceptSave, QStringLiteral("Kaydedilecek yer"), onerilenAd,
                         suzgecler(turler)));
}

void QtYazdirmaServisi::yazdir(QWidget* yer, const QString& isAdi, const QByteArray& pdf,
                               ServisCevabi cevap) {
    // QBuffer needs an array it may modify, hence the copy. The document goes on reading from the
    // buffer while pages are rendered, so `veri` and `tampon` are declared before `belge` and
    // outlive it.
    QByteArray veri = pdf;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    if (belge.status() != QPdfDocument::Status::Ready) return cevap(QStringLiteral("Belge okunamadı."));
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(isAdi);
    // Offers the whole document as the page range in the dialog.
    yazici.setFromTo(1, belge.pageCount());
    QPrintDialog pencere(&yazici, yer);
    // A cancelled job answers like a finished one, with no error text.
    if (pencere.exec() != QDialog::Accepted) return cevap(std::nullopt);
    cevap(baskiyiBitir(pdf, belge, yazici));
}

void QtYazdirmaServisi::paylas(QWidget* yer, const QByteArray& pdf, const QString& dosyaAdi,
                               ServisCevabi cevap) {
    const std::optional<QString> yol =
        dosyaPenceresi(yer, QFileDialog::AcceptSave, QStringLiteral("PDF kopyasını kaydet"), dosyaAdi,
                       QStringLiteral("PDF (*.pdf)"));
    if (!yol) return cevap(std::nullopt);
    QSaveFile dosya(*yol);
    // The bytes go to a temporary file first; only commit puts them at the chosen path, so an
    // existing file survives a failed or short write.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(pdf) != pdf.size() || !dosya.commit())
        return cevap(QStringLiteral("Dosya yazılamadı: ") + dosya.errorString());
    cevap(std::nullopt);
}

void QtBaglantiServisi::ac(const QUrl& adres, std::function<void(bool acildi)> cevap) {
    const QString sema = adres.scheme().toLower();
    const bool uygun = adres.isValid() && (sema == QLatin1String("https") || sema == QLatin1String("http"));
    // The scheme is tested first, so openUrl is not called for a refused address. The callback
    // gets false both for a refusal and for an openUrl that fails.
    cevap(uygun && QDesktopServices::openUrl(adres));
}
