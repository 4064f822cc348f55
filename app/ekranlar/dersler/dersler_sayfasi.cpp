/*
 * Builds the lessons page: a class list on the left, the chosen class's lessons on the right, and
 * a strip that leads to the next step. Any change of class, data or width goes through yenile(),
 * which makes a text key for each region and has the region build its content anew when that key
 * differs. Lesson rows have keys of their own, so that one edited lesson replaces one row and
 * leaves the focus and the scroll position alone. Buttons hold ids and look the class or lesson up
 * in the school when pressed, since they can outlive the data they were built from. Dialogs report
 * back through an optional result, where an empty one means that nothing is to be announced.
 */
#include "ekranlar/dersler/dersler_sayfasi.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/basilir_kart.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/boyali_yazi.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/tembel_satirlar.h"
#include "ekranlar/dersler/ders_parcalari.h"
#include "ekranlar/dersler/ders_penceresi.h"
#include "ekranlar/dersler/kopyala_penceresi.h"
#include "ekranlar/dersler/meb_penceresi.h"
#include "tema/stil_sayfasi.h"
#include "veri/ders_kopyalama.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/sirali_siniflar.h"

namespace {

// Pixels. The class list keeps this width at every window size and the lesson panel takes what is
// left.
constexpr int listeGenisligi = 230;
// Limits the copy buttons in the empty state of dersListesi(); the first ones in class order are
// kept.
constexpr int enFazlaKopyaKaynagi = 3;
// The lesson rows stand this far in from the card's sides, so that the focus ring around one shows whole.
constexpr int dersSatiriPayi = 4;

// Shared by the button in the panel header and the one in the empty state, so that the two read
// the same.
const QString dersEkleYazisi = QStringLiteral("Ders ekle");

// The way to the Ministry's weekly lesson-hour tables.
QPushButton* mebDugmesi(DugmeTuru tur, const QString& ad, QObject* sahip, std::function<void()> ac) {
    auto* d = dugme(tur, QStringLiteral("MEB tevrinesinden ekle"), Simge::kitap);
    d->setObjectName(ad);
    // `sahip` is the context of the connection: once it is destroyed the click no longer calls
    // `ac`, which captures the page.
    QObject::connect(d, &QPushButton::clicked, sahip, std::move(ac));
    return d;
}

// The short name on the lesson colour.
class DersRozeti : public QWidget {
public:
    explicit DersRozeti(const QString& kisa, QWidget* ebeveyn = nullptr) : QWidget(ebeveyn), kisa_(kisa) {
        setFixedSize(58, 42);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        // The colour is looked up by the short name and not by the lesson's id, so lessons with
        // the same short name share it.
        ressam.setBrush(palet().ders(kisa_));
        ressam.drawRoundedRect(rect(), 8, 8);
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(QFont::ExtraBold);
        ressam.setFont(f);
        ressam.setPen(palet().yazi);
        // Leaves 50 of the 58 pixels for the text. The text is centred and not shortened, so a
        // name wider than that is cut at both ends instead of running to the badge's edge.
        ressam.setClipRect(rect().adjusted(4, 0, -4, 0));
        ressam.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextSingleLine, kisa_);
    }

private:
    QString kisa_;
};

// The lesson rows one under the other, a thin line between two, 16 in from either side. The lines
// are drawn rather than made widgets: each would cost as much to style and lay out as a small row.
class DersSutunu : public QWidget {
public:
    // The spacing between the rows equals the line's thickness: paintEvent draws into that gap,
    // and without it the rows would cover the lines.
    explicit DersSutunu(QWidget* ebeveyn = nullptr) : QWidget(ebeveyn) { sutun(this, cizgiKalinligi); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        const QLayout* duzen = layout();
        // Starts at the second row, so there is a line above each row but the first, and none for
        // a list of one. Positions are read from the layout at each paint, so they stay right
        // after satirlariYenile() swaps a row for one of another height.
        for (int i = 1; i < duzen->count(); ++i) {
            const int ust = duzen->itemAt(i)->geometry().top() - cizgiKalinligi;
            ressam.fillRect(QRect(cizgiPayi, ust, width() - 2 * cizgiPayi, cizgiKalinligi), palet().cizgi);
        }
    }

private:
    static constexpr int cizgiKalinligi = 1;
    // The column itself already stands 4 in from the card, so 12 here makes the 16 seen from the
    // card's side. It lines up with the left margin of dersSatiri(), which is worked out the same
    // way.
    static constexpr int cizgiPayi = 16 - dersSatiriPayi;
};

