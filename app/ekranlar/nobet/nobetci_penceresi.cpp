/*
 * Lets the user choose the teachers for one day and post. The constructor copies the school,
 * counts duties and lesson hours once, and starts from the teachers now in the cell; each change
 * of the search text makes listele build the rows again from adaylar. Ticks are kept in secili_
 * and not in the rows, so they survive the rebuilding. Saving closes the window with that list as
 * its result, and the roster itself is not touched here.
 */
#include "ekranlar/nobet/nobetci_penceresi.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/gezgin.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "tema/stil_sayfasi.h"
#include "veri/metin.h"

namespace {

constexpr int genislik = 520;

QString baslik(const Okul& okul, int gun, const NobetYeri& yer) {
    return gunAdi(gun) + QStringLiteral(" · ") + okul.nobetYeriAdi(yer);
}

}  // namespace

_NobetciPenceresi::_NobetciPenceresi(const Okul& okul, int gun, const NobetYeri& yer, QWidget* ebeveyn)
    : DuzenlemePenceresi(baslik(okul, gun, yer), new QWidget, {}, QStringLiteral("Kaydet"), genislik, nullptr,
                         ebeveyn),
      okul_(okul),
      gun_(gun),
      yer_(yer),
      saatler_(gunlukDersSaatleri(okul)),
      secili_(okul.nobetciler(gun, yer.id)) {
    setObjectName(QStringLiteral("nobetciPenceresi"));
    // Counts over the whole stored roster, this cell included: a teacher with two posts on one day
    // and one on another counts 3. Ticking a box does not change these numbers.
    for (const auto& [anahtar, liste] : okul_.nobet)
        for (const QString& id : liste) ++nobetSayilari_[id];

    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(12);
    QLabel* bilgi =
        yaziEtiketi(QString::number(yer.kisi) +
                        QStringLiteral(" öğretmen gerekiyor. Kurala uyan ve nöbet isteyen öğretmenler "
                                       "önce listelenir."),
                    YaziTuru::soluk, icerik());
    bilgi->setWordWrap(true);
    duzen->addWidget(bilgi);
    arama_ = new QLineEdit(icerik());
    arama_->setObjectName(QStringLiteral("ogretmenAra"));
    arama_->setPlaceholderText(QStringLiteral("Öğretmen ara"));
    arama_->setAccessibleName(arama_->placeholderText());
    arama_->addAction(simge(Simge::arama, [] { return palet().solukYazi; }), QLineEdit::LeadingPosition);
    connect(arama_, &QLineEdit::textChanged, this, &_NobetciPenceresi::listele);
    duzen->addWidget(arama_);
    listeYeri_ = new QVBoxLayout;
    listeYeri_->setSpacing(0);
    duzen->addLayout(listeYeri_);
    // The list is read when the user saves, not now, so it holds the ticks made up to then.
    setOnayla([this] { rotayiKapat(this, QVariant(secili_)); });
    // Comes last because it needs the search field, for its text, and the layout that takes the
    // list.
    listele();
}

QStringList _NobetciPenceresi::adaylar() const {
    // The search text and each name go through trKucuk, so they are compared in the same form. An
    // empty search lets everyone through.
    const QString aranan = trKucuk(arama_->text().trimmed());
    struct Aday {
        const Ogretmen* ogretmen;
        bool uygun;
        bool istekli;
        int nobet;
    };
    QList<Aday> liste;
    for (const Ogretmen& o : okul_.ogretmenler) {
        if (okul_.nobetMuaf.icerir(o.id)) continue;
        if (!aranan.isEmpty() && !trKucuk(o.ad).contains(aranan)) continue;
        // The pointer refers to an entry of okul_, which stays unchanged while this method runs.
        liste.append({&o, nobetGunuUygun(okul_, saatler_, o.id, gun_), okul_.nobetIstekli.icerir(o.id),
                      nobetSayilari_.value(o.id)});
    }
    // The first difference decides: fitness on the day, then the request, then fewer duties, then
    // the name. A fitting teacher with 3 duties who did not ask therefore comes before an unfit
    // one with none who did.
    std::stable_sort(liste.begin(), liste.end(), [](const Aday& a, const Aday& b) {
        if (a.uygun != b.uygun) return a.uygun;
        if (a.istekli != b.istekli) return a.istekli;
        if (a.nobet != b.nobet) return a.nobet < b.nobet;
        return trKarsilastir(a.ogretmen->ad, b.ogretmen->ad) < 0;
    });
    QStringList idler;
    for (const Aday& a : liste) idler << a.ogretmen->id;
    return idler;
}

void _NobetciPenceresi::listele() {
    if (liste_) eskiyiBirak(liste_);
    liste_ = new QWidget(icerik());
    auto* satirlar = new QVBoxLayout(liste_);
    satirlar->setContentsMargins(0, 0, 0, 0);
    satirlar->setSpacing(2);
    const QStringList idler = adaylar();
    // At most listelenenAdaylar rows are built. Teachers further down are reached by narrowing the
    // search, which runs over the whole school and not just these rows.
    for (qsizetype i = 0; i < std::min<qsizetype>(idler.size(), listelenenAdaylar); ++i) {
        const Ogretmen* o = okul_.ogretmen(idler[i]);
        auto* satir = new QWidget(liste_);
        // The ring of the focused tick box goes round its line under it too.
        satir->setProperty("odakKutusu", true);
        auto* duzen = new QVBoxLayout(satir);
        duzen->setContentsMargins(4, 4, 4, 4);
        duzen->setSpacing(0);
        QCheckBox* kutu = adKutusu(o->ad, satir);
        kutu->setObjectName(QStringLiteral("aday-") + o->id);
        // Set before the signal is connected. Otherwise restoring a tick would run the handler,
        // which moves the id to the end and changes the order of choice.
        kutu->setChecked(secili_.contains(o->id));
        connect(kutu, &QCheckBox::toggled, this, [this, id = o->id](bool secildi) {
            // Removing first keeps each id in the list at most once. From a, b, unticking a and
            // ticking it again gives b, a.
            secili_.removeAll(id);
            if (secildi) secili_.append(id);
        });
        duzen->addWidget(kutu);
        const QList<int> saatler = saatler_.value(o->id);
        // A teacher without an entry gives an empty list, and a day past its end counts as 0
        // lessons.
        const int bugun = gun_ < saatler.size() ? saatler[gun_] : 0;
        QString alt =
            bugun > 0 ? QStringLiteral("Bu gün %1 ders").arg(bugun) : QStringLiteral("Bu gün dersi yok");
        alt += QStringLiteral(" · haftada %1 nöbet").arg(nobetSayilari_.value(o->id));
        if (okul_.nobetIstekli.icerir(o->id)) alt += QStringLiteral(" · nöbet istiyor");
        QLabel* altYazi = yaziEtiketi(alt, YaziTuru::kucuk, satir);
        altYazi->setObjectName(QStringLiteral("adayAltYazisi"));
        const bool uygun = nobetGunuUygun(okul_, saatler_, o->id, gun_);
        altYazi->setStyleSheet(QStringLiteral("margin-left: 26px;"));
        // An unfit teacher is only marked and can still be ticked.
        if (!uygun) rolVer(altYazi, "hata");
        duzen->addWidget(altYazi);
        satirlar->addWidget(satir);
    }
    listeYeri_->addWidget(liste_);
}
