/*
 * Shows timetables in two ways: a weekly grid with a widget for each cell, whose blocks can be
 * dragged or carried by keys, and a large sheet that paints just its visible rows. HaftalikTablo
 * holds the data and the state of a move; its cells look their lessons up there by code, so ayarla
 * must store the data before refreshing them. A move begins in basla, which records a verdict for
 * each cell, changes its target in hedefiAyarla, and is cleared by bitir; the placement itself is
 * left to the caller's tasi.
 */
#include "bilesenler/program_tablolari.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "bilesenler/erisilebilir_tablo.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/surukle_birak.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "veri/gorunur_bas.h"
#include "veri/metin.h"
#include "veri/nobet_denetimi.h"

namespace {

constexpr int baslikYuksekligi = 38;
constexpr int satirYuksekligi = 62;
// A cell scrolled into sight keeps room for its focus ring.
constexpr int odakHalkasiPayi = 8;
constexpr int saatSutunu = 58;
constexpr int raptiyeTusu = Qt::Key_S;
// The tag of a dragged block; cells compare it before accepting what is dragged over them.
const QString blokTuru = QStringLiteral("programBlogu");

// An id the school does not know is shown as "?", so the list keeps one entry for each class of
// the lesson. ogretmenAdlari does the same for teachers.
QString sinifAdlari(const Okul& okul, const Ders& ders) {
    QStringList adlar;
    for (const QString& id : ders.siniflar) {
        const Sinif* s = okul.sinif(id);
        adlar << (s ? gorunurBas(s->ad) : QStringLiteral("?"));
    }
    return adlar.join(QStringLiteral(", "));
}

// The cell text of a block whose kind had no room left for it, a clash the user has to see.
const QString odaVerilemedi = QStringLiteral("Oda verilemedi");

// A lesson that asks for no kind of room is not lacking one; both conditions are needed.
bool odasizMi(const HucreDersi& h) { return h.ders->derslik && !h.yerlesim->oda; }

// Whether the cell's room line tells that a lesson here has no room: the first has none to show.
bool odaNotuVar(const QList<HucreDersi>& dersler) {
    // first() needs at least one lesson. Lists that come from dersler() satisfy this, as it
    // returns null instead of an empty list.
    return !dersler.first().yerlesim->oda && std::any_of(dersler.begin(), dersler.end(), odasizMi);
}

// Two lessons in one cell clash, and so does a single lesson whose room could not be given.
bool cakisanHucre(const QList<HucreDersi>& dersler) {
    return dersler.size() > 1 || std::any_of(dersler.begin(), dersler.end(), odasizMi);
}

QString ogretmenAdlari(const Okul& okul, const Ders& ders, bool kisa) {
    QStringList adlar;
    for (const QString& id : ders.ogretmenler) {
        const Ogretmen* o = okul.ogretmen(id);
        adlar << (o ? gorunurBas(kisa ? kisaKisiAdi(o->ad) : o->ad) : QStringLiteral("?"));
    }
    return adlar.join(QStringLiteral(", "));
}

QLabel* baslikHucresi(const QString& metin, QWidget* ebeveyn) {
    auto* etiket = new QLabel(metin, ebeveyn);
    etiket->setTextFormat(Qt::PlainText);
    etiket->setAlignment(Qt::AlignCenter);
    etiket->setFont(yaziTipi(13, QFont::Bold));
    etiket->setAutoFillBackground(true);
    return etiket;
}

// Takes the text colour from the current palette as well. ayarla leads here again for the grid,
// headings and note, which is how they follow a change of colours. The colour shows because these
// widgets fill their own background.
void zeminVer(QWidget* w, const QColor& renk) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, renk);
    p.setColor(QPalette::WindowText, palet().yazi);
    w->setPalette(p);
}

// The card that follows the pointer while a block is dragged, painted in its lesson's colour.
class BlokKarti : public QLabel {
public:
    BlokKarti(const Ders& ders, int uzunluk)
        : QLabel(QStringLiteral("%1 · %2 saat").arg(ders.kisa).arg(uzunluk)), kisa_(ders.kisa) {
        setObjectName(QStringLiteral("blokKarti"));
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setFixedSize(120, 40);
        setFont(yaziTipi(13, QFont::Bold));
    }

protected:
    void paintEvent(QPaintEvent* olay) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(Qt::NoPen);
        r.setBrush(palet().ders(kisa_));
        r.drawRoundedRect(rect(), 10, 10);
        // The painter has to end here: QLabel opens its own on the same widget to draw the text
        // over the card.
        r.end();
        QLabel::paintEvent(olay);
    }

private:
    QString kisa_;
};

QWidget* suruklemeKarti(const Ders& ders, int uzunluk) {
    auto* kart = new BlokKarti(ders, uzunluk);
    surukleGolgesiVer(kart);
    return kart;
}

QFont nedenYazisi() { return yaziTipi(11); }

// `metin` in at most `enCok` lines, centred from the top of `kutu` and kept clear of `engel`: a line
// beside it keeps out of its width on both sides, so that it stays centred, and where that leaves too
// little room the line goes below it. What does not fit ends the last line with an ellipsis.
QList<std::pair<QRect, QString>> satirlaraBol(const QString& metin, const QFont& yazi, const QRect& kutu,
                                              const QRect& engel, int enCok) {
    const QFontMetrics olcu(yazi);
    const int yukseklik = olcu.height();
    QTextLayout yerlesim(metin, yazi);
    QTextOption secenek(Qt::AlignHCenter);
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    yerlesim.setTextOption(secenek);
    // A line is kept as a place and a range of the text, not as finished text, because the last
    // one may have to be cut again together with all that follows it.
    struct Satir {
        int sol, genislik, y, bas, uzunluk;
        double dogal;
    };
    QList<Satir> satirlar;
    int y = kutu.top();
    yerlesim.beginLayout();
    while (satirlar.size() < enCok) {
        int sol = kutu.left(), genislik = kutu.width();
        // The line's height overlaps the obstacle's, so it can't have the full width.
        if (!engel.isEmpty() && y <= engel.bottom() && y + yukseklik > engel.top()) {
            // The obstacle's share is taken from both sides. In a cell 100 wide the box runs from
            // 4 to 95 and the pin starts at 72: pay is 95 - 72 + 3 = 26, which leaves 92 - 52 = 40
            // pixels from 30 to 69, still centred in the box.
            const int pay = kutu.right() - engel.left() + 3;
            // Room for about six average characters is the least worth using; with less, the line
            // moves below the obstacle and keeps the full width.
            if (genislik - 2 * pay >= olcu.averageCharWidth() * 6) {
                sol += pay;
                genislik -= 2 * pay;
            } else {
                y = engel.bottom() + 1;
            }
        }
        // bottom() is the last pixel inside, hence the + 1. Leaving before createLine keeps the
        // remaining text unassigned, which the ellipsis test below relies on.
        if (y + yukseklik > kutu.bottom() + 1) break;
        QTextLine satir = yerlesim.createLine();
        // No line is left to make once the whole text has been laid out.
        if (!satir.isValid()) break;
        satir.setLineWidth(genislik);
        satirlar.append({sol, genislik, y, satir.textStart(), satir.textLength(), satir.naturalTextWidth()});
        y += yukseklik;
    }
    yerlesim.endLayout();
    QList<std::pair<QRect, QString>> sonuc;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const Satir& s = satirlar[i];
        QString parca = metin.mid(s.bas, s.uzunluk).trimmed();
        double dogal = s.dogal;
        // Text remains after the last line, so everything from that line's start is cut to its
        // width, not just its own part. simplified() turns line breaks and runs of spaces into
        // single spaces first.
        if (i == satirlar.size() - 1 && s.bas + s.uzunluk < metin.size()) {
            parca = olcu.elidedText(metin.mid(s.bas).simplified(), Qt::ElideRight, s.genislik);
            dogal = olcu.horizontalAdvance(parca);
        }
        // The rectangle shrinks to the drawn text, rounded up so that a fraction of a pixel cuts
        // nothing. The caller lays its backing behind these rectangles.
        const int genislik = std::min(s.genislik, int(std::ceil(dogal)));
        sonuc.append({QRect(s.sol + (s.genislik - genislik) / 2, s.y, genislik, yukseklik), parca});
    }
    return sonuc;
}

}  // namespace

