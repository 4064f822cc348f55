#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include "bilesenler/basilir_kart.h"
#include "bilesenler/etiket_cizimi.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/tembel_satirlar.h"
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "tema/vurgu.h"
#include "veri/gorunur_bas.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

// What one row shows, gathered once per refresh.
struct OgretmenSatiriBilgisi {
    QString id;
    QString ad;
    QString brans;
    int saat = 0;
    int kapali = 0;
    bool bosGun = false;
    std::optional<int> enFazla;  // only when it limits the day

    QString anahtar() const {
        return id + anahtarAyraci + ad + anahtarAyraci + brans + anahtarAyraci + QString::number(saat) +
               anahtarAyraci + QString::number(kapali) + anahtarAyraci + (bosGun ? u'1' : u'0') +
               anahtarAyraci + (enFazla ? QString::number(*enFazla) : QString());
    }
};

// A branch group with all its teachers, and which of them the search shows.
struct OgretmenGrubu {
    QString ad;
    QList<OgretmenSatiriBilgisi> satirlar;
    QList<bool> uyanlar;  // per row: whether it matches the search
    int ilkUyan = -1;     // sorted place of its first matching teacher; -1 when none matches
};

namespace {

// Every teacher, grouped as the page shows them without a search, with what the search matches.
QList<OgretmenGrubu> gruplar(const Okul& okul, const QString& arama) {
    const QString q = trKucuk(arama.trimmed());
    // Each name and branch lowered once, for the sort and the search alike.
    struct Sirali {
        const Ogretmen* o;
        QString brans;
        QString ad;
    };
    QList<Sirali> sirali;
    sirali.reserve(okul.ogretmenler.size());
    for (const Ogretmen& o : okul.ogretmenler) sirali.append({&o, trKucuk(o.brans), trKucuk(o.ad)});
    std::stable_sort(sirali.begin(), sirali.end(), [](const Sirali& a, const Sirali& b) {
        const int c = trKucukKarsilastir(a.brans, b.brans);
        return c != 0 ? c < 0 : trKucukKarsilastir(a.ad, b.ad) < 0;
    });
    const QHash<QString, int> saatler = okul.ogretmenSaatleri();
    QList<OgretmenGrubu> sonuc;
    for (int sira = 0; sira < sirali.size(); ++sira) {
        const Ogretmen* o = sirali[sira].o;
        const QString anahtar = o->brans.trimmed();
        auto grup =
            std::find_if(sonuc.begin(), sonuc.end(), [&](const OgretmenGrubu& g) { return g.ad == anahtar; });
        if (grup == sonuc.end()) grup = sonuc.insert(sonuc.end(), OgretmenGrubu{anahtar, {}, {}});
        std::optional<int> enFazla;
        if (o->gunlukEnFazla && *o->gunlukEnFazla < okul.saatSayisi) enFazla = o->gunlukEnFazla;
        grup->satirlar.append(OgretmenSatiriBilgisi{
            .id = o->id,
            .ad = o->ad,
            .brans = o->brans,
            .saat = saatler.value(o->id),
            .kapali = static_cast<int>(o->kapali.size()),
            .bosGun = o->bosGunIster,
            .enFazla = enFazla,
        });
        const bool uyar = q.isEmpty() || sirali[sira].ad.contains(q) || sirali[sira].brans.contains(q);
        grup->uyanlar.append(uyar);
        if (uyar && grup->ilkUyan < 0) grup->ilkUyan = sira;
    }
    return sonuc;
}

// A label of a row: its text, its colour (none: the muted default) and its icon.
struct SatirEtiketi {
    QString metin;
    std::optional<QColor> renk;
    std::optional<Simge> ikon;
};

QList<SatirEtiketi> satirEtiketleri(const OgretmenSatiriBilgisi& bilgi) {
    QList<SatirEtiketi> etiketler;
    if (bilgi.bosGun)
        etiketler.append({QStringLiteral("boş gün istiyor"), tohumVurgusu(VurguTuru::yazi), Simge::gunes});
    if (bilgi.kapali > 0)
        etiketler.append({QStringLiteral("%1 kapalı saat").arg(bilgi.kapali), std::nullopt, Simge::doluGun});
    if (bilgi.enFazla)
        etiketler.append({QStringLiteral("günde en çok %1").arg(*bilgi.enFazla), std::nullopt, std::nullopt});
    etiketler.append({QStringLiteral("%1 saat ders").arg(bilgi.saat),
                      bilgi.saat == 0 ? std::optional(palet().dikkat) : std::nullopt, std::nullopt});
    return etiketler;
}

// One teacher: the avatar with the initials, the name (cut with "…", whole in the tooltip), the
// labels wrapping against the right edge, and a chevron. A list holds hundreds of these, so the row
// paints all of it itself instead of holding a widget for each part.
class OgretmenSatiri : public BasilirKart {
public:
    OgretmenSatiri(const OgretmenSatiriBilgisi& bilgi, std::function<void()> onTap, QWidget* ebeveyn)
        : BasilirKart(std::move(onTap), ebeveyn),
          ad_(bilgi.ad),
          harfler_(basHarfler(bilgi.ad)),
          zemin_(palet().ders(bilgi.brans)),
          etiketler_(satirEtiketleri(bilgi)) {
        setObjectName(QStringLiteral("ogretmenSatiri-") + bilgi.id);
        setProperty("odakYaricapi", 8);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setProperty("ad", ad_);
        setProperty("harfler", harfler_);
        QStringList metinler;
        QVariantList renkler;
        for (const SatirEtiketi& e : std::as_const(etiketler_)) {
            metinler << e.metin;
            renkler << etiketRengi(e);
        }
        setProperty("etiketler", metinler);
        // It paints its texts itself: a screen reader reads them from its name.
        setAccessibleName((QStringList{ad_} + metinler).join(QStringLiteral(", ")));
        setProperty("etiketRenkleri", renkler);
    }

