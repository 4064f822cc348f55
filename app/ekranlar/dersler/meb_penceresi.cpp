/*
 * Lets the user tick lessons of one Ministry table, chosen by school type and grade, and adds them
 * to one or more classes. _tur and _duzey name the table, _seciliSatirlar holds the ticked row
 * indexes, _secimler the drop-down choices and _hedefler the target classes. Handlers change that
 * state and call guncelle, which writes it to the widgets. Row indexes only mean something within
 * one table, so a change of table runs satirlariKur, which fits the rows to it, and then _sifirla,
 * which sets the ticks anew. The school itself changes only in _ekle.
 */
#include "ekranlar/dersler/meb_penceresi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/boyali_yazi.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "ekranlar/dersler/ders_parcalari.h"
#include "ekranlar/dersler/ders_penceresi.h"
#include "tema/stil_sayfasi.h"
#include "veri/blok_dagilimi.h"
#include "veri/meb_dersleri.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/sirali_siniflar.h"

namespace {

// Bounds of the grade buttons and of _duzey. Button index and grade differ by the lower bound:
// grade 11 is index 2, and index 2 gives 9 + 2 = 11.
constexpr int enKucukDuzey = 9;
constexpr int enBuyukDuzey = 12;

// An information note: the info symbol beside wrapping text, on the information background.
QFrame* bilgiKutusu(QLabel*& metin, QWidget* ebeveyn) {
    auto* kutu = new QFrame(ebeveyn);
    kutu->setObjectName(QStringLiteral("mebBilgiKutusu"));
    rolVer(kutu, "bilgiKutusu");
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(12, 10, 14, 10);
    duzen->setSpacing(10);
    duzen->addWidget(new SimgeGorunumu(
                         Simge::bilgi, [] { return sema().birincil; }, 20, kutu),
                     0, Qt::AlignTop);
    metin = yaziEtiketi(QString(), YaziTuru::govde, kutu);
    metin->setObjectName(QStringLiteral("mebBilgisi"));
    metin->setWordWrap(true);
    duzen->addWidget(metin, 1);
    return kutu;
}

// An explicit show would polish a widget that is not on screen yet, before its parents are.
void gorunurYap(QWidget* w, bool gorunur) {
    // isVisibleTo asks whether the widget would show along with its parent, so the answer is right
    // even before the dialog is on screen, when isVisible would be false for every row.
    if (w->isVisibleTo(w->parentWidget()) != gorunur) w->setVisible(gorunur);
}

}  // namespace

// One row of the shown table: tick box, the name (a drop-down for a row with choices), "bu sınıfta
// var", the weekly hours and the default split. A press anywhere else on the row flips the tick. The
// dialog keeps its rows and fills them anew for each table, so a switch polishes and lays out no new
// widgets.
class MebPenceresi::DersSatiri : public TiklanirCerceve {
public:
    DersSatiri(std::function<void(bool)> secildi, std::function<void(const QString&)> adSecildi,
               QWidget* ebeveyn)
        // Through the tick box, so that a press on the row is an edit of the dialog like a tick.
        : TiklanirCerceve([this] { kutu_->click(); }, ebeveyn),
          secildi_(std::move(secildi)),
          adSecildi_(std::move(adSecildi)) {
        duzen_ = new QHBoxLayout(this);
        duzen_->setContentsMargins(14, 6, 16, 6);
        duzen_->setSpacing(10);
        kutu_ = new QCheckBox(this);
        kutu_->setObjectName(QStringLiteral("secili"));
        // clicked comes from a press or from click(), not from setChecked, so goster can set the
        // tick without calling secildi_ again.
        connect(kutu_, &QCheckBox::clicked, this, [this](bool secili) { secildi_(secili); });
        duzen_->addWidget(kutu_);
        ad_ = adYazisi(QString(), YaziTuru::normal, this);
        ad_->setObjectName(QStringLiteral("satirAdi"));
        ad_->setContentsMargins(5, 0, 0, 0);  // level with the text of the drop-downs
        duzen_->addWidget(ad_);
        var_ = new Etiket(QStringLiteral("bu sınıfta var"), palet().basari, std::nullopt, this);
        var_->setObjectName(QStringLiteral("siniftaVar"));
        duzen_->addWidget(var_);
        duzen_->addStretch(1);
        saat_ = new BoyaliYazi(
            QString(), [] { return palet().yazi; }, 14, QFont::Bold, this);
        saat_->setObjectName(QStringLiteral("satirSaati"));
        saat_->setHizalama(Qt::AlignRight | Qt::AlignVCenter);
        saat_->setMinimumWidth(54);
        duzen_->addWidget(saat_);
        bloklar_ = new BoyaliYazi(
            QString(), [] { return palet().solukYazi; }, 12, QFont::Normal, this);
        bloklar_->setObjectName(QStringLiteral("satirDagilimi"));
        bloklar_->setHizalama(Qt::AlignRight | Qt::AlignVCenter);
        bloklar_->setMinimumWidth(48);
        duzen_->addWidget(bloklar_);
    }

