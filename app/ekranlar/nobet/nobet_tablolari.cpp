/*
 * Draws the weekly duty roster as tables of day rows and post columns, and turns taps, keys and
 * drops on them into calls to the page. NobetTevrinesi::yenile compares a text of the school's
 * make-up with the last one, lays the tables out again only when it differs, then gives each
 * cell's region a key and a builder for its content. The layout step must come first, because it
 * fills the map of cells that the second step walks. Nothing here changes the school: a drop or a
 * tap only calls one of the TevrineEylemleri functions, and the result shows at the next yenile.
 * Drag payloads carry ids and a source cell, never pointers to widgets.
 */
#include "ekranlar/nobet/nobet_tablolari.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "bilesenler/bolum_sayfasi.h"
#include "bilesenler/erisilebilir_tablo.h"
#include "bilesenler/klavye.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/surukle_birak.h"
#include "bilesenler/yatay_kaydirma.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "tema/vurgu.h"
#include "veri/anahtarlar.h"
#include "veri/okul.h"

namespace {

// Shared by the header of the day column and the day boxes under it, so the column is equally wide
// in the tables of all blocks.
constexpr int gunSutunu = 110;

// A cell of the table on a colour of the palette, with the marks a hovering drag leaves on it.
class TabloKutusu : public QWidget {
public:
    // The mark tells what a drop would do: a tinted cell takes the teacher, a framed name is
    // swapped, and a bar at a header's left edge shows where the dragged column goes in. Boxes
    // that take no drop use the one without a mark.
    enum class Isaret { yok, zemin, cerceve, solCubuk };

    // The background is a function asked at every paint, so the colour is not frozen when the box
    // is built. It may be empty, and then the parent's colour shows through.
    TabloKutusu(RenkKaynagi zemin, Isaret isaret) : zemin_(std::move(zemin)), isaret_(isaret) {}

