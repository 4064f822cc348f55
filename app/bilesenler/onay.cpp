/*
 * Asks a yes-or-no question and hands the answer to a callback. onayIste packs the texts, takes
 * the installed hook or, when that is empty, the built-in dialog, and wraps the callback so that
 * the life of the asking widget is checked first. The dialog measures both texts to choose its
 * width, then closes its route with true or false; a route that ends without a result counts as
 * false.
 */
#include "bilesenler/onay.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "bilesenler/gezgin.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/stil.h"

namespace {

constexpr int onayMetinGenisligi = 420;
constexpr int enDarMetin = 232;  // a dialog is never narrower than 280
constexpr int onayYanPaylari = 48;

// As wide as its longest line needs, up to 420 for the text.
int pencereGenisligi(const QLabel* baslik, const QLabel* metin) {
    const auto dogal = [](const QLabel* yazi) {
        return QFontMetrics(yazi->font())
            .boundingRect(QRect(0, 0, onayMetinGenisligi, 100000), Qt::TextWordWrap, yazi->text())
            .width();
    };
    // Two spare pixels keep the measured line from wrapping. A longest line of 300 gives 302 + 48
    // = 350; one of 100 is raised to 232 + 48 = 280.
    return std::clamp(std::max(dogal(baslik), dogal(metin)) + 2, enDarMetin, onayMetinGenisligi) +
           onayYanPaylari;
}

}  // namespace

void onayIste(QWidget* yer, const QString& baslik, const QString& metin, OnayCevabi cevap,
              OnaySecenekleri secenekler) {
    const OnayIstegi istek{baslik, metin, std::move(secenekler)};
    // A copy, so the call keeps running its own function even if the stored hook is replaced
    // meanwhile.
    const OnayKancasi kanca = onayKancasi();
    (kanca ? kanca : onayPenceresiGoster)(
        yer, istek,
        [yerli = yer != nullptr, yerde = QPointer<QWidget>(yer), cevap = std::move(cevap)](bool evet) {
            // A question asked with a null `yer` still gets its answer; it is dropped when a
            // widget given at the start has died since.
            if ((yerli && !yerde) || !cevap) return;
            cevap(evet);
        });
}

OnayKancasi& onayKancasi() {
    static OnayKancasi kanca;
    return kanca;
}

void onayPenceresiGoster(QWidget* yer, const OnayIstegi& istek, OnayCevabi cevap) {
    QLabel* metin = yaziEtiketi(istek.metin, YaziTuru::govde);
    metin->setObjectName(QStringLiteral("onayMetni"));
    metin->setWordWrap(true);
    metin->ensurePolished();
    // A throwaway label for measuring: the box makes its own title label in its constructor, which
    // needs the width already.
    QLabel olcuBasligi;
    olcuBasligi.setProperty("yazi", "baslik");
    olcuBasligi.setText(istek.baslik);
    olcuBasligi.ensurePolished();
    auto* kutu = new PencereKutusu(istek.baslik, metin, pencereGenisligi(&olcuBasligi, metin), {});
    kutu->setObjectName(QStringLiteral("onayPenceresi"));
    kutu->altSatir()->addStretch(1);
    QPushButton* vazgec = dugme(DugmeTuru::metin, QStringLiteral("Vazgeç"), std::nullopt, kutu);
    vazgec->setObjectName(QStringLiteral("onayVazgec"));
    QPushButton* evet = dugme(istek.secenekler.tehlikeli ? DugmeTuru::tehlikeli : DugmeTuru::dolu,
                              istek.secenekler.evet, std::nullopt, kutu);
    evet->setObjectName(QStringLiteral("onayEvet"));
    kutu->altSatir()->addWidget(vazgec);
    kutu->altSatir()->addWidget(evet);
    // Enter alone does not confirm a deletion; a focused button it still presses.
    if (!istek.secenekler.tehlikeli) kutu->setAnaDugme(evet);
    QObject::connect(vazgec, &QPushButton::clicked, kutu, [kutu] { rotayiKapat(kutu, false); });
    QObject::connect(evet, &QPushButton::clicked, kutu, [kutu] { rotayiKapat(kutu, true); });
    pencereAc<bool>(yer, kutu, [cevap = std::move(cevap)](std::optional<bool> sonuc) {
        if (cevap) cevap(sonuc.value_or(false));
    });
}