// A row of the class list: the name and the class's lesson hours against its open hours. The list is
// one Tab stop; Up and Down go to the row above or below through `komsu`.
class SinifSatiri : public BasilirKart {
public:
    SinifSatiri(const Sinif& sinif, int dersSaati, int acikSaat, std::function<void()> basildi,
                std::function<void(int yon)> komsu, QWidget* ebeveyn)
        : BasilirKart(std::move(basildi), ebeveyn), sinifId_(sinif.id), komsu_(std::move(komsu)) {
        setObjectName(QStringLiteral("sinifSatiri-") + sinif.id);
        setProperty("odakYaricapi", 10);
        auto* duzen = new QHBoxLayout(this);
        duzen->setContentsMargins(12, 9, 12, 9);
        // The colour is given as a function that reads `secili_`, so setSecili() can change the
        // look without making the label again.
        ad_ = new BoyaliYazi(
            sinif.ad, [this] { return secili_ ? sema().birincilKapUstu : palet().yazi; }, 14, QFont::Medium,
            this);
        duzen->addWidget(ad_, 1);
        // Three cases: 0 lesson hours reads "ders yok" in the warning colour, 32 against 30 open
        // hours reads "32/30" in the error colour, and 30/30 or less stays muted. A full class is
        // not an over-full one.
        auto* oran =
            dersSaati > 0
                ? new BoyaliYazi(
                      QStringLiteral("%1/%2").arg(dersSaati).arg(acikSaat),
                      [asiri = dersSaati > acikSaat] { return asiri ? palet().hata : palet().solukYazi; },
                      12.5, QFont::Normal, this)
                : new BoyaliYazi(
                      QStringLiteral("ders yok"), [] { return palet().dikkat; }, 12.5, QFont::Normal, this);
        oran->setObjectName(QStringLiteral("sinifOrani"));
        duzen->addWidget(oran);
    }

    const QString& sinifId() const { return sinifId_; }

    void setSecili(bool secili) {
        // yenile() calls this for every built row on each refresh; the early return spares the
        // rows whose state stays the same a font change and a repaint.
        if (secili == secili_) return;
        secili_ = secili;
        QFont yazi = ad_->font();
        yazi.setWeight(secili ? QFont::Bold : QFont::Medium);
        ad_->setFont(yazi);
        update();
    }

protected:
    void paintEvent(QPaintEvent* olay) override {
        // The background goes first, so that what the base class paints lies over it. The painter
        // lives in this block only and is closed before the base class paints: two painters may
        // not be active on one widget.
        if (secili_) {
            QPainter ressam(this);
            ressam.setRenderHint(QPainter::Antialiasing);
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(sema().birincilKap);
            ressam.drawRoundedRect(rect(), 10, 10);
        }
        BasilirKart::paintEvent(olay);
    }

    void keyPressEvent(QKeyEvent* olay) override {
        // Arrow keys of the number pad carry KeypadModifier, and on macOS all arrow keys do, so it
        // counts as no modifier. With Shift, Ctrl or Alt held the key goes to the base class.
        const bool yalin = olay->modifiers() == Qt::NoModifier || olay->modifiers() == Qt::KeypadModifier;
        if (yalin && (olay->key() == Qt::Key_Up || olay->key() == Qt::Key_Down)) {
            komsu_(olay->key() == Qt::Key_Up ? -1 : 1);
            return;  // at either end the arrow stays in the list rather than scrolling the page
        }
        BasilirKart::keyPressEvent(olay);
    }

private:
    QString sinifId_;
    std::function<void(int)> komsu_;
    BoyaliYazi* ad_;
    bool secili_ = false;
};

// Ids that match no teacher are skipped. A lesson whose ids all fail to match therefore gives an
// empty list, and its row reads as one without a teacher.
QStringList ogretmenAdlari(const Okul& okul, const Ders& d) {
    QStringList adlar;
    for (const QString& id : d.ogretmenler)
        if (const Ogretmen* o = okul.ogretmen(id)) adlar << o->ad;
    return adlar;
}

// The class being shown is left out, so a lesson taken by one class alone gives an empty list and
// its row gets no "birlikte" tag.
QStringList birlikteSiniflar(const Okul& okul, const Ders& d, const QString& sinifId) {
    QStringList adlar;
    for (const QString& id : d.siniflar)
        if (id != sinifId) adlar << sinifAdi(okul, id);
    return adlar;
}

// A lesson without a room and one whose room id is not found both give nullopt; the row shows no
// room tag in either case.
std::optional<QString> derslikAdi(const Okul& okul, const Ders& d) {
    if (!d.derslik) return std::nullopt;
    const Derslik* m = okul.derslik(*d.derslik);
    return m ? std::optional<QString>(m->ad) : std::nullopt;
}

// The other classes of the level that have lessons already, in class order.
QList<Sinif> kopyaKaynaklari(const Okul& okul, const QList<Sinif>& sirali, const Sinif& sinif) {
    QList<Sinif> kaynaklar;
    // Keeps the order of `sirali`, which decides both the order of the copy buttons and which
    // classes fall beyond enFazlaKopyaKaynagi.
    for (const Sinif& s : sirali)
        if (s.id != sinif.id && s.duzey == sinif.duzey && okul.sinifSaati(s.id) > 0) kaynaklar.append(s);
    return kaynaklar;
}

