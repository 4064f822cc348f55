/*
 * Draws the application's symbols from SVG resources and hands them out as icons, as direct
 * painting, as a small widget and as a tile. All of these end in the same step, which renders the
 * shape into a transparent image and then floods it with the wanted colour. The icons and the
 * widget hold a colour source rather than a colour and call it again for each drawing, so a
 * repaint is enough to pick up a new theme. Parsed SVG files are kept in a cache shared by all
 * symbols; it has no lock, so drawing belongs on the GUI thread.
 */
#include "bilesenler/simgeler.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>
#include <memory>

#include "bilesenler/stil.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"

namespace {

// The Material icon each symbol is drawn from, in the order of the enumeration.
struct SimgeDosyasi {
    Simge simge;
    const char* ad;
};

// Looked up by the enumeration value as an index, so a new symbol needs its row at the same
// position here. A row left out at the end is zero-filled and reads as Simge::kapat, which the
// check below rejects.
constexpr std::array<SimgeDosyasi, simgeSayisi> dosyalar = {{
    {Simge::kapat, "close"},
    {Simge::ileri, "arrow_forward"},
    {Simge::geri, "arrow_back"},
    {Simge::geriAl, "undo"},
    {Simge::yinele, "redo"},
    {Simge::kaydet, "save"},
    {Simge::yukle, "upload"},
    {Simge::indir, "download"},
    {Simge::gecmis, "history"},
    {Simge::onay, "check"},
    {Simge::esitle, "sync"},
    {Simge::bulutYok, "cloud_off"},
    {Simge::bilgi, "info"},
    {Simge::uyari, "error_outline"},
    {Simge::ekle, "add"},
    {Simge::sil, "delete"},
    {Simge::duzenle, "edit"},
    {Simge::sagOk, "chevron_right"},
    {Simge::asagiOk, "expand_more"},
    {Simge::okul, "account_balance"},
    {Simge::kisiler, "group"},
    {Simge::kisi, "person"},
    {Simge::oda, "meeting_room"},
    {Simge::kitap, "auto_stories"},
    {Simge::takvim, "date_range"},
    {Simge::kalkan, "shield"},
    {Simge::yazdir, "print"},
    {Simge::paylas, "share"},
    {Simge::arama, "search"},
    {Simge::buyut, "zoom_in"},
    {Simge::kucult, "zoom_out"},
    {Simge::ampul, "lightbulb"},
    {Simge::isilti, "auto_awesome"},
    {Simge::makine, "precision_manufacturing"},
    {Simge::dokunma, "touch_app"},
    {Simge::kopyala, "content_copy"},
    {Simge::dahaFazla, "more_vert"},
    {Simge::sistemTemasi, "brightness_auto"},
    {Simge::acikTema, "light_mode"},
    {Simge::koyuTema, "dark_mode"},
    {Simge::bilgisayar, "computer"},
    {Simge::yardim, "help_outline"},
    {Simge::yeniSurum, "new_releases"},
    {Simge::guncelleme, "update"},
    {Simge::cihazaIndir, "install_desktop"},
    {Simge::listeyeEkle, "playlist_add"},
    {Simge::kisiEkle, "person_add"},
    {Simge::kisiAra, "person_search"},
    {Simge::eksi, "remove"},
    {Simge::sihirliDegnek, "auto_fix_high"},
    {Simge::gunes, "wb_sunny"},
    {Simge::kumSaati, "hourglass_empty"},
    {Simge::gun, "calendar_today"},
    {Simge::doluGun, "event_busy"},
    {Simge::bina, "domain"},
    {Simge::surukle, "drag_indicator"},
    {Simge::baglanti, "link"},
    {Simge::elKaldir, "back_hand"},
    {Simge::el, "pan_tool"},
    {Simge::kisiYok, "person_off"},
    {Simge::saat, "schedule"},
    {Simge::yerEkle, "add_location_alt"},
    {Simge::sirala, "sort"},
    {Simge::kapi, "door_front"},
    {Simge::denetimListesi, "checklist"},
    {Simge::raptiye, "push_pin"},
    {Simge::unlem, "priority_high"},
    {Simge::izgara, "grid_on"},
    {Simge::karolar, "grid_view"},
    {Simge::solOk, "chevron_left"},
    {Simge::dikkat, "warning_amber"},
}};

constexpr bool sirasiTutuyor() {
    for (int i = 0; i < simgeSayisi; ++i)
        if (static_cast<int>(dosyalar[i].simge) != i) return false;
    return true;
}
static_assert(sirasiTutuyor(), "every symbol names its file, in the order of the enumeration");

// The symbols that turn filled when selected (the sections) or set (the pin); the rest have only the
// outlined form.
bool doluBicimiVar(Simge s) {
    switch (s) {
        case Simge::okul:
        case Simge::kisiler:
        case Simge::kisi:
        case Simge::oda:
        case Simge::kitap:
        case Simge::takvim:
        case Simge::kalkan:
        case Simge::raptiye:
            return true;
        default:
            return false;
    }
}

// One renderer per file, read on first use: most symbols never appear in a run.
QSvgRenderer& cizici(Simge s, bool dolu) {
    static QHash<int, std::shared_ptr<QSvgRenderer>> ciziciler;
    // A symbol without a filled form falls back to its outlined one, and shares that cache entry
    // instead of asking for a file under dolu/.
    const bool doluMu = dolu && doluBicimiVar(s);
    // Two keys per symbol, even for outlined and odd for filled: okul has the value 19, so 38
    // stands for account_balance.svg and 39 for dolu/account_balance.svg.
    const int anahtar = static_cast<int>(s) * 2 + (doluMu ? 1 : 0);
    auto it = ciziciler.find(anahtar);
    if (it == ciziciler.end()) {
        const QString yol = QStringLiteral(":/simgeler/%1%2.svg")
                                .arg(doluMu ? QStringLiteral("dolu/") : QString(),
                                     QLatin1String(dosyalar[static_cast<int>(s)].ad));
        // The renderer is a QObject and cannot be copied into the hash, hence the shared pointer.
        // It also keeps returned references valid when a later insertion moves the hash's entries.
        it = ciziciler.insert(anahtar, std::make_shared<QSvgRenderer>(yol));
    }
    return **it;
}

// The symbol's shapes in `renk`: the file's own colour is replaced, keeping its coverage.
QImage simgeResmi(Simge s, const QSize& boyut, qreal olcek, const QColor& renk, bool dolu) {
    // A button squeezed to nothing for a moment, while its list is laid out anew, asks for no pixels.
    if (boyut.isEmpty()) return {};
    // The image holds device pixels, but with the ratio set the painter works in logical ones:
    // 20x20 at a scale of 1.5 gives 30x30 pixels, still addressed as 20x20.
    QImage resim(boyut * olcek, QImage::Format_ARGB32_Premultiplied);
    resim.setDevicePixelRatio(olcek);
    // A new QImage has undefined contents, and the tinting below relies on alpha being zero
    // outside the shape.
    resim.fill(Qt::transparent);
    QPainter r(&resim);
    r.setRenderHint(QPainter::Antialiasing);
    const double kenar = std::min(boyut.width(), boyut.height());
    // The largest centred square, so the symbol is never stretched: in 30x20 it is 20 wide and
    // starts at x = 5.
    const QRectF kare((boyut.width() - kenar) / 2, (boyut.height() - kenar) / 2, kenar, kenar);
    cizici(s, dolu).render(&r, kare);
    // SourceIn keeps the fill only in proportion to the alpha already there, so antialiased edges
    // stay soft and a translucent `renk` multiplies with them.
    r.setCompositionMode(QPainter::CompositionMode_SourceIn);
    r.fillRect(QRectF(QPointF(0, 0), QSizeF(boyut)), renk);
    return resim;
}

class SimgeMotoru : public QIconEngine {
public:
    SimgeMotoru(Simge s, RenkKaynagi renk, bool dolu) : simge_(s), renk_(std::move(renk)), dolu_(dolu) {}

