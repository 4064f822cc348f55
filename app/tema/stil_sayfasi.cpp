/*
 * Builds the application's look for one brightness and puts it in force. uygulamaTemasi derives a
 * scheme from the seed, then fills a QPalette and a style sheet from that scheme and from one of
 * the two Renkler palettes. The sheet is a template whose @names give way to colour texts or to
 * the paths of small pictures drawn here. temaUygula keeps the palette and scheme in two
 * file-level variables, which palet() and sema() read, and hands the rest to QApplication.
 * sistemKoyuMu has to be asked once before that first happens, because it judges the desktop by
 * the palette then in force.
 */
#include "tema/stil_sayfasi.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cmath>

#include "tema/renk_semasi.h"
#include "tema/vurgu.h"

using namespace Qt::StringLiterals;

namespace {

// Mixes each channel separately and rounds to the nearest step: from 0 to 255 at 0.08 gives 20.4,
// so 20. A share of 0 returns `taban`, 1 returns `ust`, and shares between them keep the channels
// within 0..255. The alpha of both inputs is dropped, so the result is opaque.
QColor karistir(const QColor& taban, const QColor& ust, double oran) {
    const auto k = [oran](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * oran)); };
    return QColor(k(taban.red(), ust.red()), k(taban.green(), ust.green()), k(taban.blue(), ust.blue()));
}

// Opaque colours become #rrggbb. That form has no place for alpha, so translucent ones become
// rgba() with a fraction of three decimals. QString::number writes a decimal point in every
// locale; a decimal comma would be read as one more argument.
QString css(const QColor& c) {
    if (c.alpha() == 255) return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(QString::number(c.alphaF(), 'f', 3));
}

// The style sheet, with @name standing for a colour of the palette or the scheme. Sizes follow the
// application's shapes: cards 14, dialogs 18, pill buttons, inputs 4.
// Pages say what a part is through its "rol" property (rolVer), and the sheet gives it the colours, so
// a change of theme reaches every part already built.
const char* const stilSablonu = R"(
QWidget#sayfaZemini, QMainWindow, QStackedWidget#sayfalar { background: @zemin; }
QToolTip { background: @tersYuzey; color: @tersYuzeyUstu; border: none; padding: 5px 8px; border-radius: 4px; }

QFrame[kart="true"] { background: @yuzey; border: 1px solid @cizgi; border-radius: 14px; }
QFrame[pencere="true"] { background: @yuzey; border: none; border-radius: 18px; }
QFrame[yuzeyZemini="true"] { background: @yuzey; }
QFrame[ayirici="true"] { background: @cizgi; border: none; }
QFrame[serit="true"] { background: @yuzey; border: none; border-top: 1px solid @cizgi; }
QFrame[satirKutusu="true"] { background: transparent; border: 1px solid @cizgi; border-radius: 12px; }

QLabel { color: @yazi; background: transparent; }
QLabel[yazi="manset"] { font-size: 24px; font-weight: 700; }
QLabel[yazi="baslik"] { font-size: 20px; font-weight: 600; }
QLabel[yazi="altBaslik"] { font-size: 16px; font-weight: 700; }
QLabel[yazi="kalin"] { font-weight: 600; }
QLabel[yazi="govde"] { color: @ikincilYazi; }
QLabel[yazi="soluk"] { color: @solukYazi; }
QLabel[yazi="kucuk"] { color: @solukYazi; font-size: 12px; }
QLabel[yazi="hata"] { color: @hata; font-size: 12px; }
QLabel[yazi="dikkat"] { color: @dikkat; }

QLabel[rol="ikincil"] { color: @ikincilYazi; }
QLabel[rol="soluk"] { color: @solukYazi; }
QLabel[rol="silik"] { color: @silikYazi; }
QLabel[rol="hata"] { color: @hata; }
QLabel[rol="dikkat"] { color: @dikkat; }
QLabel[rol="vurgu"] { color: @tohumYazisi; }
QLabel[rol="tabloBasligi"] { color: @ikincilYazi; font-weight: 700; }
QLabel[rol="hataBasligi"] { color: @hata; font-weight: 700; }
QLabel[rol="uyariBasligi"] { color: @dikkat; font-weight: 700; }
QLabel[rol="rozet"] { background: @birincilKap; color: @birincilKapUstu; border-radius: 22px; font-weight: 700;
    font-size: 17px; }