    // The divider above the row, inset on both sides; only between shown rows.
    void setCizgi(bool cizgi) {
        if (cizgi_ == cizgi) return;
        cizgi_ = cizgi;
        update();
    }

    bool hasHeightForWidth() const override { return true; }
    // Asked for every row at every layout of the list: the answer for the last width is kept.
    int heightForWidth(int genislik) const override {
        if (genislik != olculenGenislik_) {
            olculenGenislik_ = genislik;
            olculenYukseklik_ = yukseklik(boyutlar(), genislik);
        }
        return olculenYukseklik_;
    }

    // The height of a row whose labels measure `boyutlar`, at `genislik`; the list lays out rows not
    // yet built by it.
    static int yukseklik(const QList<QSize>& boyutlar, int genislik) {
        return std::max(avatarBoyu, etiketlerinBoyu(boyutlar, etiketAlani(boyutlar, genislik).width())) +
               ustPay + altPay;
    }
    static QList<QSize> etiketBoyutlari(const QFont& taban, const QList<SatirEtiketi>& etiketler) {
        QList<QSize> boyutlar;
        for (const SatirEtiketi& e : etiketler) boyutlar << etiketBoyutu(taban, e.metin, e.ikon.has_value());
        return boyutlar;
    }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    QSize minimumSizeHint() const override { return {solPay + avatarBoyu + sagPay, heightForWidth(400)}; }

protected:
    void resizeEvent(QResizeEvent* olay) override {
        BasilirKart::resizeEvent(olay);
        if (width() != kesilenGenislik_) adiKes();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        const Renkler& p = palet();
        if (cizgi_) ressam.fillRect(QRect(16, 0, std::max(0, width() - 32), 1), p.cizgi);
        ressam.setRenderHint(QPainter::Antialiasing);
        const QRect avatar(solPay, (height() - avatarBoyu) / 2, avatarBoyu, avatarBoyu);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(zemin_);
        ressam.drawEllipse(QRectF(avatar));
        ressam.setFont(yaziTipi(13, QFont::Bold));
        ressam.setPen(p.yazi);
        ressam.drawText(avatar, Qt::AlignCenter, harfler_);

        ressam.setFont(adYazisi());
        ressam.drawText(adAlani(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, gorunenAd_);

        const QRect alan = etiketAlani(boyutlar(), width());
        const auto [yerler, boy] = dizilis(boyutlar(), alan);
        const int kayma = (height() - ustPay - altPay - boy) / 2;
        for (qsizetype i = 0; i < etiketler_.size(); ++i)
            etiketCiz(ressam, yerler[i].translated(0, kayma), font(), etiketler_[i].metin,
                      etiketRengi(etiketler_[i]), etiketler_[i].ikon);

        simgeCiz(ressam, QRectF(width() - sagPay - okBoyu, (height() - okBoyu) / 2.0, okBoyu, okBoyu),
                 Simge::sagOk, p.silikYazi);
    }

    void changeEvent(QEvent* olay) override {
        if (olay->type() == QEvent::FontChange) {
            boyutlar_.clear();
            olculenGenislik_ = -1;
        }
        BasilirKart::changeEvent(olay);
    }

private:
    static constexpr int solPay = 16;
    static constexpr int sagPay = 12;
    static constexpr int ustPay = 10;
    static constexpr int altPay = 10;
    static constexpr int avatarBoyu = 36;
    static constexpr int okBoyu = 20;
    static constexpr int etiketAraligi = 6;
    static constexpr int adEtiketAraligi = 12;

    static QFont adYazisi() { return yaziTipi(15, QFont::Medium); }

    // The name as drawn at the present width, cut with "…" only when it does not fit: a row is
    // resized a few times as the list is laid out, and its name is measured once.
    void adiKes() {
        const QFontMetricsF olcu(adYazisi());
        if (adGenisligi_ < 0) adGenisligi_ = olcu.horizontalAdvance(gorunurBas(ad_));
        kesilenGenislik_ = width();
        const int alan = adAlani().width();
        gorunenAd_ = ad_.size() <= enUzunGorunen && adGenisligi_ <= alan
                         ? ad_
                         : olcu.elidedText(gorunurBas(ad_), Qt::ElideRight, alan);
        kesikIpucu(this, ad_, gorunenAd_);
    }
    static QColor etiketRengi(const SatirEtiketi& e) { return e.renk ? *e.renk : palet().solukYazi; }

    // The free width between the avatar and the chevron: the labels take what they need on one line,
    // at most four parts of seven (then they wrap), and the name the rest.
    static int serbest(int genislik) {
        return std::max(0, genislik - solPay - avatarBoyu - 12 - 4 - okBoyu - sagPay);
    }
    static int etiketlerinEni(const QList<QSize>& boyutlar, int genislik) {
        if (boyutlar.isEmpty()) return 0;
        int tekSatir = adEtiketAraligi - etiketAraligi;
        for (const QSize& b : boyutlar) tekSatir += etiketAraligi + b.width();
        return std::min(tekSatir, serbest(genislik) * 4 / 7);
    }
    QRect adAlani() const {
        return QRect(solPay + avatarBoyu + 12, ustPay, serbest(width()) - etiketlerinEni(boyutlar(), width()),
                     height() - ustPay - altPay);
    }
    static QRect etiketAlani(const QList<QSize>& boyutlar, int genislik) {
        const int en = etiketlerinEni(boyutlar, genislik);
        return QRect(solPay + avatarBoyu + 12 + serbest(genislik) - en, ustPay, en, 0);
    }

    const QList<QSize>& boyutlar() const {
        if (boyutlar_.isEmpty()) boyutlar_ = etiketBoyutlari(font(), etiketler_);
        return boyutlar_;
    }

    // Breaks the labels into lines of at most `genislik`, each label no wider than that: hands `satir`
    // each line's first and last label, its width and its height, and answers the height they take.
    template <class Satir>
    static int satirlaraBol(const QList<QSize>& boyutlar, int genislik, Satir&& satir) {
        const auto eni = [&](qsizetype i) { return std::min(boyutlar[i].width(), genislik); };
        int toplam = 0;
        qsizetype bas = 0;
        while (bas < boyutlar.size()) {
            qsizetype son = bas;
            int en = eni(bas);
            int boy = boyutlar[bas].height();
            while (son + 1 < boyutlar.size() && en + etiketAraligi + eni(son + 1) <= genislik) {
                ++son;
                en += etiketAraligi + eni(son);
                boy = std::max(boy, boyutlar[son].height());
            }
            satir(bas, son, en, boy, toplam);
            toplam += boy + etiketAraligi;
            bas = son + 1;
        }
        return toplam - etiketAraligi;
    }

    // The height the labels take; asked for every row at every width the list is laid out at.
    static int etiketlerinBoyu(const QList<QSize>& boyutlar, int genislik) {
        return satirlaraBol(boyutlar, genislik, [](qsizetype, qsizetype, int, int, int) {});
    }

    // Where each label goes, lines wrapping and pushed against the right edge, and the height they take.
    static std::pair<QList<QRect>, int> dizilis(const QList<QSize>& boyutlar, const QRect& alan) {
        QList<QRect> yerler;
        const int boy = satirlaraBol(
            boyutlar, alan.width(), [&](qsizetype bas, qsizetype son, int en, int satirBoyu, int y) {
                int x = alan.right() + 1 - en;
                for (qsizetype i = bas; i <= son; ++i) {
                    const QSize b(std::min(boyutlar[i].width(), alan.width()), boyutlar[i].height());
                    yerler << QRect(QPoint(x, alan.top() + y + (satirBoyu - b.height()) / 2), b);
                    x += b.width() + etiketAraligi;
                }
            });
        return {yerler, boy};
    }

    QString ad_;
    QString gorunenAd_;
    qreal adGenisligi_ = -1;  // the drawn head of the name, unelided
    int kesilenGenislik_ = -1;
    QString harfler_;
    QColor zemin_;
    QList<SatirEtiketi> etiketler_;
    bool cizgi_ = false;
    mutable QList<QSize> boyutlar_;  // each label's size, measured once
    mutable int olculenGenislik_ = -1;
    mutable int olculenYukseklik_ = 0;
};

// A branch's heading and card with a row for each of its teachers, built as they come into view. The
// search only hides and shows rows, so typing builds nothing it has not shown.
class GrupKutusu : public QWidget {
public:
    GrupKutusu(const OgretmenGrubu& grup, const std::function<void(const QString&)>& ac, QWidget* ebeveyn)
        : QWidget(ebeveyn), bilgiler_(grup.satirlar), ac_(ac) {
        auto* duzen = new QVBoxLayout(this);
        duzen->setContentsMargins(0, 0, 0, 14);
        duzen->setSpacing(0);
        ad_ = grup.ad.isEmpty() ? QStringLiteral("Branşı yazılmamış") : grup.ad;
        baslik_ = new QLabel(this);
        baslik_->setObjectName(QStringLiteral("grupBasligi"));
        baslik_->setTextFormat(Qt::PlainText);
        baslik_->setFont(yaziTipi(14, QFont::Bold));
        rolVer(baslik_, "soluk");
        duzen->addWidget(baslik_);
        duzen->addSpacing(8);
        QFrame* grupKarti = kart(this);
        auto* kartDuzeni = new QVBoxLayout(grupKarti);
        kartDuzeni->setContentsMargins(0, 0, 0, 0);
        kartDuzeni->setSpacing(0);
        for (const OgretmenSatiriBilgisi& b : bilgiler_) etiketler_ << satirEtiketleri(b);
        uyanlar_.fill(true, bilgiler_.size());
        satirlar_ = new TembelSatirlar(
            bilgiler_.size(),
            {.kur = [this](qsizetype i, QWidget* ebeveyn) { return satirKur(i, ebeveyn); },
             .yukseklik = [this](qsizetype i, int genislik) { return satirYuksekligi(i, genislik); }},
            grupKarti);
        kartDuzeni->addWidget(satirlar_);
        duzen->addWidget(grupKarti);
        baslik_->setText(QStringLiteral("%1 (%2)").arg(ad_).arg(bilgiler_.size()));
    }