// Makes one lesson row without a parent; the caller gives it one by putting it in a layout. `ac`
// runs when the row is pressed and `sil` when its delete button is.
QWidget* dersSatiri(const Okul& okul, const Ders& d, const QString& sinifId, std::function<void()> ac,
                    std::function<void()> sil) {
    auto* satir = new BasilirKart(std::move(ac));
    satir->setProperty("odakYaricapi", 8);
    // _dersPenceresi() finds the row by this name to give it the focus after a save, so the two
    // must be changed together.
    satir->setObjectName(QStringLiteral("ders-") + d.id);
    // A stop of its own, though it holds its delete button.
    satir->setProperty("kendiDuragi", true);
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(16 - dersSatiriPayi, 10, 8 - dersSatiriPayi, 10);
    duzen->setSpacing(14);
    duzen->addWidget(new DersRozeti(d.kisa, satir), 0, Qt::AlignTop);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(3);
    yazilar->addWidget(new BoyaliYazi(
        d.ad, [] { return palet().yazi; }, 15, QFont::DemiBold, satir));
    const QStringList ogretmenler = ogretmenAdlari(okul, d);
    auto* ogretmen = ogretmenler.isEmpty() ? new BoyaliYazi(
                                                 QStringLiteral("Öğretmen seçilmedi"),
                                                 [] { return palet().dikkat; }, 13, QFont::Normal, satir)
                                           : new BoyaliYazi(
                                                 ogretmenler.join(QStringLiteral(", ")),
                                                 [] { return palet().solukYazi; }, 13, QFont::Normal, satir);
    ogretmen->setObjectName(QStringLiteral("dersOgretmenleri"));
    yazilar->addWidget(ogretmen);
    const QStringList birlikte = birlikteSiniflar(okul, d, sinifId);
    const std::optional<QString> oda = derslikAdi(okul, d);
    // The tag line is made only when it has something to hold; an empty widget would still take
    // the layout's spacing and make the row taller.
    if (!birlikte.isEmpty() || oda) {
        auto* etiketler = new QWidget(satir);
        auto* akis = new AkisDuzeni(etiketler, 6, 4);
        if (!birlikte.isEmpty()) {
            auto* e = new Etiket(QStringLiteral("birlikte: ") + birlikte.join(QStringLiteral(", ")),
                                 std::nullopt, Simge::baglanti, etiketler);
            e->setObjectName(QStringLiteral("birlikte"));
            akis->addWidget(e);
        }
        if (oda) akis->addWidget(new Etiket(*oda, std::nullopt, Simge::oda, etiketler));
        yazilar->addWidget(etiketler);
    }
    duzen->addLayout(yazilar, 1);

    auto* saatler = new QVBoxLayout;
    saatler->setSpacing(2);
    auto* saat = new BoyaliYazi(
        QStringLiteral("%1 saat").arg(d.saat()), [] { return palet().yazi; }, 14, QFont::Bold, satir);
    saat->setHizalama(Qt::AlignRight | Qt::AlignVCenter);
    saatler->addWidget(saat);
    auto* bloklar = new BoyaliYazi(
        dagilimYazisi(d.bloklar), [] { return palet().solukYazi; }, 12, QFont::Normal, satir);
    bloklar->setHizalama(Qt::AlignRight | Qt::AlignVCenter);
    saatler->addWidget(bloklar);
    duzen->addLayout(saatler);

    auto* silDugmesi = simgeDugmesi(Simge::sil, QStringLiteral("Dersi sil"), satir);
    silDugmesi->setObjectName(QStringLiteral("dersiSil"));
    silDugmesi->setAccessibleName(QStringLiteral("Dersi sil: ") + d.ad);
    silDugmesi->setIcon(simge(Simge::sil, [] { return palet().silikYazi; }));
    QObject::connect(silDugmesi, &QToolButton::clicked, satir, std::move(sil));
    duzen->addWidget(silDugmesi);
    return satir;
}

// The key of what a lesson row shows.
QString satirAnahtari(const Okul& okul, const Ders& d, const QString& sinifId) {
    // Names within a list are joined with one control character and the fields with another, so a
    // teacher named "A, B" and two teachers "A" and "B" give different keys. Whatever dersSatiri()
    // newly shows has to be added here too, or a change to it would leave the old row standing.
    return QStringList{d.id,
                       d.ad,
                       d.kisa,
                       dagilimYazisi(d.bloklar),
                       ogretmenAdlari(okul, d).join(u'\x1f'),
                       birlikteSiniflar(okul, d, sinifId).join(u'\x1f'),
                       derslikAdi(okul, d).value_or(QString())}
        .join(u'\x1e');
}

}  // namespace

DerslerSayfasi::DerslerSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn)
    : BolumSayfasi(Bolum::dersler, std::move(durum), std::move(git), false, ebeveyn) {
    // Regions take their place on the page in the order they are added: header, empty state,
    // content, strip. Both the empty state and the content stretch, and yenile() shows one of them
    // at a time.
    baslik_ = bolgeEkle();
    bos_ = bolgeEkle(nullptr, 1);

    icerik_ = new QWidget(this);
    auto* yatay = new QHBoxLayout(icerik_);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(16);
    listeKarti_ = kart(icerik_);
    listeKarti_->setFixedWidth(listeGenisligi);
    siniflar_ = kaydirmaliKart(listeKarti_, 8, 8);
    yatay->addWidget(listeKarti_, 0);

    auto* panel = new QWidget(icerik_);
    auto* panelDuzeni = sutun(panel, 14);
    panelBasligi_ = bolgeEkle(panelDuzeni);
    dersKarti_ = kart(panel);
    dersKarti_->setObjectName(QStringLiteral("dersKarti"));
    // The side inset must be dersSatiriPayi, since the row margins and the divider lines subtract
    // that same value to reach 16.
    dersler_ = kaydirmaliKart(dersKarti_, 4, dersSatiriPayi);
    panelDuzeni->addWidget(dersKarti_, 1);
    yatay->addWidget(panel, 1);
    govde()->addWidget(icerik_, 1);

    serit_ = bolgeEkle();
    // Must come last: the refresh uses every region and card made above.
    ilkYenileme();
}

