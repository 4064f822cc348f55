/*
 * Asks whether a timetable should be distributed again and hands the answer back as a string. The
 * number of pinned lessons decides both the wording and the buttons: without pins there are two,
 * with pins a third one that drops them first. Each button closes the window with its own answer,
 * and that result goes to the caller's callback.
 */
#include "ekranlar/program/yeniden_dagitma_penceresi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include "bilesenler/gezgin.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/stil.h"

namespace {

constexpr int metinGenisligi = 460;
constexpr int yanPaylari = 48;

QString soruMetni(int sabitSayisi) {
    // With 0 the text warns that hand edits will be lost; with 3 it says that 3 pinned lessons
    // stay and the others are placed again.
    if (sabitSayisi == 0)
        return QStringLiteral(
            "Bu programda elle yaptığınız değişiklikler var ve yeniden dağıtınca kaybolacak. Yine de "
            "beğenmezseniz \"Önceki programa dön\" ile bu hâline geri dönebilirsiniz.");
    return QStringLiteral(
               "Sabitlenmiş %1 ders yerinde kalacak, diğer dersler yeniden yerleştirilecek. Beğenmezseniz "
               "\"Önceki programa dön\" ile bu hâline geri dönebilirsiniz.")
        .arg(sabitSayisi);
}

QPushButton* cevapDugmesi(PencereKutusu* kutu, DugmeTuru tur, const QString& yazi, const QString& ad,
                          const QVariant& cevap) {
    QPushButton* d = dugme(tur, yazi, std::nullopt, kutu);
    d->setObjectName(ad);
    kutu->altSatir()->addWidget(d);
    // The answer is captured by value, because the reference passed in may be gone by the time of
    // the click.
    QObject::connect(d, &QPushButton::clicked, kutu, [kutu, cevap] { rotayiKapat(kutu, cevap); });
    return d;
}

}  // namespace

void yenidenDagitmaSor(QWidget* yer, int sabitSayisi, std::function<void(std::optional<QString>)> cevap) {
    QLabel* metin = yaziEtiketi(soruMetni(sabitSayisi), YaziTuru::govde);
    metin->setObjectName(QStringLiteral("yenidenDagitmaMetni"));
    metin->setWordWrap(true);
    auto* kutu = new PencereKutusu(QStringLiteral("Program yeniden dağıtılsın mı?"), metin,
                                   metinGenisligi + yanPaylari, {});
    kutu->setObjectName(QStringLiteral("yenidenDagitmaPenceresi"));
    // Added before the buttons, so the free space lies to their left.
    kutu->altSatir()->addStretch(1);
    // Backing out carries an invalid QVariant, which is no answer at all.
    cevapDugmesi(kutu, DugmeTuru::metin, QStringLiteral("Vazgeç"), QStringLiteral("dagitmaVazgec"), {});
    if (sabitSayisi > 0)
        cevapDugmesi(kutu, DugmeTuru::tehlikeliMetin, QStringLiteral("Sabitleri kaldırıp baştan dağıt"),
                     QStringLiteral("sabitsizDagit"), sifirdanCevabi);
    cevapDugmesi(kutu, DugmeTuru::dolu,
                 sabitSayisi > 0 ? QStringLiteral("Sabitlerle dağıt") : QStringLiteral("Yine de dağıt"),
                 QStringLiteral("dagitmaOnay"), dagitCevabi);
    pencereAc<QString>(yer, kutu, std::move(cevap));
}
