// Runs one whole distribution of a school file as the application does and prints its figures:
//   dagitim_bench --okul FILE --sure SN [--tohum N] [--kaydet FILE]
// With --kaydet the school is written with its new timetable, the old one kept as the previous.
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

QString satir(const Okul& okul, const KayitliProgram& p) {
    return QStringLiteral(
               "okul=%1 sureMs=%2 kesinIhlal=%3 hatalar=%4 ogretmenBasinaBosluk=%5 enCokBosluk=%6 "
               "tekSaatlikGun=%7 bosGun=%8/%9 imza=%10")
        .arg(okul.ad)
        .arg(p.sureMs)
        .arg(p.kesinIhlal)
        .arg(p.hatalar.size())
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
    std::optional<int> tohum;
    if (cozucu.isSet(QStringLiteral("tohum")))
        tohum = tamsayiSecenegi(cozucu, QStringLiteral("tohum"), 0, INT_MAX);
    Okul okul = okulDosyasiOku(cozucu.value(QStringLiteral("okul")));

    QFuture<DagitimSonucu> is = programiDagit(okul, sure, tohum);
    is.waitForFinished();
    const DagitimSonucu sonuc = is.result();
    if (!sonuc.dagitilanProgram) {
        yaz(stderr, QStringLiteral("okul=%1 program yok").arg(okul.ad));
        for (const QString& sebep : sonuc.sebepler) yaz(stderr, QStringLiteral("sebep: ") + sebep);
        return 2;
    }
    standartCiktiyaYaz((satir(okul, *sonuc.dagitilanProgram) + u'\n').toUtf8());
    if (cozucu.isSet(QStringLiteral("kaydet"))) {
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
    cozucu.process(uygulama);
    try {
        return calistir(cozucu);
    } catch (...) {
        yaz(stderr, QStringLiteral("Hata: ") + hataMetni(std::current_exception()));
        return 1;
    }
}