// Fills a card with a scroll area and returns the region inside it. The page refreshes that region
// while the scroll area around it stays, so the scroll position is not tied to the rows being
// rebuilt.
YenilenenBolge* DerslerSayfasi::kaydirmaliKart(QFrame* kartim, int dikeyPay, int yatayPay) {
    auto* duzen = new QVBoxLayout(kartim);
    duzen->setContentsMargins(0, 0, 0, 0);
    auto* icerik = new QWidget;
    auto* icDuzen = new QVBoxLayout(icerik);
    // Inside the scrolled part, so that the focus ring of the first and the last row shows whole.
    icDuzen->setContentsMargins(yatayPay, dikeyPay, yatayPay, dikeyPay);
    YenilenenBolge* bolge = bolgeEkle(icDuzen);
    // Takes up the spare height, so that a short list stays at the top of the card instead of
    // spreading over it.
    icDuzen->addStretch();
    duzen->addWidget(kaydirmaAlani(icerik, kartim));
    return bolge;
}

// Measures the whole window and not the page, so the layout switches by the window's width
// whatever else stands beside the page.
bool DerslerSayfasi::dar() const { return window()->width() < genisEsik; }

std::optional<Sinif> DerslerSayfasi::gosterilenSinif() const {
    return gosterilenSinif(siraliSiniflar(okul()));
}

// Falls back to the first class when none was chosen or the chosen one is no longer in the school,
// and gives nullopt only for a school without classes. `seciliSinif_` is left as it was, so a
// class that comes back is shown again.
std::optional<Sinif> DerslerSayfasi::gosterilenSinif(const QList<Sinif>& sirali) const {
    if (sirali.isEmpty()) return std::nullopt;
    if (seciliSinif_)
        for (const Sinif& s : sirali)
            if (s.id == *seciliSinif_) return s;
    return sirali.first();
}

void DerslerSayfasi::sinifSec(const QString& id) {
    seciliSinif_ = id;
    yenile();
}

void DerslerSayfasi::resizeEvent(QResizeEvent* olay) {
    BolumSayfasi::resizeEvent(olay);
    // Refreshes only when the width crosses the threshold; a resize within the same layout changes
    // nothing that yenile() builds.
    if (sonDar_ != dar()) yenile();
}

