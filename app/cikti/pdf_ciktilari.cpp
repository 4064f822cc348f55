/*
 * Turns an output request into the bytes of a finished PDF. ciktiOlustur has a Cizici collect page
 * sets for the requested kind, then hands them to pdfYaz with the title, author and date; a single
 * message page goes instead when there is no timetable or nothing was drawn. The document's title
 * and its file name come from the same function, so they agree. The Cizici members defined here
 * are the parts its page methods share: page setup, text styles, header, footer, lesson colour and
 * signature block.
 */
#include "cikti/pdf_ciktilari.h"

#include <QRegularExpression>
#include <limits>

#include "cikti/cizici.h"
#include "cikti/yazi_tipleri.h"
#include "tema/renk_semasi.h"
#include "veri/okul.h"
#include "veri/sirali_ogretmenler.h"
#include "veri/sirali_siniflar.h"

using namespace Qt::StringLiterals;

namespace {

// A4 portrait with 2 cm margins and one centred line.
SayfaKumesi mesajSayfasi(const YaziTipleri& tipler, const QString& metin) {
    // Sizes are points at 72 to the inch, so 2 cm is 2 / 2.54 × 72 = 56.69.
    SayfaKumesi kume{.boyut = QPageSize(QPageSize::A4),
                     .yon = QPageLayout::Portrait,
                     .kenar = QMarginsF(56.69, 56.69, 56.69, 56.69),
                     .ortala = true};
    kume.govde.push_back(yazi(metin, YaziStili{tipler.normal(12)}, Yatay::orta, Tasma::sar));
    return kume;
}

// The plural name of a kind, for outputs not named after one class, teacher or area. The switch
// has no default, which lets a compiler warn when a new kind lacks a name.
QString turAdi(CiktiTuru tur) {
    switch (tur) {
        case CiktiTuru::sinifProgrami:
            return u"Sınıf programları"_s;
        case CiktiTuru::ogretmenProgrami:
            return u"Öğretmen el programları"_s;
        case CiktiTuru::sinifCarsafi:
            return u"Sınıf çarşafı"_s;
        case CiktiTuru::ogretmenCarsafi:
            return u"Öğretmen çarşafı"_s;
        case CiktiTuru::alanTablosu:
            return u"Alan tablosu"_s;
        case CiktiTuru::nobetTevrinesi:
            return u"Nöbet tevrinesi"_s;
    }
    return {};
}

// The file name before cleaning and without its extension. A class or teacher request without a
// target leaves the switch and gets the plural name of its kind; a target id the school does not
// know gets the generic singular word. An area request never reaches turAdi, because a missing or
// unknown area already gives "Alan tablosu".
QString dosyaAdiKoku(const Okul& okul, const CiktiIstegi& istek) {
    switch (istek.tur) {
        case CiktiTuru::sinifProgrami: {
            if (!istek.hedef) break;
            const Sinif* sinif = okul.sinif(*istek.hedef);
            // The parentheses matter: + binds tighter than ?:, so without them a class that is
            // found would lose the suffix.
            return (sinif ? sinif->ad : u"Sınıf"_s) + u" ders programı"_s;
        }
        case CiktiTuru::ogretmenProgrami: {
            if (!istek.hedef) break;
            const Ogretmen* ogretmen = okul.ogretmen(*istek.hedef);
            return (ogretmen ? ogretmen->ad : u"Öğretmen"_s) + u" el programı"_s;
        }
        case CiktiTuru::alanTablosu: {
            const Alan* alan = okul.alan(istek.hedef.value_or(QString()));
            return (alan ? alan->ad : u"Alan"_s) + u" tablosu"_s;
        }
        default:
            break;
    }
    return turAdi(istek.tur);
}

// The sheet of the area's classes, then, when any teacher belongs to it, the sheet of its teachers.
void alanTablosu(Cizici& cizici, const Okul& okul, const QString& kod) {
    const Alan* alan = okul.alan(kod);
    // An unknown area adds no sheet, which leads ciktiOlustur to its message page.
    if (!alan) return;
    QList<Sinif> siniflar = siraliSiniflar(okul);
    // Removing from the sorted list keeps its order. A class without an area is unequal to every
    // code, so it goes too.
    siniflar.removeIf([&](const Sinif& s) { return s.alan != kod; });
    cizici.sinifCarsafi(alan->ad + u" — Sınıflar"_s, siniflar);
    const QList<Ogretmen> ogretmenler = alanOgretmenleri(okul, kod);
    if (!ogretmenler.isEmpty()) cizici.ogretmenCarsafi(alan->ad + u" — Öğretmenler"_s, ogretmenler);
}

}  // namespace

