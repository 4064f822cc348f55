// Writes one printed output of a school file as a PDF file and prints its figures; it is also the
// benchmark of the PDF pages:
//   pdf_cikti --okul FILE --tur KIND [--hedef ID] [--renksiz] [--sozsuz] --cikti OUT.pdf
#include <QBuffer>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPdfDocument>
#include <csignal>
#include <cstdio>
#include <map>

#include "cikti/pdf_ciktilari.h"
#include "cikti/yazi_tipleri.h"
#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/dosya_islemleri.h"
#include "veri/hata.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

namespace {

void yaz(FILE* akis, const QString& metin) {
    // The bytes are written by their length, as UTF-8 whatever the locale, so Turkish letters come
    // out the same everywhere.
    const QByteArray bayt = metin.toUtf8();
    std::fwrite(bayt.constData(), 1, size_t(bayt.size()), akis);
    std::fputc('\n', akis);
}

// Built once, on the first call. The map keeps its keys sorted, so the error text in turOku lists
// the kinds alphabetically, starting with alanTablosu.
const std::map<QString, CiktiTuru>& turler() {
    static const std::map<QString, CiktiTuru> adlar = {
        {u"sinifProgrami"_s, CiktiTuru::sinifProgrami}, {u"ogretmenProgrami"_s, CiktiTuru::ogretmenProgrami},
        {u"sinifCarsafi"_s, CiktiTuru::sinifCarsafi},   {u"ogretmenCarsafi"_s, CiktiTuru::ogretmenCarsafi},
        {u"alanTablosu"_s, CiktiTuru::alanTablosu},     {u"nobetTevrinesi"_s, CiktiTuru::nobetTevrinesi},
    };
    return adlar;
}

// The name has to match exactly, including case; anything else throws with the full list of kinds.
CiktiTuru turOku(const QString& ad) {
    const auto bulunan = turler().find(ad);
    if (bulunan != turler().end()) return bulunan->second;
    QStringList adlar;
    for (const auto& [tur, _] : turler()) adlar << tur;
    throw VeriHatasi(
        u"Bilinmeyen çıktı türü \"%1\"; şunlardan biri olmalı: %2"_s.arg(ad, adlar.join(u", "_s)));
}

int sayfaSayisi(const QByteArray& pdf) {
    QBuffer tampon;
    // setData has no effect on an open buffer, so it comes before open. The buffer is declared
    // before the document and therefore outlives it.
    tampon.setData(pdf);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    return belge.pageCount();
}

int calistir(const QCommandLineParser& cozucu) {
    for (const QString& ad : {u"okul"_s, u"tur"_s, u"cikti"_s})
        if (!cozucu.isSet(ad)) throw VeriHatasi(u"--okul, --tur ve --cikti verilmeli."_s);
    // The kind is resolved before the school file is read, so a wrong name fails at once.
    CiktiIstegi istek{.tur = turOku(cozucu.value(u"tur"_s)),
                      .renkli = !cozucu.isSet(u"renksiz"_s),
                      .soz = !cozucu.isSet(u"sozsuz"_s)};
    // Without --hedef the field keeps its default, which is not the same as passing an empty
    // value.
    if (cozucu.isSet(u"hedef"_s)) istek.hedef = cozucu.value(u"hedef"_s);
    const Okul okul = okulDosyasiOku(cozucu.value(u"okul"_s));

    // Loaded before the clock starts, so sureMs covers ciktiOlustur alone, without fonts, file
    // writing or page counting.
    const YaziTipleri& tipler = YaziTipleri::yukle();
    QElapsedTimer sure;
    sure.start();
    const QByteArray pdf = ciktiOlustur(okul, istek, tipler);
    const qint64 sureMs = sure.elapsed();
    disariYaz(cozucu.value(u"cikti"_s), pdf);
    // Each arg() also replaces markers in text inserted earlier. The kind is one of the known
    // names by now, and the file name goes in last, so a percent sign in it stays as it is.
    const QString satir = u"tur=%1 sayfa=%2 sureMs=%3 bayt=%4 dosyaAdi=%5\n"_s.arg(cozucu.value(u"tur"_s))
                              .arg(sayfaSayisi(pdf))
                              .arg(sureMs)
                              .arg(pdf.size())
                              .arg(ciktiDosyaAdi(okul, istek));
    standartCiktiyaYaz(satir.toUtf8());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit then fails the write, which is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The platform is picked while QGuiApplication is constructed, so this has to come first; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    QCommandLineParser cozucu;
    cozucu.setApplicationDescription(u"Bir okul dosyasının bir çıktısını PDF dosyası olarak yazar."_s);
    cozucu.addHelpOption();
    cozucu.addOptions({{u"okul"_s, u"Okul dosyası (JSON)."_s, u"dosya"_s},
                       {u"tur"_s, u"Çıktı türü: sinifProgrami, ogretmenProgrami, …"_s, u"tur"_s},
                       {u"hedef"_s, u"Sınıf veya öğretmen kimliği ya da alan kodu."_s, u"kimlik"_s},
                       {u"renksiz"_s, u"Hücreler ders renkleri olmadan."_s},
                       {u"sozsuz"_s, u"Sınıf sayfalarında söz satırı olmadan."_s},
                       {u"cikti"_s, u"Yazılacak PDF dosyası."_s, u"dosya"_s}});
    // parse() only reports a failure, whereas process() would exit by itself; this way the message
    // gets the same prefix as the other errors.
    if (!cozucu.parse(uygulama.arguments())) {
        yaz(stderr, u"Hata: "_s + cozucu.errorText());
        return 1;
    }
    // showHelp() ends the program, so --help works without the required options that calistir
    // checks.
    if (cozucu.isSet(u"help"_s)) cozucu.showHelp();
    try {
        return calistir(cozucu);
    } catch (...) {
        yaz(stderr, u"Hata: "_s + hataMetni(std::current_exception()));
        return 1;
    }
}
