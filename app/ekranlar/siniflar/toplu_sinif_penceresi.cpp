/*
 * Dialog that adds many classes at once from a count per level and a chosen spelling of the names.
 * The controls change the counts or the separator and then call guncelle(), which redraws the rows
 * and the confirm button from that state. The names are computed in _yeniler(), which the button's
 * caption and _ekle() share, so the number shown and the classes added come from the same rule.
 * Confirming puts the new classes into the school in a single change and closes the dialog with
 * true.
 */
#include "ekranlar/siniflar/toplu_sinif_penceresi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// Latin capitals without Q, W and X and without the Turkish letters.
constexpr char16_t subeHarfleri[] = u"ABCDEFGHIJKLMNOPRSTUVYZ";
// The array also holds the terminating zero, hence the minus one. ad() indexes the letters with
// values below enFazlaSube, so a limit larger than the 23 letters would read past them.
static_assert(std::size(subeHarfleri) - 1 == TopluSinifPenceresi::enFazlaSube);

const QList<int> topluDuzeyler = {9, 10, 11, 12};
// Indexed by the segment chosen in the spelling control, so the order must match its captions 9-A,
// 9/A and 9A; the last one has no separator.
const QStringList ayraclar = {QStringLiteral("-"), QStringLiteral("/"), QString()};

}  // namespace

TopluSinifPenceresi::TopluSinifPenceresi(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn)
    : DuzenlemePenceresi(QStringLiteral("Toplu sınıf ekle"), new QWidget, {}, QStringLiteral("Ekle"),
                         genislik, nullptr, ebeveyn),
      durum_(std::move(durum)) {
    setObjectName(QStringLiteral("topluSinifPenceresi"));
    // Every level gets an entry before the rows exist, so the counts start at zero.
    for (int duzey : topluDuzeyler) _sayilar.insert(duzey, 0);

    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(yaziEtiketi(QStringLiteral("Her düzeyde kaç şube var?"), YaziTuru::kalin, icerik()));
    duzen->addSpacing(12);
    for (int duzey : topluDuzeyler) {
        duzen->addWidget(duzeySatiri(duzey));
        duzen->addSpacing(10);
    }
    duzen->addSpacing(8);

    auto* yazilis =
        new BolumluDugme({QStringLiteral("9-A"), QStringLiteral("9/A"), QStringLiteral("9A")}, icerik());
    yazilis->setObjectName(QStringLiteral("yazilis"));
    yazilis->setSecili(0);
    connect(yazilis, &BolumluDugme::secildi, this, [this](int sira) {
        // The separator is part of each name, so a new spelling can change which names already
        // exist and with them the count on the button.
        _ayrac = ayraclar[sira];
        guncelle();
    });
    duzen->addWidget(new FormSatiri(QStringLiteral("Yazılış"), std::nullopt, yazilis));
    duzen->addSpacing(formAraligi);

    auto* not_ =
        new QLabel(QStringLiteral("Aynı adda sınıf zaten varsa atlanır. Alanı ve kapalı saatleri sonra "
                                  "sınıfa tıklayarak seçebilirsiniz."),
                   icerik());
    // The line height can only be given through rich text, so the plain text set above is escaped
    // and wrapped in a div.
    not_->setTextFormat(Qt::RichText);
    not_->setText(
        QStringLiteral("<div style=\"line-height:135%\">%1</div>").arg(not_->text().toHtmlEscaped()));
    not_->setWordWrap(true);
    not_->setFont(yaziTipi(13));
    rolVer(not_, "soluk");
    duzen->addWidget(not_);
    // Needs all rows in satirlar_, because it writes to the labels and buttons of each level; it
    // gives them their first texts and enabled states.
    guncelle();
}