    void setUzerinde(bool uzerinde) {
        uzerinde_ = uzerinde;
        update();
    }
    bool uzerinde() const { return uzerinde_; }
    // A tap: a press and a release inside, without a drag in between; or Enter or Space while it has
    // the focus.
    void setTiklandi(std::function<void()> tiklandi) {
        // Until this is set, the key and mouse handlers below pass everything on to QWidget, so
        // headers and day boxes do not react to taps.
        tiklandi_ = std::move(tiklandi);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void keyPressEvent(QKeyEvent* olay) override {
        const bool tus =
            olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter || olay->key() == Qt::Key_Space;
        // Enter on the number pad arrives with KeypadModifier set, so that bit is masked out
        // before the test for no modifiers. Ctrl+Enter, for example, still falls through to
        // QWidget.
        if (tiklandi_ && tus && (olay->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            tiklandi_();
            return;
        }
        QWidget::keyPressEvent(olay);
    }
    void mousePressEvent(QMouseEvent* olay) override {
        // An accepted press makes this box the receiver of the matching release. Left to QWidget,
        // the press would be ignored and go on to the parent, which for a teacher's name lies
        // inside another clickable box, the cell.
        if (tiklandi_ && olay->button() == Qt::LeftButton)
            olay->accept();
        else
            QWidget::mousePressEvent(olay);
    }
    void mouseReleaseEvent(QMouseEvent* olay) override {
        // Letting go outside the box cancels the tap, as with an ordinary button.
        if (tiklandi_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
            tiklandi_();
            return;
        }
        QWidget::mouseReleaseEvent(olay);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        // The background goes first, so that the hover mark lies over it.
        if (zemin_) ressam.fillRect(rect(), zemin_());
        if (!uzerinde_) return;
        switch (isaret_) {
            case Isaret::zemin:
                ressam.fillRect(rect(), saydam(nobetTohumu(), 0.08));
                break;
            case Isaret::cerceve:
                ressam.setPen(QPen(nobetTohumu(), 2));
                ressam.setBrush(Qt::NoBrush);
                // A pen two pixels wide is centred on its path, so the frame is moved in by one
                // pixel to keep its outer half from being cut off at the edge of the widget.
                ressam.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
                break;
            case Isaret::solCubuk:
                ressam.fillRect(QRect(0, 0, 3, height()), nobetTohumu());
                break;
            case Isaret::yok:
                break;
        }
    }

private:
    RenkKaynagi zemin_;
    Isaret isaret_;
    bool uzerinde_ = false;
    std::function<void()> tiklandi_;
};

// The card that follows the pointer: a symbol and a text on a raised chip.
QWidget* tasimaKarti(Simge simgesi, const QString& yazi) {
    auto* kart = new QFrame;
    kart->setObjectName(QStringLiteral("nobetTasimaKarti"));
    // The border keeps it apart from the cells under it where the shadow does not show (dark theme).
    rolVer(kart, "tasimaKarti");
    auto* duzen = new QHBoxLayout(kart);
    duzen->setContentsMargins(10, 6, 12, 6);
    duzen->setSpacing(6);
    duzen->addWidget(new SimgeGorunumu(
        simgesi, [] { return sema().birincil; }, 18, kart));
    duzen->addWidget(yaziEtiketi(yazi, YaziTuru::kalin, kart));
    surukleGolgesiVer(kart);
    // The card has no parent here whose layout could size it, so it takes the size its content
    // asks for.
    kart->adjustSize();
    return kart;
}

// Draws the widget faded while its content is being dragged away.
std::function<void(const SuruklemeYuku&)> soldur(QWidget* w, double opaklik) {
    // The widget takes ownership of the effect and deletes the one it had, so repeated drags leave
    // no effects behind.
    return [w, opaklik](const SuruklemeYuku&) {
        auto* etki = new QGraphicsOpacityEffect(w);
        etki->setOpacity(opaklik);
        w->setGraphicsEffect(etki);
    };
}

// Undoes soldur whatever the argument says, since setting a null effect deletes the current one.
// The guarded pointer is needed because a drop can lead to the source cell being built anew, and
// the faded widget may be gone when the drag ends.
std::function<void(bool)> canlandir(QWidget* w) {
    return [w = QPointer(w)](bool) {
        if (w) w->setGraphicsEffect(nullptr);
    };
}

// A QVariant of another type would give a default NobetciTasima here, day 0 with empty ids, so the
// kabulEder functions check the payload's kind before they call this.
NobetciTasima tasima(const SuruklemeYuku& yuk) { return yuk.deger.value<NobetciTasima>(); }

// The number of teachers needed is shown only above one: a post "Bahçe" reads "Bahçe" for 1 and
// "Bahçe (2)" for 2. The same text decides in yapiyiKur whether an existing header can be kept.
QString yerEtiketi(const NobetYeri& yer) {
    return yer.kisi <= 1 ? yer.ad : QStringLiteral("%1 (%2)").arg(yer.ad).arg(yer.kisi);
}

QWidget* baslik(const QString& yazi) {
    auto* kutu = new TabloKutusu([] { return palet().baslikZemini; }, TabloKutusu::Isaret::yok);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(10, 8, 10, 8);
    QLabel* etiket = yaziEtiketi(yazi, YaziTuru::kalin, kutu);
    rolVer(etiket, "tabloBasligi");
    duzen->addWidget(etiket);
    return kutu;
}

// A post's header is both drag source and drop target: dropping one header on another asks the
// page to put the dragged post in front of this one. The callbacks hold the id by value, because
// the header outlives the NobetYeri it was built from and is reused over several layouts.
QWidget* yerBasligi(const NobetYeri& yer, const TevrineEylemleri& eylemler) {
    auto* kutu = new TabloKutusu([] { return palet().baslikZemini; }, TabloKutusu::Isaret::solCubuk);
    kutu->setObjectName(QStringLiteral("yerBasligi-") + yer.id);
    kutu->setCursor(Qt::OpenHandCursor);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(10, 8, 10, 8);
    const QString yazi = yerEtiketi(yer);
    QLabel* etiket = adYazisi(yazi, YaziTuru::kalin, kutu);
    rolVer(etiket, "tabloBasligi");
    duzen->addWidget(etiket);
    surukleKaynagiYap(kutu,
                      SuruklemeKaynagi{
                          .yuk = [id = yer.id](QPoint) -> std::optional<SuruklemeYuku> {
                              return SuruklemeYuku{nobetYeriTuru, id};
                          },
                          .kart = [yazi](const SuruklemeYuku&) { return tasimaKarti(Simge::surukle, yazi); },
                          .kartKaymasi = QPoint(14, 18),
                          .basladi = soldur(kutu, 0.4),
                          .bitti = canlandir(kutu),
                      });
    birakmaHedefiYap(kutu, BirakmaHedefi{
                               .kabulEder =
                                   [id = yer.id](const SuruklemeYuku& yuk) {
                                       // A post cannot be dropped in front of itself. Posts of
                                       // another block are accepted, since the payload is only an
                                       // id and the target's id tells the page where it goes.
                                       return yuk.tur == nobetYeriTuru && yuk.deger.toString() != id;
                                   },
                               .birakilabilir = {},
                               .uzerinde = [kutu](bool uzerinde) { kutu->setUzerinde(uzerinde); },
                               .birak = [id = yer.id, tasi = eylemler.yerTasi](
                                            const SuruklemeYuku& yuk) { tasi(yuk.deger.toString(), id); },
                           });
    return kutu;
}

// Builds one name inside a cell. It has no background of its own, can be dragged to another cell,
// and takes another teacher's drop as a swap. The label gets the error role when nobetGunuUygun
// says the day does not suit the teacher.
QWidget* ogretmenAdi(const Okul& okul, const GunlukSaatler& saatler, int gun, const QString& yerId,
                     const QString& ogretmenId, const TevrineEylemleri& eylemler) {
    auto* kutu = new TabloKutusu({}, TabloKutusu::Isaret::cerceve);
    kutu->setObjectName(QStringLiteral("nobetci-%1-%2-%3").arg(gun).arg(yerId, ogretmenId));
    // The name accepts the press itself, so the cell under it does not get the tap; it therefore
    // opens the same editor on its own.
    kutu->setTiklandi([gun, yerId, duzenle = eylemler.hucreDuzenle] { duzenle(gun, yerId); });
    // Has to follow setTiklandi, which sets the pointing hand.
    kutu->setCursor(Qt::OpenHandCursor);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(4, 2, 4, 2);
    duzen->setSpacing(4);
    // An id without a teacher is shown as "?" instead of being left out, so the entry stays
    // visible in the roster and can still be dragged away.
    const Ogretmen* ogretmen = okul.ogretmen(ogretmenId);
    const QString ad = ogretmen ? ogretmen->ad : QStringLiteral("?");
    kutu->setAccessibleName(ad);
    QLabel* etiket = adYazisi(ad, YaziTuru::normal, kutu);
    etiket->setObjectName(QStringLiteral("nobetciAdi"));
    const bool uygun = nobetGunuUygun(okul, saatler, ogretmenId, gun);
    if (!uygun) rolVer(etiket, "hata");
    duzen->addWidget(etiket);
    if (okul.nobetIstekli.bul(ogretmenId)) {
        auto* el = new SimgeGorunumu(
            Simge::elKaldir, [] { return palet().basari; }, 16, kutu);
        el->setToolTip(QStringLiteral("Nöbet istiyor"));
        duzen->addWidget(el);
    }

    const NobetciTasima yuk{gun, yerId, ogretmenId};
    surukleKaynagiYap(kutu, SuruklemeKaynagi{
                                .yuk = [yuk](QPoint) -> std::optional<SuruklemeYuku> {
                                    // Packing the struct into a QVariant relies on the
                                    // Q_DECLARE_METATYPE in the header.
                                    return SuruklemeYuku{nobetciTuru, QVariant::fromValue(yuk)};
                                },
                                .kart = [ad](const SuruklemeYuku&) { return tasimaKarti(Simge::kisi, ad); },
                                .kartKaymasi = QPoint(14, 18),
                                .basladi = soldur(kutu, 0.35),
                                .bitti = canlandir(kutu),
                            });
    birakmaHedefiYap(
        kutu, BirakmaHedefi{
                  .kabulEder =
                      [gun, yerId, ogretmenId](const SuruklemeYuku& y) {
                          // Refuses a swap that would change nothing: the same teacher, or two
                          // names of one cell. A teacher dragged from day 0 at post X is refused
                          // by a colleague on day 0 at X, but accepted by that colleague on day 2
                          // at X.
                          if (y.tur != nobetciTuru) return false;
                          const NobetciTasima t = tasima(y);
                          return t.ogretmenId != ogretmenId && !(t.kaynakGun == gun && t.kaynakYer == yerId);
                      },
                  .birakilabilir = {},
                  .uzerinde = [kutu](bool uzerinde) { kutu->setUzerinde(uzerinde); },
                  .birak = [gun, yerId, ogretmenId, tasi = eylemler.nobetciTasi](
                               const SuruklemeYuku& y) { tasi(tasima(y), gun, yerId, ogretmenId); },
              });
    return kutu;
}

// The lines between the cells are the table's own colour showing through the gaps.
class Izgara : public QWidget {
protected:
    // The grid layout leaves gaps of one pixel between the boxes, and this fill shows in them as
    // lines. A box without a background of its own placed straight in the grid would show the line
    // colour as well.
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        ressam.fillRect(rect(), palet().cizgi);
    }
};

// What a screen reader says of a cell: its day, its post and who stands there.
QString hucreAdi(const Okul& okul, int gun, const QString& yerId) {
    QStringList adlar;
    for (const QString& id : okul.nobetciler(gun, yerId)) {
        const Ogretmen* ogretmen = okul.ogretmen(id);
        adlar << (ogretmen ? ogretmen->ad : QStringLiteral("?"));
    }
    const NobetYeri* yer = okul.nobetYeri(yerId);
    // Both texts go into one arg call, which fills all places in a single pass, so a percent sign
    // in a name is not taken for a place to fill.
    return QStringLiteral("%1, %2: %3")
        .arg(gunAdi(gun), yer ? yer->ad : yerId,
             adlar.isEmpty() ? QStringLiteral("boş") : adlar.join(QStringLiteral(", ")));
}

// Builds the content of one cell: the names, or a dash when nobody stands there, and a pencil at
// the right. The whole box is tappable and takes drops, and nobetHucresiAnahtari decides when it
// has to be built again.
QWidget* nobetHucresi(const Okul& okul, const GunlukSaatler& saatler, int gun, const QString& yerId,
                      const TevrineEylemleri& eylemler) {
    auto* kutu = new TabloKutusu([] { return palet().yuzey; }, TabloKutusu::Isaret::zemin);
    kutu->setObjectName(QStringLiteral("nobetHucresi-%1-%2").arg(gun).arg(yerId));
    erisilebilirHucre(kutu);
    kutu->setTiklandi([gun, yerId, duzenle = eylemler.hucreDuzenle] { duzenle(gun, yerId); });
    kutu->setProperty("odakYaricapi", 2);
    // A member of its table's one Tab stop, so that a cell built anew can take the focus back.
    kutu->setFocusPolicy(Qt::ClickFocus);
    auto* satir = new QHBoxLayout(kutu);
    satir->setContentsMargins(6, 6, 8, 6);
    satir->setSpacing(4);
    // The names stand together in the middle of the cell's height, however high its row.
    auto* adlar = new QVBoxLayout;
    adlar->setSpacing(2);
    adlar->addStretch(1);
    // Borrowed from the school and used only while building; the callbacks keep just the day and
    // the post id, so they do not depend on this list.
    const QStringList& nobetciler = okul.nobetciler(gun, yerId);
    kutu->setAccessibleName(hucreAdi(okul, gun, yerId));
    // Each name as wide as itself: the rest of the cell takes drops as the cell's own.
    for (const QString& id : nobetciler)
        adlar->addWidget(ogretmenAdi(okul, saatler, gun, yerId, id, eylemler), 0, Qt::AlignLeft);
    if (nobetciler.isEmpty()) {
        QLabel* bos = yaziEtiketi(QStringLiteral("—"), YaziTuru::normal, kutu);
        bos->setObjectName(QStringLiteral("bosHucre"));
        rolVer(bos, "silik");
        adlar->addWidget(bos);
    }
    adlar->addStretch(1);
    satir->addLayout(adlar, 1);
    satir->addWidget(new SimgeGorunumu(
                         Simge::duzenle, [] { return palet().silikYazi; }, 14, kutu),
                     0, Qt::AlignVCenter);
    // A drop on the cell itself is a plain move: it passes no teacher to replace, where a drop on
    // a name passes that name's id. Only the cell the teacher came from refuses it.
    birakmaHedefiYap(kutu,
                     BirakmaHedefi{
                         .kabulEder =
                             [gun, yerId](const SuruklemeYuku& y) {
                                 if (y.tur != nobetciTuru) return false;
                                 const NobetciTasima t = tasima(y);
                                 return !(t.kaynakGun == gun && t.kaynakYer == yerId);
                             },
                         .birakilabilir = {},
                         .uzerinde = [kutu](bool uzerinde) { kutu->setUzerinde(uzerinde); },
                         .birak = [gun, yerId, tasi = eylemler.nobetciTasi](
                                      const SuruklemeYuku& y) { tasi(tasima(y), gun, yerId, std::nullopt); },
                     });
    return kutu;
}

// The key of a cell's content, one line per teacher with the id, the name and two flags, for
// fitness on that day and for having asked for duty. A teacher "t1" named Ali who fits but did not
// ask gives "t1|Ali|u-". Whatever ogretmenAdi draws differently from one teacher to the next has
// to be in here, or the cell keeps its old look after a change.
QString nobetHucresiAnahtari(const Okul& okul, const GunlukSaatler& saatler, int gun, const QString& yerId) {
    QString anahtar;
    for (const QString& id : okul.nobetciler(gun, yerId)) {
        const Ogretmen* ogretmen = okul.ogretmen(id);
        // A missing teacher is written as a backslash and a zero, which keeps it apart from a
        // teacher whose name is empty or "?".
        anahtar += id + u'|' + (ogretmen ? ogretmen->ad : QStringLiteral("\\0")) + u'|' +
                   (nobetGunuUygun(okul, saatler, id, gun) ? u'u' : u'-') +
                   (okul.nobetIstekli.icerir(id) ? u'i' : u'-') + u'\n';
    }
    return anahtar;
}

// The make-up of the tables: days, blocks and posts. What the cells show is keyed cell by cell.
QString tevrineYapisi(const Okul& o) {
    // The lists are written in their stored order, so merely reordering posts or blocks also gives
    // a new text and a new layout. With 5 days, a post "p1" named Bahçe for 2 teachers and no
    // block, the lines are "5" and "yp1|Bahçe|2|\0". The letters y and b keep posts and blocks
    // apart.
    QStringList parcalar{QString::number(o.gunSayisi)};
    for (const NobetYeri& y : o.nobetYerleri)
        parcalar << QStringLiteral("y") + y.id + QLatin1Char('|') + y.ad + QLatin1Char('|') +
                        QString::number(y.kisi) + QLatin1Char('|') + y.blok.value_or(QStringLiteral("\\0"));
    for (const NobetBlogu& b : o.nobetBloklari)
        parcalar << QStringLiteral("b") + b.id + QLatin1Char('|') + b.ad;
    return parcalar.join(QLatin1Char('\n'));
}

QWidget* gunKutusu(int gun, QWidget* tablo) {
    auto* kutu = new TabloKutusu([] { return palet().yuzey; }, TabloKutusu::Isaret::yok);
    // The box belongs to the table and not to the layout, so it survives when yapiyiKur deletes
    // the grid and can be placed in the next one.
    kutu->setParent(tablo);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(10, 6, 10, 6);
    QLabel* ad = yaziEtiketi(gunAdi(gun), YaziTuru::normal, kutu);
    QFont yazi = ad->font();
    yazi.setWeight(QFont::DemiBold);
    ad->setFont(yazi);
    duzen->addWidget(ad, 0, Qt::AlignVCenter);
    kutu->setFixedWidth(gunSutunu);
    return kutu;
}

// Out of sight at once, deleted after the current event, which it may have sent.
void birak(QWidget* w) {
    w->hide();
    w->deleteLater();
}

}  // namespace

QVBoxLayout* kartDuzeni(QFrame* kart) {
    auto* duzen = new QVBoxLayout(kart);
    duzen->setContentsMargins(18, 14, 18, 14);
    duzen->setSpacing(8);
    return duzen;
}

// The painting code calls this each time it draws instead of keeping the colour.
QColor nobetTohumu() { return tohumVurgusu(VurguTuru::simge); }

// Only the hint is made here. The tables appear with the first yenile, which needs a school to lay
// out.
NobetTevrinesi::NobetTevrinesi(TevrineEylemleri eylemler, QWidget* ebeveyn)
    : QWidget(ebeveyn), eylemler_(std::move(eylemler)), duzen_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("tevrineKarti"));
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(12);
    QLabel* ipucu =
        yaziEtiketi(QStringLiteral("Öğretmeni başka bir güne ya da yere sürükleyin; bir öğretmenin "
                                   "adının üzerine bırakırsanız ikisi yer değiştirir. Hücreye "
                                   "tıklayarak da seçebilirsiniz."),
                    YaziTuru::soluk, this);
    ipucu->setWordWrap(true);
    duzen_->addWidget(ipucu);
}