    // Shows the rows that `uyanlar` marks, dividers only between shown rows, and their count.
    void suz(const QList<bool>& uyanlar) {
        if (uyanlar == uyanlar_) return;
        uyanlar_ = uyanlar;
        satirlar_->gorunurlerVer(uyanlar);
        cizgileriKoy();
        baslik_->setText(QStringLiteral("%1 (%2)").arg(ad_).arg(uyanlar.count(true)));
    }
    bool suzulmus(const QList<bool>& uyanlar) const { return uyanlar == uyanlar_; }

private:
    int satirYuksekligi(qsizetype i, int genislik) {
        // The rows take the box's font; a label's size is measured once for every row that shows it.
        if (olcumYazisi_ != font() || boyutlar_.isEmpty()) {
            olcumYazisi_ = font();
            QHash<QString, QSize> olculen;
            boyutlar_.clear();
            for (const QList<SatirEtiketi>& etiketler : std::as_const(etiketler_)) {
                QList<QSize> boyutlar;
                for (const SatirEtiketi& e : etiketler) {
                    auto bulunan = olculen.constFind(e.metin + (e.ikon ? u'+' : u'-'));
                    if (bulunan == olculen.cend())
                        bulunan = olculen.insert(e.metin + (e.ikon ? u'+' : u'-'),
                                                 etiketBoyutu(olcumYazisi_, e.metin, e.ikon.has_value()));
                    boyutlar << *bulunan;
                }
                boyutlar_ << boyutlar;
            }
        }
        return OgretmenSatiri::yukseklik(boyutlar_[i], genislik);
    }