// Builds the minus button, count, plus button and name range of one level, and keeps the pointers
// in satirlar_ under the level for guncelle() to fill. The texts stay empty until then.
QWidget* TopluSinifPenceresi::duzeySatiri(int duzey) {
    auto* satir = new QWidget(icerik());
    satir->setObjectName(QStringLiteral("duzeySatiri-%1").arg(duzey));
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    auto* etiket = new QLabel(QStringLiteral("%1. sınıf").arg(duzey), satir);
    etiket->setFont(yaziTipi(15));
    etiket->setFixedWidth(90);
    duzen->addWidget(etiket);

    Satir s;
    s.azalt = adimDugmesi(Simge::eksi, QStringLiteral("Azalt"));
    s.azalt->setObjectName(QStringLiteral("azalt-%1").arg(duzey));
    connect(s.azalt, &QPushButton::clicked, this, [this, duzey] { sayiDegistir(duzey, -1); });
    duzen->addWidget(s.azalt);
    s.sayi = new QLabel(satir);
    s.sayi->setObjectName(QStringLiteral("sayi-%1").arg(duzey));
    s.sayi->setFont(yaziTipi(18, QFont::DemiBold));
    s.sayi->setAlignment(Qt::AlignCenter);
    s.sayi->setFixedWidth(48);
    duzen->addWidget(s.sayi);
    s.artir = adimDugmesi(Simge::ekle, QStringLiteral("Artır"));
    s.artir->setObjectName(QStringLiteral("artir-%1").arg(duzey));
    connect(s.artir, &QPushButton::clicked, this, [this, duzey] { sayiDegistir(duzey, +1); });
    duzen->addWidget(s.artir);
    duzen->addSpacing(14);
    s.aralik = yaziEtiketi(QString(), YaziTuru::soluk, satir);
    s.aralik->setObjectName(QStringLiteral("aralik-%1").arg(duzey));
    duzen->addWidget(s.aralik, 1);
    satirlar_.insert(duzey, s);
    return satir;
}

// Level, separator and letter, with `sira` counted from 0: level 9 with "-" and sira 2 gives
// "9-C". `sira` must be below enFazlaSube.
QString TopluSinifPenceresi::ad(int duzey, int sira) const {
    return QString::number(duzey) + _ayrac + QChar(subeHarfleri[sira]);
}

void TopluSinifPenceresi::sayiDegistir(int duzey, int fark) {
    // Clamped although the buttons are disabled at both ends, so the count stays within 0 and 23
    // whatever calls this.
    _sayilar[duzey] = std::clamp(_sayilar[duzey] + fark, 0, enFazlaSube);
    guncelle();
}

// Both sides are lowered with trKucuk, so a stored "9-a" hides a new "9-A". With three sections
// asked for at level 9 and "9-B" stored, the result is 9-A and 9-C: a skipped name is not replaced
// by a further letter.
QList<std::pair<int, QString>> TopluSinifPenceresi::_yeniler() const {
    QSet<QString> olanlar;
    for (const Sinif& s : durum_->okul().siniflar) olanlar.insert(trKucuk(s.ad));
    QList<std::pair<int, QString>> yeniler;
    for (int duzey : topluDuzeyler)
        for (int k = 0; k < _sayilar.value(duzey); ++k) {
            const QString yeni = ad(duzey, k);
            if (!olanlar.contains(trKucuk(yeni))) yeniler.append({duzey, yeni});
        }
    return yeniler;
}

void TopluSinifPenceresi::guncelle() {
    for (int duzey : topluDuzeyler) {
        const int n = _sayilar.value(duzey);
        const Satir& s = satirlar_[duzey];
        s.sayi->setText(QString::number(n));
        s.azalt->setEnabled(n >= 1);
        s.artir->setEnabled(n < enFazlaSube);
        QString aralik;
        if (n >= 1) aralik = ad(duzey, 0);
        // Three sections read "9-A … 9-C", one reads "9-A" and none leaves the text empty. The
        // range shows what was asked for, including names that will be skipped.
        if (n >= 2) aralik += QStringLiteral(" … ") + ad(duzey, n - 1);
        s.aralik->setText(aralik);
    }
    const auto n = _yeniler().size();
    onayDugmesi()->setText(n >= 1 ? QStringLiteral("%1 sınıf ekle").arg(n) : QStringLiteral("Ekle"));
    // With nothing to add, an empty handler is set in place of _ekle(), for example when all the
    // names asked for exist already.
    if (n >= 1)
        setOnayla([this] { _ekle(); });
    else
        setOnayla({});
}

void TopluSinifPenceresi::_ekle() {
    const auto yeniler = _yeniler();
    if (yeniler.isEmpty()) return;
    // All classes go into one change. The list is captured by reference, and its names were fixed
    // before the school is altered.
    durum_->degistir([&yeniler](Okul& okul) {
        for (const auto& [duzey, ad] : yeniler) {
            Sinif s;
            s.id = yeniKimlik(QStringLiteral("s"));
            s.ad = ad;
            s.duzey = duzey;
            okul.siniflar.append(s);
        }
    });
    rotayiKapat(this, true);
}