QLabel[rol="bilgiSeridi"] { background: @bilgiZemini; color: @yazi; font-size: 13px; }

QFrame[rol="bilgiKutusu"] { background: @bilgiZemini; border-radius: 10px; }
QFrame[rol="uyariKarti"] { background: @dikkatZemini; border-radius: 14px; }
QFrame[rol="duzenlemeCubugu"] { background: @basariZemini; border-radius: 12px; }
QFrame[rol="tanitimBalonu"] { background: @yuzey; border-radius: 16px; }
QFrame[rol="logoKaro"] { background: @tohum; border-radius: 14px; }
QFrame[rol="secenekKarti"] { background: @yuzey; border: 1px solid @cizgi; border-radius: 14px; }
QFrame[rol="secenekKarti"][secili="true"] { background: @seciliKartZemini; border: 1.6px solid @birincil; }
QFrame[rol="buyukKart"] { background: @yuzey; border: 1px solid @cizgi; border-radius: 16px; }
QFrame[rol="buyukKart"] QLabel[yazi="govde"] { color: @kartGovdesi; }
QFrame[rol="buyukKart"] QFrame[rol="simgeKutusu"] { background: @birincilKap; border-radius: 12px; }
QFrame[rol="vurguluKart"] { background: @tohum; border: none; border-radius: 16px; }
QFrame[rol="vurguluKart"] QLabel { color: @vurguUstu; }
QFrame[rol="vurguluKart"] QLabel[yazi="govde"] { color: @vurguUstuGovde; }
QFrame[rol="vurguluKart"] QFrame[rol="simgeKutusu"] { background: @vurguUstuIz; border-radius: 12px; }
QFrame[rol="tasimaKarti"] { background: @yuzey; border: 1px solid @koyuCizgi; border-radius: 10px; }
QFrame[rol="tasimaCipi"] { background: @tasimaZemini; border: 1px solid @koyuCizgi; border-radius: 8px; }

QPushButton { font-size: 14px; font-weight: 600; border-radius: 22px; padding: 14px 18px; outline: none; }
QPushButton:focus { outline: none; }
QPushButton[tur="dolu"] { background: @birincil; color: @birincilUstu; border: 1px solid @birincil; }
QPushButton[tur="dolu"]:hover { background: @doluUzerinde; border-color: @doluUzerinde; }
QPushButton[tur="dolu"]:pressed { background: @doluBasili; border-color: @doluBasili; }
QPushButton[tur="tehlikeli"] { background: @hata; color: @hataUstu; border: 1px solid @hata; }
QPushButton[tur="tehlikeli"]:hover { background: @hataUzerinde; border-color: @hataUzerinde; }
QPushButton[tur="tonlu"] { background: @ikincilKap; color: @ikincilKapUstu; border: 1px solid @ikincilKap; }
QPushButton[tur="tonlu"]:hover { background: @tonluUzerinde; border-color: @tonluUzerinde; }
QPushButton[tur="tonlu"]:pressed { background: @tonluBasili; border-color: @tonluBasili; }
QPushButton[tur="cizgili"] { background: transparent; color: @birincil; border: 1px solid @anahat; padding: 14px 16px; }
QPushButton[tur="cizgili"]:hover { background: @birincilIz; }
QPushButton[tur="cizgili"]:pressed { background: @birincilBasiliIz; }
QPushButton[tur="metin"] { background: transparent; color: @birincil; border: 1px solid transparent; padding: 10px 12px; border-radius: 20px; }
QPushButton[tur="metin"]:hover { background: @birincilIz; }
QPushButton[tur="metin"]:pressed { background: @birincilBasiliIz; }
QPushButton[tur="tehlikeliMetin"] { background: transparent; color: @hata; border: 1px solid transparent; padding: 10px 12px; border-radius: 20px; }
QPushButton[tur="tehlikeliMetin"]:hover { background: @hataIz; }
QPushButton:disabled, QPushButton[tur="cizgili"]:disabled { color: @pasifYazi; }
QPushButton[tur="dolu"]:disabled, QPushButton[tur="tonlu"]:disabled, QPushButton[tur="tehlikeli"]:disabled {
    background: @pasifZemin; border-color: transparent; }