// Finds the grid by the object name the constructor gives it; the two must stay the same, as the
// result is used without a check.
void HaftalikTablo::setKimin(const QString& ad) {
    findChild<QWidget*>(QStringLiteral("tabloIzgarasi"))
        ->setAccessibleName(QStringLiteral("Haftalık program: ") + ad);
}

HaftalikTablo::HaftalikTablo(const Okul& okul, HucreHaritasi hucreler, bool sinifAdlariGoster,
                             std::optional<TabloDuzeni> duzeni, SabitMi sabitMi, QWidget* ebeveyn)
    : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("haftalikTablo"));
    // Its rows have their own height; extra room stays below the table, not between its rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    auto* cerceve = new QWidget(this);
    cerceve->setObjectName(QStringLiteral("tabloIzgarasi"));
    cerceve->setAutoFillBackground(true);
    erisilebilirTablo(cerceve, QStringLiteral("Haftalık program"));
    izgara_ = new QGridLayout(cerceve);
    // The one-pixel margins and gaps leave the frame's background showing between the cells.
    // ayarla colours it, and that is all the grid lines are.
    izgara_->setContentsMargins(1, 1, 1, 1);
    izgara_->setSpacing(1);
    dis->addWidget(cerceve);
    cumaNotu_ = new QLabel(this);
    cumaNotu_->setObjectName(QStringLiteral("cumaNotu"));
    cumaNotu_->setTextFormat(Qt::PlainText);
    cumaNotu_->setWordWrap(true);
    cumaNotu_->setAutoFillBackground(true);
    cumaNotu_->setContentsMargins(10, 6, 10, 6);
    dis->addWidget(cumaNotu_);
    dis->addStretch();
    // Last, because ayarla already writes into the grid and the Friday note made above.
    ayarla(okul, std::move(hucreler), sinifAdlariGoster, std::move(duzeni), std::move(sabitMi));
}

void HaftalikTablo::ayarla(const Okul& okul, HucreHaritasi hucreler, bool sinifAdlariGoster,
                           std::optional<TabloDuzeni> duzeni, SabitMi sabitMi) {
    // A block picked up by a key goes back: its verdicts were for the data before.
    if (klavyeyle_) bitir();
    // The focus stays with its block, wherever the change took it.
    const auto odaktaki = [this]() -> HaftalikHucre* {
        // The focused cell counts only if the map holds that very widget for its code. This rules
        // out cells of another table and cells that kur has just retired.
        auto* h = qobject_cast<HaftalikHucre*>(QApplication::focusWidget());
        return h && hucreler_.value(h->kod()) == h ? h : nullptr;
    };
    HaftalikHucre* odak = odaktaki();
    // Remembered by the lesson's index, since the block may start in another cell afterwards. It
    // must be read before veri_ and duzeni_ change, because blokBasi looks at both.
    const int odakSirasi = odak ? odak->blokBasi().value_or(-1) : -1;
    okul_ = okul;
    veri_ = std::move(hucreler);
    sinifAdlariGoster_ = sinifAdlariGoster;
    duzeni_ = std::move(duzeni);
    sabitMi_ = std::move(sabitMi);
    // The widgets are rebuilt only when the number of days or hours changes; otherwise the same
    // cells are refreshed and keep the focus. okul_ is already the new one, as kur reads its size.
    if (okul_.gunSayisi != kurulanGun_ || okul_.saatSayisi != kurulanSaat_) kur();
    zeminVer(izgara_->parentWidget(), palet().cizgi);
    basligiYaz();
    for (HaftalikHucre* h : std::as_const(hucreler_)) h->yenile();
    sekmeSirasiniKur();
    // Without a focused block before the change, the table takes no focus now.
    if (odakSirasi < 0) return;
    // Asked again, because kur may have replaced the cell. If the focused cell still starts the
    // same block, nothing moves.
    odak = odaktaki();
    if (!odak || odak->blokBasi().value_or(-1) != odakSirasi)
        if (HaftalikHucre* yeni = blokHucresi(odakSirasi)) odakla(yeni);
}

// The table is one Tab stop: the block the focus was last on, else the first in reading order (hour
// by hour, day by day); the arrows reach the others.
void HaftalikTablo::sekmeSirasiniKur() {
    // The remembered block is looked up anew, since it may be gone or share its cell with another
    // lesson; then the search below picks the first.
    HaftalikHucre* durak = durakSirasi_ >= 0 ? blokHucresi(durakSirasi_) : nullptr;
    for (int saat = 0; saat < kurulanSaat_ && !durak; ++saat)
        for (int gun = 0; gun < kurulanGun_ && !durak; ++gun)
            if (HaftalikHucre* h = hucreler_.value(hucreKodu(gun, saat)); h && h->blokBasi()) durak = h;
    // ClickFocus keeps the other blocks out of the Tab chain while the mouse and setFocus still
    // reach them. Empty cells, clashes and the later hours of a block take no focus.
    for (HaftalikHucre* h : std::as_const(hucreler_))
        h->setFocusPolicy(!h->blokBasi() ? Qt::NoFocus : h == durak ? Qt::StrongFocus : Qt::ClickFocus);
}

void HaftalikTablo::durakYap(HaftalikHucre* hucre) {
    // A cell that is the stop already needs nothing, so taking the focus again doesn't run through
    // all the cells.
    if (!hucre->blokBasi() || hucre->focusPolicy() == Qt::StrongFocus) return;
    durakSirasi_ = *hucre->blokBasi();
    sekmeSirasiniKur();
    sekmeDuragiOldu(hucre);
}

// Null when no cell starts the block: it is gone, stands in a clash, or the table is not editable.
HaftalikHucre* HaftalikTablo::blokHucresi(int sira) const {
    for (HaftalikHucre* h : hucreler_)
        if (h->blokBasi() == sira) return h;
    return nullptr;
}

void HaftalikTablo::odakla(HaftalikHucre* hucre) {
    // The stop first, so that the ring sees a control Tab reaches.
    durakYap(hucre);
    hucre->setFocus(Qt::OtherFocusReason);
    gorunureKaydir(hucre, odakHalkasiPayi);
}