    // Prepares the row for one table entry. It must run before goster, which reads from the row
    // whether the drop-down is in use.
    void doldur(const MebDersi& ders, const QString& dagilim) {
        const bool secenekli = !ders.secenekler.isEmpty();
        if (secenekli) {
            if (!secim_) secimKur();
            // The list is refilled only when its entries differ, so a table with the same choices
            // keeps the items; goster sets the current index afterwards.
            QStringList simdiki;
            for (int i = 0; i < secim_->count(); ++i) simdiki << secim_->itemText(i);
            if (simdiki != ders.secenekler) {
                secim_->clear();
                secim_->addItems(ders.secenekler);
            }
        } else {
            ad_->setText(ders.sabitAd);
        }
        // The tick box has no text of its own: it is named by its lesson (the first choice of a row
        // with choices, which share it).
        kutu_->setAccessibleName(secenekli ? ders.secenekler.join(QStringLiteral(" / ")) : ders.sabitAd);
        gorunurYap(ad_, !secenekli);
        if (secim_) gorunurYap(secim_, secenekli);
        saat_->setMetin(QStringLiteral("%1 saat").arg(ders.saat));
        bloklar_->setMetin(dagilim);
    }

    void goster(const QString& ad, bool secili, bool sinifta) {
        kutu_->setChecked(secili);
        // findText gives -1 for a name that is not in the list, and max turns that into the first
        // choice. A drop-down hidden by doldur is left alone, since its items belong to an earlier
        // table.
        if (secim_ && secim_->isVisibleTo(this)) secim_->setCurrentIndex(std::max(0, secim_->findText(ad)));
        gorunurYap(var_, sinifta);
    }

private:
    // The drop-down takes the place of the name; made for the first row with choices.
    void secimKur() {
        secim_ = new AcilirListe(this);
        secim_->setObjectName(QStringLiteral("adSecimi"));
        secim_->setProperty("tur", QStringLiteral("sade"));
        secim_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // activated is sent only when the user picks an item, so clear, addItems and
        // setCurrentIndex store no choice in _secimler.
        connect(secim_, &QComboBox::activated, this,
                [this](int sira) { adSecildi_(secim_->itemText(sira)); });
        duzen_->insertWidget(duzen_->indexOf(ad_) + 1, secim_);
        setTabOrder(kutu_, secim_);  // made later than the rest of the dialog
    }

    std::function<void(bool)> secildi_;
    std::function<void(const QString&)> adSecildi_;
    QHBoxLayout* duzen_;
    QCheckBox* kutu_;
    QLabel* ad_;
    QComboBox* secim_ = nullptr;
    Etiket* var_;
    BoyaliYazi* saat_;
    BoyaliYazi* bloklar_;
};

std::optional<OkulTuru>& sonMebTuru() {
    static std::optional<OkulTuru> tur;
    return tur;
}