// Brings each region up to date by key. A key has to hold everything its builder shows, or a
// change would go unseen. The builders capture local values by reference, so they may run only
// during this call and must not be stored.
void DerslerSayfasi::yenile() {
    const Okul& o = okul();
    const bool dar_ = dar();
    sonDar_ = dar_;
    // Sorted once a refresh: the names of hundreds of classes are compared in Turkish order.
    const QList<Sinif> sirali = siraliSiniflar(o);
    const std::optional<Sinif> sinif = gosterilenSinif(sirali);
    const bool sinifVar = sinif.has_value();

    baslik_->yenile(sinifVar ? QStringLiteral("1") : QStringLiteral("0"), [sinifVar] {
        return new SayfaBasligi(
            QStringLiteral("Dersler"),
            sinifVar
                ? std::optional<QString>(QStringLiteral(
                      "Her sınıfın haftalık derslerini, kaç saat olduğunu ve hangi öğretmenin gireceğini "
                      "girin. Bir sınıfın derslerini aynı düzeydeki diğer sınıflara tek tıkla "
                      "kopyalayabilirsiniz."))
                : std::nullopt,
            {});
    });
    bos_->yenile(sinifVar ? QStringLiteral("1") : QStringLiteral("0"), [this, sinifVar]() -> QWidget* {
        if (sinifVar) return nullptr;
        auto* git = dugme(DugmeTuru::dolu, QStringLiteral("Sınıflara git"));
        git->setObjectName(QStringLiteral("siniflaraGit"));
        connect(git, &QPushButton::clicked, this, [this] { this->git(Bolum::siniflar); });
        return new BosDurum(Simge::kitap, QStringLiteral("Önce sınıfları ekleyin"),
                            QStringLiteral("Dersler sınıflara göre girilir."), {git});
    });
    bos_->setVisible(!sinifVar);
    icerik_->setVisible(sinifVar);

    // Lesson hours for the whole school, fetched once and used for both the strip and the list. A
    // class that is not in the map counts as 0 hours, hence as not yet entered.
    const QHash<QString, int> saatler = o.sinifSaatleri();
    int eksik = 0;
    for (const Sinif& s : o.siniflar)
        if (saatler.value(s.id) == 0) ++eksik;
    // With three classes still empty the key is "3", so the strip is rebuilt when that number
    // changes. Without any class the key is an empty string, which no number can equal.
    serit_->yenile(sinifVar ? QString::number(eksik) : QString(), [this, sinifVar, eksik]() -> QWidget* {
        if (!sinifVar) return nullptr;
        auto* serit =
            new SonrakiAdim(QStringLiteral("Program"),
                            eksik > 0 ? QStringLiteral("%1 sınıfın dersi henüz girilmedi.").arg(eksik)
                                      : QStringLiteral("Bütün sınıfların dersleri girildi."),
                            [this] { git(Bolum::program); });
        serit->setObjectName(QStringLiteral("sonrakiAdim"));
        return serit;
    });
    // Everything below needs a class. The content is hidden by now, so its regions can keep what
    // they last held.
    if (!sinif) return;

    listeKarti_->setVisible(!dar_);
    if (!dar_) {
        // Holds the id, name, lesson hours and open hours of every class, so a change to one
        // class's hours rebuilds the list. The selection is left out on purpose and applied to the
        // built rows afterwards.
        QStringList anahtar;
        for (const Sinif& s : sirali)
            anahtar << s.id << s.ad << QString::number(saatler.value(s.id))
                    << QString::number(o.sinifAcikSaat(s));
        // Set before the list is refreshed, because rows built now or later on scrolling read it
        // to know whether they are selected. The loop below reaches only rows that exist already.
        listedeSecili_ = sinif->id;
        siniflar_->yenile(anahtar.join(u'\x1e'),
                          [this, &sirali, &saatler] { return sinifListesi(sirali, saatler); });
        // The rows draw the selection themselves, so choosing a class rebuilds none of them.
        for (qsizetype i = 0; sinifSatirlari_ && i < sinifSatirlari_->sayi(); ++i)
            if (auto* satir = static_cast<SinifSatiri*>(sinifSatirlari_->kurulmus(i)))
                satir->setSecili(satir->sinifId() == sinif->id);
        // The list's Tab stop is the row the focus is on, else the shown class.
        if (!sinifSatirlari_ || !sinifSatirlari_->isAncestorOf(QApplication::focusWidget()))
            listeDuragiYap(sinif->id);
    }

    const QList<Ders> dersler = o.sinifDersleri(sinif->id);
    // The lesson count decides whether the copy button is there, and the layout whether the class
    // chooser is. The chooser lists every class, so in the narrow layout their ids and names join
    // the key.
    QStringList baslikAnahtari{dar_ ? QStringLiteral("dar") : QStringLiteral("genis"),
                               sinif->id,
                               sinif->ad,
                               QString::number(o.sinifSaati(sinif->id)),
                               QString::number(o.sinifAcikSaat(*sinif)),
                               QString::number(dersler.size())};
    if (dar_)
        for (const Sinif& s : sirali) baslikAnahtari << s.id << s.ad;
    panelBasligi_->yenile(baslikAnahtari.join(u'\x1e'),
                          [this, &sinif, &dersler] { return panelBasligi(*sinif, !dersler.isEmpty()); });

    QStringList satirlar;
    for (const Ders& d : dersler) satirlar << satirAnahtari(o, d, sinif->id);
    // Holds the class and the number of lessons, not their content. Renaming one of 8 lessons
    // leaves the key alone and goes to satirlariYenile(); deleting one makes it 7 and rebuilds the
    // list. An empty class adds its copy sources, as the empty state has a button for them.
    QStringList dersAnahtari{sinif->id, QString::number(dersler.size())};
    if (dersler.isEmpty())
        for (const Sinif& s : kopyaKaynaklari(o, sirali, *sinif)) dersAnahtari << s.id << s.ad;
    const bool yeniListe =
        dersler_->yenile(dersAnahtari.join(u'\x1d'), [this, &sinif] { return dersListesi(*sinif); });
    // After a rebuild dersListesi() has already made the rows and stored their keys, so there is
    // nothing left to compare.
    if (!yeniListe) satirlariYenile(dersler, satirlar, sinif->id);
    // Another class's lessons start at their top, not where the last class's list was left.
    if (sinif->id != listelenenSinif_) {
        listelenenSinif_ = sinif->id;
        if (auto* alan = dersKarti_->findChild<QScrollArea*>()) alan->verticalScrollBar()->setValue(0);
    }
    // Comes after all regions are refreshed, since it chains the widgets that exist at this
    // moment.
    sekmeSirasi();
}

// `satirlar` holds the new keys in the order of `dersler`, and `satirAnahtarlari_` the keys of the
// rows on screen. A key begins with the lesson's id, so a different lesson at the same position
// replaces the row as well.
void DerslerSayfasi::satirlariYenile(const QList<Ders>& dersler, const QStringList& satirlar,
                                     const QString& sinifId) {
    // The same lessons in number: only the rows whose data changed are built again.
    for (qsizetype i = 0; i < satirlar.size() && i < dersSatirlari_.size(); ++i) {
        QWidget* eski = dersSatirlari_[i];
        if (!eski || satirlar[i] == satirAnahtarlari_[i]) continue;
        QWidget* yeni = dersSatiriKur(dersler[i], sinifId);
        // isAncestorOf() does not count the widget itself, so the row's own focus is asked for
        // separately from that of its delete button.
        const bool odakta = eski->isAncestorOf(QApplication::focusWidget()) || eski->hasFocus();
        // Held here while the old row goes, so that Qt does not hand it on to the next control.
        if (odakta) dersler_->setFocus(Qt::OtherFocusReason);
        // replaceWidget() hands back the layout item of the old row, which the caller owns. The
        // delete frees that item only; the old row itself is let go in the next step.
        delete eski->parentWidget()->layout()->replaceWidget(eski, yeni);
        eskiyiBirak(eski);
        if (odakta) yeni->setFocus(Qt::OtherFocusReason);
        dersSatirlari_[i] = yeni;
        satirAnahtarlari_[i] = satirlar[i];
    }
}