    QWidget* satirKur(qsizetype i, QWidget* ebeveyn) {
        const OgretmenSatiriBilgisi& bilgi = bilgiler_[i];
        auto* satir = new OgretmenSatiri(
            bilgi, [ac = ac_, id = bilgi.id] { ac(id); }, ebeveyn);
        satir->setCizgi(i != ilkGorunen());
        return satir;
    }

    qsizetype ilkGorunen() const { return uyanlar_.indexOf(true); }

    void cizgileriKoy() {
        const qsizetype ilk = ilkGorunen();
        for (qsizetype i = 0; i < bilgiler_.size(); ++i)
            if (auto* satir = static_cast<OgretmenSatiri*>(satirlar_->kurulmus(i))) satir->setCizgi(i != ilk);
    }

    QList<OgretmenSatiriBilgisi> bilgiler_;
    QList<QList<SatirEtiketi>> etiketler_;
    std::function<void(const QString&)> ac_;
    QString ad_;
    QLabel* baslik_;
    TembelSatirlar* satirlar_ = nullptr;
    QList<bool> uyanlar_;  // the rows shown now
    QFont olcumYazisi_;
    QList<QList<QSize>> boyutlar_;  // each row's label sizes in `olcumYazisi_`
};

}  // namespace

QList<std::pair<QString, QString>> ogretmenListesiCoz(const QString& metin, const QString& varsayilanBrans) {
    const auto ayracMi = [](QChar c) { return c == u'\t' || c == u';' || c == u','; };
    const QString varsayilan = varsayilanBrans.trimmed();
    QList<std::pair<QString, QString>> sonuc;
    for (QStringView satir : QStringView(metin).split(u'\n')) {
        if (satir.endsWith(u'\r')) satir.chop(1);
        // Only the first two cells that are not empty count.
        QString hucreler[2];
        int bulunan = 0;
        qsizetype bas = 0;
        for (qsizetype i = 0; i <= satir.size() && bulunan < 2; ++i) {
            if (i < satir.size() && !ayracMi(satir[i])) continue;
            const QStringView hucre = satir.sliced(bas, i - bas).trimmed();
            if (!hucre.isEmpty()) hucreler[bulunan++] = hucre.toString();
            bas = i + 1;
        }
        if (bulunan == 0) continue;
        sonuc.append({hucreler[0], bulunan == 2 ? hucreler[1] : varsayilan});
    }
    return sonuc;
}

QString basHarfler(const QString& ad) {
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    const QStringList kelimeler = ad.trimmed().split(bosluk, Qt::SkipEmptyParts);
    if (kelimeler.isEmpty()) return QStringLiteral("?");
    QString harfler;
    for (const QString& k : kelimeler.mid(0, 2)) {
        QTextBoundaryFinder bulucu(QTextBoundaryFinder::Grapheme, k);
        const qsizetype son = bulucu.toNextBoundary();
        harfler += k.left(son > 0 ? son : k.size());
    }
    return trBuyuk(harfler);
}

OgretmenlerSayfasi::OgretmenlerSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn)
    : BolumSayfasi(Bolum::ogretmenler, std::move(durum), std::move(git), false, ebeveyn) {
    QPushButton* toplu = dugme(DugmeTuru::cizgili, QStringLiteral("Liste yapıştır"), Simge::listeyeEkle);
    toplu->setObjectName(QStringLiteral("listeYapistir"));
    connect(toplu, &QPushButton::clicked, this, [this] { _topluEkle(); });
    QPushButton* ekle = dugme(DugmeTuru::dolu, QStringLiteral("Öğretmen ekle"), Simge::kisiEkle);
    ekle->setObjectName(QStringLiteral("ogretmenEkle"));
    connect(ekle, &QPushButton::clicked, this, [this] { _duzenle(); });
    govde()->addWidget(
        new SayfaBasligi(QStringLiteral("Öğretmenler"),
                         QStringLiteral("Derse giren bütün öğretmenler. Gelemeyecekleri saatleri "
                                        "ve boş gün isteklerini burada işaretleyin."),
                         {toplu, ekle}, this));

    aramaAlani_ = new QLineEdit(this);
    aramaAlani_->setObjectName(QStringLiteral("ogretmenArama"));
    aramaAlani_->setPlaceholderText(QStringLiteral("Ad ya da branş ara"));
    aramaAlani_->setAccessibleName(QStringLiteral("Öğretmen ara"));
    aramaAlani_->addAction(simge(Simge::arama, [] { return palet().solukYazi; }), QLineEdit::LeadingPosition);
    aramaAlani_->setClearButtonEnabled(true);
    connect(aramaAlani_, &QLineEdit::textChanged, this, [this](const QString& metin) {
        _arama = metin;
        yenile();
    });
    govde()->addWidget(aramaAlani_);
    govde()->addSpacing(12);

    govdeBolgesi_ = bolgeEkle(nullptr, 1);
    sonrakiAdim_ = bolgeEkle();
    ilkYenileme();
}