// _duzey picks the table and is clamped, while sinif_ keeps its own level: a class of level 7
// opens on the grade 9 table, yet the target chips are still the classes of level 7. The guess of
// the type goes through durum_ because the parameter durum has been moved from by then.
MebPenceresi::MebPenceresi(std::shared_ptr<OkulDurumu> durum, const Sinif& sinif, QWidget* ebeveyn)
    : DuzenlemePenceresi(sinif.ad + QStringLiteral(" için MEB tevrinesinden ders ekle"), new QWidget, {},
                         QStringLiteral("Ekle"), genislik, nullptr, ebeveyn),
      durum_(std::move(durum)),
      sinif_(sinif),
      _tur(sonMebTuru().value_or(okulTuruTahmini(durum_->okul()))),
      _duzey(std::clamp(sinif.duzey, enKucukDuzey, enBuyukDuzey)),
      _hedefler{sinif.id} {
    setObjectName(QStringLiteral("mebPenceresi"));
    auto* duzen = sutun(icerik(), formAraligi);
    duzen->addWidget(turVeDuzey());

    auto* dersler = new QWidget(icerik());
    auto* dersDuzeni = sutun(dersler, 8);
    dersDuzeni->addWidget(satirBaslik());
    QFrame* kutu = kart(dersler);
    kutu->setObjectName(QStringLiteral("mebSatirlari"));
    satirDuzeni_ = sutun(kutu, 0);
    satirDuzeni_->setContentsMargins(0, 4, 0, 4);
    dersDuzeni->addWidget(kutu);
    duzen->addWidget(dersler);

    ozet_ = yaziEtiketi(QString(), YaziTuru::normal, icerik());
    ozet_->setObjectName(QStringLiteral("mebOzeti"));
    ozet_->setWordWrap(true);
    duzen->addWidget(ozet_);
    duzen->addWidget(bilgiKutusu(bilgi_, icerik()));

    QList<Sinif> ayniDuzey;
    for (const Sinif& s : siraliSiniflar(_okul()))
        if (s.duzey == sinif.duzey) ayniDuzey.append(s);
    if (ayniDuzey.size() >= 2) duzen->addWidget(hedefBolumu(ayniDuzey));

    // The rows must exist before _sifirla, whose guncelle call indexes satirlar_ for every lesson
    // of the table and writes to ozet_, bilgi_ and hepsiDugmesi_.
    satirlariKur();
    _sifirla();
}

const Okul& MebPenceresi::_okul() const { return durum_->okul(); }

const MebTevrinesi& MebPenceresi::_tevrine() const {
    // Neither lookup is checked: each type in okulTurleri needs a table for each grade from 9 to
    // 12.
    return mebTevrineleri().find(_tur)->find(_duzey).value();
}

// Looks only at the class the dialog was opened for, not at the other targets. Both names pass
// through trKucuk first and are compared in that form.
bool MebPenceresi::_sinifta(const QString& ad) const {
    const QString aranan = trKucuk(ad);
    const QList<Ders> dersler = _okul().sinifDersleri(sinif_.id);
    return std::any_of(dersler.begin(), dersler.end(),
                       [&](const Ders& d) { return trKucuk(d.ad) == aranan; });
}

// _secimler has an entry only for a row whose drop-down was used; the others give the table's own
// ad(). The table is read even when there is an entry, so sira must be a row of the current table.
QString MebPenceresi::satirAdi(int sira) const {
    return _secimler.value(sira, _tevrine().dersler.at(sira).ad());
}