void HaftalikTablo::kur() {
    // takeAt hands the layout item over, so it is deleted here; the widget in it is a separate
    // object and goes to eskiyiBirak.
    while (QLayoutItem* oge = izgara_->takeAt(0)) {
        eskiyiBirak(oge->widget());
        delete oge;
    }
    hucreler_.clear();
    saatEtiketleri_.clear();
    // Kept so that ayarla can tell later whether the grid still fits the data.
    kurulanGun_ = okul_.gunSayisi;
    kurulanSaat_ = okul_.saatSayisi;
    QWidget* cerceve = izgara_->parentWidget();
    auto* kose = baslikHucresi(QString(), cerceve);
    kose->setFixedSize(saatSutunu, baslikYuksekligi);
    izgara_->addWidget(kose, 0, 0);
    for (int gun = 0; gun < kurulanGun_; ++gun) {
        auto* etiket = baslikHucresi(gunAdi(gun), cerceve);
        etiket->setObjectName(QStringLiteral("gunBasligi-%1").arg(gun));
        etiket->setFixedHeight(baslikYuksekligi);
        etiket->setMinimumWidth(40);
        izgara_->addWidget(etiket, 0, gun + 1);
        izgara_->setColumnStretch(gun + 1, 1);
        // Days count from 0, so 4 is Friday, whose heading gets the star of the note.
        if (gun == 4) cumaBasligi_ = etiket;
    }
    // In a shorter week no label was stored above, and the pointer would still be that of the old
    // grid.
    if (kurulanGun_ <= 4) cumaBasligi_ = nullptr;
    for (int saat = 0; saat < kurulanSaat_; ++saat) {
        auto* etiket = new QLabel(cerceve);
        etiket->setObjectName(QStringLiteral("saatEtiketi-%1").arg(saat));
        etiket->setTextFormat(Qt::RichText);
        etiket->setAlignment(Qt::AlignCenter);
        etiket->setAutoFillBackground(true);
        etiket->setFixedSize(saatSutunu, satirYuksekligi);
        izgara_->addWidget(etiket, saat + 1, 0);
        saatEtiketleri_ << etiket;
        for (int gun = 0; gun < kurulanGun_; ++gun) {
            const int kod = hucreKodu(gun, saat);
            // The constructor needs the table itself to read from; the cell is then moved into the
            // frame that holds the grid.
            auto* h = new HaftalikHucre(this, kod);
            h->setParent(cerceve);
            h->setFixedHeight(satirYuksekligi);
            izgara_->addWidget(h, saat + 1, gun + 1);
            hucreler_.insert(kod, h);
        }
    }
}

void HaftalikTablo::basligiYaz() {
    // The day headings and the corner are labels and get the heading colour, the cells are not and
    // are passed over. The hour labels are labels too and are recoloured below.
    for (int i = 0; i < izgara_->count(); ++i)
        if (auto* etiket = qobject_cast<QLabel*>(izgara_->itemAt(i)->widget()))
            zeminVer(etiket, palet().baslikZemini);
    const std::optional<QString> cuma = okul_.cumaSaatleriYazisi();
    if (cumaBasligi_) cumaBasligi_->setText(cuma ? QStringLiteral("Cuma *") : QStringLiteral("Cuma"));
    for (int saat = 0; saat < saatEtiketleri_.size(); ++saat) {
        QLabel* etiket = saatEtiketleri_[saat];
        zeminVer(etiket, palet().ikincilZemin);
        // Plain text pieces escaped, so the label's markup is only ours.
        QString metin = QStringLiteral("<b style='font-size:14px'>%1</b>").arg(saat + 1);
        if (const std::optional<QString> zaman = okul_.dersSaati(saat)) {
            // The en dash splits the time into two lines: a value written 08:30–09:10 shows its
            // start above its end.
            QStringList parcalar = zaman->split(u'–');
            for (QString& p : parcalar) p = p.toHtmlEscaped();
            metin += QStringLiteral("<br><span style='font-size:10px'>%1</span>").arg(parcalar.join(u"<br>"));
        }
        etiket->setText(metin);
    }
    cumaNotu_->setVisible(cuma.has_value());
    zeminVer(cumaNotu_, palet().ikincilZemin);
    if (cuma) cumaNotu_->setText(QStringLiteral("* Cuma günü ders saatleri farklı: ") + *cuma);
}

// Judges all cells at the start, so that hovering is a mere lookup. kayma is how many hours into
// the block it was grabbed: held by its second hour over hour 4, it is tested as starting at hour
// 3. Starts below zero are asked about as well. An empty reason means the block may go there.
// duzeni_ must be set.
void HaftalikTablo::basla(const Suruklenen& suruklenen, int kod) {
    engeller_.clear();
    for (int gun = 0; gun < okul_.gunSayisi; ++gun)
        for (int saat = 0; saat < okul_.saatSayisi; ++saat)
            engeller_.insert(
                hucreKodu(gun, saat),
                duzeni_->duzenleyici->birakma(suruklenen.sira, gun, saat - suruklenen.kayma).neden);
    suruklenen_ = suruklenen;
    // A move starts as one by pointer; klavyeyleAl turns it into one by keys afterwards.
    klavyeyle_ = false;
    tutulanKod_ = kod;
    hedefiAyarla(-1);
    for (HaftalikHucre* h : std::as_const(hucreler_)) h->update();
}

// The one end of a move, whether it was dropped, given up or interrupted. The verdicts go before
// the target is reset, so the shown reason becomes empty and its signal goes out.
void HaftalikTablo::bitir() {
    suruklenen_.reset();
    klavyeyle_ = false;
    engeller_.clear();
    tutulanKod_ = -1;
    hedefiAyarla(-1);
    for (HaftalikHucre* h : std::as_const(hucreler_)) h->update();
}

void HaftalikTablo::hedefiAyarla(int kod) {
    const int eski = uzerindekiKod_;
    uzerindekiKod_ = kod;
    // A refusal belongs to the target it happened on. It is reset before hedefiDuyur, which writes
    // the names that mention it.
    reddedildi_ = false;
    hedefiDuyur(eski);
    // No target (-1), a cell without a verdict and an allowed cell all give an empty reason. The
    // signal goes out only when the text differs, so crossing cells refused for the same reason is
    // silent.
    const QString neden = engeller_.value(kod).value_or(QString());
    if (neden == hedefNedeni_) return;
    hedefNedeni_ = neden;
    emit hedefNedeniDegisti(neden);
}

// The target the keys move is heard as the focus, with its verdict in its name; once the carry ends,
// the block's own cell again.
void HaftalikTablo::hedefiDuyur(int eski) {
    // The verdict is part of the target's name, so the cell left has to lose it and the new one to
    // gain it; -1 finds no cell.
    for (const int k : {eski, uzerindekiKod_})
        if (HaftalikHucre* h = hucreler_.value(k)) h->adiniYaz();
    // A drag by pointer leaves the active cell to the focus.
    etkinHucreyiAyarla(izgara_->parentWidget(), klavyeyle_ ? hucreler_.value(uzerindekiKod_) : nullptr);
}