QWidget* OgretmenlerSayfasi::liste() {
    auto* icerik = new QWidget;
    auto* duzen = new QVBoxLayout(icerik);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    auto* bolge = new YenilenenBolge(icerik);
    duzen->addWidget(bolge);
    duzen->addStretch(1);
    listeBolgesi_ = bolge;
    auto* kaydirma = kaydirmaAlani(icerik);
    kaydirma->setObjectName(QStringLiteral("ogretmenListesi"));
    return kaydirma;
}

QWidget* OgretmenlerSayfasi::grupKutulari(const QList<OgretmenGrubu>& tum) {
    grupBolgeleri_.clear();
    duzendekiSira_.clear();
    auto* kutu = new QWidget(listeBolgesi_);
    auto* duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    QLabel* yok = yaziEtiketi(QStringLiteral("Aramaya uyan öğretmen yok."), YaziTuru::soluk, kutu);
    yok->setObjectName(QStringLiteral("aramaSonucsuz"));
    yok->hide();
    duzen->addWidget(yok);
    sonucsuz_ = yok;
    for (const OgretmenGrubu& g : tum) {
        auto* bolge = new YenilenenBolge(kutu);
        duzen->addWidget(bolge);
        grupBolgeleri_.insert(g.ad, bolge);
        duzendekiSira_ << g.ad;
    }
    grupKutusu_ = kutu;
    return kutu;
}