// Cleans the name before the extension is added, one "-" for each refused character: a class "9/A"
// gives "9-A ders programı.pdf". ciktiOlustur relies on the result ending in exactly ".pdf".
QString ciktiDosyaAdi(const Okul& okul, const CiktiIstegi& istek) {
    static const QRegularExpression yasak(uR"([\\/:*?"<>|])"_s);
    return dosyaAdiKoku(okul, istek).replace(yasak, u"-"_s) + u".pdf"_s;
}

// The school year turns in August: March 2027 has month 3, below 8, so it starts in 2026 and gives
// "2026-2027". _sozSatiri reads the first four characters back as a number, so the starting year
// must stay in front.
QString egitimYili(const QDateTime& an) {
    const QDate gun = an.date();
    const int baslangic = gun.month() >= 8 ? gun.year() : gun.year() - 1;
    return u"%1-%2"_s.arg(baslangic).arg(baslangic + 1);
}

QByteArray ciktiOlustur(const Okul& okul, const CiktiIstegi& istek, const YaziTipleri& tipler,
                        const QDateTime& tarih) {
    QString baslik = ciktiDosyaAdi(okul, istek);
    // Takes off the four characters of ".pdf"; the title keeps the "-" put in for refused
    // characters.
    baslik.chop(4);
    const BelgeBilgisi bilgi{.baslik = baslik, .yazar = okul.ad, .olusturan = u"Tevrine"_s, .tarih = tarih};
    // This must come before the Cizici is made, since its constructor calls value() on the
    // timetable, which throws when there is none.
    if (!okul.program) return pdfYaz(bilgi, {mesajSayfasi(tipler, u"Program henüz dağıtılmadı."_s)});

    Cizici cizici(okul, tipler, istek, tarih);
    switch (istek.tur) {
        case CiktiTuru::sinifProgrami: {
            const QList<Sinif> siniflar = siraliSiniflar(okul);
            // The index counts all sorted classes, not just the printed ones, so a class gets the
            // same quotation whether it is printed alone or with the others.
            for (qsizetype i = 0; i < siniflar.size(); ++i)
                if (!istek.hedef || *istek.hedef == siniflar[i].id) cizici.sinifSayfasi(siniflar[i], int(i));
            break;
        }
        case CiktiTuru::ogretmenProgrami:
            for (const Ogretmen& ogretmen : siraliOgretmenler(okul))
                if (!istek.hedef || *istek.hedef == ogretmen.id) cizici.ogretmenSayfasi(ogretmen);
            break;
        case CiktiTuru::sinifCarsafi:
            cizici.sinifCarsafi(u"Sınıf Çarşafı"_s, siraliSiniflar(okul));
            break;
        case CiktiTuru::ogretmenCarsafi:
            cizici.ogretmenCarsafi(u"Öğretmen Çarşafı"_s, siraliOgretmenler(okul));
            break;
        case CiktiTuru::alanTablosu:
            alanTablosu(cizici, okul, istek.hedef.value_or(QString()));
            break;
        case CiktiTuru::nobetTevrinesi:
            if (!okul.nobetYerleri.isEmpty()) cizici.nobetSayfasi();
            break;
    }
    // A target that matches no class or teacher, an unknown area and a school without duty places
    // all end here.
    if (cizici.sayfaSayisi() == 0)
        return pdfYaz(bilgi, {mesajSayfasi(tipler, u"Yazdırılacak bir şey yok."_s)});
    return pdfYaz(bilgi, cizici.kumeler());
}

// ---- the pieces that every page kind shares

Cizici::Cizici(const Okul& okul, const YaziTipleri& tipler, const CiktiIstegi& istek, const QDateTime& tarih)
    : okul(okul),
      tipler(tipler),
      dizin(okul, okul.program.value()),
      renkli(istek.renkli),
      tarih(tarih),
      soz(istek.soz) {}

// Sets only the paper and margins; the caller adds the header, footer and body.
SayfaKumesi Cizici::_tema(QPageSize::PageSizeId bicim, const QMarginsF& kenar) const {
    return SayfaKumesi{.boyut = QPageSize(bicim), .yon = QPageLayout::Landscape, .kenar = kenar};
}

