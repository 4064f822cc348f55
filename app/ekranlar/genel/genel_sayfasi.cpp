/*
 * Builds the page with the school's general data and keeps its fields in step with the school.
 * Input travels one way, from a field's signal into durum().degistir(), and yenile() brings the
 * stored values back to the fields, the two cards and the line of counts. yenile() writes to a
 * field or button only where it differs, so typing is not disturbed and the page is not laid out
 * again for nothing. A scroll area with a computed height lets the row of hour buttons fit narrow
 * windows.
 */
#include "ekranlar/genel/genel_sayfasi.h"

#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "ekranlar/genel/alan_karti.h"
#include "ekranlar/genel/zil_karti.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

constexpr int alanGenisligi = 560;
// Both ends are offered. A segment's index is the hours minus enAzSaat, so 8 hours are segment 3;
// labels, handler and yenile() all rely on this.
constexpr int enAzSaat = 5;
constexpr int enCokSaat = 10;

// Scrolls its content sideways when the width does not hold it, and is only as tall as it needs.
class SaatKaydirmasi : public QScrollArea {
public:
    SaatKaydirmasi(QWidget* icerik, QWidget* ebeveyn) : QScrollArea(ebeveyn) {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);  // no Tab stop of its own: its controls are
        // The content keeps its own size, which yuksekligiAyarla() sets by hand; a resizable
        // widget would be fitted to the viewport instead.
        setWidgetResizable(false);
        viewport()->setAutoFillBackground(false);
        setWidget(icerik);
        // Must follow setWidget(), which switches the content's background filling on.
        icerik->setAutoFillBackground(false);
        yuksekligiAyarla();
    }

protected:
    void resizeEvent(QResizeEvent* olay) override {
        QScrollArea::resizeEvent(olay);
        // Setting the height here can cause another resize. That settles at once, because the
        // height depends only on the width and the content's size hint, and neither changes with
        // it.
        yuksekligiAyarla();
    }

private:
    void yuksekligiAyarla() {
        const QSize boyut = widget()->sizeHint();
        widget()->resize(boyut);
        // The bar is forced on or off, never left to Qt, so that its height can be counted in.
        // Content 600 wide in an area of 500 gets the bar and its extra height; at exactly 600 it
        // fits and the height is the content's own.
        const bool sigmaz = boyut.width() > width();
        setHorizontalScrollBarPolicy(sigmaz ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setFixedHeight(boyut.height() + (sigmaz ? horizontalScrollBar()->sizeHint().height() : 0));
    }
};

// Selecting resets the segments' symbols, which lays the whole page out again: only on a change.
void seciliEsitle(BolumluDugme* dugmeler, int sira) {
    if (dugmeler->secili() != sira) dugmeler->setSecili(sira);
}

// Lesson hours a week over all classes: a lesson joined by several classes counts for each.
int haftalikDersSaati(const Okul& okul) {
    int toplam = 0;
    // A 2-hour lesson shared by 3 classes adds 6, one without classes adds 0.
    for (const Ders& ders : okul.dersler) toplam += ders.saat() * static_cast<int>(ders.siniflar.size());
    return toplam;
}

QWidget* sayiSatiri(int sinif, int ogretmen, int ders, int saat) {
    auto* satir = new QWidget;
    auto* akis = new AkisDuzeni(satir, 8, 8);
    akis->addWidget(new Etiket(QStringLiteral("%1 sınıf").arg(sinif), std::nullopt, Simge::kisiler, satir));
    akis->addWidget(
        new Etiket(QStringLiteral("%1 öğretmen").arg(ogretmen), std::nullopt, Simge::kisi, satir));
    akis->addWidget(new Etiket(QStringLiteral("%1 ders").arg(ders), std::nullopt, Simge::kitap, satir));
    akis->addWidget(new Etiket(QStringLiteral("haftada toplam %1 ders saati").arg(saat), std::nullopt,
                               Simge::saat, satir));
    return satir;
}

}  // namespace

GenelSayfasi::GenelSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn)
    : BolumSayfasi(Bolum::genel, std::move(durum), std::move(git), true, ebeveyn) {
    govde()->addWidget(new SayfaBasligi(
        QStringLiteral("Okul bilgileri"),
        QStringLiteral("Okulun adı ve günlük ders saati. Bunları sonra da değiştirebilirsiniz."), {}));
    govde()->addWidget(bilgiKarti());
    zilKarti_ = new ZilKarti(ortakDurum());
    govde()->addWidget(new TanitimHedefi(QStringLiteral("zilKarti"), zilKarti_));
    alanKarti_ = new AlanKarti(ortakDurum());
    govde()->addWidget(alanKarti_);
    sayilar_ = bolgeEkle();
    sayilar_->setObjectName(QStringLiteral("sayilar"));
    govde()->addStretch(1);

    // The next step stays in sight below the scrolling list.
    layout()->setSpacing(0);
    layout()->addWidget(new SonrakiAdim(QStringLiteral("Sınıflar"),
                                        QStringLiteral("Sıradaki adım: sınıfları ekleyin."),
                                        [this] { this->git(Bolum::siniflar); }));
    // Comes last because yenile() uses the fields made in bilgiKarti(), both cards and the counts
    // region.
    ilkYenileme();
}

