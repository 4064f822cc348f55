// Runs one whole distribution of a school file as the application does and prints its figures:
//   dagitim_bench --okul FILE --sure SN [--tohum N]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/hata.h"
#include "veri/okul.h"

namespace {

void yaz(FILE* akis, const QString& metin) {
    const QByteArray bayt = metin.toUtf8();
    std::fwrite(bayt.constData(), 1, size_t(bayt.size()), akis);
    std::fputc('\n', akis);
}

int tamsayiSecenegi(const QCommandLineParser& cozucu, const QString& ad, int enAz) {
    bool tamam = false;
    const int deger = cozucu.value(ad).toInt(&tamam);
    if (!tamam || deger < enAz)
        throw VeriHatasi(QStringLiteral("--%1 en az %2 olan bir tamsayı olmalı: \"%3\"")
                             .arg(ad)
                             .arg(enAz)
                             .arg(cozucu.value(ad)));
    return deger;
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
    const Okul okul = okulDosyasiOku(cozucu.value(QStringLiteral("okul")));
    const int sure = tamsayiSecenegi(cozucu, QStringLiteral("sure"), 0);
    std::optional<int> tohum;
    if (cozucu.isSet(QStringLiteral("tohum"))) tohum = tamsayiSecenegi(cozucu, QStringLiteral("tohum"), 0);

    QFuture<DagitimSonucu> is = programiDagit(okul, sure, tohum);
    is.waitForFinished();
    const DagitimSonucu sonuc = is.result();
    if (!sonuc.dagitilanProgram) {
        yaz(stderr, QStringLiteral("okul=%1 program yok").arg(okul.ad));
        for (const QString& sebep : sonuc.sebepler) yaz(stderr, QStringLiteral("sebep: ") + sebep);
        return 2;
    }
    yaz(stdout, satir(okul, *sonuc.dagitilanProgram));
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
          QStringLiteral("n")}});
    cozucu.process(uygulama);
    try {
        return calistir(cozucu);
    } catch (...) {
        yaz(stderr, QStringLiteral("Hata: ") + hataMetni(std::current_exception()));
        return 1;
    }
}