YaziStili Cizici::stil(double boyut, bool kalin, const QColor& renk) const {
    return YaziStili{kalin ? tipler.kalin(boyut) : tipler.normal(boyut), renk};
}

// The text is cut at the width of its area, but a line break in it still starts a new line.
// saatHucresi uses this to set a start and an end time one under the other.
BlokPtr Cizici::tekSatir(const QString& metin, const YaziStili& s, Yatay hiza) const {
    return yazi(metin, s, hiza, Tasma::kes);
}

BlokPtr Cizici::_ust(const QString& baslik, const std::optional<QString>& alt) const {
    std::vector<SutunOgesi> sol{tekSatir(okul.ad, stil(10, false, ciktiRenkleri::soluk)), bosluk(2),
                                tekSatir(baslik, stil(16, true))};
    if (alt) sol.push_back(tekSatir(*alt, stil(9.5, false, ciktiRenkleri::soluk)));
    // The outer alignment places each line at its natural width against the right edge. In the row
    // below, this column keeps its natural width while the left one takes the rest, so a long
    // school name or title is cut before the dates are.
    const BlokPtr sag = sutun({
        {tekSatir(egitimYili(tarih) + u" Eğitim-Öğretim Yılı"_s, stil(9.5), Yatay::sag), Yatay::sag},
        {tekSatir(u"Düzenleme tarihi: "_s + _tarihKisa(), stil(8.5, false, ciktiRenkleri::soluk), Yatay::sag),
         Yatay::sag},
    });
    return sutun({
        satir({{sutun(std::move(sol)), Genislik::esnek()}, {sag, Genislik::dogal()}}, Dikey::alt),
        bosluk(6),
        cizgi(0.8, ciktiRenkleri::cizgi),
        bosluk(8),
    });
}

// The number block stays null when the caller wants no number or the document has one page, and
// the row then treats that part as a gap.
BlokPtr Cizici::_altBilgi(const SayfaBilgisi& sayfa, bool sayfaNo) const {
    const YaziStili s = stil(7, false, ciktiRenkleri::soluk);
    BlokPtr numara;
    if (sayfaNo && sayfa.toplam > 1)
        numara = tekSatir(u"Sayfa %1 / %2"_s.arg(sayfa.no).arg(sayfa.toplam), s, Yatay::sag);
    return satir(
        {{tekSatir(u"Tevrine ile hazırlandı"_s, s), Genislik::esnek()}, {numara, Genislik::dogal()}});
}

QString Cizici::_tarihKisa() const { return tarih.toString(u"dd.MM.yyyy"_s); }

// An invalid colour means no fill for a table cell, so printing without colours leaves the lesson
// cells plain.
QColor Cizici::_renk(const QString& kisa) const { return renkli ? dersRengi(kisa) : QColor(); }

// Whoever signs is named whole: a name too long for the block takes a smaller size, and wraps
// where even that is too wide.
BlokPtr Cizici::_imza(const QString& baslik, const QString& ad) const {
    constexpr double en = 170, boyut = 9, enKucuk = 7;
    // A blank name becomes one space, so the block still has a text line in the name's place.
    const QString yazilan = ad.trimmed().isEmpty() ? u" "_s : ad;
    BlokPtr adBlogu = tekSatir(yazilan, stil(boyut), Yatay::orta);
    // Measured with no real limit on the width, since the natural width would otherwise be capped
    // and a name that is too long would go unnoticed.
    const double dogal = adBlogu->dogalGenislik(std::numeric_limits<double>::max());
    // Text width grows about in step with font size, so the width at 7 points is estimated from
    // the one at 9. A name 200 points wide would take 200 × 7 / 9 = 155.6 and is shrunk to fit
    // 170; one of 240 would still take 186.7, so it is set at 7 and wrapped.
    if (dogal > en)
        adBlogu = dogal * enKucuk / boyut <= en ? yazi(yazilan, stil(boyut), Yatay::orta, Tasma::kucult)
                                                : yazi(yazilan, stil(enKucuk), Yatay::orta, Tasma::sar);
    return kutu(sutun({
                    tekSatir(baslik, stil(9, true), Yatay::orta),
                    bosluk(2),
                    adBlogu,
                    bosluk(22),
                    cizgi(0.6, ciktiRenkleri::cizgi),
                    bosluk(2),
                    tekSatir(u"İmza"_s, stil(7.5, false, ciktiRenkleri::soluk), Yatay::orta),
                }),
                {.genislik = en});
}
