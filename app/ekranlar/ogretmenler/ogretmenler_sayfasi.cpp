#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/basilir_kart.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"
#include "tema.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

const QChar ayrac(0x1f);

}  // namespace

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
        return id + ayrac + ad + ayrac + brans + ayrac + QString::number(saat) + ayrac +
               QString::number(kapali) + ayrac + (bosGun ? u'1' : u'0') + ayrac +
               (enFazla ? QString::number(*enFazla) : QString());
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
    QList<const Ogretmen*> sirali;
    sirali.reserve(okul.ogretmenler.size());
    for (const Ogretmen& o : okul.ogretmenler) sirali << &o;
    std::stable_sort(sirali.begin(), sirali.end(), [](const Ogretmen* a, const Ogretmen* b) {
        const int c = trKarsilastir(a->brans, b->brans);
        return c != 0 ? c < 0 : trKarsilastir(a->ad, b->ad) < 0;
    });
    QList<OgretmenGrubu> sonuc;
    for (int sira = 0; sira < sirali.size(); ++sira) {
        const Ogretmen* o = sirali[sira];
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
            .saat = okul.ogretmenSaati(o->id),
            .kapali = static_cast<int>(o->kapali.size()),
            .bosGun = o->bosGunIster,
            .enFazla = enFazla,
        });
        const bool uyar = q.isEmpty() || trKucuk(o->ad).contains(q) || trKucuk(o->brans).contains(q);
        grup->uyanlar.append(uyar);
        if (uyar && grup->ilkUyan < 0) grup->ilkUyan = sira;
    }
    return sonuc;
}

// A round badge in the branch's lesson colour with the name's initials.
class Avatar : public QWidget {
public:
    Avatar(const OgretmenSatiriBilgisi& bilgi, QWidget* ebeveyn)
        : QWidget(ebeveyn), harfler_(basHarfler(bilgi.ad)), zemin_(palet().ders(bilgi.brans)) {
        setObjectName(QStringLiteral("avatar"));
        setFixedSize(36, 36);
        setFont(yaziTipi(13, QFont::Bold));
        setProperty("harfler", harfler_);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(zemin_);
        ressam.drawEllipse(QRectF(rect()));
        ressam.setPen(palet().yazi);
        ressam.drawText(rect(), Qt::AlignCenter, harfler_);
    }

private:
    QString harfler_;
    QColor zemin_;
};

class OgretmenSatiri : public BasilirKart {
public:
    OgretmenSatiri(const OgretmenSatiriBilgisi& bilgi, std::function<void()> onTap, QWidget* ebeveyn)
        : BasilirKart(std::move(onTap), ebeveyn) {
        setObjectName(QStringLiteral("ogretmenSatiri-") + bilgi.id);
        setProperty("odakYaricapi", 8);
        auto* duzen = new QHBoxLayout(this);
        duzen->setContentsMargins(16, 10, 12, 10);
        duzen->setSpacing(0);
        duzen->addWidget(new Avatar(bilgi, this), 0, Qt::AlignVCenter);
        duzen->addSpacing(12);
        auto* ad = new QLabel(bilgi.ad, this);
        ad->setObjectName(QStringLiteral("ogretmenAdi"));
        ad->setTextFormat(Qt::PlainText);
        ad->setFont(yaziTipi(15, QFont::Medium));
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        duzen->addWidget(ad, 3);

        auto* etiketler = new QWidget(this);
        etiketler->setObjectName(QStringLiteral("etiketler"));
        etiketler->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* akis = new AkisDuzeni(etiketler, 6, 6);
        akis->setSagaYasli(true);
        if (bilgi.bosGun)
            akis->addWidget(new Etiket(QStringLiteral("boş gün istiyor"), QColor::fromRgba(tohumRengi),
                                       Simge::gunes, etiketler));
        if (bilgi.kapali > 0)
            akis->addWidget(new Etiket(QStringLiteral("%1 kapalı saat").arg(bilgi.kapali), std::nullopt,
                                       Simge::doluGun, etiketler));
        if (bilgi.enFazla)
            akis->addWidget(new Etiket(QStringLiteral("günde en çok %1").arg(*bilgi.enFazla), std::nullopt,
                                       std::nullopt, etiketler));
        akis->addWidget(new Etiket(QStringLiteral("%1 saat ders").arg(bilgi.saat),
                                   bilgi.saat == 0 ? std::optional(palet().dikkat) : std::nullopt,
                                   std::nullopt, etiketler));
        duzen->addWidget(etiketler, 4);
        duzen->addSpacing(4);
        duzen->addWidget(new SimgeGorunumu(
                             Simge::ileri, [] { return palet().silikYazi; }, 20, this),
                         0, Qt::AlignVCenter);
    }
};

