/*
 * Turns a stored school, an unreadable school file or a plain call to action into a card widget.
 * The school card draws its badge, its line of counts and its timetable label from the free
 * functions here, and those values are fixed once the constructor ends, so a changed school needs
 * a new card. What a press does comes in as callbacks: the open action goes to the pressable base
 * class, copy and delete go to the menu button. The card for an unreadable file takes no callback
 * at all.
 */
#include "ekranlar/okul_karti.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/kisaltma.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "veri/dosya_deposu.h"
#include "veri/gorunur_bas.h"
#include "veri/metin.h"
#include "veri/motor_verisi.h"
#include "veri/okul.h"

namespace {

// Plain text stops QLabel from guessing a format out of a character taken from a stored name.
QLabel* rozet(const QString& ad, QWidget* ebeveyn) {
    auto* r = new QLabel(rozetHarfi(ad), ebeveyn);
    r->setObjectName(QStringLiteral("rozet"));
    r->setTextFormat(Qt::PlainText);
    r->setAlignment(Qt::AlignCenter);
    r->setFixedSize(44, 44);
    rolVer(r, "rozet");
    r->setProperty("susleme", true);
    return r;
}

// There is no default label: a state added to ProgramHali then draws the compiler's unhandled-case
// warning, where that is on. The ready state breaks out of the switch, so the function still ends
// in a return.
Etiket* programEtiketi(const Okul& okul) {
    switch (programHali(okul)) {
        case ProgramHali::yok:
            return new Etiket(QStringLiteral("Program yok"));
        case ProgramHali::eksik:
            return new Etiket(QStringLiteral("Program eksik"), palet().hata, Simge::uyari);
        case ProgramHali::degisti:
            return new Etiket(QStringLiteral("Veriler değişti"), palet().dikkat, Simge::guncelleme);
        case ProgramHali::hazir:
            break;
    }
    return new Etiket(QStringLiteral("Program hazır"), palet().basari, Simge::onay);
}

// The two callbacks are copied into the lambdas, and the button is the context of both
// connections, so they end with it.
QToolButton* menu(const QString& okulAdi, OkulKarti::Eylem kopyala, OkulKarti::Eylem sil, QWidget* ebeveyn) {
    auto* d = simgeDugmesi(Simge::dahaFazla, QStringLiteral("Diğer"), ebeveyn);
    d->setObjectName(QStringLiteral("okulMenusu"));
    d->setPopupMode(QToolButton::InstantPopup);
    d->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    // QToolButton::setMenu does not take ownership; the button is made the parent here so that the
    // menu is deleted with it.
    auto* m = new QMenu(d);
    // A screen reader names the menu by the school its actions are for.
    m->setAccessibleName(okulAdi);
    QAction* kopya = m->addAction(simge(Simge::kopyala, palet().yazi), QStringLiteral("Kopyasını oluştur"));
    kopya->setObjectName(QStringLiteral("kopya"));
    QAction* silme = m->addAction(simge(Simge::sil, palet().hata), QStringLiteral("Sil"));
    silme->setObjectName(QStringLiteral("sil"));
    QObject::connect(kopya, &QAction::triggered, d, [kopyala] { kopyala(); });
    QObject::connect(silme, &QAction::triggered, d, [sil] { sil(); });
    d->setMenu(m);
    return d;
}

}  // namespace

// Only an empty name gives "?". For "istanbul" the first boundary is at 1, so "i" is cut out and
// becomes "İ" under the Turkish rule.
QString rozetHarfi(const QString& ad) {
    if (ad.isEmpty()) return QStringLiteral("?");
    // The finder marks every boundary of what it is given; the first letter lies in the head.
    const QString bas = gorunurBas(ad);
    QTextBoundaryFinder bulucu(QTextBoundaryFinder::Grapheme, bas);
    // The search starts at position 0, so the next boundary ends the first letter together with
    // its combining marks. The finder answers -1 when it has no boundary to give, and then the
    // whole head is used.
    const qsizetype son = bulucu.toNextBoundary();
    return trBuyuk(bas.left(son > 0 ? son : bas.size()));
}

QString okulOzeti(const Okul& okul) {
    return QStringLiteral("%1 sınıf · %2 öğretmen · %3 ders · son değişiklik %4")
        .arg(okul.siniflar.size())
        .arg(okul.ogretmenler.size())
        .arg(okul.dersler.size())
        .arg(tarihMetni(okul.guncelleme));
}

// The order of the tests decides the label: a timetable that is both incomplete and out of date
// counts as incomplete. Being out of date is found by comparing the stored signature with one
// computed now from the school.
ProgramHali programHali(const Okul& okul) {
    if (!okul.program) return ProgramHali::yok;
    if (!okul.program->tamam()) return ProgramHali::eksik;
    if (okul.program->imza != programImzasi(okul)) return ProgramHali::degisti;
    return ProgramHali::hazir;
}