void HaftalikTablo::birak(int kod) {
    // Copies, because tasi can lead back into ayarla, which replaces duzeni_ while its function is
    // still running. A code holds the day times 16 plus the hour: 35 is day 2, hour 3, and with a
    // kayma of 1 the block is put at hour 2.
    const Suruklenen s = *suruklenen_;
    const TabloDuzeni duzeni = *duzeni_;
    duzeni.tasi(s.sira, kod / 16, kod % 16 - s.kayma);
}

// The keys of a focused block; false for a key the table leaves to others.
bool HaftalikTablo::tus(HaftalikHucre* hucre, const QKeyEvent& olay) {
    if (olay.modifiers() & ~Qt::KeypadModifier) return false;
    const int k = olay.key();
    const bool al = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    const bool ok = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
    // While this cell's block is carried, the same keys mean something else: arrows move the
    // target instead of the focus, and Enter or Space puts down instead of picking up.
    if (klavyeyle_ && tutulanKod_ == hucre->kod()) {
        if (al)
            klavyeyleBirak();
        else if (k == Qt::Key_Escape)
            bitir();
        else if (ok)
            hedefiTasi(k == Qt::Key_Left    ? -1
                       : k == Qt::Key_Right ? 1
                                            : 0,
                       k == Qt::Key_Up     ? -1
                       : k == Qt::Key_Down ? 1
                                           : 0);
        return al || ok || k == Qt::Key_Escape;
    }
    // During a drag by pointer, in a table that can't be edited, or on a cell that starts no
    // block, the keys are left to others.
    if (suruklemede() || !duzeni_ || !hucre->blokBasi()) return false;
    if (k == raptiyeTusu) {
        // Clicking the pin sends the key down the same path as the mouse.
        if (auto* raptiye = qobject_cast<QToolButton*>(hucre->raptiye_.data())) raptiye->click();
        return true;
    }
    if (al) klavyeyleAl(hucre);
    // An arrow with no block that way is still consumed, so it does not reach the widgets around
    // the table.
    if (HaftalikHucre* komsu = ok ? komsuBlok(*hucre, k) : nullptr) odakla(komsu);
    return al || ok;
}

// Picked up where it starts, the block's target starts at its own place, as the card starts over it.
void HaftalikTablo::klavyeyleAl(HaftalikHucre* hucre) {
    // basla clears the key flag and the target, so both are set after it. The offset is 0 because
    // only a block's first hour can be picked up by a key.
    basla({*hucre->blokBasi(), 0}, hucre->kod());
    klavyeyle_ = true;
    hedefiAyarla(hucre->kod());
    hucre->update();
}

void HaftalikTablo::hedefiTasi(int gunFarki, int saatFarki) {
    const int eski = uzerindekiKod_;
    // The target stops at the edges instead of wrapping. The inner max keeps the bounds in order
    // for a grid without days or hours.
    const int gun = std::clamp(eski / 16 + gunFarki, 0, std::max(kurulanGun_ - 1, 0));
    const int saat = std::clamp(eski % 16 + saatFarki, 0, std::max(kurulanSaat_ - 1, 0));
    HaftalikHucre* yeni = hucreler_.value(hucreKodu(gun, saat));
    if (!yeni || yeni->kod() == eski) return;
    hedefiAyarla(yeni->kod());
    // hedefiAyarla changes names and the reason but repaints nothing, so the cell left and the
    // cell entered are updated here.
    if (HaftalikHucre* h = hucreler_.value(eski)) h->update();
    yeni->update();
    gorunureKaydir(yeni, odakHalkasiPayi);
}

// On a cell the rules refuse nothing happens: the reason shows there and the block stays picked up.
void HaftalikTablo::klavyeyleBirak() {
    const int hedef = uzerindekiKod_;
    const auto engel = engeller_.constFind(hedef);
    // A cell without a verdict counts as refused.
    if (engel == engeller_.cend() || engel->has_value()) {
        reddedildi_ = true;
        if (HaftalikHucre* h = hucreler_.value(hedef)) h->adiniYaz();
        return;
    }
    // Taken before bitir, which empties suruklenen_. The hooks are copied because the refresh that
    // tasi may start replaces them.
    const Suruklenen s = *suruklenen_;
    const TabloDuzeni duzeni = *duzeni_;
    // The block is heard where it lands, not first back at the place it leaves.
    etkinHucreyiAyarla(izgara_->parentWidget(), nullptr, false);
    bitir();
    // tasi is the caller's code and may destroy the table; nothing of it is touched after that.
    QPointer<HaftalikTablo> bu(this);
    duzeni.tasi(s.sira, hedef / 16, hedef % 16 - s.kayma);
    if (!bu) return;
    // Looked up by index at its new place. If the block now shares a cell it starts nowhere, and
    // the focus is left alone.
    if (HaftalikHucre* h = blokHucresi(s.sira)) odakla(h);
}

// The nearest block that way: up and down in the same day, left and right in the nearest day that
// has one, the block nearest in hours there (the one that covers the hour first).
HaftalikHucre* HaftalikTablo::komsuBlok(const HaftalikHucre& hucre, int tus) const {
    const int gun = hucre.kod() / 16;
    const int saat = hucre.kod() % 16;
    if (tus == Qt::Key_Up || tus == Qt::Key_Down) {
        const int adim = tus == Qt::Key_Up ? -1 : 1;
        // Goes hour by hour to the edge of the same day; empty hours, clashes and the later hours
        // of a block have no start and are stepped over.
        for (int s = saat + adim; s >= 0 && s < kurulanSaat_; s += adim)
            if (HaftalikHucre* h = hucreler_.value(hucreKodu(gun, s)); h && h->blokBasi()) return h;
        return nullptr;
    }
    const int adim = tus == Qt::Key_Left ? -1 : 1;
    // Days are tried outwards one at a time, and the first with a block decides, even if a farther
    // day has one at a closer hour.
    for (int g = gun + adim; g >= 0 && g < kurulanGun_; g += adim) {
        HaftalikHucre* enYakin = nullptr;
        int enAz = 0;
        for (int s = 0; s < kurulanSaat_; ++s) {
            HaftalikHucre* h = hucreler_.value(hucreKodu(g, s));
            if (!h || !h->blokBasi()) continue;
            const int son = s + std::max(h->dersler()->first().yerlesim->uzunluk, 1) - 1;
            // The distance is 0 inside the block, else the hours to its nearer end. From hour 4, a
            // block at 1–2 and one at 6–7 are both 2 away; the strict comparison keeps the
            // earlier.
            const int uzaklik = saat < s ? s - saat : (saat > son ? saat - son : 0);
            if (!enYakin || uzaklik < enAz) enYakin = h, enAz = uzaklik;
        }
        if (enYakin) return enYakin;
    }
    return nullptr;
}