QWidget* DerslerSayfasi::sinifListesi(const QList<Sinif>& sirali, const QHash<QString, int>& saatler) {
    // Copied into members because `kur` runs later, when a row scrolls into view, and by then the
    // lists of the yenile() call are gone.
    listedekiSiniflar_ = sirali;
    listedekiSaatler_ = saatler;
    // Built as they scroll into view: a school may have hundreds of classes.
    const auto kur = [this](qsizetype i, QWidget* ebeveyn) {
        const Sinif& s = listedekiSiniflar_[i];
        auto* satir = new SinifSatiri(
            s, listedekiSaatler_.value(s.id), okul().sinifAcikSaat(s), [this, id = s.id] { sinifSec(id); },
            [this, i](int yon) { sinifSatirinaGit(i + yon); }, ebeveyn);
        satir->setSecili(s.id == listedeSecili_);
        // Only one row can be reached with Tab. The others still take the focus from a click, and
        // the arrow keys move between them through sinifSatirinaGit().
        satir->setFocusPolicy(s.id == listeDuragi_ ? Qt::StrongFocus : Qt::ClickFocus);
        return satir;
    };
    auto* liste =
        new TembelSatirlar(listedekiSiniflar_.size(), {.kur = kur, .kartAraligi = 2, .tekSutun = true});
    sinifSatirlari_ = liste;
    return liste;
}

// Tab follows the page as it reads: a region built again would stand at the end of the window's chain.
void DerslerSayfasi::sekmeSirasi() {
    QList<QWidget*> sira;
    const auto ekle = [&sira](QWidget* kutu) {
        // A region can be without content: the empty state's builder returns null when there are
        // classes.
        if (!kutu) return;
        for (QWidget* w : QList<QWidget*>{kutu} + kutu->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus) sira << w;
    };
    ekle(baslik_->icerik());
    ekle(bos_->icerik());
    // In the narrow layout the list card is hidden and its rows stay out of the chain. Rows not
    // built yet give null here, which `ekle` skips.
    for (qsizetype i = 0; sinifSatirlari_ && listeKarti_->isVisibleTo(this) && i < sinifSatirlari_->sayi();
         ++i)
        ekle(sinifSatirlari_->kurulmus(i));
    ekle(panelBasligi_->icerik());
    ekle(dersler_->icerik());
    ekle(serit_->icerik());
    // Links neighbours pair by pair: for a, b, c it calls (a, b) and then (b, c). Going from front
    // to back keeps each earlier link in place.
    for (qsizetype i = 1; i < sira.size(); ++i) QWidget::setTabOrder(sira[i - 1], sira[i]);
}

void DerslerSayfasi::listeDuragiYap(const QString& id) {
    // Stored as well as applied, because rows built later take their focus policy from it.
    listeDuragi_ = id;
    for (qsizetype i = 0; sinifSatirlari_ && i < sinifSatirlari_->sayi(); ++i)
        if (auto* satir = static_cast<SinifSatiri*>(sinifSatirlari_->kurulmus(i)))
            satir->setFocusPolicy(satir->sinifId() == id ? Qt::StrongFocus : Qt::ClickFocus);
}

void DerslerSayfasi::sinifSatirinaGit(qsizetype sira) {
    // The row above the first is -1 and the one below the last equals the count; both end here, so
    // the arrows stop at the ends and do not wrap round.
    if (!sinifSatirlari_ || sira < 0 || sira >= sinifSatirlari_->sayi()) return;
    // The neighbour may not have been built yet, so the row is asked for with satir() and not with
    // kurulmus(), which can give null. Moving the focus does not choose the class; that takes a
    // press.
    auto* satir = static_cast<SinifSatiri*>(sinifSatirlari_->satir(sira));
    // The stop first, so that the focus ring sees a control Tab reaches.
    listeDuragiYap(satir->sinifId());
    sekmeSirasi();
    satir->setFocus(Qt::TabFocusReason);
    // Climbs to the nearest scroll area around the row and stops there, so no outer one is moved.
    // The 8 pixels keep the row clear of the edge.
    for (QWidget* w = satir->parentWidget(); w; w = w->parentWidget())
        if (auto* alan = qobject_cast<QScrollArea*>(w)) {
            alan->ensureWidgetVisible(satir, 0, 8);
            break;
        }
}

