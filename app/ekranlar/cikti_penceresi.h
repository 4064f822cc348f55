#pragma once

#include <QFuture>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "bilesenler/simgeler.h"
#include "cikti/pdf_ciktilari.h"
#include "veri/okul.h"

class DuzenlemePenceresi;
class OkulDurumu;
class PdfOnizleme;
class QLabel;
class QToolButton;
class QVBoxLayout;
class Rota;

// Makes the PDF bytes of a request; the preview asks it once per page. The default loads the fonts
// and builds the document; tests put a failing or counting one in its place.
using CiktiUretici = std::function<QByteArray(const Okul& okul, const CiktiIstegi& istek)>;
CiktiUretici& ciktiUretici();

// The zoom steps of the preview, and the next one up (`yon` 1 or more) or down from `yakinlik`.
inline constexpr double yakinlikAdimlari[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
double yakinlikAdimi(int yon, double yakinlik);

// The page every output ends on: the document built once and shown at a zoom; printed (a PDF file is
// saved there too) or shared from the same bytes. Escape goes back, as the back button does.
class CiktiOnizleme : public QWidget {
    Q_OBJECT
public:
    CiktiOnizleme(Okul okul, CiktiIstegi istek, QWidget* ebeveyn = nullptr);
    ~CiktiOnizleme() override;

    const CiktiIstegi& istek() const { return istek_; }
    double yakinlik() const { return yakinlik_; }
    std::optional<double> dpi() const { return dpi_; }
    const QTimer& zamanlayici() const { return zamanlayici_; }
    int uretimSayisi() const { return uretimSayisi_; }
    PdfOnizleme* onizleme() const { return onizleme_; }

    // The resolution at which a landscape A4 page `genislik` wide falls pixel on pixel.
    static double _gerekenDpi(double genislik, double pikselOrani);
    void _yakinlastir(int yon);

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    QWidget* baslikCubugu();
    QFuture<QByteArray> _uret();
    void yenile(bool dpiYenilenecek = false);
    void _yazdir();
    void _paylas();
    // Runs `devam` with the bytes once they are there, or shows the failure as "<ne>: error".
    void belgeyle(const QString& ne, std::function<void(const QByteArray&)> devam);

    Okul okul_;
    CiktiIstegi istek_;
    QString dosyaAdi_;
    std::optional<QFuture<QByteArray>> belge_;
    double yakinlik_ = 1.0;
    std::optional<double> dpi_;
    QTimer zamanlayici_;
    int uretimSayisi_ = 0;
    QToolButton* kucult_;
    QToolButton* yuzde_;
    QToolButton* buyut_;
    PdfOnizleme* onizleme_;
};

// The duty roster's preview above the page of `yer`; the route ends when the user leaves it.
Rota* ciktiOnizlemeAc(QWidget* yer, const Okul& okul);

// "Çıktı al": what to print, asked in a dialog, and then its preview. Nothing in the school changes.
class CiktiPenceresi : public QWidget {
    Q_OBJECT
public:
    explicit CiktiPenceresi(Okul okul, QWidget* ebeveyn = nullptr);

    std::optional<QString> _secim() const;
    CiktiIstegi istek() const { return {tur_, _secim(), renkli_, soz_}; }

private:
    // `neden` is how the card of the kind chosen got chosen, for the focus it then takes.
    void ciz(Qt::FocusReason neden = Qt::MouseFocusReason);
    void turSec(CiktiTuru tur, Qt::FocusReason neden);
    // The kind `yon` cards above or below the chosen one, as the arrows choose it.
    void komsuTuruSec(int yon);
    QWidget* _secenek(CiktiTuru tur, Simge simge, const QString& baslik, const QString& altBaslik,
                      QWidget* ek = nullptr);
    QWidget* _secici(const std::optional<QString>& secili, const std::optional<QString>& hepsi,
                     const QList<std::pair<QString, QString>>& secenekler,
                     std::function<void(std::optional<QString>)> secildi);
    QWidget* sinifKarti();
    DuzenlemePenceresi* cerceve() const;
    void onayiGuncelle();

    Okul okul_;
    CiktiTuru tur_ = CiktiTuru::sinifProgrami;
    std::optional<QString> seciliSinif_;
    std::optional<QString> seciliOgretmen_;
    std::optional<QString> alan_;
    bool renkli_ = true;
    bool soz_ = true;
    QList<CiktiTuru> sunulanlar_;  // the kinds offered, in card order
    QVBoxLayout* kartlar_;
};

// Opens the output dialog over the school of `durum`, then the preview of what was chosen.
void ciktiAl(QWidget* yer, OkulDurumu& durum);