void OgretmenlerSayfasi::yenile() {
    const Okul& o = okul();
    const int sayi = static_cast<int>(o.ogretmenler.size());
    aramaAlani_->setVisible(sayi > aramaEsigi);
    metinEsitle(aramaAlani_, _arama);

    govdeBolgesi_->yenile(sayi == 0 ? QStringLiteral("bos") : QStringLiteral("liste"), [&]() -> QWidget* {
        if (sayi == 0) {
            QPushButton* toplu = dugme(DugmeTuru::dolu, QStringLiteral("Liste yapıştır"), Simge::listeyeEkle);
            toplu->setObjectName(QStringLiteral("bosListeYapistir"));
            connect(toplu, &QPushButton::clicked, this, [this] { _topluEkle(); });
            QPushButton* tek = dugme(DugmeTuru::cizgili, QStringLiteral("Tek tek ekle"), Simge::kisiEkle);
            tek->setObjectName(QStringLiteral("tekTekEkle"));
            connect(tek, &QPushButton::clicked, this, [this] { _duzenle(); });
            listeBolgesi_.clear();
            return new BosDurum(Simge::kisi, QStringLiteral("Henüz öğretmen yok"),
                                QStringLiteral("Öğretmen listesini Excel'den kopyalayıp yapıştırabilir ya da "
                                               "tek tek ekleyebilirsiniz."),
                                {toplu, tek});
        }
        return liste();
    });

    if (listeBolgesi_) {
        // Groups are built over all teachers, so that a search only hides, shows and reorders them.
        const QList<OgretmenGrubu> tum = gruplar(o, _arama);
        QString yapi = QStringLiteral("gruplar");
        for (const OgretmenGrubu& g : tum) yapi += u'\n' + g.ad;
        listeBolgesi_->yenile(yapi, [this, &tum] { return grupKutulari(tum); });
        for (const OgretmenGrubu& g : tum) {
            YenilenenBolge* bolge = grupBolgeleri_.value(g.ad);
            if (!bolge) continue;
            QString anahtar;
            for (const OgretmenSatiriBilgisi& s : g.satirlar) anahtar += s.anahtar() + u'\n';
            // Built inside its region: a built tree moved into the page would be styled all over again.
            bolge->yenile(anahtar, [this, &g, bolge] {
                return new GrupKutusu(
                    g, [this](const QString& id) { _duzenle(id); }, bolge);
            });
        }
        aramayiUygula(tum);
    }

    sonrakiAdim_->yenile(QString::number(sayi), [this, sayi] {
        return new SonrakiAdim(QStringLiteral("Derslikler"), QStringLiteral("%1 öğretmen").arg(sayi),
                               [this] { git(Bolum::derslikler); });
    });
}