HaftalikHucre::HaftalikHucre(HaftalikTablo* tablo, int kod) : QWidget(tablo), tablo_(tablo), kod_(kod) {
    setObjectName(QStringLiteral("hucre-%1").arg(kod));
    erisilebilirHucre(this);
    setMinimumWidth(40);
    // The callbacks hold no state of their own: they read the table's verdicts and report the
    // hovered cell to it.
    birakmaHedefiYap(this, BirakmaHedefi{
                               .kabulEder =
                                   [this](const SuruklemeYuku& yuk) {
                                       // A block dragged from another table has the same tag, but
                                       // this table then has no move under way and refuses it.
                                       return yuk.tur == blokTuru && tablo_->suruklemede() && tablo_->duzeni_;
                                   },
                               .birakilabilir =
                                   [this](const SuruklemeYuku&) {
                                       const auto engel = tablo_->engeller_.constFind(kod_);
                                       return engel != tablo_->engeller_.cend() && !engel->has_value();
                                   },
                               .uzerinde =
                                   [this](bool uzerinde) {
                                       tablo_->hedefiAyarla(uzerinde ? kod_ : -1);
                                       update();
                                   },
                               .birak = [this](const SuruklemeYuku&) { tablo_->birak(kod_); },
                           });
    surukleKaynagiYap(this, SuruklemeKaynagi{
                                .yuk = [this](QPoint) -> std::optional<SuruklemeYuku> {
                                    const QList<HucreDersi>* l = dersler();
                                    // A clash can't be dragged, as it would be unclear which
                                    // lesson was meant; a read-only table offers nothing to drag.
                                    if (!tablo_->duzeni_ || !l || l->size() != 1) return std::nullopt;
                                    const HucreDersi& h = l->first();
                                    // The payload packs two numbers into a point: x is the
                                    // lesson's index, y the hours from the block's start to this
                                    // cell. A block from hour 2 grabbed at hour 3 gives y = 1;
                                    // `basladi` unpacks them in that order.
                                    return SuruklemeYuku{
                                        blokTuru,
                                        QVariant::fromValue(QPoint(h.sira, kod_ % 16 - h.yerlesim->saat))};
                                },
                                .kart = [this](const SuruklemeYuku&) -> QWidget* {
                                    const HucreDersi& h = dersler()->first();
                                    return suruklemeKarti(*h.ders, h.yerlesim->uzunluk);
                                },
                                .kartKaymasi = QPoint(14, 18),
                                .basladi =
                                    [this](const SuruklemeYuku& yuk) {
                                        const QPoint p = yuk.deger.toPoint();
                                        tablo_->basla({p.x(), p.y()}, kod_);
                                    },
                                .bitti =
                                    [tablo = QPointer(tablo_)](bool) {
                                        // Holds the table and not the cell: a drop may rebuild the
                                        // grid before the drag reports its end, and the table
                                        // itself may be gone by then.
                                        if (tablo) tablo->bitir();
                                    },
                            });
}

// Gives the lesson's index for the first hour of a block that stands alone in an editable table,
// and nothing otherwise. Focus, keys and the search for neighbours all rest on this, so a block
// counts once however long it is.
std::optional<int> HaftalikHucre::blokBasi() const {
    const QList<HucreDersi>* l = dersler();
    if (!tablo_->duzeni_ || !l || l->size() != 1 || kod_ % 16 != l->first().yerlesim->saat)
        return std::nullopt;
    return l->first().sira;
}

void HaftalikHucre::keyPressEvent(QKeyEvent* olay) {
    if (tablo_->tus(this, *olay)) return;
    QWidget::keyPressEvent(olay);
}

void HaftalikHucre::focusInEvent(QFocusEvent* olay) {
    // However the focus came, by click or from code, this block becomes the one that Tab returns
    // to.
    tablo_->durakYap(this);
    QWidget::focusInEvent(olay);
}

// A block picked up by a key goes back when the focus leaves it (Tab, a click elsewhere).
void HaftalikHucre::focusOutEvent(QFocusEvent* olay) {
    if (tablo_->klavyeyle_ && tablo_->tutulanKod_ == kod_) tablo_->bitir();
    QWidget::focusOutEvent(olay);
}

// The pointer leads into the table's map and is good until ayarla replaces that. An empty list
// counts as no lesson, so a result that is not null has a first entry.
const QList<HucreDersi>* HaftalikHucre::dersler() const {
    const auto bulunan = tablo_->veri_.constFind(kod_);
    return bulunan == tablo_->veri_.cend() || bulunan->isEmpty() ? nullptr : &*bulunan;
}

bool HaftalikHucre::cakisma() const {
    const QList<HucreDersi>* l = dersler();
    return l && cakisanHucre(*l);
}

QStringList HaftalikHucre::satirlar() const { return metinSatirlari(true); }

// Gives between one and three lines for a cell with lessons; paintEvent has three fonts and
// colours to match. The first line names all the lessons, while the second and the room speak for
// the first lesson alone.
QStringList HaftalikHucre::metinSatirlari(bool kisaAdlar) const {
    const QList<HucreDersi>* l = dersler();
    if (!l) return {};
    QStringList kisalar;
    for (const HucreDersi& h : *l) kisalar << h.ders->kisa;
    const HucreDersi& ilk = l->first();
    QStringList sonuc{gorunurBas(kisalar.join(QStringLiteral(" / ")))};
    const QString ikinci = tablo_->sinifAdlariGoster_ ? sinifAdlari(tablo_->okul_, *ilk.ders)
                                                      : ogretmenAdlari(tablo_->okul_, *ilk.ders, kisaAdlar);
    if (!ikinci.isEmpty()) sonuc << ikinci;
    // A third line at most: the room, or that some lesson here has none.
    if (ilk.yerlesim->oda)
        sonuc << QString::fromStdString(*ilk.yerlesim->oda);
    else if (odaNotuVar(*l))
        sonuc << odaVerilemedi;
    return sonuc;
}