// A branch's heading and card with a row for each of its teachers. The search only hides and shows
// rows, so typing builds nothing.
class GrupKutusu : public QWidget {
public:
    GrupKutusu(const OgretmenGrubu& grup, const std::function<void(const QString&)>& ac) {
        auto* duzen = new QVBoxLayout(this);
        duzen->setContentsMargins(0, 0, 0, 14);
        duzen->setSpacing(0);
        ad_ = grup.ad.isEmpty() ? QStringLiteral("Branşı yazılmamış") : grup.ad;
        baslik_ = new QLabel(this);
        baslik_->setObjectName(QStringLiteral("grupBasligi"));
        baslik_->setTextFormat(Qt::PlainText);
        baslik_->setFont(yaziTipi(14, QFont::Bold));
        baslik_->setStyleSheet(QStringLiteral("color: %1;").arg(palet().solukYazi.name(QColor::HexArgb)));
        duzen->addWidget(baslik_);
        duzen->addSpacing(8);
        QFrame* grupKarti = kart(this);
        auto* satirlar = new QVBoxLayout(grupKarti);
        satirlar->setContentsMargins(0, 0, 0, 0);
        satirlar->setSpacing(0);
        for (qsizetype i = 0; i < grup.satirlar.size(); ++i) {
            if (i > 0) {
                auto* cizgi = new QWidget(grupKarti);
                auto* cizgiDuzeni = new QHBoxLayout(cizgi);
                cizgiDuzeni->setContentsMargins(16, 0, 16, 0);
                cizgiDuzeni->addWidget(ayirici(Qt::Horizontal, cizgi));
                satirlar->addWidget(cizgi);
                cizgiler_ << cizgi;
            }
            const OgretmenSatiriBilgisi& bilgi = grup.satirlar[i];
            auto* satir = new OgretmenSatiri(
                bilgi, [ac, id = bilgi.id] { ac(id); }, grupKarti);
            satirlar->addWidget(satir);
            satirlar_ << satir;
        }
        duzen->addWidget(grupKarti);
        uyanlar_.fill(true, grup.satirlar.size());
        baslik_->setText(QStringLiteral("%1 (%2)").arg(ad_).arg(grup.satirlar.size()));
    }

    // Shows the rows that `uyanlar` marks, dividers only between shown rows, and their count.
    void suz(const QList<bool>& uyanlar) {
        if (uyanlar == uyanlar_) return;
        uyanlar_ = uyanlar;
        int gorunen = 0;
        for (qsizetype i = 0; i < satirlar_.size(); ++i) {
            const bool uyar = uyanlar.value(i);
            if (i > 0) cizgiler_[i - 1]->setVisible(uyar && gorunen > 0);
            satirlar_[i]->setVisible(uyar);
            gorunen += uyar ? 1 : 0;
        }
        baslik_->setText(QStringLiteral("%1 (%2)").arg(ad_).arg(gorunen));
    }
    bool suzulmus(const QList<bool>& uyanlar) const { return uyanlar == uyanlar_; }

private:
    QString ad_;
    QLabel* baslik_;
    QList<QWidget*> satirlar_;
    QList<QWidget*> cizgiler_;
    QList<bool> uyanlar_;  // the rows shown now
};

}  // namespace

QList<std::pair<QString, QString>> ogretmenListesiCoz(const QString& metin, const QString& varsayilanBrans) {
    static const QRegularExpression hucreAyraci(QStringLiteral("[\t;,]"));
    QList<std::pair<QString, QString>> sonuc;
    for (const QString& ham : metin.split(u'\n')) {
        QString satir = ham.endsWith(u'\r') ? ham.chopped(1) : ham;
        satir = satir.trimmed();
        if (satir.isEmpty()) continue;
        QStringList hucreler;
        for (const QString& h : satir.split(hucreAyraci))
            if (!h.trimmed().isEmpty()) hucreler << h.trimmed();
        if (hucreler.isEmpty()) continue;
        sonuc.append({hucreler[0], hucreler.size() >= 2 ? hucreler[1] : varsayilanBrans.trimmed()});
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

OgretmenlerSayfasi::OgretmenlerSayfasi(OkulDurumu& durum, BolumGecisi git, QWidget* ebeveyn)
    : BolumSayfasi(Bolum::ogretmenler, durum, std::move(git), false, ebeveyn) {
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
    auto* kutu = new QWidget;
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
            bolge->yenile(anahtar, [this, &g] {
                return new GrupKutusu(g, [this](const QString& id) { _duzenle(id); });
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
    pencereAc<bool>(this, new OgretmenPenceresi(durum(), ogretmen), nullptr);
}

void OgretmenlerSayfasi::_topluEkle() { pencereAc<bool>(this, new TopluOgretmenPenceresi(durum()), nullptr); }