    // The icon's on/off state is ignored: the filled form is chosen when the icon is made, so a
    // checked button does not switch to it by itself.
    void paint(QPainter* ressam, const QRect& alan, QIcon::Mode kip, QIcon::State) override {
        const qreal olcek = ressam->device() ? ressam->device()->devicePixelRatioF() : 1.0;
        ressam->drawImage(alan, simgeResmi(simge_, alan.size(), olcek, renk(kip), dolu_));
    }

    QPixmap pixmap(const QSize& boyut, QIcon::Mode kip, QIcon::State durum) override {
        return scaledPixmap(boyut, kip, durum, 1.0);
    }

    QPixmap scaledPixmap(const QSize& boyut, QIcon::Mode kip, QIcon::State, qreal olcek) override {
        return QPixmap::fromImage(simgeResmi(simge_, boyut, olcek, renk(kip), dolu_));
    }

    QIconEngine* clone() const override { return new SimgeMotoru(simge_, renk_, dolu_); }

private:
    // Disabled icons skip the colour source and take the theme's text colour at 0.38; normal,
    // active and selected ones look alike.
    QColor renk(QIcon::Mode kip) const {
        return kip == QIcon::Disabled ? saydam(palet().yazi, 0.38) : renk_();
    }

    Simge simge_;
    // Called long after construction and copied with each clone, so whatever it captures must
    // outlive the icons; an empty function would throw when drawn.
    RenkKaynagi renk_;
    bool dolu_;
};

}  // namespace