void OgretmenlerSayfasi::aramayiUygula(const QList<OgretmenGrubu>& tum) {
    // Under a search a group stands where its first shown teacher falls in the sorted list.
    QList<const OgretmenGrubu*> gorunen;
    for (const OgretmenGrubu& g : tum)
        if (g.ilkUyan >= 0) gorunen << &g;
    std::stable_sort(gorunen.begin(), gorunen.end(),
                     [](const OgretmenGrubu* a, const OgretmenGrubu* b) { return a->ilkUyan < b->ilkUyan; });
    QStringList sira;
    for (const OgretmenGrubu* g : gorunen) sira << g->ad;
    QStringList yerlesik;  // the shown groups in the order the layout holds them
    for (const QString& ad : std::as_const(duzendekiSira_))
        if (sira.contains(ad)) yerlesik << ad;

    const auto kutusu = [this](const OgretmenGrubu& g) -> GrupKutusu* {
        YenilenenBolge* bolge = grupBolgeleri_.value(g.ad);
        return bolge ? static_cast<GrupKutusu*>(bolge->icerik()) : nullptr;
    };
    bool degisir = yerlesik != sira || (sonucsuz_ && sonucsuz_->isVisibleTo(grupKutusu_) != sira.isEmpty());
    for (const OgretmenGrubu& g : tum) {
        YenilenenBolge* bolge = grupBolgeleri_.value(g.ad);
        GrupKutusu* kutu = kutusu(g);
        if (bolge && kutu &&
            (!kutu->suzulmus(g.uyanlar) || bolge->isVisibleTo(grupKutusu_) != (g.ilkUyan >= 0)))
            degisir = true;
    }
    if (!degisir || !grupKutusu_) return;

    // Rows shown one by one inside a shown list would each lay the whole list out again; hidden,
    // the list is laid out once when it shows.
    const bool gosteriliyor = grupKutusu_->isVisible();
    if (gosteriliyor) grupKutusu_->hide();
    for (const OgretmenGrubu& g : tum) {
        YenilenenBolge* bolge = grupBolgeleri_.value(g.ad);
        if (!bolge) continue;
        if (GrupKutusu* kutu = kutusu(g)) kutu->suz(g.uyanlar);
        bolge->setVisible(g.ilkUyan >= 0);
    }
    if (yerlesik != sira) {
        auto* duzen = static_cast<QVBoxLayout*>(grupKutusu_->layout());
        for (qsizetype i = 0; i < sira.size(); ++i) {
            YenilenenBolge* bolge = grupBolgeleri_.value(sira[i]);
            duzen->removeWidget(bolge);
            duzen->insertWidget(1 + i, bolge);
            duzendekiSira_.removeOne(sira[i]);
        }
        duzendekiSira_ = sira + duzendekiSira_;
    }
    if (sonucsuz_) sonucsuz_->setVisible(sira.isEmpty());
    if (gosteriliyor) grupKutusu_->show();
}

void OgretmenlerSayfasi::_duzenle(const QString& ogretmenId) {
    std::optional<Ogretmen> ogretmen;
    if (const Ogretmen* o = ogretmenId.isEmpty() ? nullptr : okul().ogretmen(ogretmenId))
        ogretmen = o->kopya();
    pencereAc<bool>(this, new OgretmenPenceresi(ortakDurum(), ogretmen), nullptr);
}

void OgretmenlerSayfasi::_topluEkle() {
    pencereAc<bool>(this, new TopluOgretmenPenceresi(ortakDurum()), nullptr);
}