void HaftalikHucre::yenile() {
    const QList<HucreDersi>* l = dersler();
    const bool duzenlenir = tablo_->duzeni_.has_value();
    setCursor(duzenlenir && l && l->size() == 1 ? Qt::OpenHandCursor : Qt::ArrowCursor);
    // Like blokBasi but without asking for an editable table, since a read-only one also marks its
    // pinned blocks.
    const bool ilkSaat = l && l->size() == 1 && kod_ % 16 == l->first().yerlesim->saat;
    const bool sabit = ilkSaat && tablo_->sabitMi_ && tablo_->sabitMi_(*l->first().yerlesim);
    // The pin stays the same widget while the cell keeps its kind of pin; only what it shows changes.
    auto* dugme = qobject_cast<QToolButton*>(raptiye_.data());
    const bool dugmeli = ilkSaat && duzenlenir;
    // An editable cell needs a button, a read-only one a plain mark and only while pinned. The old
    // pin goes if it is of the other kind or no longer wanted.
    if (raptiye_ && (dugmeli ? !dugme : (!sabit || dugme))) {
        eskiyiBirak(raptiye_);
        raptiye_ = nullptr;
        dugme = nullptr;
    }
    if (dugmeli) {
        if (!dugme) {
            dugme = simgeDugmesi(Simge::raptiye, QString(), this);
            dugme->setObjectName(QStringLiteral("raptiye"));
            dugme->setFixedSize(26, 26);
            dugme->setCheckable(false);
            // For the mouse: the keyboard pins the focused block with its key.
            dugme->setFocusPolicy(Qt::NoFocus);
            connect(dugme, &QToolButton::clicked, this, [this] {
                if (!tablo_->duzeni_) return;
                // The refresh this starts gives the table new hooks and the cell a new block.
                const auto sabitle = tablo_->duzeni_->sabitle;
                const tevrine_motor::Yerlesim yerlesim = raptiyeYerlesimi_;
                sabitle(yerlesim);
            });
            raptiye_ = dugme;
        }
        dugme->setToolTip(sabit ? QStringLiteral("Sabitlemeyi kaldır")
                                : QStringLiteral("Sabitle (yeniden dağıtınca yerinde kalsın)"));
        dugme->setAccessibleName(dugme->toolTip());
        dugme->setIcon(simge(Simge::raptiye, sabit ? palet().yazi : palet().silikYazi, sabit));
        dugme->setProperty("sabit", sabit);
        // The click handler is connected once and reads this copy, so it is renewed at each
        // refresh to name the block that stands here now.
        raptiyeYerlesimi_ = *l->first().yerlesim;
    } else if (sabit && !raptiye_) {
        auto* isaret = new SimgeGorunumu(
            Simge::raptiye, [] { return palet().ikincilYazi; }, 14, this);
        isaret->setObjectName(QStringLiteral("raptiye"));
        isaret->setSimge(Simge::raptiye, true);
        raptiye_ = isaret;
    }
    if (raptiye_) {
        raptiye_->move(width() - raptiye_->width() - 2, 2);
        raptiye_->show();
    }
    // A screen reader says the hour and what stands in it, the lessons and teachers by their whole names.
    QStringList yazilar = metinSatirlari(false);
    if (l) {
        QStringList adlar;
        for (const HucreDersi& h : *l) adlar << h.ders->ad;
        // A cell with lessons always has a first line, so index 0 exists.
        yazilar[0] = adlar.join(QStringLiteral(" / "));
    }
    // The last two texts go in with one call, so a percent sign in a lesson's name is not taken
    // for a placeholder. Code 35 reads as the name of day 2 followed by "4. saat:".
    erisimAdi_ = QStringLiteral("%1 %2. saat: %3%4")
                     .arg(gunAdi(kod_ / 16))
                     .arg(kod_ % 16 + 1)
                     .arg(yazilar.isEmpty() ? QStringLiteral("boş") : yazilar.join(QStringLiteral(", ")),
                          sabit ? QStringLiteral(", sabit") : QString());
    adiniYaz();
    odakAlaniniAyarla();
    update();
}

// While a block is carried by the keys, its target says whether the block may go there, or why not.
void HaftalikHucre::adiniYaz() {
    QString ad = erisimAdi_;
    if (tablo_->klavyeyle_ && tablo_->uzerindekiKod_ == kod_) {
        const std::optional<QString> engel = tablo_->engeller_.value(kod_);
        // The block's own place is tested first: there the name tells how to go on, whatever the
        // verdict is.
        if (kod_ == tablo_->tutulanKod_)
            ad += QStringLiteral(". Taşımak için alındı; yerini oklarla seçin.");
        else if (!engel)
            ad += QStringLiteral(". Buraya taşınabilir.");
        else
            ad += (tablo_->reddedildi_ ? QStringLiteral(". Bırakılamadı: ")
                                       : QStringLiteral(". Buraya taşınamaz: ")) +
                  *engel;
    }
    // Setting an unchanged name is skipped, so assistive tools are not told of a change that isn't
    // one.
    if (ad != accessibleName()) setAccessibleName(ad);
}

// The ring of a block goes round all of its hours.
void HaftalikHucre::odakAlaniniAyarla() {
    const QList<HucreDersi>* l = dersler();
    // blokBasi having a value guarantees that l is not null. The length is cut at the last row:
    // four hours from hour 6 of 8 give 2.
    const int uzunluk = blokBasi() ? std::clamp(l->first().yerlesim->uzunluk, 1,
                                                std::max(tablo_->kurulanSaat_ - kod_ % 16, 1))
                                   : 1;
    // Includes the gaps between the rows: three hours of 62 with a spacing of 1 make 3 * 62 + 2 =
    // 188.
    const int yukseklik = uzunluk * height() + (uzunluk - 1) * tablo_->izgara_->spacing();
    setProperty("odakAlani", QRect(0, 0, width(), yukseklik));
}

void HaftalikHucre::resizeEvent(QResizeEvent* olay) {
    odakAlaniniAyarla();
    QWidget::resizeEvent(olay);
}

void HaftalikHucre::paintEvent(QPaintEvent*) {
    QPainter ressam(this);
    const Renkler& p = palet();
    const QList<HucreDersi>* l = dersler();
    const QRect alan = rect();
    // Moved again here because the width may have changed since yenile placed it.
    if (raptiye_) raptiye_->move(width() - raptiye_->width() - 2, 2);
    if (!l) {
        ressam.fillRect(alan, p.yuzey);
        // Clears the tooltip that a lesson may have left on this cell.
        kesikIpucu(this, {}, {});
    } else {
        // Every hour of the block being moved fades, not only the one it was taken by.
        const bool soluk =
            tablo_->suruklemede() && !cakisma() && l->first().sira == tablo_->suruklenen_->sira;
        QColor zemin = cakisma() ? p.hataZemini : p.ders(l->first().ders->kisa);
        // The plain surface goes under the colour at 35 percent, so the fade blends with the table
        // and not with what was painted before.
        if (soluk) {
            ressam.fillRect(alan, p.yuzey);
            zemin.setAlphaF(0.35);
        }
        ressam.fillRect(alan, zemin);
        const QStringList metinler = satirlar();
        const QList<QFont> yazilar = {yaziTipi(14, QFont::ExtraBold), yaziTipi(12), yaziTipi(11)};
        const QList<QColor> renkler = {p.yazi, p.ikincilYazi, p.solukYazi};
        const bool odaNotu = odaNotuVar(*l);
        int toplam = 0;
        for (int i = 0; i < metinler.size(); ++i) toplam += QFontMetrics(yazilar[i]).height();
        // Centres the lines as one group: heights of 19, 16 and 15 in a cell of 62 start at (62 -
        // 50) / 2 = 6.
        int y = (alan.height() - toplam) / 2;
        QStringList gorunenler;
        for (int i = 0; i < metinler.size(); ++i) {
            const QFontMetrics olcu(yazilar[i]);
            ressam.setFont(yazilar[i]);
            // When the missing room is noted it is the last line, and just that line takes the
            // error colour.
            ressam.setPen(odaNotu && i == metinler.size() - 1 ? p.hata : renkler[i]);
            const QRect satir(6, y, alan.width() - 12, olcu.height());
            gorunenler << kisalt(olcu, metinler[i], satir.width());
            ressam.drawText(satir, Qt::AlignCenter, gorunenler.last());
            y += olcu.height();
        }
        // A cell is hovered only once painted: its tooltip follows what it shows, and names the
        // teachers whole.
        kesikIpucu(this, metinler.join(u'\n'), gorunenler.join(u'\n'), metinSatirlari(false).join(u'\n'));
    }
    // What follows is the overlay of a move and lies over the finished cell.
    if (!tablo_->suruklemede()) return;
    const auto engel = tablo_->engeller_.constFind(kod_);
    const bool uygun = engel != tablo_->engeller_.cend() && !engel->has_value();
    const bool uzerinde = tablo_->uzerindekiKod_ == kod_;
    ressam.setRenderHint(QPainter::Antialiasing);
    if (uygun) {
        ressam.fillRect(alan, saydam(p.basari, uzerinde ? 0.3 : 0.14));
        const double kalinlik = uzerinde ? 3 : 1.5;
        ressam.setPen(QPen(p.basari, kalinlik));
        // A pen is centred on its line, so half its width is taken off each side; 3 pixels thick
        // means 1.5 inwards, and the frame stays whole inside the cell.
        ressam.drawRect(QRectF(alan).adjusted(kalinlik / 2, kalinlik / 2, -kalinlik / 2, -kalinlik / 2));
        return;
    }
    ressam.fillRect(alan, saydam(p.yuzey, 0.55));
    // Refused cells are all veiled, but the frame and the reason appear on the target alone.
    if (!uzerinde) return;
    ressam.setPen(QPen(p.hata, 3));
    ressam.drawRect(QRectF(alan).adjusted(1.5, 1.5, -1.5, -1.5));
    const QList<std::pair<QRect, QString>> satirlar = nedenSatirlari();
    // The backing is one region filled once. Padded rectangles of neighbouring lines overlap, and
    // filled one by one the translucent colour would be denser there.
    QRegion zemin;
    for (const auto& satir : satirlar) zemin += satir.first.adjusted(-2, -1, 2, 1);
    ressam.setClipRegion(zemin);
    ressam.fillRect(zemin.boundingRect(), saydam(p.yuzey, 0.94));
    ressam.setClipping(false);
    ressam.setFont(nedenYazisi());
    ressam.setPen(p.hata);
    for (const auto& [yer, metin] : satirlar) ressam.drawText(yer, Qt::AlignHCenter | Qt::AlignTop, metin);
}

