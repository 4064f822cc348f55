/*
 * Builds PDFs in-process by passing a school and a request to `cikti`, then reads the bytes back
 * with PdfOkuyucu to check page count, size, text, positions and colours. Most tests alter their
 * own copy of the small sample school, so a change stays within its test; the larger distributed
 * sample serves where the order of many pages matters. File names, the school year and the table
 * of quotations are also checked directly. Text comparisons ignore white space, so expected
 * strings may join words that stand on different lines.
 */
#include "cikti/pdf_ciktilari.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtConcurrent>
#include <map>

#include "cikti/sozler.h"
#include "cikti_yardimi.h"
#include "pdf_okuyucu.h"
#include "tema/renk_semasi.h"
#include "test_okulu.h"
#include "veri/nobet_denetimi.h"
#include "veri/sirali_ogretmenler.h"
#include "veri/sirali_siniflar.h"

using namespace Qt::StringLiterals;

namespace {

// The no-program test loops over this list, so a new kind is covered there only once it is added
// here.
const std::vector<CiktiTuru> butunTurler = {CiktiTuru::sinifProgrami, CiktiTuru::ogretmenProgrami,
                                            CiktiTuru::sinifCarsafi,  CiktiTuru::ogretmenCarsafi,
                                            CiktiTuru::alanTablosu,   CiktiTuru::nobetTevrinesi};

TEST(PdfCiktilari, ProgramYoksaHerTurTekDikeySayfa) {
    Okul okul = kucukOkul();
    okul.program.reset();
    for (const CiktiTuru tur : butunTurler) {
        PdfOkuyucu pdf(cikti(okul, {.tur = tur}));
        ASSERT_EQ(pdf.sayfaSayisi(), 1) << int(tur);
        // A4 portrait in points: 210 mm / 25.4 × 72 = 595.28 wide and 297 mm gives 841.89 high.
        // The tolerance allows for rounding in the file.
        EXPECT_NEAR(pdf.boyut(0).width(), 595.28, 0.5);
        EXPECT_NEAR(pdf.boyut(0).height(), 841.89, 0.5);
        // Equality, not `icerir`: the notice must be the only text on the page. `duz` strips the
        // expected text the way `metin` strips the page.
        EXPECT_EQ(pdf.metin(0), PdfOkuyucu::duz(u"Program henüz dağıtılmadı."_s));
    }
}

// An id that matches nothing still yields a valid one-page document with a notice, different from
// the one for a school without a program.
TEST(PdfCiktilari, EslesmeyenHedefYazdirilacakBirSeyYok) {
    for (const CiktiTuru tur : {CiktiTuru::sinifProgrami, CiktiTuru::ogretmenProgrami}) {
        PdfOkuyucu pdf(cikti(kucukOkul(), {.tur = tur, .hedef = u"yok"_s}));
        ASSERT_EQ(pdf.sayfaSayisi(), 1);
        EXPECT_NEAR(pdf.boyut(0).width(), 595.28, 0.5);
        EXPECT_EQ(pdf.metin(0), PdfOkuyucu::duz(u"Yazdırılacak bir şey yok."_s));
    }
}

TEST(PdfCiktilari, DosyaAdlari) {
    Okul okul = kucukOkul();
    // Holds the characters that file names can't carry on common systems. Each one becomes its own
    // hyphen, so the neighbouring ? and " give two: "C--D".
    okul.ogretmenler.append(Ogretmen{.id = u"o3"_s, .ad = uR"(A:B*C?"D<E>F|G\H/İ)"_s});
    // No target gives the plural name for all classes or teachers, while an unknown id falls back
    // to a singular name without a person or class. The class sheet ignores its target, and the
    // area table uses one fallback for both a missing and an unknown area.
    const std::vector<std::tuple<CiktiTuru, std::optional<QString>, QString>> durumlar = {
        {CiktiTuru::sinifProgrami, std::nullopt, u"Sınıf programları.pdf"_s},
        {CiktiTuru::sinifProgrami, u"s1"_s, u"9-A ders programı.pdf"_s},
        {CiktiTuru::sinifProgrami, u"yok"_s, u"Sınıf ders programı.pdf"_s},
        {CiktiTuru::ogretmenProgrami, std::nullopt, u"Öğretmen el programları.pdf"_s},
        {CiktiTuru::ogretmenProgrami, u"o1"_s, u"Ali Demir el programı.pdf"_s},
        {CiktiTuru::ogretmenProgrami, u"o3"_s, u"A-B-C--D-E-F-G-H-İ el programı.pdf"_s},
        {CiktiTuru::ogretmenProgrami, u"yok"_s, u"Öğretmen el programı.pdf"_s},
        {CiktiTuru::sinifCarsafi, u"s1"_s, u"Sınıf çarşafı.pdf"_s},
        {CiktiTuru::ogretmenCarsafi, std::nullopt, u"Öğretmen çarşafı.pdf"_s},
        {CiktiTuru::alanTablosu, u"BT"_s, u"Bilişim Teknolojileri tablosu.pdf"_s},
        {CiktiTuru::alanTablosu, u"XX"_s, u"Alan tablosu.pdf"_s},
        {CiktiTuru::alanTablosu, std::nullopt, u"Alan tablosu.pdf"_s},
        {CiktiTuru::nobetTevrinesi, std::nullopt, u"Nöbet tevrinesi.pdf"_s},
    };
    for (const auto& [tur, hedef, beklenen] : durumlar)
        EXPECT_EQ(ciktiDosyaAdi(okul, {.tur = tur, .hedef = hedef}), beklenen) << beklenen.toStdString();
}

TEST(PdfCiktilari, EgitimYiliAgustostaDegisir) {
    // The first two moments are a minute apart, on either side of the change at midnight on 1
    // August. January 2027 still belongs to the year that began in 2026.
    const std::map<QDateTime, QString> durumlar = {
        {QDateTime(QDate(2026, 7, 31), QTime(23, 59)), u"2025-2026"_s},
        {QDateTime(QDate(2026, 8, 1), QTime(0, 0)), u"2026-2027"_s},
        {QDateTime(QDate(2027, 1, 15), QTime(12, 0)), u"2026-2027"_s},
    };
    for (const auto& [an, beklenen] : durumlar)
        EXPECT_EQ(egitimYili(an), beklenen) << an.toString().toStdString();
}

TEST(PdfCiktilari, BelgeBilgileri) {
    PdfOkuyucu pdf(cikti(kucukOkul(), {.tur = CiktiTuru::sinifProgrami, .hedef = u"s1"_s}));
    ASSERT_EQ(pdf.sayfaSayisi(), 1);
    // The title equals the proposed file name without its extension, hence "9-A" here, while the
    // heading on the page keeps "9/A".
    EXPECT_EQ(pdf.bilgi(QPdfDocument::MetaDataField::Title).toString(), u"9-A ders programı"_s);
    EXPECT_EQ(pdf.bilgi(QPdfDocument::MetaDataField::Author).toString(), u"Işık Anadolu Lisesi"_s);
    EXPECT_EQ(pdf.bilgi(QPdfDocument::MetaDataField::Creator).toString(), u"Tevrine"_s);
    // Compared as seconds since the epoch, so neither the time zone form nor fractions of a second
    // can make equal moments differ.
    EXPECT_EQ(pdf.bilgi(QPdfDocument::MetaDataField::CreationDate).toDateTime().toSecsSinceEpoch(),
              ornekTarih.toSecsSinceEpoch());
    EXPECT_TRUE(pdf.icerir(0, u"9/A Sınıfı Haftalık Ders Programı"_s));
    EXPECT_TRUE(pdf.icerir(0, u"2026-2027 Eğitim-Öğretim Yılı"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Düzenleme tarihi: 16.12.2026"_s));
}

TEST(PdfCiktilari, OrnekOkulunHerSinifiBirYatayA4Sayfa) {
    const Okul& okul = dagitilmisOrnekOkul();
    // Without a program the document would be a single notice page, and the checks below would say
    // little about the cause.
    ASSERT_TRUE(okul.program);
    PdfOkuyucu pdf(cikti(okul, {.tur = CiktiTuru::sinifProgrami}));
    // Page i must belong to entry i of this sorted list, so the test fixes the order of the pages
    // as well as their number.
    const QList<Sinif> siniflar = siraliSiniflar(okul);
    ASSERT_EQ(pdf.sayfaSayisi(), siniflar.size());
    for (int i = 0; i < pdf.sayfaSayisi(); ++i) {
        a4Yatay(pdf, i);
        EXPECT_TRUE(pdf.icerir(i, siniflar[i].ad + u" Sınıfı Haftalık Ders Programı"_s)) << i;
    }
}

TEST(PdfCiktilari, OrnekOkulunHerOgretmeniBirSayfa) {
    const Okul& okul = dagitilmisOrnekOkul();
    PdfOkuyucu pdf(cikti(okul, {.tur = CiktiTuru::ogretmenProgrami}));
    const QList<Ogretmen> ogretmenler = siraliOgretmenler(okul);
    ASSERT_EQ(pdf.sayfaSayisi(), ogretmenler.size());
    for (int i = 0; i < pdf.sayfaSayisi(); ++i) {
        a4Yatay(pdf, i);
        EXPECT_TRUE(pdf.icerir(i, ogretmenler[i].ad + u" — Haftalık Ders Programı"_s)) << i;
        // Together with the page count, this shows that the signature block stays on the teacher's
        // own page instead of running onto another.
        EXPECT_TRUE(pdf.icerir(i, u"Tebellüğ eden"_s)) << i;
    }
}

// Builds quotation k as the page prints it, with marks and author. The index is used as given,
// without wrapping, and the run of spaces has no effect because `icerir` ignores white space.
QString soz(int k) {
    const Soz& s = sozler()[std::size_t(k)];
    return u"“"_s + s.metin + u"”   — "_s + s.yazar;
}

TEST(PdfCiktilari, TekBasinaSinifAyniSozuAlir) {
    const Okul& okul = dagitilmisOrnekOkul();
    const QList<Sinif> siniflar = siraliSiniflar(okul);
    PdfOkuyucu hepsi(cikti(okul, {.tur = CiktiTuru::sinifProgrami}));
    // The sixth class alone is page 0 of its document, yet it must keep the quotation of its place
    // among all classes, number 5, rather than take number 0.
    PdfOkuyucu tek(cikti(okul, {.tur = CiktiTuru::sinifProgrami, .hedef = siniflar[5].id}));
    ASSERT_EQ(tek.sayfaSayisi(), 1);
    EXPECT_TRUE(hepsi.icerir(5, soz(5)));
    EXPECT_TRUE(tek.icerir(0, soz(5)));
}

// Page i of 2026-2027 takes quotation i, and each later school year adds seven: September 2027
// starts at 7. March 2026 belongs to 2025-2026, so it starts at -7, which wraps round to 43 in a
// table of 50. Changing the table's size therefore changes that last number.
TEST(PdfCiktilari, SozHerYilYediIlerler) {
    const Okul okul = kucukOkul();
    PdfOkuyucu buYil(cikti(okul, {.tur = CiktiTuru::sinifProgrami}));
    PdfOkuyucu gelecekYil(
        cikti(okul, {.tur = CiktiTuru::sinifProgrami}, QDateTime(QDate(2027, 9, 1), QTime(9, 0))));
    PdfOkuyucu gecenYil(
        cikti(okul, {.tur = CiktiTuru::sinifProgrami}, QDateTime(QDate(2026, 3, 1), QTime(9, 0))));
    EXPECT_TRUE(buYil.icerir(0, soz(0)));
    EXPECT_TRUE(buYil.icerir(1, soz(1)));
    EXPECT_TRUE(gelecekYil.icerir(0, soz(7)));
    EXPECT_TRUE(gelecekYil.icerir(1, soz(8)));
    EXPECT_TRUE(gecenYil.icerir(0, soz(43)));
    PdfOkuyucu sozsuz(cikti(okul, {.tur = CiktiTuru::sinifProgrami, .soz = false}));
    EXPECT_FALSE(sozsuz.icerir(0, sozler()[0].metin));
}

// An empty field would print as bare quotation marks or a dash with no name after it.
TEST(PdfCiktilari, SozTablosuDolu) {
    for (const Soz& s : sozler()) {
        EXPECT_FALSE(s.metin.isEmpty());
        EXPECT_FALSE(s.yazar.isEmpty());
    }
}

TEST(PdfCiktilari, BosMudurImzaBlogununYuksekliginiKorur) {
    Okul bos = kucukOkul();
    // Only spaces, not an empty string: a name without visible letters must count as missing.
    bos.mudur = u"  "_s;
    const CiktiIstegi istek{.tur = CiktiTuru::sinifProgrami, .hedef = u"s1"_s};
    PdfOkuyucu dolu(cikti(kucukOkul(), istek));
    PdfOkuyucu bosMudur(cikti(bos, istek));
    const QRectF doluBaslik = dolu.yeri(0, u"Okul Müdürü"_s), bosBaslik = bosMudur.yeri(0, u"Okul Müdürü"_s);
    // `yeri` returns an empty box for text it can't find, and two empty boxes would agree on their
    // top, so both must be found before they are compared.
    ASSERT_FALSE(doluBaslik.isEmpty());
    ASSERT_FALSE(bosBaslik.isEmpty());
    EXPECT_NEAR(bosBaslik.top(), doluBaslik.top(), 0.1);
    EXPECT_TRUE(dolu.icerir(0, u"Ayşe Çelik"_s));
    EXPECT_FALSE(bosMudur.icerir(0, u"Ayşe Çelik"_s));
    // The teacher page's block says who notifies even without a name.
    PdfOkuyucu ogretmen(cikti(bos, {.tur = CiktiTuru::ogretmenProgrami, .hedef = u"o1"_s}));
    // The caption and the title stand on separate lines; they are joined here because the
    // comparison drops line breaks.
    EXPECT_TRUE(ogretmen.icerir(0, u"Tebliğ edenOkul Müdürü"_s));
}

// Who signs is named whole under the signature line: a longer name smaller, a still longer one on
// more lines, within the block.
TEST(PdfCiktilari, ImzalayaninAdiTamYazilir) {
    for (const QString& ad : {u"Ayşegül Nurhayat Karaosmanoğlu Yılmaz"_s,
                              u"Abdurrahman Mehmet Fatih Karaosmanoğlu Büyükyılmazoğlu Demirkıran"_s}) {
        SCOPED_TRACE(ad.toStdString());
        Okul okul = kucukOkul();
        okul.ogretmenler[0].ad = ad;
        okul.mudur = ad;
        PdfOkuyucu ogretmen(cikti(okul, {.tur = CiktiTuru::ogretmenProgrami, .hedef = u"o1"_s}));
        // Finding the caption, the name and "İmza" directly after one another shows that no letter
        // was cut and no ellipsis added, even when the name wraps.
        EXPECT_TRUE(ogretmen.icerir(0, u"Tebellüğ eden"_s + ad + u"İmza"_s));
        EXPECT_TRUE(ogretmen.icerir(0, u"Tebliğ edenOkul Müdürü "_s + ad + u"İmza"_s));
        PdfOkuyucu sinif(cikti(okul, {.tur = CiktiTuru::sinifProgrami, .hedef = u"s1"_s}));
        EXPECT_TRUE(sinif.icerir(0, u"Okul Müdürü"_s + ad + u"İmza"_s));
        // This box reaches from the heading to the last line of the name, so its width is that of
        // the widest line. An empty box would pass the width check, hence the assertion before it.
        const QRectF imza = sinif.yeri(0, u"Okul Müdürü"_s + ad);
        ASSERT_FALSE(imza.isEmpty());
        EXPECT_LE(imza.width(), 170.5);
    }
}

TEST(PdfCiktilari, SinifSayfasiHucreleriListesiVeCumaNotu) {
    PdfOkuyucu pdf(cikti(kucukOkul(), {.tur = CiktiTuru::sinifProgrami, .hedef = u"s1"_s}));
    EXPECT_TRUE(pdf.icerir(0, u"MAT / FİZ"_s));  // the conflict
    EXPECT_TRUE(pdf.icerir(0, u"Matematik Ali Demir"_s));
    // A question mark takes the place of the missing teacher, both in the cell and in the list of
    // lessons.
    EXPECT_TRUE(pdf.icerir(0, u"Eksik Öğretmenli Ders ?"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Ders Öğretmen Haftalık Matematik Ali Demir 4 saat"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Eksik Öğretmenli Ders ? 1 saat"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Cuma *"_s));
    EXPECT_TRUE(pdf.icerir(0, u"* Cuma günü ders saatleri farklı: "_s));
    // The hour's number, start and end, read in that order from the grid's first row.
    EXPECT_TRUE(pdf.icerir(0, u"1 08:30 09:10"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Tevrine ile hazırlandı"_s));
    EXPECT_FALSE(pdf.icerir(0, u"Sayfa"_s));

    Okul cumaAyniOkul = kucukOkul();
    // An empty box means Friday has no bell times of its own. The star must then vanish from the
    // whole page, from the day's heading as well as the note.
    cumaAyniOkul.zil->cuma = Kutu<ZilAyari>();
    PdfOkuyucu cumaAyni(cikti(cumaAyniOkul, {.tur = CiktiTuru::sinifProgrami, .hedef = u"s1"_s}));
    EXPECT_FALSE(cumaAyni.icerir(0, u"*"_s));
}

TEST(PdfCiktilari, AlcakSatirdaBitisSaatiVeDerslikYok) {
    Okul okul = kucukOkul();
    const CiktiIstegi istek{.tur = CiktiTuru::sinifProgrami, .hedef = u"s2"_s};
    PdfOkuyucu yuksek(cikti(okul, istek));
    EXPECT_TRUE(yuksek.icerir(0, u"09:10"_s));
    EXPECT_TRUE(yuksek.icerir(0, u"Atölye 1"_s));
    EXPECT_TRUE(yuksek.icerir(0, u"Bilişim Teknolojileri"_s));  // the area under the title
    // Twelve hours must still fit on one page, so the rows get lower. The start time stays, while
    // the end time and the room are dropped.
    okul.saatSayisi = 12;
    PdfOkuyucu alcak(cikti(okul, istek));
    ASSERT_EQ(alcak.sayfaSayisi(), 1);
    EXPECT_TRUE(alcak.icerir(0, u"08:30"_s));
    EXPECT_FALSE(alcak.icerir(0, u"09:10"_s));
    EXPECT_FALSE(alcak.icerir(0, u"Atölye 1"_s));
}

// A point in the cell beside the text, where the fill shows and no letter covers it.
QPointF solunda(const QRectF& yazi) { return QPointF(yazi.left() - 5, yazi.center().y()); }

TEST(PdfCiktilari, RenklerRenkliVeRenksiz) {
    // Turning colour off whitens an ordinary lesson's cell, but a conflict keeps its red tint in
    // both modes, so it stays visible on a colourless print.
    for (const bool renkli : {true, false}) {
        PdfOkuyucu pdf(
            cikti(kucukOkul(), {.tur = CiktiTuru::sinifProgrami, .hedef = u"s1"_s, .renkli = renkli}));
        const QRectF tek = pdf.yeri(0, u"Matematik"_s), cakisma = pdf.yeri(0, u"MAT / FİZ"_s);
        ASSERT_FALSE(tek.isEmpty());
        ASSERT_FALSE(cakisma.isEmpty());
        EXPECT_EQ(pdf.renk(0, solunda(tek)), renkli ? dersRengi(u"MAT"_s) : QColor(Qt::white)) << renkli;
        EXPECT_EQ(pdf.renk(0, solunda(cakisma)), QColor(0xFB, 0xE3, 0xE1)) << renkli;
    }
}

TEST(PdfCiktilari, OgretmenSayfasiOzetSatiriVeNobet) {
    PdfOkuyucu ali(cikti(kucukOkul(), {.tur = CiktiTuru::ogretmenProgrami, .hedef = u"o1"_s}));
    EXPECT_TRUE(ali.icerir(0, u"Ali Demir — Haftalık Ders Programı Matematik"_s));
    EXPECT_TRUE(ali.icerir(
        0, u"Haftalık ders yükü: 6 saat · Okula geldiği gün: 3 · Boş saat: 0 · Nöbet: Pazartesi · Bahçe"_s));
    EXPECT_TRUE(ali.icerir(0, u"Sınıf Ders Haftalık"_s));
    // Day and month are left to be filled in by hand; the year comes from the document's date,
    // 16.12.2026.
    EXPECT_TRUE(ali.icerir(0, u"Tarih: ....../....../2026"_s));
    PdfOkuyucu sule(cikti(kucukOkul(), {.tur = CiktiTuru::ogretmenProgrami, .hedef = u"o2"_s}));
    EXPECT_TRUE(sule.icerir(0, u"Okula geldiği gün: 2 · Boş saat: 0"_s));
    // A teacher without duties gets no duty part at all, not an empty label.
    EXPECT_FALSE(sule.icerir(0, u"Nöbet:"_s));
}

// A teacher on duty every day of a ten-hour week, at posts of the common length: the summary wraps
// onto the lines it needs, the grid's rows give it their room, so the page stays one, and every duty
// is there whole. Six duties in two buildings take a line more than the page has to spare.
TEST(PdfCiktilari, NobetlerinHepsiOzetteTamSayfaTek) {
    const QStringList yerler = {u"Müdür yardımcısı odası önü"_s,     u"Kantin ve yemekhane girişi"_s,
                                u"Spor salonu ve soyunma odaları"_s, u"Bahçe ve otopark tarafı"_s,
                                u"Zemin kat kütüphane koridoru"_s,   u"Birinci kat öğretmenler odası önü"_s};
    const QStringList binalar = {u"İdari bina"_s, u"Ek hizmet binası"_s};
    // Pairs of days and buildings: five duties in one building, then six spread over two.
    for (const auto& [gunSayisi, binaSayisi] : {std::pair{5, 1}, std::pair{6, 2}}) {
        SCOPED_TRACE(gunSayisi);
        Okul okul = kucukOkul();
        okul.gunSayisi = gunSayisi;
        okul.saatSayisi = 10;
        okul.nobetBloklari.clear();
        for (int b = 0; b < binaSayisi; ++b)
            okul.nobetBloklari.append(NobetBlogu{.id = u"b%1"_s.arg(b), .ad = binalar[b]});
        okul.nobetYerleri.clear();
        okul.nobet = {};
        for (int gun = 0; gun < gunSayisi; ++gun) {
            // The remainder alternates the buildings: with two of them, days 0, 2 and 4 fall to b0
            // and days 1, 3 and 5 to b1.
            okul.nobetYerleri.append(NobetYeri{.id = u"n%1"_s.arg(gun),
                                               .ad = yerler[gun],
                                               .kisi = 1,
                                               .blok = u"b%1"_s.arg(gun % binaSayisi)});
            // `arg` replaces both %1 markers, so day 2 gives the key "2#n2": the day, then the
            // post's id.
            okul.nobet.ekle(u"%1#n%1"_s.arg(gun), {u"o1"_s});
        }
        PdfOkuyucu pdf(cikti(okul, {.tur = CiktiTuru::ogretmenProgrami, .hedef = u"o1"_s}));
        ASSERT_EQ(pdf.sayfaSayisi(), 1);
        for (int gun = 0; gun < gunSayisi; ++gun) {
            const QString nobet = gunAdi(gun) + u" · "_s + binalar[gun % binaSayisi] + u" · "_s + yerler[gun];
            EXPECT_TRUE(pdf.icerir(0, nobet)) << nobet.toStdString();
        }
        EXPECT_FALSE(pdf.icerir(0, u"…"_s));
        EXPECT_TRUE(pdf.icerir(0, u"Tebellüğ eden"_s));
        // The last duty marks the end of the summary. It must start below the first line and end
        // above the list of lessons, so the wrapped lines overlap neither.
        const QRectF son = pdf.yeri(0, yerler[gunSayisi - 1]);
        EXPECT_GT(son.top(), pdf.yeri(0, u"Haftalık ders yükü"_s).bottom())
            << "the summary has lines of its own";
        EXPECT_LT(son.bottom(), pdf.yeri(0, u"Sınıf Ders Haftalık"_s).top());
    }

    // A summary that fits keeps its one line.
    PdfOkuyucu tek(cikti(kucukOkul(), {.tur = CiktiTuru::ogretmenProgrami, .hedef = u"o1"_s}));
    const QRectF ozet = tek.yeri(
        0, u"Haftalık ders yükü: 6 saat · Okula geldiği gün: 3 · Boş saat: 0 · Nöbet: Pazartesi · Bahçe"_s);
    ASSERT_FALSE(ozet.isEmpty());
    // Less than two lines of text would need, so the summary hasn't wrapped.
    EXPECT_LT(ozet.height(), 15);
}

// The print preview builds its document on a worker, and may build two at once.
TEST(PdfCiktilari, IsciIsParcacigindaAyniBelge) {
    const Okul okul = kucukOkul();
    const CiktiIstegi istek{.tur = CiktiTuru::ogretmenProgrami};
    PdfOkuyucu burada(cikti(okul, istek));
    QList<QFuture<QByteArray>> isler;
    // The jobs read `okul` and `istek` by reference and may overlap. `result()` below waits for
    // each one, so both objects outlive the jobs; leaving the test early would break that.
    for (int i = 0; i < 3; ++i) isler << QtConcurrent::run([&] { return cikti(okul, istek); });
    for (QFuture<QByteArray>& is : isler) {
        PdfOkuyucu orada(is.result());
        // Compares the text page by page, not the raw bytes.
        EXPECT_EQ(orada.metinler(), burada.metinler());
    }
}

TEST(PdfCiktilari, OnAltidanFazlaDersUcSutun) {
    // Sixteen lessons are the most that two columns take; the seventeenth opens a third.
    for (const auto& [dersSayisi, sutun] : {std::pair{16, 2}, std::pair{17, 3}}) {
        Okul okul = kucukOkul();
        // Only the lessons are replaced. The program stays, since without it the page would hold
        // just the notice.
        okul.dersler.clear();
        for (int i = 0; i < dersSayisi; ++i)
            okul.dersler.append(Ders{.id = u"x%1"_s.arg(i),
                                     .ad = u"Ders %1"_s.arg(i),
                                     .kisa = u"D"_s,
                                     .siniflar = {u"s1"_s},
                                     .ogretmenler = {u"o1"_s},
                                     .bloklar = {1}});
        PdfOkuyucu pdf(cikti(okul, {.tur = CiktiTuru::ogretmenProgrami, .hedef = u"o1"_s}));
        ASSERT_EQ(pdf.sayfaSayisi(), 1);
        // Each column repeats the heading, so counting headings counts columns.
        EXPECT_EQ(pdf.metin(0).count(PdfOkuyucu::duz(u"Sınıf Ders Haftalık"_s)), sutun) << dersSayisi;
    }
}

}  // namespace
