#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "cikti/pdf_belgesi.h"
#include "veri/program_dizini.h"

class YaziTipleri;
struct CiktiIstegi;

// The page builder of one document: each page kind adds its page sets, which are painted when the
// document is written.
class Cizici {
public:
    // The school must have a timetable.
    Cizici(const Okul& okul, const YaziTipleri& tipler, const CiktiIstegi& istek, const QDateTime& tarih);

    void sinifSayfasi(const Sinif& sinif, int sira);
    void ogretmenSayfasi(const Ogretmen& ogretmen);
    // One overview sheet of the classes or of the teachers, in the given order.
    void sinifCarsafi(const QString& baslik, const QList<Sinif>& siniflar);
    void ogretmenCarsafi(const QString& baslik, const QList<Ogretmen>& ogretmenler);
    void nobetSayfasi();

    int sayfaSayisi() const { return sayfaSayisi_; }
    const std::vector<SayfaKumesi>& kumeler() const { return kumeler_; }

private:
    using ListeSatiri = std::array<QString, 3>;
    struct CarsafSatiri {
        QString etiket;
        HucreHaritasi harita;
    };

    // Shared by the page kinds.
    SayfaKumesi _tema(QPageSize::PageSizeId bicim, const QMarginsF& kenar) const;
    BlokPtr _ust(const QString& baslik, const std::optional<QString>& alt = std::nullopt) const;
    BlokPtr _altBilgi(const SayfaBilgisi& sayfa, bool sayfaNo = true) const;
    QString _tarihKisa() const;
    QColor _renk(const QString& kisa) const;
    BlokPtr _imza(const QString& baslik, const QString& ad) const;
    YaziStili stil(double boyut, bool kalin = false, const QColor& renk = Qt::black) const;
    BlokPtr tekSatir(const QString& metin, const YaziStili& s, Yatay hiza = Yatay::sol) const;

    // The class and teacher timetables.
    BlokPtr _haftalik(const HucreHaritasi& harita, bool ogretmenSayfasi, double satirY) const;
    Hucre _haftalikHucre(const QList<HucreDersi>& dersler, bool ogretmenSayfasi, double satirY) const;
    Hucre saatHucresi(int saat, double satirY) const;
    BlokPtr _liste(const std::vector<ListeSatiri>& satirlar, const ListeSatiri& basliklar,
                   int sutun = 2) const;
    BlokPtr listeTablosu(const std::vector<ListeSatiri>& satirlar, const ListeSatiri& basliklar) const;
    double _satirY(double a, double b) const;
    BlokPtr _sozSatiri(int sira) const;
    QString adlar(const QStringList& kimlikler, bool siniflar) const;

    // The overview sheets.
    void carsafSayfasi(const QString& baslik, const std::vector<CarsafSatiri>& satirlar,
                       bool ogretmenCarsafi);
    QString carsafEtiketi(const HucreDersi& ders, bool ogretmenCarsafi) const;
    std::vector<Hucre> carsafBasligi(bool ogretmenCarsafi) const;
    std::vector<Hucre> carsafSatiri(const CarsafSatiri& satir, bool ogretmenCarsafi, double h, double f,
                                    const QColor& zemin) const;

    // The duty roster.
    void _nobetSayfasi(const QList<NobetYeri>& yerler, const QString& baslik);

    const Okul& okul;
    const YaziTipleri& tipler;
    ProgramDizini dizin;
    bool renkli;
    QDateTime tarih;
    bool soz;
    int sayfaSayisi_ = 0;
    std::vector<SayfaKumesi> kumeler_;
};

// The teachers who belong to an area, in name order: by their branch or by teaching its classes only.
QList<Ogretmen> alanOgretmenleri(const Okul& okul, const QString& alanKodu);

// Margins of the landscape pages.
namespace ciktiKenari {
inline const QMarginsF program(28, 22, 28, 18);
inline const QMarginsF carsaf(22, 20, 22, 16);
}  // namespace ciktiKenari

// Colours that every page kind shares.
namespace ciktiRenkleri {
inline const QColor soluk{0x5B, 0x65, 0x75};
inline const QColor cizgi{0x9A, 0xA4, 0xB2};
inline const QColor baslikZemini{0xE8, 0xED, 0xF3};
inline const QColor cakismaZemini{0xFB, 0xE3, 0xE1};
}  // namespace ciktiRenkleri
