#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

struct Okul;
class YaziTipleri;

// The kinds of printed output, in the output dialog's order.
enum class CiktiTuru {
    sinifProgrami,
    ogretmenProgrami,
    sinifCarsafi,
    ogretmenCarsafi,
    alanTablosu,
    nobetTevrinesi
};

struct CiktiIstegi {
    CiktiTuru tur = CiktiTuru::sinifProgrami;
    // A class id, a teacher id or an area code by the kind; none: every class or teacher.
    std::optional<QString> hedef;
    bool renkli = true;  // cells in the lesson colours
    bool soz = true;     // the quotation line on class pages
};

// The complete PDF file of a request, all its dates from `tarih`. A school without a timetable gives a
// page that says so, a request that draws nothing a page that says that. Throws VeriHatasi for a kind
// that cannot be printed yet, or when the document cannot be made.
QByteArray ciktiOlustur(const Okul& okul, const CiktiIstegi& istek, const YaziTipleri& yazi,
                        const QDateTime& tarih = QDateTime::currentDateTime());

// "9-A ders programı.pdf": the output's name, with the characters that file systems refuse as "-".
QString ciktiDosyaAdi(const Okul& okul, const CiktiIstegi& istek);

// "2026-2027" for any moment from 1 August 2026 to 31 July 2027.
QString egitimYili(const QDateTime& an);