QWidget* MebPenceresi::turVeDuzey() {
    auto* satir = new QWidget(icerik());
    auto* akis = new AkisDuzeni(satir, 24, 12);
    QStringList turler;
    for (OkulTuru tur : okulTurleri) turler << etiket(tur);
    turSecimi_ = new BolumluDugme(turler, satir);
    turSecimi_->setObjectName(QStringLiteral("okulTuru"));
    // Set before the connection, so that it cannot start satirlariKur while satirDuzeni_ and the
    // rest of the dialog are not built yet. _tur has to be in okulTurleri, as std::find otherwise
    // gives an index past the last button.
    turSecimi_->setSecili(int(std::find(okulTurleri.begin(), okulTurleri.end(), _tur) - okulTurleri.begin()));
    connect(turSecimi_, &BolumluDugme::secildi, this, [this](int sira) {
        _tur = okulTurleri[sira];
        satirlariKur();
        _sifirla();
    });
    akis->addWidget(new FormSatiri(QStringLiteral("Okul türü"), std::nullopt, turSecimi_, satir));

    QStringList duzeyler;
    for (int d = enKucukDuzey; d <= enBuyukDuzey; ++d) duzeyler << QString::number(d);
    duzeySecimi_ = new BolumluDugme(duzeyler, satir);
    duzeySecimi_->setObjectName(QStringLiteral("sinifDuzeyi"));
    duzeySecimi_->setSecili(_duzey - enKucukDuzey);
    connect(duzeySecimi_, &BolumluDugme::secildi, this, [this](int sira) {
        _duzey = enKucukDuzey + sira;
        satirlariKur();
        _sifirla();
    });
    akis->addWidget(new FormSatiri(QStringLiteral("Sınıf düzeyi"), std::nullopt, duzeySecimi_, satir));
    return satir;
}

QWidget* MebPenceresi::satirBaslik() {
    auto* baslik = new QWidget(icerik());
    auto* duzen = new QHBoxLayout(baslik);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(yaziEtiketi(QStringLiteral("Ortak dersler"), YaziTuru::kalin, baslik));
    duzen->addStretch();
    hepsiDugmesi_ = dugme(DugmeTuru::metin, QString(), std::nullopt, baslik);
    hepsiDugmesi_->setObjectName(QStringLiteral("hepsiniSec"));
    connect(hepsiDugmesi_, &QPushButton::clicked, this, [this] { hepsiniSec(); });
    duzen->addWidget(hepsiDugmesi_);
    return baslik;
}

QWidget* MebPenceresi::hedefBolumu(const QList<Sinif>& ayniDuzey) {
    auto* bolum = new QWidget(icerik());
    auto* duzen = sutun(bolum, 8);
    auto* ust = new QHBoxLayout;
    ust->addWidget(yaziEtiketi(QStringLiteral("Hangi sınıflara?"), YaziTuru::kalin, bolum));
    ust->addStretch();
    // Uses the class's own level, which does not follow the grade picked above: the table may be
    // switched to 10 while the targets remain classes of level 9.
    auto* hepsi = dugme(DugmeTuru::metin, QStringLiteral("Bütün %1. sınıfları seç").arg(sinif_.duzey),
                        std::nullopt, bolum);
    hepsi->setObjectName(QStringLiteral("duzeyiSec"));
    QStringList idler;
    for (const Sinif& s : ayniDuzey) idler << s.id;
    connect(hepsi, &QPushButton::clicked, this, [this, idler] {
        for (const QString& id : idler) _hedefler.insert(id);
        guncelle();
    });
    ust->addWidget(hepsi);
    duzen->addLayout(ust);

    QWidget* cipler = akisKutusu(bolum);
    for (const Sinif& s : ayniDuzey) {
        auto* c = new Cip(Cip::Tur::suzgec, s.ad, cipler);
        c->setObjectName(QStringLiteral("hedef-") + s.id);
        connect(c, &Cip::clicked, this, [this, id = s.id](bool secili) {
            if (secili)
                _hedefler.insert(id);
            else
                _hedefler.remove(id);
            guncelle();
        });
        cipler->layout()->addWidget(c);
        hedefCipleri_.append(c);
    }
    duzen->addWidget(cipler);
    auto* not_ =
        yaziEtiketi(QStringLiteral("Bir sınıfta aynı adlı ders zaten varsa o ders o sınıfa eklenmez."),
                    YaziTuru::kucuk, bolum);
    not_->setWordWrap(true);
    duzen->addWidget(not_);
    return bolum;
}