QWidget* GenelSayfasi::bilgiKarti() {
    QFrame* k = kart();
    k->setObjectName(QStringLiteral("bilgiKarti"));
    auto* duzen = new QVBoxLayout(k);
    duzen->setContentsMargins(20, 18, 20, 20);
    duzen->setSpacing(formAraligi);

    _ad = new QLineEdit(k);
    _ad->setObjectName(QStringLiteral("okulAdi"));
    _ad->setMaximumWidth(alanGenisligi);
    // textEdited fires for the user's typing but not for setText(), so a refresh that fills the
    // field does not write back to the school. The same holds for the principal's field below.
    connect(_ad, &QLineEdit::textEdited, this, [this](const QString& metin) {
        durum().degistir([metin](Okul& o) { o.ad = metin; }, QStringLiteral("okul-ad"));
    });
    duzen->addWidget(new FormSatiri(QStringLiteral("Okulun adı"), std::nullopt, _ad));

    _mudur = new QLineEdit(k);
    _mudur->setObjectName(QStringLiteral("mudurAdi"));
    _mudur->setMaximumWidth(alanGenisligi);
    connect(_mudur, &QLineEdit::textEdited, this, [this](const QString& metin) {
        // The name is stored trimmed while the field keeps what was typed, so the two may differ
        // by outer spaces; yenile() has to trim before comparing.
        durum().degistir([temiz = metin.trimmed()](Okul& o) { o.mudur = temiz; },
                         QStringLiteral("okul-mudur"));
    });
    duzen->addWidget(new FormSatiri(QStringLiteral("Okul müdürünün adı"),
                                    QStringLiteral("Çıktılardaki imza yerinde yazar. İsterseniz boş "
                                                   "bırakabilirsiniz."),
                                    _mudur));

    gunler_ = new BolumluDugme({QStringLiteral("5 gün"), QStringLiteral("6 gün")}, k);
    gunler_->setObjectName(QStringLiteral("gunSayisi"));
    gunler_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(gunler_, &BolumluDugme::secildi, this,
            [this](int sira) { durum().degistir([gun = 5 + sira](Okul& o) { o.gunSayisi = gun; }); });
    duzen->addWidget(new FormSatiri(QStringLiteral("Haftada kaç gün ders var?"), std::nullopt, gunler_));

    QStringList saatYazilari;
    for (int saat = enAzSaat; saat <= enCokSaat; ++saat) saatYazilari << QString::number(saat);
    // Made without a parent, since the scroll area below takes it over in setWidget().
    saatler_ = new BolumluDugme(saatYazilari);
    saatler_->setObjectName(QStringLiteral("saatSayisi"));
    connect(saatler_, &BolumluDugme::secildi, this, [this](int sira) {
        durum().degistir([saat = enAzSaat + sira](Okul& o) { o.saatSayisi = saat; });
    });
    duzen->addWidget(new FormSatiri(QStringLiteral("Günde kaç ders saati var?"),
                                    QStringLiteral("En uzun gününüzü seçin. Daha kısa günler için sınıfların "
                                                   "kapalı saatlerini kullanın."),
                                    new SaatKaydirmasi(saatler_, k)));
    return k;
}

void GenelSayfasi::yenile() {
    const Okul& o = okul();
    metinEsitle(_ad, o.ad);
    // Spaces still being typed after the principal's name stay in the field.
    if (_mudur->text().trimmed() != o.mudur) _mudur->setText(o.mudur);
    // A value without a segment, such as 7 days or 12 hours, is passed on as -1 instead of a wrong
    // index, and the school keeps its value.
    seciliEsitle(gunler_, o.gunSayisi == 5 || o.gunSayisi == 6 ? o.gunSayisi - 5 : -1);
    seciliEsitle(saatler_,
                 o.saatSayisi >= enAzSaat && o.saatSayisi <= enCokSaat ? o.saatSayisi - enAzSaat : -1);
    zilKarti_->yenile(o);
    alanKarti_->yenile(o);
    const int sinif = static_cast<int>(o.siniflar.size());
    const int ogretmen = static_cast<int>(o.ogretmenler.size());
    const int ders = static_cast<int>(o.dersler.size());
    const int saat = haftalikDersSaati(o);
    // The slashes keep the counts apart in the key, as 1 and 12 would otherwise look like 11 and
    // 2. The builder copies the four numbers and does not need the school any more.
    sayilar_->yenile(QStringLiteral("%1/%2/%3/%4").arg(sinif).arg(ogretmen).arg(ders).arg(saat),
                     [=] { return sayiSatiri(sinif, ogretmen, ders, saat); });
}