void NobetTevrinesi::yenile(const Okul& okul) {
    const QString yapi = tevrineYapisi(okul);
    // Before the first call yapi_ holds no value, which differs from every text, so the tables are
    // built even for a school without posts.
    if (yapi != yapi_) {
        yapi_ = yapi;
        yapiyiKur(okul);
    }
    // Worked out once per refresh and shared by all cells, since both the keys and the names need
    // the lesson hours.
    const GunlukSaatler saatler = gunlukDersSaatleri(okul);
    // Every cell is asked on every refresh, but the builder is meant to run only when the key is
    // new. It borrows the school, the hours and the iterator by reference, so it must not be kept
    // beyond this call.
    for (auto h = hucreler_.cbegin(); h != hucreler_.cend(); ++h)
        h->bolge->yenile(nobetHucresiAnahtari(okul, saatler, h->gun, h->yerId),
                         [&] { return nobetHucresi(okul, saatler, h->gun, h->yerId, eylemler_); });
    // A table's stop stays on its cell while the cell is there, else it is the first cell.
    for (const QString& anahtar : std::as_const(grupSirasi_))
        tekSekmeDuragi(gruplar_[anahtar].tablo, OkDuzeni::izgara,
                       [this, anahtar] { return hucreleri(anahtar); });
}