QList<std::pair<QRect, QString>> HaftalikHucre::nedenSatirlari() const {
    if (!tablo_->suruklemede() || tablo_->uzerindekiKod_ != kod_) return {};
    const auto engel = tablo_->engeller_.constFind(kod_);
    if (engel == tablo_->engeller_.cend() || !engel->has_value()) return {};
    // The pin's place in the cell's own coordinates; without a pin the rectangle is empty and
    // satirlaraBol keeps the full width.
    const QRect dugme = raptiye_ ? raptiye_->geometry() : QRect();
    return satirlaraBol(**engel, nedenYazisi(), rect().adjusted(4, 4, -4, -4), dugme, 4);
}

CarsafTablo::CarsafTablo(const Okul& okul, QList<CarsafSatiri> satirlar, bool ogretmenMi, QWidget* ebeveyn)
    : QAbstractScrollArea(ebeveyn) {
    setObjectName(QStringLiteral("carsafTablo"));
    setFrameShape(QFrame::NoFrame);
    // Bars that are always shown keep the viewport's size independent of the ranges, which
    // kaydirmalariAyarla computes from that size.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, moves arrive only while a button is held, and the tooltip timer would
    // never start on a plain hover.
    viewport()->setMouseTracking(true);
    // Started again by each move, so the tooltip comes after the pointer has rested for 400
    // milliseconds.
    ipucuZamani_.setSingleShot(true);
    ipucuZamani_.setInterval(400);
    connect(&ipucuZamani_, &QTimer::timeout, this, &CarsafTablo::ipucuGoster);
    ayarla(okul, std::move(satirlar), ogretmenMi);
}

void CarsafTablo::ayarla(const Okul& okul, QList<CarsafSatiri> satirlar, bool ogretmenMi) {
    okul_ = okul;
    satirlar_ = std::move(satirlar);
    ogretmenMi_ = ogretmenMi;
    kaydirmalariAyarla();
    viewport()->update();
}

int CarsafTablo::tamGenislik() const {
    // One pixel is added per day for its separator. This must agree with gunX, which gives the
    // same value for the day after the last.
    return okul_.gunSayisi * okul_.saatSayisi * hucreGenisligi + etiketGenisligi + okul_.gunSayisi;
}

void CarsafTablo::kaydirmalariAyarla() {
    const QSize alan = viewport()->size();
    const int basliklar = gunBasligiYuksekligi + saatBasligiYuksekligi;
    horizontalScrollBar()->setRange(0, std::max(0, tamGenislik() - alan.width()));
    horizontalScrollBar()->setPageStep(alan.width());
    // The headings take their share of the viewport and do not scroll vertically, so only the
    // height below them counts as visible. Content that fits gives a range of 0.
    verticalScrollBar()->setRange(0,
                                  std::max(0, satirSayisi() * satirYuksekligi - (alan.height() - basliklar)));
    verticalScrollBar()->setPageStep(std::max(1, alan.height() - basliklar));
    verticalScrollBar()->setSingleStep(satirYuksekligi);
    horizontalScrollBar()->setSingleStep(hucreGenisligi);
}

void CarsafTablo::resizeEvent(QResizeEvent* olay) {
    QAbstractScrollArea::resizeEvent(olay);
    kaydirmalariAyarla();
}

// Rows outside the sheet give null, which lets ipucuGoster ask about the space below the last one.
// The pointer is good until the next ayarla.
const QList<HucreDersi>* CarsafTablo::dersler(int satir, int gun, int saat) const {
    if (satir < 0 || satir >= satirSayisi()) return nullptr;
    const HucreHaritasi& hucreler = satirlar_[satir].second;
    const auto bulunan = hucreler.constFind(hucreKodu(gun, saat));
    return bulunan == hucreler.cend() || bulunan->isEmpty() ? nullptr : &*bulunan;
}

QString CarsafTablo::hucreYazisi(int satir, int gun, int saat) const {
    const QList<HucreDersi>* l = dersler(satir, gun, saat);
    if (!l) return {};
    const Ders& ders = *l->first().ders;
    return ogretmenMi_ ? sinifAdlari(okul_, ders) : gorunurBas(ders.kisa);
}

// Shared by the measuring in etiketYazisi and the drawing in satirCiz; with different fonts a
// label would be cut at the wrong place.
static QFont etiketYaziTipi() { return yaziTipi(13, QFont::DemiBold); }

QString CarsafTablo::etiketYazisi(int satir) const {
    return kisalt(QFontMetrics(etiketYaziTipi()), satirlar_.value(satir).first,
                  etiketGenisligi - 2 * etiketPayi);
}

QString CarsafTablo::hucreIpucu(int satir, int gun, int saat) const {
    const QList<HucreDersi>* l = dersler(satir, gun, saat);
    if (!l) return {};
    const HucreDersi& h = l->first();
    QStringList parcalar{gorunurBas(h.ders->ad), sinifAdlari(okul_, *h.ders),
                         ogretmenAdlari(okul_, *h.ders, true)};
    if (h.yerlesim->oda) parcalar << QString::fromStdString(*h.yerlesim->oda);
    if (std::any_of(l->begin(), l->end(), odasizMi)) parcalar << odaVerilemedi;
    return parcalar.join(QStringLiteral(" · "));
}

// x of a day's group: the label column, then each earlier day's hours and separator.
static int gunX(int gun, int saatSayisi) {
    // Each earlier day takes its hours plus one pixel of separator; with 8 hours, day 2 starts
    // after the label column and 2 * (8 * hucreGenisligi + 1).
    return CarsafTablo::etiketGenisligi + gun * (saatSayisi * CarsafTablo::hucreGenisligi + 1);
}