// Rows beyond the table's length stay hidden and nameless, for a longer table later.
void MebPenceresi::satirlariKur() {
    const QList<MebDersi>& dersler = _tevrine().dersler;
    auto* kutu = satirDuzeni_->parentWidget();
    // Rows are only added, never removed, so the index i captured by a row's callbacks stays its
    // place in satirlar_. Going from a table of 8 lessons to one of 10 builds rows 8 and 9, each
    // with the divider before it.
    while (satirlar_.size() < dersler.size()) {
        const int i = int(satirlar_.size());
        if (i > 0) {
            ayiricilar_.append(ayirici(Qt::Horizontal, kutu));
            satirDuzeni_->addWidget(ayiricilar_.last());
        }
        auto* satir = new DersSatiri([this, i](bool secili) { satirSecildi(i, secili); },
                                     [this, i](const QString& ad) {
                                         _secimler.insert(i, ad);
                                         guncelle();
                                     },
                                     kutu);
        satirDuzeni_->addWidget(satir);
        satirlar_.append(satir);
    }
    for (int i = 0; i < satirlar_.size(); ++i) {
        const bool gorunur = i < dersler.size();
        if (gorunur)
            satirlar_[i]->doldur(dersler[i],
                                 dagilimYazisi(varsayilanDagilim(dersler[i].saat, _okul().gunSayisi)));
        satirlar_[i]->setObjectName(gorunur ? QStringLiteral("mebSatiri-%1").arg(i) : QString());
        gorunurYap(satirlar_[i], gorunur);
        // Row 0 has no divider, so row i is paired with divider i - 1 and both are shown or hidden
        // together.
        if (i > 0) gorunurYap(ayiricilar_[i - 1], gorunur);
    }
}

void MebPenceresi::_sifirla() {
    _seciliSatirlar.clear();
    _secimler.clear();
    const QList<MebDersi>& dersler = _tevrine().dersler;
    // The choices have just been cleared, so each row is checked under the table's own name. A
    // choice made later changes the name but does not touch the tick.
    for (int i = 0; i < dersler.size(); ++i)
        if (!_sinifta(dersler[i].ad())) _seciliSatirlar.append(i);
    guncelle();
}

void MebPenceresi::satirSecildi(int sira, bool secili) {
    // Removing first keeps each index in the list once and moves a row ticked again to the end:
    // from [0, 1, 2], clearing and ticking row 0 gives [1, 2, 0]. _ekle relies on that order.
    _seciliSatirlar.removeAll(sira);
    if (secili) _seciliSatirlar.append(sira);
    guncelle();
}

void MebPenceresi::hepsiniSec() {
    const int satirSayisi = int(_tevrine().dersler.size());
    // No index occurs twice, so equal sizes mean that every row is ticked. Otherwise the missing
    // rows are appended after the ticked ones: [3, 1] in a table of five becomes [3, 1, 0, 2, 4].
    if (_seciliSatirlar.size() == satirSayisi) {
        _seciliSatirlar.clear();
    } else {
        for (int i = 0; i < satirSayisi; ++i)
            if (!_seciliSatirlar.contains(i)) _seciliSatirlar.append(i);
    }
    guncelle();
}