// The cells of one table, the members of its one Tab stop.
QList<QWidget*> NobetTevrinesi::hucreleri(const QString& grup) const {
    // The list follows the order of the hash and not that of the rows, so callers must not read
    // positions from it. Regions that have no content yet are skipped.
    QList<QWidget*> liste;
    for (const Hucre& h : hucreler_)
        if (h.grup == grup && h.bolge->icerik()) liste << h.bolge->icerik();
    return liste;
}

// Lays out all tables for the current make-up while reusing what still fits. The old maps are set
// aside, each widget still wanted is taken out of them and placed again, and what remains in them
// at the end is dropped.
void NobetTevrinesi::yapiyiKur(const Okul& okul) {
    const bool bloklu = !okul.nobetBloklari.isEmpty();
    // Every grid goes first, so that what moves between tables is in no layout when it is placed.
    for (Grup& grup : gruplar_) delete grup.tablo->layout();
    // Neither deleting a layout nor removeWidget deletes the widgets in it: the cards, headers and
    // regions stay alive under their parents. Taking the cards out lets them be added again below
    // the hint in the new order.
    for (const QString& anahtar : std::as_const(grupSirasi_)) duzen_->removeWidget(gruplar_[anahtar].kart);

    // The members start empty and are filled again in the loop, so afterwards they hold exactly
    // the groups, headers and cells of the new make-up.
    QHash<QString, Grup> eskiler = std::exchange(gruplar_, {});
    QHash<QString, std::pair<QString, QWidget*>> eskiBasliklar = std::exchange(basliklar_, {});
    QHash<QString, Hucre> eskiHucreler = std::exchange(hucreler_, {});
    grupSirasi_.clear();
    for (const NobetGrubu& grup : nobetGruplari(okul)) {
        // The group without a block and a school without blocks differ: only the first has a header.
        const QString anahtar =
            bloklu ? QStringLiteral("b:") + (grup.blok ? grup.blok->id : QString()) : QStringLiteral("-");
        // take removes the group from the old map, which saves its card from the clean-up at the
        // end. A block "a" has the key "b:a", while a school without blocks uses "-"; so when the
        // first block is added, the "-" card is not found again and cards with a header line are
        // made.
        Grup g = eskiler.contains(anahtar) ? eskiler.take(anahtar) : grupKur(bloklu);
        const QString grupAdi = grup.blok ? grup.blok->ad : QStringLiteral("Blok seçilmemiş");
        // Set for kept cards too, because a block can be renamed while its id, and so its card,
        // stays the same.
        if (g.ad) metinEsitle(g.ad, grupAdi);
        g.tablo->setAccessibleName(g.ad ? QStringLiteral("Nöbet çizelgesi: ") + grupAdi
                                        : QStringLiteral("Nöbet çizelgesi"));
        while (g.gunler.size() > okul.gunSayisi) birak(g.gunler.takeLast());
        while (g.gunler.size() < okul.gunSayisi) g.gunler.append(gunKutusu(int(g.gunler.size()), g.tablo));

        // A widget accepts a new layout only when it has none, which is why the old grids were
        // deleted at the start.
        auto* izgara = new QGridLayout(g.tablo);
        izgara->setContentsMargins(0, 0, 0, 0);
        // The single pixel that Izgara paints as the line between cells.
        izgara->setSpacing(1);
        izgara->addWidget(g.gunBasligi, 0, 0);
        for (int i = 0; i < grup.yerler.size(); ++i) {
            const NobetYeri& yer = grup.yerler[i];
            const QString etiket = yerEtiketi(yer);
            auto eski = eskiBasliklar.find(yer.id);
            QWidget* baslik = nullptr;
            // A header's text is fixed when it is built, so it is kept only if the label is
            // unchanged. When a post goes from 1 to 2 teachers, "Bahçe" becomes "Bahçe (2)": a new
            // header is made, and the old one stays in the map to be dropped.
            if (eski != eskiBasliklar.end() && eski->first == etiket) {
                baslik = eski->second;
                eskiBasliklar.erase(eski);
            } else {
                baslik = yerBasligi(yer, eylemler_);
            }
            basliklar_.insert(yer.id, {etiket, baslik});
            // Column 0 belongs to the days, so post i stands in column i + 1. Adding a header to
            // this grid also makes it a child of this table, which is how it moves over from
            // another block.
            izgara->addWidget(baslik, 0, i + 1);
            izgara->setColumnStretch(i + 1, 1);
        }
        for (int gun = 0; gun < okul.gunSayisi; ++gun) {
            // The two loops above have brought the list to exactly one box per day, adding or
            // removing only at its end. Row 0 is the header row, so day 0 stands in row 1.
            izgara->addWidget(g.gunler[gun], gun + 1, 0);
            for (int i = 0; i < grup.yerler.size(); ++i) {
                const QString& yerId = grup.yerler[i].id;
                // The key holds the day and the post but not the block, so a post that changes
                // blocks finds its old regions, with their content.
                const QString hucreAnahtari = nobetAnahtari(gun, yerId);
                // For an unknown key take returns a default Hucre whose region is null, and then a
                // new empty region is made, which yenile fills after this method.
                YenilenenBolge* bolge = eskiHucreler.take(hucreAnahtari).bolge;
                if (!bolge) bolge = new YenilenenBolge;
                // The entry is written anew even for a kept region, because the key of its table
                // may have changed and hucreleri selects by it.
                hucreler_.insert(hucreAnahtari, Hucre{gun, yerId, anahtar, bolge});
                izgara->addWidget(bolge, gun + 1, i + 1);
            }
        }
        duzen_->addWidget(g.kart);
        grupSirasi_.append(anahtar);
        // The map stores a copy, so this comes after the name and the day boxes have been brought
        // up to date.
        gruplar_.insert(anahtar, g);
    }
    // What is still in the old maps belongs to posts, days or groups that are gone, or to headers
    // whose label changed.
    for (const auto& baslik : std::as_const(eskiBasliklar)) birak(baslik.second);
    for (const Hucre& h : std::as_const(eskiHucreler)) birak(h.bolge);
    // Headers and regions still in use already have another table as parent, so deleting an old
    // card takes only its own leftovers with it.
    for (const Grup& g : std::as_const(eskiler)) birak(g.kart);
}

