// Runs one whole distribution of a school file as the application does and prints its figures, the
// search's among them (time to the first timetable without hard violations, iterations, peak memory):
//   dagitim_bench --okul FILE --sure SN [--tohum N] [--kaydet FILE]
// With --kaydet the school is written with its new timetable, the old one kept as the previous.
#include <sys/resource.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <climits>
#include <cstdio>
#include <optional>

#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/dosya_islemleri.h"
#include "veri/hata.h"
#include "veri/okul.h"

namespace {

// Takes a school file through one distribution: main parses the arguments and hands them to
// calistir, which checks the numbers, reads the school, waits for the distribution and prints one
// line of key=value figures to standard output. Reasons and errors go to stderr, so standard
// output holds only that line. The exit code is 0 with a timetable, 2 when none came out and 1
// when an exception reached main.
void yaz(FILE* akis, const QString& metin) {
    const QByteArray bayt = metin.toUtf8();
    std::fwrite(bayt.constData(), 1, size_t(bayt.size()), akis);
    std::fputc('\n', akis);
}

// A whole number from `enAz` to `enCok`; one beyond either end, however long, is named as such.
int tamsayiSecenegi(const QCommandLineParser& cozucu, const QString& ad, int enAz, int enCok) {
    const QString metin = cozucu.value(ad).trimmed();
    static const QRegularExpression tamsayiBicimi(QStringLiteral("^[+-]?[0-9]+$"));
    if (!tamsayiBicimi.match(metin).hasMatch())
        throw VeriHatasi(QStringLiteral("--%1 bir tamsayı olmalı: \"%2\"").arg(ad, cozucu.value(ad)));
    bool sigdi = false;
    // On overflow toLongLong returns 0 and clears sigdi, so deger says nothing then and the sign
    // decides which end was passed. With 0 to 2147483, "-5" and a minus with thirty digits both
    // get the "en az" message, while 3000000 and thirty digits without a minus get "çok büyük".
    const qlonglong deger = metin.toLongLong(&sigdi);
    const bool eksi = metin.startsWith(u'-');
    if (sigdi ? deger < enAz : eksi)
        throw VeriHatasi(
            QStringLiteral("--%1 en az %2 olmalı: \"%3\"").arg(ad).arg(enAz).arg(cozucu.value(ad)));
    if (!sigdi || deger > enCok)
        throw VeriHatasi(QStringLiteral("--%1 çok büyük, en çok %2 olabilir: \"%3\"")
                             .arg(ad)
                             .arg(enCok)
                             .arg(cozucu.value(ad)));
    return int(deger);
}

// Peak resident memory of the process so far, in KiB.
long enCokBellekKb() {
    // Zeroed first, so a failed call would give 0 rather than garbage. The peak covers the whole
    // process, reading the school file included.
    rusage kullanim{};
    getrusage(RUSAGE_SELF, &kullanim);
    return kullanim.ru_maxrss;
}

QString satir(const Okul& okul, const KayitliProgram& p, const tevrine_motor::CozumIstatistigi& ist) {
    // A negative time means no timetable without hard violations was reached; 0 is a real time and
    // is printed.
    const QString ilkTemiz = ist.ilkTemizMs < 0 ? QStringLiteral("-") : QString::number(ist.ilkTemizMs);
    // Whole iterations per second: 45000 iterations in 1500 ms give 30000. A duration of 0 prints
    // "-" instead of dividing by zero.
    const QString hiz = p.sureMs > 0 ? QString::number(ist.iterasyon * 1000 / p.sureMs) : QStringLiteral("-");
    // Two templates joined by +, each numbering its places from %1; the order of the arg calls
    // must follow the numbers.
    return QStringLiteral(
               "okul=%1 sureMs=%2 kesinIhlal=%3 ilkTemizMs=%4 gecis=%5 iterasyon=%6 iterasyonSn=%7 bellekKb=%8 "
               "hatalar=%9 ")
               .arg(okul.ad)
               .arg(p.sureMs)
               .arg(p.kesinIhlal)
               .arg(ilkTemiz)
               .arg(ist.gecis)
               .arg(ist.iterasyon)
               .arg(hiz)
               .arg(enCokBellekKb())
               .arg(p.hatalar.size()) +
           QStringLiteral("ogretmenBasinaBosluk=%1 enCokBosluk=%2 tekSaatlikGun=%3 bosGun=%4/%5 imza=%6")
               .arg(p.ogretmenBasinaBosluk, 0, 'f', 2)
               .arg(p.enCokBosluk)
               .arg(p.tekSaatlikGun)
               .arg(p.bosGunVerilen)
               .arg(p.bosGunIsteyen)
               .arg(p.imza);
}

int calistir(const QCommandLineParser& cozucu) {
    if (!cozucu.isSet(QStringLiteral("okul")) || !cozucu.isSet(QStringLiteral("sure")))
        throw VeriHatasi(QStringLiteral("--okul ve --sure verilmeli."));
    // The search time is counted in milliseconds of an int.
    const int sure = tamsayiSecenegi(cozucu, QStringLiteral("sure"), 0, INT_MAX / 1000);
    // Stays empty without --tohum, which leaves the choice of seed to programiDagit.
    std::optional<int> tohum;
    if (cozucu.isSet(QStringLiteral("tohum")))
        tohum = tamsayiSecenegi(cozucu, QStringLiteral("tohum"), 0, INT_MAX);
    Okul okul = okulDosyasiOku(cozucu.value(QStringLiteral("okul")));

    // The distribution gets a pointer to this, so it must outlive the run and is read only after
    // the wait below.
    tevrine_motor::CozumIstatistigi istatistik;
    QFuture<DagitimSonucu> is = programiDagit(okul, sure, tohum, &istatistik);
    is.waitForFinished();
    const DagitimSonucu sonuc = is.result();
    if (!sonuc.dagitilanProgram) {
        yaz(stderr, QStringLiteral("okul=%1 program yok").arg(okul.ad));
        for (const QString& sebep : sonuc.sebepler) yaz(stderr, QStringLiteral("sebep: ") + sebep);
        return 2;
    }
    // Printed before saving, so the figures are out even if writing the file then fails and the
    // exit code becomes 1.
    standartCiktiyaYaz((satir(okul, *sonuc.dagitilanProgram, istatistik) + u'\n').toUtf8());
    if (cozucu.isSet(QStringLiteral("kaydet"))) {
        // The old timetable must move out before the next line overwrites it; the previous one
        // held until now is dropped.
        okul.oncekiProgram = std::move(okul.program);
        okul.program = *sonuc.dagitilanProgram;
        okulDosyasiYaz(cozucu.value(QStringLiteral("kaydet")), okul);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    QCommandLineParser cozucu;
    cozucu.setApplicationDescription(QStringLiteral("Bir okul dosyasını uygulamanın yaptığı gibi dağıtır."));
    cozucu.addHelpOption();
    cozucu.addOptions(
        {{QStringLiteral("okul"), QStringLiteral("Okul dosyası (JSON)."), QStringLiteral("dosya")},
         {QStringLiteral("sure"), QStringLiteral("Arama süresi, saniye."), QStringLiteral("sn")},
         {QStringLiteral("tohum"), QStringLiteral("Rastgele tohum; verilmezse saatten."),
          QStringLiteral("n")},
         {QStringLiteral("kaydet"), QStringLiteral("Okulu yeni programıyla bu dosyaya yazar."),
          QStringLiteral("dosya")}});
    // Handles --help and unknown options by ending the process itself; required options are left
    // to calistir.
    cozucu.process(uygulama);
    try {
        return calistir(cozucu);
    } catch (...) {
        yaz(stderr, QStringLiteral("Hata: ") + hataMetni(std::current_exception()));
        return 1;
    }
}