QPushButton[tur="cizgili"]:disabled { border-color: @pasifZemin; }

QPushButton[tur="bolum"] { background: transparent; color: @yazi; border: 1px solid @anahat; border-radius: 0;
    padding: 9px 16px; font-weight: 500; }
QPushButton[tur="bolum"][konum="orta"], QPushButton[tur="bolum"][konum="son"] { border-left: none; }
QPushButton[tur="bolum"][konum="ilk"] { border-top-left-radius: 18px; border-bottom-left-radius: 18px; }
QPushButton[tur="bolum"][konum="son"] { border-top-right-radius: 18px; border-bottom-right-radius: 18px; }
QPushButton[tur="bolum"][konum="tek"] { border-radius: 18px; }
QPushButton[tur="bolum"]:hover { background: @yaziIz; }
QPushButton[tur="bolum"]:checked { background: @ikincilKap; color: @ikincilKapUstu; }
QPushButton[tur="bolum"]:disabled { color: @pasifYazi; border-color: @pasifZemin; }
QPushButton[tur="bolum"][yalnizSimge="true"] { padding: 9px 12px; }

QToolButton[tur="simge"] { background: transparent; border: none; border-radius: 20px; padding: 8px; }
QToolButton[tur="simge"]:hover { background: @yaziIz; }
QToolButton[tur="simge"]:pressed { background: @yaziBasiliIz; }
QToolButton[tur="simge"][rol="tonlu"], QToolButton[tur="simge"][rol="tonlu"]:hover,
QToolButton[tur="simge"][rol="tonlu"]:pressed { background: @ikincilKap; }

QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox {
    background: transparent; color: @yazi; border: 1px solid @anahat; border-radius: 4px;
    padding: 8px 11px; selection-background-color: @birincil; selection-color: @birincilUstu; }