void MebPenceresi::guncelle() {
    const Okul& o = _okul();
    const MebTevrinesi& t = _tevrine();
    int secilen = 0;
    for (int i = 0; i < t.dersler.size(); ++i) {
        const QString ad = satirAdi(i);
        satirlar_[i]->goster(ad, _seciliSatirlar.contains(i), _sinifta(ad));
        if (_seciliSatirlar.contains(i)) secilen += t.dersler[i].saat;
    }
    hepsiDugmesi_->setText(_seciliSatirlar.size() == t.dersler.size() ? QStringLiteral("Hiçbirini seçme")
                                                                      : QStringLiteral("Hepsini seç"));

    const int simdiki = o.sinifSaati(sinif_.id);
    const int acik = o.sinifAcikSaat(sinif_);
    ozet_->setText(
        QStringLiteral("Seçilen: %1 saat · sınıfta şu an %2 saat ders var · haftalık ders saati %3")
            .arg(secilen)
            .arg(simdiki)
            .arg(acik));
    // Turns the summary to the error style when the hours would exceed the week, without blocking
    // the confirmation: with 30 present and 40 available, ticking 10 stays normal and 11 is
    // marked.
    rolVer(ozet_, simdiki + secilen > acik ? "hata" : "ikincil");

    QStringList notlar;
    if (_tur == OkulTuru::meslek)
        notlar << QStringLiteral(
            "Alan ve dal (meslek) dersleri ile seçmeli dersler alana göre değişir; onları \"Ders ekle\" ile "
            "ekleyin.");
    else if (t.secmeliSaat > 0)
        notlar
            << QStringLiteral(
                   "Bu düzeyde ayrıca %1 saat seçmeli ders var; okulunuzun seçtiği seçmeli dersleri \"Ders "
                   "ekle\" ile ekleyin.")
                   .arg(t.secmeliSaat);
    notlar << QStringLiteral(
        "Saatler 2026-2027 MEB haftalık ders tevrinelerine göredir. Okulunuzun tevrinesiyle karşılaştırın; "
        "farklı olan dersi ekledikten sonra üzerine tıklayıp düzeltebilirsiniz. Öğretmenleri sonra "
        "seçersiniz.");
    bilgi_->setText(notlar.join(u'\n'));

    // The id is what follows the prefix given in hedefBolumu: a chip named hedef-a1 stands for
    // class a1. The prefix has to be the same in both places, or no chip finds its class.
    for (Cip* c : hedefCipleri_)
        c->setChecked(_hedefler.contains(c->objectName().mid(QStringLiteral("hedef-").size())));

    const qsizetype n = _seciliSatirlar.size();
    const qsizetype k = _hedefler.size();
    // Five lessons read "5 dersi ekle" for one class and "5 dersi 3 sınıfa ekle" for three. With
    // no target the short form is kept while the confirm action is empty.
    onayDugmesi()->setText(n == 0   ? QStringLiteral("Ekle")
                           : k <= 1 ? QStringLiteral("%1 dersi ekle").arg(n)
                                    : QStringLiteral("%1 dersi %2 sınıfa ekle").arg(n).arg(k));
    if (n >= 1 && k >= 1)
        setOnayla([this] { _ekle(); });
    else
        setOnayla({});
}

void MebPenceresi::_ekle() {
    if (_seciliSatirlar.isEmpty() || _hedefler.isEmpty()) return;
    const MebTevrinesi& t = _tevrine();
    // The names go out in table order, whatever order the rows were ticked in, so a copy is
    // sorted; _seciliSatirlar itself keeps the tick order for the hours below.
    QList<int> siradaki = _seciliSatirlar;
    std::sort(siradaki.begin(), siradaki.end());
    QStringList adlar;
    for (int i : siradaki) adlar << satirAdi(i);
    // Two ticked rows of one name: the one ticked later sets the hours.
    QHash<QString, int> saatler;
    for (int i : _seciliSatirlar) saatler.insert(satirAdi(i), t.dersler[i].saat);
    QStringList sinifIdleri;
    // Puts the targets in class order, as a QSet has none, and drops an id that the school no
    // longer has.
    for (const Sinif& s : siraliSiniflar(_okul()))
        if (_hedefler.contains(s.id)) sinifIdleri << s.id;
    sonMebTuru() = _tur;
    rotayiKapat(this, mebDersleriniEkle(*durum_, adlar, saatler, sinifIdleri));
}

void mebPenceresiAc(QWidget* yer, std::shared_ptr<OkulDurumu> durum, const Sinif& sinif,
                    std::function<void(std::optional<int>)> sonuc) {
    pencereAc<int>(yer, new MebPenceresi(std::move(durum), sinif), std::move(sonuc));
}