// Gets the horizontal offset but no vertical one, so the headings move sideways with the cells and
// stay at the top.
void CarsafTablo::baslikCiz(QPainter& ressam, int x0) const {
    const Renkler& p = palet();
    const int gunGenisligi = okul_.saatSayisi * hucreGenisligi + 1;
    ressam.fillRect(QRect(0, 0, viewport()->width(), gunBasligiYuksekligi + saatBasligiYuksekligi), p.yuzey);
    QFont gunYazisi = yaziTipi(12, QFont::Bold);
    gunYazisi.setPixelSize(13);
    for (int gun = 0; gun < okul_.gunSayisi; ++gun) {
        const int x = x0 + gunX(gun, okul_.saatSayisi);
        ressam.fillRect(QRect(x, 0, gunGenisligi, gunBasligiYuksekligi + saatBasligiYuksekligi),
                        p.baslikZemini);
        ressam.fillRect(QRect(x, 0, 1, gunBasligiYuksekligi + saatBasligiYuksekligi), p.koyuCizgi);
        ressam.setPen(p.ikincilYazi);
        ressam.setFont(gunYazisi);
        ressam.drawText(QRect(x + 1, 0, gunGenisligi - 1, gunBasligiYuksekligi), Qt::AlignCenter,
                        gunAdi(gun));
        ressam.setFont(yaziTipi(12, QFont::Bold));
        for (int saat = 0; saat < okul_.saatSayisi; ++saat)
            ressam.drawText(QRect(x + 1 + saat * hucreGenisligi, gunBasligiYuksekligi, hucreGenisligi,
                                  saatBasligiYuksekligi),
                            Qt::AlignCenter, QString::number(saat + 1));
    }
}

void CarsafTablo::satirCiz(QPainter& ressam, int satir, int x0, int y) const {
    const Renkler& p = palet();
    ressam.fillRect(QRect(x0, y, etiketGenisligi, hucreYuksekligi), satir % 2 ? p.ikincilZemin : p.yuzey);
    ressam.setFont(etiketYaziTipi());
    ressam.setPen(p.yazi);
    ressam.drawText(QRect(x0 + etiketPayi, y, etiketGenisligi - 2 * etiketPayi, hucreYuksekligi),
                    Qt::AlignLeft | Qt::AlignVCenter, etiketYazisi(satir));
    ressam.setFont(yaziTipi(12, QFont::Bold));
    for (int gun = 0; gun < okul_.gunSayisi; ++gun) {
        const int x = x0 + gunX(gun, okul_.saatSayisi);
        ressam.fillRect(QRect(x, y, 1, hucreYuksekligi), p.koyuCizgi);
        for (int saat = 0; saat < okul_.saatSayisi; ++saat) {
            const QList<HucreDersi>* l = dersler(satir, gun, saat);
            if (!l) continue;
            const QRect kutu(x + 1 + saat * hucreGenisligi, y, hucreGenisligi, hucreYuksekligi);
            ressam.fillRect(kutu, cakisanHucre(*l) ? p.hataZemini : p.ders(l->first().ders->kisa));
            // A line in the surface colour at the cell's right edge keeps neighbouring lessons of
            // the same colour apart.
            ressam.fillRect(QRect(kutu.right(), y, 1, hucreYuksekligi), p.yuzey);
            ressam.save();
            // The text is not shortened but clipped, so a long one shows its middle and does not
            // run into the next cell.
            ressam.setClipRect(kutu.adjusted(1, 0, -1, 0));
            ressam.drawText(kutu, Qt::AlignCenter, hucreYazisi(satir, gun, saat));
            ressam.restore();
        }
    }
    ressam.fillRect(QRect(x0, y + hucreYuksekligi, tamGenislik(), 1), p.cizgi);
}

void CarsafTablo::paintEvent(QPaintEvent*) {
    QPainter ressam(viewport());
    const Renkler& p = palet();
    ressam.fillRect(viewport()->rect(), p.yuzey);
    const int x0 = -horizontalScrollBar()->value();
    const int ust = gunBasligiYuksekligi + saatBasligiYuksekligi;
    const int kayma = verticalScrollBar()->value();
    // The division gives the row that the top edge cuts through, so a row partly scrolled away is
    // still painted.
    const int ilk = kayma / satirYuksekligi;
    // With no rows this is -1 and the loop does not run.
    const int son = std::min(satirSayisi() - 1, (kayma + viewport()->height() - ust) / satirYuksekligi);
    ressam.save();
    // The first row can begin above the visible area; the clip keeps it from painting over the
    // headings.
    ressam.setClipRect(QRect(0, ust, viewport()->width(), viewport()->height() - ust));
    // Counts the rows painted in this pass, not the rows of the sheet.
    cizilenSatir_ = 0;
    for (int satir = ilk; satir <= son; ++satir, ++cizilenSatir_)
        satirCiz(ressam, satir, x0, ust + satir * satirYuksekligi - kayma);
    ressam.restore();
    baslikCiz(ressam, x0);
}

bool CarsafTablo::viewportEvent(QEvent* olay) {
    switch (olay->type()) {
        case QEvent::MouseMove:
            // Kept in viewport coordinates for the timer, which fires later and has no event to
            // ask.
            imlec_ = static_cast<QMouseEvent*>(olay)->position().toPoint();
            ipucuZamani_.start();
            break;
        case QEvent::Leave:
            ipucuZamani_.stop();
            break;
        case QEvent::ToolTip:
            return true;  // the sheet shows its own, after its own delay
        default:
            break;
    }
    return QAbstractScrollArea::viewportEvent(olay);
}

void CarsafTablo::ipucuGoster() {
    if (!isVisible()) return;  // a retired sheet waiting for deletion
    const int ust = gunBasligiYuksekligi + saatBasligiYuksekligi;
    if (imlec_.y() < ust) return;
    // Undoes the scrolling and the label column, so 0 is the first day's separator and a negative
    // value lies over the labels.
    const int x = imlec_.x() + horizontalScrollBar()->value() - etiketGenisligi;
    const int satir = (imlec_.y() - ust + verticalScrollBar()->value()) / satirYuksekligi;
    const int gunGenisligi = okul_.saatSayisi * hucreGenisligi + 1;
    if (x < 0) {
        // Over a row's label: its whole, when the cell cuts it.
        const QString etiket = satirlar_.value(satir).first;
        if (satir < satirSayisi() && etiketYazisi(satir) != etiket)
            QToolTip::showText(viewport()->mapToGlobal(imlec_), duzIpucu(etiket), viewport());
        return;
    }
    // The labels have been dealt with by now; without hours there is no cell to look up.
    if (okul_.saatSayisi < 1) return;
    const int gun = x / gunGenisligi;
    // The inverse of gunX, with 1 taken off for the separator. If cells were 40 wide, 8 hours
    // would make a day of 321; x = 365 is then day 1 with 44 left, and 43 / 40 gives hour 1, the
    // second.
    const int saat = (x % gunGenisligi - 1) / hucreGenisligi;
    if (gun >= okul_.gunSayisi || saat < 0 || saat >= okul_.saatSayisi) return;
    const QString metin = hucreIpucu(satir, gun, saat);
    if (!metin.isEmpty()) QToolTip::showText(viewport()->mapToGlobal(imlec_), duzIpucu(metin), viewport());
}