QComboBox { padding-right: 28px; }
QLineEdit:hover, QPlainTextEdit:hover, QTextEdit:hover, QAbstractSpinBox:hover, QComboBox:hover { border-color: @yazi; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus {
    border: 2px solid @birincil; padding: 7px 10px; }
QComboBox:focus { padding-right: 27px; }
QComboBox[tur="sade"], QComboBox[tur="sade"]:focus { border: none; border-radius: 4px; padding: 3px 24px 3px 4px; }
QComboBox[tur="sade"]:hover, QComboBox[tur="sade"]:focus { background: @yaziIz; }
QLineEdit[hata="true"] { border-color: @hata; }
QLineEdit[hata="true"]:focus { border: 2px solid @hata; padding: 7px 10px; }
QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled {
    color: @pasifYazi; border-color: @pasifZemin; }
QComboBox::drop-down { border: none; width: 28px; subcontrol-origin: padding; subcontrol-position: center right; }
QComboBox::down-arrow { image: url(@asagiOk); width: 12px; height: 12px; }
QComboBox::down-arrow:disabled { image: url(@pasifAsagiOk); }
QAbstractSpinBox { padding-right: 28px; }
QAbstractSpinBox:focus { padding-right: 27px; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { subcontrol-origin: border; width: 26px;
    border: none; background: transparent; }
QAbstractSpinBox::up-button { subcontrol-position: top right; margin: 3px 2px 0 0; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; margin: 0 2px 3px 0; }
QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover { background: @yaziIz; border-radius: 4px; }
QAbstractSpinBox::up-arrow { image: url(@yukariOk); width: 10px; height: 10px; }
QAbstractSpinBox::down-arrow { image: url(@asagiOk); width: 10px; height: 10px; }
QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off { image: url(@pasifYukariOk); }
QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off { image: url(@pasifAsagiOk); }
QComboBox QAbstractItemView { background: @yuzey; color: @yazi; border: 1px solid @cizgi; outline: none;
    selection-background-color: @ikincilKap; selection-color: @ikincilKapUstu; padding: 4px; }

QMenu { background: @yuzey; color: @yazi; border: 1px solid @cizgi; border-radius: 8px; padding: 6px 0; }
QMenu::item { padding: 9px 20px; min-height: 30px; background: transparent; }
QMenu::item:selected { background: @yaziIz; }
QMenu::item:disabled { color: @pasifYazi; }
QMenu::separator { height: 1px; background: @cizgi; margin: 6px 0; }

QScrollArea, QScrollArea > QWidget > QWidget#kaydirmaIcerigi { background: transparent; border: none; }
QScrollArea[rol="saydam"] > QWidget > QWidget { background: transparent; }
QListWidget[rol="saydam"] { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 12px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 12px; margin: 2px; }
QScrollBar::handle:vertical { background: @koyuCizgi; border-radius: 4px; min-height: 32px; margin: 0 2px; }
QScrollBar::handle:horizontal { background: @koyuCizgi; border-radius: 4px; min-width: 32px; margin: 2px 0; }
QScrollBar::handle:hover { background: @silikYazi; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QProgressBar { background: @cubukZemini; border: none; border-radius: 3px; max-height: 6px; text-align: center; }
QProgressBar::chunk { background: @birincil; border-radius: 3px; }

QFrame[bildirim="true"] { background: @tersYuzey; border: none; border-radius: 8px; }
QFrame[bildirim="true"] QLabel { color: @tersYuzeyUstu; }
QPushButton[tur="bildirimEylemi"] { background: transparent; color: @tersBirincil; border: none; padding: 8px 12px; border-radius: 18px; }
QPushButton[tur="bildirimEylemi"]:hover { background: @tersBirincilIz; }
QFrame[bildirim="true"] QToolButton[tur="simge"]:hover { background: @tersYuzeyIz; }

QCheckBox, QRadioButton { color: @yazi; spacing: 10px; background: transparent; }
QCheckBox:disabled, QRadioButton:disabled { color: @pasifYazi; }
QCheckBox::indicator, QRadioButton::indicator { width: 14px; height: 14px; border: 2px solid @ikincilYazi;
    background: transparent; }
QCheckBox::indicator { border-radius: 3px; }
QRadioButton::indicator { border-radius: 9px; }
QCheckBox::indicator:hover, QRadioButton::indicator:hover { border-color: @yazi; }
QCheckBox::indicator:checked { background: @birincil; border-color: @birincil; image: url(@onayIsareti); }
QRadioButton::indicator:checked { border-color: @birincil; image: url(@radyoNoktasi); }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: @pasifZemin; }
QCheckBox::indicator:checked:disabled { background: @pasifZemin; image: url(@pasifOnayIsareti); }
)";

// The marks that style sheets take only as image files: arrows, a check, a radio dot.
enum class Isaret { asagi, yukari, onay, nokta };

// Draws in a box of 12 by 12 units, y pointing down, so the tip of `asagi` is at y = 8. The caller
// scales the painter for larger pictures. A line reaches 0.9 units beyond its points because the
// pen is 1.8 wide; new points need that much room to the edge.
void isaretCiz(QPainter& r, Isaret isaret, const QColor& renk) {
    r.setPen(QPen(renk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (isaret) {
        case Isaret::asagi:
            r.drawPolyline(QPolygonF({{2.5, 4.5}, {6, 8}, {9.5, 4.5}}));
            break;
        case Isaret::yukari:
            r.drawPolyline(QPolygonF({{2.5, 8}, {6, 4.5}, {9.5, 8}}));
            break;
        case Isaret::onay:
            r.drawPolyline(QPolygonF({{2.2, 6.3}, {4.8, 8.9}, {9.8, 3.4}}));
            break;
        case Isaret::nokta:
            // Without a pen the dot keeps its radius of 3.2; the outline set above would widen it
            // to 4.1.
            r.setPen(Qt::NoPen);
            r.setBrush(renk);
            r.drawEllipse(QPointF(6, 6), 3.2, 3.2);
            break;
    }
}

// Drawn once per mark and colour into a folder that lives as long as the process.
QString isaretResmi(Isaret isaret, const QColor& renk) {
    // Made on the first call and removed with its files when the process ends. The style sheet
    // holds only paths into it, so the folder must outlive every sheet that names them.
    static QTemporaryDir klasor;
    // The name is the cache key: `yukari` in 0xFF24577E gives isaret1-24577e. QColor::name()
    // leaves alpha out, so two colours that differ only in alpha would share one picture. Pass
    // opaque colours here.
    const QString ad = QStringLiteral("isaret%1-%2").arg(static_cast<int>(isaret)).arg(renk.name().mid(1));
    const QString yol = klasor.filePath(ad + u".png"_s);
    // A switch back to an earlier theme finds its pictures here. The single-size file stands for
    // the pair, since the loop below writes both.
    if (QFileInfo::exists(yol)) return yol;
    // Writes a 12 pixel and a 24 pixel picture. The @2x ending is Qt's convention for the variant
    // meant for dense screens; the sheet names only the plain file.
    for (const int olcek : {1, 2}) {
        QImage resim(QSize(12, 12) * olcek, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels, so it has to be cleared before a mark is
        // drawn on it.
        resim.fill(Qt::transparent);
        QPainter r(&resim);
        r.setRenderHint(QPainter::Antialiasing);
        // Lets isaretCiz keep its 12 unit coordinates: at scale 2 the point (6, 8) lands on (12,
        // 16) and the pen becomes 3.6 pixels wide.
        r.scale(olcek, olcek);
        isaretCiz(r, isaret, renk);
        r.end();
        resim.save(klasor.filePath(ad + (olcek == 2 ? u"@2x.png"_s : u".png"_s)));
    }
    return yol;
}

// Gathers a text for each name in `degerler`, first colours and then picture paths, and afterwards
// copies the template once with the names replaced. A new @name in the template needs an entry in
// one of these tables.
QString stilSayfasiKur(const Renkler& p, const RenkSemasi& s) {
    QHash<QString, QString> degerler;
    // Filled buttons get opaque hover and pressed colours, with 8 % or 14 % of their text colour
    // mixed into the fill. Parts with a transparent background get the same shares as a
    // translucent colour instead, so whatever lies beneath still shows. `tohum` and `vurguUstu`
    // are the same in both themes: the highlighted card keeps the seed as its ground, and its text
    // stays white.
    const QHash<QString, QColor> renkler = {
        {u"zemin"_s, p.zemin},
        {u"yuzey"_s, p.yuzey},
        {u"cizgi"_s, p.cizgi},
        {u"koyuCizgi"_s, p.koyuCizgi},
        {u"yazi"_s, p.yazi},
        {u"ikincilYazi"_s, p.ikincilYazi},
        {u"solukYazi"_s, p.solukYazi},
        {u"silikYazi"_s, p.silikYazi},
        {u"hata"_s, p.hata},
        {u"dikkat"_s, p.dikkat},
        {u"bilgiZemini"_s, p.bilgiZemini},
        {u"dikkatZemini"_s, p.dikkatZemini},
        {u"basariZemini"_s, p.basariZemini},
        {u"tohum"_s, QColor::fromRgba(tohumRengi)},
        {u"tohumYazisi"_s, tohumVurgusu(VurguTuru::yazi, p.koyu)},
        {u"vurguUstu"_s, QColor(Qt::white)},
        {u"hataUstu"_s, s.hataUstu},
        {u"hataIz"_s, saydam(p.hata, 0.08)},
        {u"hataUzerinde"_s, karistir(p.hata, s.hataUstu, 0.08)},
        {u"cubukZemini"_s, p.cubukZemini},
        {u"birincil"_s, s.birincil},
        {u"birincilUstu"_s, s.birincilUstu},
        {u"birincilKap"_s, s.birincilKap},
        {u"birincilKapUstu"_s, s.birincilKapUstu},
        {u"doluUzerinde"_s, karistir(s.birincil, s.birincilUstu, 0.08)},
        {u"doluBasili"_s, karistir(s.birincil, s.birincilUstu, 0.14)},
        {u"ikincilKap"_s, s.ikincilKap},
        {u"ikincilKapUstu"_s, s.ikincilKapUstu},
        {u"tonluUzerinde"_s, karistir(s.ikincilKap, s.ikincilKapUstu, 0.08)},
        {u"tonluBasili"_s, karistir(s.ikincilKap, s.ikincilKapUstu, 0.14)},
        {u"birincilIz"_s, saydam(s.birincil, 0.08)},
        {u"birincilBasiliIz"_s, saydam(s.birincil, 0.14)},
        {u"yaziIz"_s, saydam(p.yazi, 0.08)},
        {u"yaziBasiliIz"_s, saydam(p.yazi, 0.14)},
        {u"anahat"_s, s.anahat},
        {u"pasifYazi"_s, saydam(p.yazi, 0.38)},
        {u"pasifZemin"_s, saydam(p.yazi, 0.12)},
        {u"tersYuzey"_s, s.tersYuzey},
        {u"tersYuzeyUstu"_s, s.tersYuzeyUstu},
        {u"tersBirincil"_s, s.tersBirincil},
        {u"tersBirincilIz"_s, saydam(s.tersBirincil, 0.12)},
        {u"tersYuzeyIz"_s, saydam(s.tersYuzeyUstu, 0.12)},
    };
    for (auto it = renkler.begin(); it != renkler.end(); ++it) degerler.insert(it.key(), css(it.value()));
    // Written as #AARRGGBB, whose alpha the sheet reads exactly; it cuts the alpha of rgba() down to the
    // step below.
    const QHash<QString, QColor> saydamlar = {
        {u"kartGovdesi"_s, saydam(p.yazi, 0.8)},
        {u"tasimaZemini"_s, saydam(p.yuzey, 0.9)},
        {u"vurguUstuGovde"_s, saydam(Qt::white, 0.8)},
        {u"vurguUstuIz"_s, saydam(Qt::white, 0.16)},
        {u"seciliKartZemini"_s, saydam(s.birincilKap, 0.45)},
    };
    // HexArgb puts alpha first: white at 0.8 becomes #ccffffff, as 0.8 of 255 is 204, or cc. No
    // name occurs in both colour tables, so neither loop overwrites the other's entries.
    for (auto it = saydamlar.begin(); it != saydamlar.end(); ++it)
        degerler.insert(it.key(), it.value().name(QColor::HexArgb));
    // The opaque counterpart of `pasifYazi` on a `yuzey` ground. The translucent colour would not
    // do for a picture, because its file name would be the same as that of the full text colour.
    const QColor pasif = karistir(p.yuzey, p.yazi, 0.38);
    // From here the values are file paths, which the template places inside url(). Each call draws
    // its picture if this process has not done so yet.
    degerler.insert(u"asagiOk"_s, isaretResmi(Isaret::asagi, p.solukYazi));
    degerler.insert(u"yukariOk"_s, isaretResmi(Isaret::yukari, p.solukYazi));
    degerler.insert(u"pasifAsagiOk"_s, isaretResmi(Isaret::asagi, pasif));
    degerler.insert(u"pasifYukariOk"_s, isaretResmi(Isaret::yukari, pasif));
    // A checked box is filled with `birincil`, so its mark takes the colour meant for text on that
    // fill. The radio button stays unfilled, so its dot is `birincil` itself. The disabled check
    // is drawn in the surface colour on the grey `pasifZemin` fill.
    degerler.insert(u"onayIsareti"_s, isaretResmi(Isaret::onay, s.birincilUstu));
    degerler.insert(u"radyoNoktasi"_s, isaretResmi(Isaret::nokta, s.birincil));
    degerler.insert(u"pasifOnayIsareti"_s, isaretResmi(Isaret::onay, p.yuzey));
    QString sonuc;
    const QString sablon = QString::fromUtf8(stilSablonu);
    // Takes the longest run of letters, so @birincilKapUstu is read whole and not as @birincil
    // with a rest; replacing name by name would need a fixed order for that. A digit or underscore
    // would end a name early. Being static, the pattern is compiled once for all theme changes.
    static const QRegularExpression ad(QStringLiteral("@([A-Za-z]+)"));
    // The position just after the last name replaced; the text from here on has not been copied
    // yet.
    qsizetype son = 0;
    for (const auto& eslesme : ad.globalMatch(sablon)) {
        sonuc += QStringView(sablon).sliced(son, eslesme.capturedStart() - son);
        // Looks up the name without its @. A name missing from the table gives an empty string
        // with no warning, which leaves its property without a value. Inserted values are not
        // searched again, since the scan runs over the template and not over the result.
        sonuc += degerler.value(eslesme.captured(1));
        son = eslesme.capturedEnd();
    }
    // Copies what follows the last name; without it the sheet would lose its end, closing brace
    // included.
    sonuc += QStringView(sablon).sliced(son);
    return sonuc;
}

// Serves whatever takes its colours from QPalette and not from the sheet, such as the style's own
// drawing. It draws on the same palette and scheme as the sheet, so a role changed here usually
// has a counterpart there.
QPalette qPaletiKur(const Renkler& p, const RenkSemasi& s) {
    QPalette q;
    // Active and Inactive get the same colour, so a window does not change its look when it loses
    // the focus. The Disabled group is left alone and is set separately below.
    const auto ikiGrup = [&q](QPalette::ColorRole rol, const QColor& renk) {
        q.setColor(QPalette::Active, rol, renk);
        q.setColor(QPalette::Inactive, rol, renk);
    };
    ikiGrup(QPalette::Window, p.zemin);
    ikiGrup(QPalette::WindowText, p.yazi);
    ikiGrup(QPalette::Base, p.yuzey);
    ikiGrup(QPalette::AlternateBase, p.ikincilZemin);
    ikiGrup(QPalette::Text, p.yazi);
    ikiGrup(QPalette::Button, p.yuzey);
    ikiGrup(QPalette::ButtonText, p.yazi);
    ikiGrup(QPalette::BrightText, p.hata);
    ikiGrup(QPalette::Highlight, s.birincil);
    ikiGrup(QPalette::HighlightedText, s.birincilUstu);
    ikiGrup(QPalette::ToolTipBase, s.tersYuzey);
    ikiGrup(QPalette::ToolTipText, s.tersYuzeyUstu);
    ikiGrup(QPalette::PlaceholderText, p.solukYazi);
    ikiGrup(QPalette::Link, s.birincil);
    ikiGrup(QPalette::LinkVisited, s.birincil);
    ikiGrup(QPalette::Light, p.yuzey);
    ikiGrup(QPalette::Midlight, p.cizgi);
    ikiGrup(QPalette::Mid, p.koyuCizgi);
    ikiGrup(QPalette::Dark, p.koyuCizgi);
    ikiGrup(QPalette::Shadow, p.koyu ? QColor(0, 0, 0) : p.koyuCizgi);
    q.setColor(QPalette::Disabled, QPalette::Window, p.zemin);
    q.setColor(QPalette::Disabled, QPalette::Base, p.yuzey);
    q.setColor(QPalette::Disabled, QPalette::Button, p.yuzey);
    // Disabled text is 38 % text colour on the surface, mixed to an opaque colour: black on white
    // would give 255 - 96.9, so 158. The sheet reaches the same strength with the translucent
    // `pasifYazi`.
    for (const auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        q.setColor(QPalette::Disabled, rol, karistir(p.yuzey, p.yazi, 0.38));
    q.setColor(QPalette::Disabled, QPalette::Highlight, p.koyuCizgi);
    q.setColor(QPalette::Disabled, QPalette::HighlightedText, p.yuzey);
    // At 30 % a hint stays fainter than disabled text at 38 %, so the two can still be told apart.
    q.setColor(QPalette::Disabled, QPalette::PlaceholderText, karistir(p.yuzey, p.yazi, 0.3));
    return q;
}

// Points to one of the two shared palettes and is moved only by temaUygula. Until then it names
// the light one, so views can read palet() before a theme has been applied.
const Renkler* gecerliPalet = &Renkler::acikPalet();
// Starts with invalid colours; sema() takes an invalid `birincil` as the sign that nothing has
// been stored yet.
RenkSemasi gecerliSema;

}  // namespace

// Works only from its argument and leaves the current palette and scheme untouched, so a theme can
// be built without being applied. The scheme comes first because both the QPalette and the sheet
// read it.
UygulamaTemasi uygulamaTemasi(bool koyu) {
    const Renkler& p = koyu ? Renkler::koyuPalet() : Renkler::acikPalet();
    // The dark scheme is built on the palette's own surface, the light one on a fixed colour. The
    // sheet's @yuzey and the QPalette still take their surface from `p`, so this value reaches
    // them only through the scheme.
    const QColor yuzey = koyu ? p.yuzey : QColor::fromRgba(0xFFFBFCFE);
    UygulamaTemasi tema;
    tema.sema = tohumdanSema(QColor::fromRgba(tohumRengi), koyu, yuzey);
    tema.qPaleti = qPaletiKur(p, tema.sema);
    tema.stilSayfasi = stilSayfasiKur(p, tema.sema);
    return tema;
}

// A reference kept across a theme change goes on showing the old palette, because temaUygula moves
// the pointer and the palettes themselves are constant. Call this anew for each build or paint.
const Renkler& palet() { return *gecerliPalet; }

// Unlike with palet(), a reference kept from here sees the new colours after a change, since
// temaUygula assigns to the same object.
const RenkSemasi& sema() {
    // Before the first temaUygula the scheme is built on demand for the current palette. This
    // builds a whole theme, sheet included, and keeps only the scheme; later calls find it filled.
    if (!gecerliSema.birincil.isValid()) gecerliSema = uygulamaTemasi(gecerliPalet->koyu).sema;
    return gecerliSema;
}

// Follows the current palette, so the answer can differ after temaUygula; a view that stores it
// must ask again.
QColor tohumVurgusu(VurguTuru tur) { return tohumVurgusu(tur, gecerliPalet->koyu); }

// Needs a living QApplication, whose style, font, palette and sheet it sets. The order of the
// steps matters, as noted at each. It does not check whether the brightness is already in force,
// so a repeated call does the full work again.
void temaUygula(bool koyu) {
    sistemKoyuMu();  // latch the desktop's choice before our palette replaces it
    const UygulamaTemasi tema = uygulamaTemasi(koyu);
    // Palette and scheme change before QApplication is touched: its setters send change events to
    // the widgets, and a handler that reads palet() or sema() must already find the new colours.
    gecerliPalet = koyu ? &Renkler::koyuPalet() : &Renkler::acikPalet();
    gecerliSema = tema.sema;
    // The sheet and palette are laid over Fusion on every desktop. QApplication takes ownership of
    // the new style. Changing the style can reset the application's palette, so this has to come
    // before setPalette.
    if (QApplication::style()->name().compare(u"fusion"_s, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    // The default for text whose rule in the sheet gives no font-size. It is set in pixels, like
    // the sizes in the sheet, so both keep their proportion. If the family is not installed, Qt
    // picks a substitute.
    QFont yazi(QStringLiteral("Roboto"));
    yazi.setPixelSize(14);
    QApplication::setFont(yazi);
    QApplication::setPalette(tema.qPaleti);
    // Replaces the former sheet as a whole and makes Qt style the existing widgets again, which is
    // how parts chosen by `rol` or `tur` change colour without being rebuilt.
    qApp->setStyleSheet(tema.stilSayfasi);
}

bool sistemKoyuMu() {
    // Evaluated on the first call only, so a later change of the desktop's theme goes unnoticed.
    // Lightness runs from 0 to 255: a window colour of #202020 has 32 and counts as dark, #f0f0f0
    // has 240 and counts as light. A first call after setPalette would measure our own colours.
    static const bool koyu = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return koyu;
}