OkulKarti::OkulKarti(const Okul& okul, Eylem ac, Eylem kopyala, Eylem sil, QWidget* ebeveyn)
    : BasilirKart(std::move(ac), ebeveyn) {
    setObjectName(QStringLiteral("okulKarti"));
    setProperty("okulId", okul.id);
    setProperty("kart", true);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(16, 12, 8, 12);
    satir->setSpacing(14);
    satir->addWidget(rozet(okul.ad, this));

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    // The name gives way before the timetable's state, which is read in full.
    auto* ad = kisalanYazi(okul.ad, YaziTuru::kalin, this);
    ad->setObjectName(QStringLiteral("okulAdi"));
    yazilar->addWidget(ad);
    auto* ozet = yaziEtiketi(okulOzeti(okul), YaziTuru::soluk, this);
    ozet->setObjectName(QStringLiteral("okulOzeti"));
    ozet->setWordWrap(true);
    yazilar->addWidget(ozet);
    satir->addLayout(yazilar, 1);

    Etiket* hal = programEtiketi(okul);
    hal->setObjectName(QStringLiteral("programEtiketi"));
    // The label's own hint becomes its floor, so a narrow row takes the missing width from the
    // text column.
    hal->setMinimumWidth(hal->sizeHint().width());
    satir->addWidget(hal);
    menuDugmesi_ = menu(okul.ad, std::move(kopyala), std::move(sil), this);
    satir->addWidget(menuDugmesi_);
}

QFrame* acilamayanDosyaKarti(const OkunamayanOkul& dosya, QWidget* ebeveyn) {
    QFrame* k = kart(ebeveyn);
    k->setObjectName(QStringLiteral("acilamayanDosya"));
    k->setProperty("dosyaAdi", dosya.dosyaAdi);
    k->setToolTip(duzIpucu(dosya.yol));
    auto* satir = new QHBoxLayout(k);
    satir->setContentsMargins(16, 12, 16, 12);
    satir->setSpacing(14);
    // The colour is passed as a function, which reads the palette whenever it is called instead of
    // fixing one colour now.
    satir->addWidget(simgeKarosu(Simge::uyari, [] { return palet().hata; }, 24, 44, nullptr, k), 0, Qt::AlignTop);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    auto* ad = kisalanYazi(dosya.dosyaAdi, YaziTuru::kalin, k);
    ad->setObjectName(QStringLiteral("dosyaAdi"));
    yazilar->addWidget(ad);
    auto* durum =
        yaziEtiketi(QStringLiteral("Bu okul dosyası açılamadı. Dosyaya dokunulmadı."), YaziTuru::soluk, k);
    durum->setWordWrap(true);
    yazilar->addWidget(durum);
    // A reason that quotes the file can be as long as it; a few lines of it are read here.
    const QString gorunenNeden = gorunurBas(dosya.neden);
    auto* neden = yaziEtiketi(gorunenNeden, YaziTuru::kucuk, k);
    neden->setObjectName(QStringLiteral("acilamamaNedeni"));
    kesikIpucu(neden, dosya.neden, gorunenNeden);
    neden->setWordWrap(true);
    rolVer(neden, "hata");
    yazilar->addWidget(neden);
    satir->addLayout(yazilar, 1);
    return k;
}

// The highlight flag picks both the style role and the two icon colours, so the parts change
// together.
BuyukKart::BuyukKart(Simge ikon, const QString& baslik, const QString& metin, std::function<void()> basildi,
                     bool vurgulu, QWidget* ebeveyn)
    : BasilirKart(std::move(basildi), ebeveyn) {
    setProperty("odakYaricapi", 16);
    rolVer(this, vurgulu ? "vurguluKart" : "buyukKart");
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(18, 18, 16, 18);
    satir->setSpacing(16);

    // The lambda holds its own copy of the flag and so can outlive the constructor. A highlighted
    // card keeps a white symbol whatever the scheme; otherwise the scheme is asked at each call.
    const auto simgeRengi = [vurgulu] { return vurgulu ? QColor(Qt::white) : sema().birincil; };
    satir->addWidget(simgeKarosu(ikon, simgeRengi, 24, 48, "simgeKutusu", this), 0, Qt::AlignTop);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(4);
    yazilar->addWidget(yaziEtiketi(baslik, YaziTuru::baslik, this));
    auto* metinYazisi = yaziEtiketi(metin, YaziTuru::govde, this);
    metinYazisi->setWordWrap(true);
    yazilar->addWidget(metinYazisi);
    satir->addLayout(yazilar, 1);
    const auto okRengi = [vurgulu] { return saydam(vurgulu ? QColor(Qt::white) : palet().yazi, 0.7); };
    satir->addWidget(new SimgeGorunumu(Simge::ileri, okRengi, 22, this), 0, Qt::AlignVCenter);
}