QWidget* DerslerSayfasi::panelBasligi(const Sinif& sinif, bool dersVar) {
    const Okul& o = okul();
    auto* baslik = new QWidget;
    auto* akis = new AkisDuzeni(baslik, 10, 8);
    // Stands in for the class list, which yenile() hides in the narrow layout.
    if (dar()) {
        auto* secim = new AcilirListe(baslik);
        secim->setObjectName(QStringLiteral("sinifSecimi"));
        for (const Sinif& s : siraliSiniflar(o)) {
            secim->addItem(s.ad, s.id);
            if (s.id == sinif.id) secim->setCurrentIndex(secim->count() - 1);
        }
        // `activated` is sent when the user chooses and not on setCurrentIndex(), so filling the
        // chooser does not start another refresh.
        connect(secim, &QComboBox::activated, this,
                [this, secim](int sira) { sinifSec(secim->itemData(sira).toString()); });
        akis->addWidget(secim);
    }
    auto* ad = adYazisi(sinif.ad + QStringLiteral(" dersleri"), YaziTuru::manset, baslik);
    ad->setObjectName(QStringLiteral("panelBasligi"));
    akis->addWidget(ad);
    const int a = o.sinifSaati(sinif.id);
    const int b = o.sinifAcikSaat(sinif);
    // 32 of 30 hours takes the error colour, exactly 30 of 30 the success colour, and 28 of 30
    // none, as a class still being filled in is no mistake.
    const std::optional<QColor> renk = a > b    ? std::optional<QColor>(palet().hata)
                                       : a == b ? std::optional<QColor>(palet().basari)
                                                : std::nullopt;
    auto* etiket = new Etiket(QStringLiteral("%1 / %2 saat").arg(a).arg(b), renk, std::nullopt, baslik);
    etiket->setObjectName(QStringLiteral("saatEtiketi"));
    akis->addWidget(etiket);
    // A class without lessons has nothing to copy, and its way to the MEB table is offered by the
    // empty state in dersListesi().
    if (dersVar) {
        auto* kopyala =
            dugme(DugmeTuru::cizgili, QStringLiteral("Başka sınıflara kopyala"), Simge::esitle, baslik);
        kopyala->setObjectName(QStringLiteral("kopyala"));
        // The class as it is when pressed: the header outlives changes that it does not show.
        connect(kopyala, &QPushButton::clicked, this, [this, id = sinif.id] {
            if (const Sinif* s = okul().sinif(id)) _kopyala(*s);
        });
        akis->addWidget(kopyala);
        akis->addWidget(new TanitimHedefi(
            QStringLiteral("mebEkle"),
            mebDugmesi(DugmeTuru::cizgili, QStringLiteral("mebEkle"), this, mebAcici(sinif.id)), baslik));
    }
    auto* ekle = dugme(DugmeTuru::dolu, dersEkleYazisi, Simge::ekle, baslik);
    ekle->setObjectName(QStringLiteral("dersEkle"));
    connect(ekle, &QPushButton::clicked, this, [this, id = sinif.id] { _dersPenceresi(id); });
    akis->addWidget(ekle);
    return baslik;
}

// Gives either the empty state with its ways to begin or the column of rows. In the second case it
// also fills `dersSatirlari_` and `satirAnahtarlari_`, which satirlariYenile() relies on later.
QWidget* DerslerSayfasi::dersListesi(const Sinif& sinif) {
    const Okul& o = okul();
    const QList<Ders> dersler = o.sinifDersleri(sinif.id);
    if (dersler.isEmpty()) {
        const QList<Sinif> kaynaklar = kopyaKaynaklari(o, siraliSiniflar(o), sinif);
        QList<QWidget*> dugmeler;
        // QList::first(n) requires n to be no more than the size, hence the min: five sources give
        // three buttons, one gives one, and none gives an empty list.
        for (const Sinif& k : kaynaklar.first(std::min<qsizetype>(kaynaklar.size(), enFazlaKopyaKaynagi))) {
            auto* d = dugme(DugmeTuru::cizgili, k.ad + QStringLiteral(" derslerini kopyala"));
            d->setObjectName(QStringLiteral("buradanKopyala-") + k.id);
            // Keeps the two ids and looks both classes up on the click; if either is gone the
            // click does nothing.
            connect(d, &QPushButton::clicked, this, [this, kaynak = k.id, hedef = sinif.id] {
                const Sinif* k = okul().sinif(kaynak);
                const Sinif* s = okul().sinif(hedef);
                if (k && s) _buradanKopyala(*k, *s);
            });
            dugmeler << d;
        }
        // One button is filled, as the suggested step: the MEB table when there is no class to
        // copy from, otherwise adding a lesson. The copy buttons stand before both.
        auto* meb = mebDugmesi(kaynaklar.isEmpty() ? DugmeTuru::dolu : DugmeTuru::cizgili,
                               QStringLiteral("mebEkleBos"), this, mebAcici(sinif.id));
        auto* ekle = dugme(kaynaklar.isEmpty() ? DugmeTuru::cizgili : DugmeTuru::dolu, dersEkleYazisi);
        ekle->setObjectName(QStringLiteral("dersEkleBos"));
        connect(ekle, &QPushButton::clicked, this, [this, id = sinif.id] { _dersPenceresi(id); });
        dugmeler << meb << ekle;
        auto* bos = new BosDurum(
            Simge::kitap, QStringLiteral("Bu sınıfa henüz ders girilmedi"),
            kaynaklar.isEmpty()
                ? QStringLiteral(
                      "En kolayı: MEB haftalık ders tevrinesindeki ortak dersleri saatleriyle tek seferde "
                      "ekleyin. Bir sınıfı bitirince derslerini diğer sınıflara kopyalayabilirsiniz.")
                : QStringLiteral(
                      "Aynı düzeydeki bir sınıfın derslerini buraya kopyalayabilirsiniz; sonra yalnızca "
                      "öğretmenleri seçersiniz."),
            dugmeler, BosDurumYeri::liste);
        bos->setObjectName(QStringLiteral("dersYok"));
        return bos;
    }
    auto* liste = new DersSutunu;
    // The two lists run side by side, one entry per row at the same index, so they are emptied
    // together before the new rows are added.
    dersSatirlari_.clear();
    satirAnahtarlari_.clear();
    for (int i = 0; i < dersler.size(); ++i) {
        QWidget* satir = dersSatiriKur(dersler[i], sinif.id);
        liste->layout()->addWidget(satir);
        dersSatirlari_.append(satir);
        satirAnahtarlari_.append(satirAnahtari(o, dersler[i], sinif.id));
    }
    return liste;
}