// QIcon takes ownership of the engine.
QIcon simge(Simge s, RenkKaynagi renk, bool dolu) { return QIcon(new SimgeMotoru(s, std::move(renk), dolu)); }

// The colour is captured by value and stays fixed across theme changes, except that a disabled
// icon still follows the theme.
QIcon simge(Simge s, const QColor& renk, bool dolu) {
    return simge(
        s, [renk] { return renk; }, dolu);
}

void simgeCiz(QPainter& ressam, const QRectF& alan, Simge s, const QColor& renk, bool dolu) {
    // Rounds outwards to whole pixels: a 20x20 area at x = 2.5 becomes 21 wide from x = 2, and
    // centring in it puts the symbol back at 2.5.
    const QRect tam = alan.toAlignedRect();
    const qreal olcek = ressam.device() ? ressam.device()->devicePixelRatioF() : 1.0;
    ressam.drawImage(tam, simgeResmi(s, tam.size(), olcek, renk, dolu));
}

QFrame* simgeKarosu(Simge s, RenkKaynagi renk, int simgeBoyutu, int kenar, const char* rol, QWidget* ebeveyn) {
    auto* karo = new QFrame(ebeveyn);
    // With a null role the tile gets neither name nor role.
    if (rol) {
        karo->setObjectName(QString::fromLatin1(rol));
        rolVer(karo, rol);
    }
    karo->setFixedSize(kenar, kenar);
    auto* duzen = new QHBoxLayout(karo);
    // Equal margins leave the symbol exactly its room: a 40-pixel tile with a 20-pixel symbol has
    // 10 on each side.
    const int pay = (kenar - simgeBoyutu) / 2;
    duzen->setContentsMargins(pay, pay, pay, pay);
    duzen->addWidget(new SimgeGorunumu(s, std::move(renk), simgeBoyutu, karo));
    return karo;
}

SimgeGorunumu::SimgeGorunumu(Simge s, RenkKaynagi renk, int boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn), simge_(s), renk_(std::move(renk)) {
    setFixedSize(boyut, boyut);
}

// Replaces both shape and fill; leaving out `dolu` turns a filled symbol back to outlined. The
// colour source stays.
void SimgeGorunumu::setSimge(Simge s, bool dolu) {
    simge_ = s;
    dolu_ = dolu;
    update();
}

void SimgeGorunumu::paintEvent(QPaintEvent*) {
    QPainter r(this);
    simgeCiz(r, rect(), simge_, isEnabled() ? renk_() : saydam(palet().yazi, 0.38), dolu_);
}