// Makes an empty card for one group: an optional line for the block's name and a table without a
// grid. yapiyiKur then sets the name, the days and the layout, in the same way as for a card it
// keeps.
NobetTevrinesi::Grup NobetTevrinesi::grupKur(bool bloklu) {
    Grup g;
    g.kart = kart(this);
    g.kart->setObjectName(QStringLiteral("nobetGrubu"));
    QVBoxLayout* kd = kartDuzeni(g.kart);
    // Without blocks g.ad stays null, and yapiyiKur tests for that before it writes a name.
    if (bloklu) {
        auto* bas = new QHBoxLayout;
        bas->setSpacing(8);
        bas->addWidget(new SimgeGorunumu(
            Simge::bina, [] { return nobetTohumu(); }, 20, g.kart));
        g.ad = adYazisi(QString(), YaziTuru::kalin, g.kart);
        g.ad->setObjectName(QStringLiteral("blokBasligi"));
        bas->addWidget(g.ad, 1);
        kd->addLayout(bas);
    }
    auto* tablo = new Izgara;
    tablo->setObjectName(QStringLiteral("nobetTablosu"));
    erisilebilirTablo(tablo, QStringLiteral("Nöbet çizelgesi"));
    g.tablo = tablo;
    // A table wider than its card scrolls inside it.
    kd->addWidget(new YatayKaydirma(tablo, g.kart));
    g.gunBasligi = baslik(QStringLiteral("Gün"));
    // A child of the table from the start, so that it outlives every grid it is placed in, like
    // the day boxes.
    g.gunBasligi->setParent(tablo);
    g.gunBasligi->setFixedWidth(gunSutunu);
    return g;
}