// Used both for a whole new list and for a single replaced row, so the two kinds behave alike when
// pressed. A lesson that no longer exists makes the press do nothing.
QWidget* DerslerSayfasi::dersSatiriKur(const Ders& ders, const QString& sinifId) {
    // The row looks its lesson up when used: it outlives changes that it does not show.
    return dersSatiri(
        okul(), ders, sinifId,
        [this, sinifId, id = ders.id] {
            if (const Ders* d = okul().ders(id)) _dersPenceresi(sinifId, *d);
        },
        [this, id = ders.id] {
            if (const Ders* d = okul().ders(id)) _dersSil(*d);
        });
}

// A saved lesson's row takes the focus, the one just made or left; a dismissed dialog gives it back
// where it was.
void DerslerSayfasi::_dersPenceresi(const QString& sinifId, const std::optional<Ders>& ders) {
    pencereAc<QString>(
        this, new DersPenceresi(ortakDurum(), sinifId, ders), [this](std::optional<QString> id) {
            if (!id) return;
            // The search relies on the page having been refreshed with the saved lesson before the
            // dialog reports back. If the lesson has no row under the shown class, the focus goes
            // to the header's add button.
            if (auto* satir = dersler_->findChild<QWidget*>(QStringLiteral("ders-") + *id))
                satir->setFocus(Qt::OtherFocusReason);
            else if (auto* ekle = panelBasligi_->findChild<QWidget*>(QStringLiteral("dersEkle")))
                ekle->setFocus(Qt::OtherFocusReason);
        });
}

void DerslerSayfasi::_dersSil(const Ders& ders) {
    const QString ad = ders.ad;  // `ders` may be the stored lesson that the change removes
    // The id is captured by value, since `ders` may vanish during the change. The lesson is one
    // record for all the classes that take it together, so deleting it here removes it from each
    // of them.
    durum().degistir([id = ders.id](Okul& o) {
        for (qsizetype i = 0; i < o.dersler.size(); ++i)
            if (o.dersler[i].id == id) {
                o.dersler.removeAt(i);
                return;
            }
    });
    geriAlmaliBildir(this, ad + QStringLiteral(" silindi."), durum());
}

// Serves the MEB button of the header and that of the empty state, so both open the dialog in the
// same way.
std::function<void()> DerslerSayfasi::mebAcici(const QString& sinifId) {
    // The class is looked up when pressed: the button outlives changes to it that it does not show.
    return [this, sinifId] {
        if (const Sinif* s = okul().sinif(sinifId)) _meb(*s);
    };
}

void DerslerSayfasi::_meb(const Sinif& sinif) {
    mebPenceresiAc(this, ortakDurum(), sinif, [this](std::optional<int> sayi) {
        // No number means that the dialog was dismissed. Nothing is announced either when the page
        // is not the one being shown.
        if (!sayi || !Gezgin::gosteriliyor(this)) return;
        // With 0 added the school is unchanged, so the message is a plain one; an undo offered
        // here would take back some earlier change.
        if (*sayi == 0)
            bildir(this, QStringLiteral("Eklenecek yeni ders yoktu; seçilen dersler zaten vardı."));
        else
            geriAlmaliBildir(
                this, QStringLiteral("%1 ders eklendi. Öğretmenleri seçmeyi unutmayın.").arg(*sayi), durum());
    });
}

// Copies from the shown class to others picked in the dialog, while _buradanKopyala() goes the
// other way, into the shown class. The result is the number of lessons copied, and 0 has its own
// message.
void DerslerSayfasi::_kopyala(const Sinif& sinif) {
    pencereAc<int>(this, new KopyalaPenceresi(ortakDurum(), sinif), [this](std::optional<int> sayi) {
        if (!sayi || !Gezgin::gosteriliyor(this)) return;
        bildir(this, *sayi > 0 ? QStringLiteral("%1 ders kopyalandı.").arg(*sayi)
                               : QStringLiteral("Kopyalanacak yeni ders yoktu."));
    });
}

void DerslerSayfasi::_buradanKopyala(const Sinif& kaynak, const Sinif& hedef) {
    // Runs at once without a dialog, as the button already names the source and the shown class is
    // the only target.
    const int sayi = dersleriKopyala(durum(), kaynak, {hedef}, false);
    bildir(this, QStringLiteral("%1 ders kopyalandı. Öğretmenleri seçmeyi unutmayın.").arg(sayi));
}
