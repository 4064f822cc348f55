#include "bilesenler/simgeler.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "tema.h"

namespace {

// A symbol as three layers on the 24-unit grid: lines stroked 2 units wide, areas filled, and
// lines cut out of the filled form (a door in a filled building).
struct Cizim {
    QPainterPath cizgi;
    QPainterPath dolgu;
    QPainterPath oyuk;
};

void cizgiEkle(QPainterPath& yol, std::initializer_list<QPointF> noktalar) {
    auto it = noktalar.begin();
    yol.moveTo(*it);
    for (++it; it != noktalar.end(); ++it) yol.lineTo(*it);
}

void daireEkle(QPainterPath& yol, QPointF merkez, double r) { yol.addEllipse(merkez, r, r); }

QPainterPath yuvarlakDikdortgen(const QRectF& d, double r) {
    QPainterPath yol;
    yol.addRoundedRect(d, r, r);
    return yol;
}

// An arc of a circle from `baslangic` degrees (0 at three o'clock, counter-clockwise) over `aci`.
void yayEkle(QPainterPath& yol, QPointF merkez, double r, double baslangic, double aci) {
    const QRectF kutu(merkez.x() - r, merkez.y() - r, 2 * r, 2 * r);
    yol.arcMoveTo(kutu, baslangic);
    yol.arcTo(kutu, baslangic, aci);
}

QPainterPath bulut() {
    QPainterPath yol;
    daireEkle(yol, {12.5, 10.5}, 5.5);
    QPainterPath sol, sag, govde;
    daireEkle(sol, {7.5, 14.5}, 4);
    daireEkle(sag, {17.5, 14.5}, 4);
    govde.addRect(QRectF(7.5, 12, 10, 6.5));
    return yol.united(sol).united(sag).united(govde).simplified();
}

QPainterPath kisiGovdesi(double sol, double sag, double ust, double alt) {
    const double orta = (sol + sag) / 2;
    QPainterPath yol;
    yol.moveTo(sol, alt);
    yol.cubicTo(sol, ust + (alt - ust) * 0.15, orta - (orta - sol) * 0.55, ust, orta, ust);
    yol.cubicTo(orta + (sag - orta) * 0.55, ust, sag, ust + (alt - ust) * 0.15, sag, alt);
    yol.closeSubpath();
    return yol;
}

Cizim sekil(Simge s, bool dolu) {
    Cizim c;
    switch (s) {
        case Simge::kapat:
            cizgiEkle(c.cizgi, {{6, 6}, {18, 18}});
            cizgiEkle(c.cizgi, {{18, 6}, {6, 18}});
            break;
        case Simge::ileri:
            cizgiEkle(c.cizgi, {{4.5, 12}, {19, 12}});
            cizgiEkle(c.cizgi, {{13, 6}, {19, 12}, {13, 18}});
            break;
        case Simge::geri:
            cizgiEkle(c.cizgi, {{19.5, 12}, {5, 12}});
            cizgiEkle(c.cizgi, {{11, 6}, {5, 12}, {11, 18}});
            break;
        case Simge::geriAl:
            c.cizgi.moveTo(19.5, 18.5);
            c.cizgi.cubicTo(19.5, 13, 16, 10, 11, 10);
            c.cizgi.lineTo(5, 10);
            cizgiEkle(c.cizgi, {{9.5, 5.5}, {5, 10}, {9.5, 14.5}});
            break;
        case Simge::yinele:
            c.cizgi.moveTo(4.5, 18.5);
            c.cizgi.cubicTo(4.5, 13, 8, 10, 13, 10);
            c.cizgi.lineTo(19, 10);
            cizgiEkle(c.cizgi, {{14.5, 5.5}, {19, 10}, {14.5, 14.5}});
            break;
        case Simge::kaydet: {
            QPainterPath kasa;
            kasa.moveTo(5, 4);
            kasa.lineTo(16, 4);
            kasa.lineTo(20, 8);
            kasa.lineTo(20, 19);
            kasa.quadTo(20, 20, 19, 20);
            kasa.lineTo(5, 20);
            kasa.quadTo(4, 20, 4, 19);
            kasa.lineTo(4, 5);
            kasa.quadTo(4, 4, 5, 4);
            kasa.closeSubpath();
            c.cizgi.addPath(kasa);
            if (dolu) c.dolgu.addPath(kasa);
            (dolu ? c.oyuk : c.cizgi).addEllipse(QPointF(12, 14.5), 2.4, 2.4);
            cizgiEkle(dolu ? c.oyuk : c.cizgi, {{8, 4}, {8, 8.5}, {15, 8.5}, {15, 4}});
            break;
        }
        case Simge::yukle:
            cizgiEkle(c.cizgi, {{12, 15.5}, {12, 4.5}});
            cizgiEkle(c.cizgi, {{7, 9.5}, {12, 4.5}, {17, 9.5}});
            cizgiEkle(c.cizgi, {{4.5, 15}, {4.5, 19.5}, {19.5, 19.5}, {19.5, 15}});
            break;
        case Simge::indir:
            cizgiEkle(c.cizgi, {{12, 4.5}, {12, 15}});
            cizgiEkle(c.cizgi, {{7, 10}, {12, 15}, {17, 10}});
            cizgiEkle(c.cizgi, {{4.5, 15}, {4.5, 19.5}, {19.5, 19.5}, {19.5, 15}});
            break;
        case Simge::gecmis:
            yayEkle(c.cizgi, {13, 12}, 8, 200, -320);
            cizgiEkle(c.cizgi, {{2.5, 10}, {5.3, 13.6}, {8.6, 11}});
            cizgiEkle(c.cizgi, {{13, 7.5}, {13, 12.3}, {16.2, 14.3}});
            break;
        case Simge::onay:
            cizgiEkle(c.cizgi, {{5, 12.5}, {10, 17.5}, {19, 7.5}});
            break;
        case Simge::esitle:
            yayEkle(c.cizgi, {12, 12}, 7.5, 160, -145);
            cizgiEkle(c.cizgi, {{15.2, 4.6}, {19.3, 7.2}, {17.4, 11.6}});
            yayEkle(c.cizgi, {12, 12}, 7.5, 340, -145);
            cizgiEkle(c.cizgi, {{8.8, 19.4}, {4.7, 16.8}, {6.6, 12.4}});
            break;
        case Simge::bulutYok:
            c.cizgi.addPath(bulut());
            cizgiEkle(c.cizgi, {{3.5, 3.5}, {20.5, 20.5}});
            break;
        case Simge::bilgi:
            daireEkle(c.cizgi, {12, 12}, 9);
            if (dolu) daireEkle(c.dolgu, {12, 12}, 9);
            cizgiEkle(dolu ? c.oyuk : c.cizgi, {{12, 11}, {12, 16.5}});
            daireEkle(dolu ? c.oyuk : c.dolgu, {12, 7.6}, 1.25);
            break;
        case Simge::uyari: {
            QPainterPath ucgen;
            cizgiEkle(ucgen, {{12, 3.5}, {21.5, 20}, {2.5, 20}});
            ucgen.closeSubpath();
            c.cizgi.addPath(ucgen);
            if (dolu) c.dolgu.addPath(ucgen);
            cizgiEkle(dolu ? c.oyuk : c.cizgi, {{12, 9.5}, {12, 14}});
            daireEkle(dolu ? c.oyuk : c.dolgu, {12, 17}, 1.2);
            break;
        }
        case Simge::ekle:
            cizgiEkle(c.cizgi, {{12, 5}, {12, 19}});
            cizgiEkle(c.cizgi, {{5, 12}, {19, 12}});
            break;
        case Simge::sil:
            cizgiEkle(c.cizgi, {{4, 6.5}, {20, 6.5}});
            cizgiEkle(c.cizgi, {{9, 6.5}, {9, 4}, {15, 4}, {15, 6.5}});
            cizgiEkle(c.cizgi, {{6, 6.5}, {7, 20}, {17, 20}, {18, 6.5}});
            cizgiEkle(c.cizgi, {{10, 10.5}, {10, 16.5}});
            cizgiEkle(c.cizgi, {{14, 10.5}, {14, 16.5}});
            break;
        case Simge::duzenle:
            cizgiEkle(c.cizgi, {{4, 20}, {4.6, 16}, {15.6, 5}, {19, 8.4}, {8, 19.4}});
            c.cizgi.closeSubpath();
            cizgiEkle(c.cizgi, {{13.2, 7.4}, {16.6, 10.8}});
            break;
        case Simge::sagOk:
            cizgiEkle(c.cizgi, {{9.5, 6}, {15.5, 12}, {9.5, 18}});
            break;
        case Simge::asagiOk:
            cizgiEkle(c.cizgi, {{6, 9.5}, {12, 15.5}, {18, 9.5}});
            break;
        case Simge::okul: {
            QPainterPath bina;
            cizgiEkle(bina, {{4, 20}, {4, 10}, {12, 4.5}, {20, 10}, {20, 20}});
            bina.closeSubpath();
            c.cizgi.addPath(bina);
            if (dolu) c.dolgu.addPath(bina);
            QPainterPath& ic = dolu ? c.oyuk : c.cizgi;
            cizgiEkle(ic, {{10, 20}, {10, 15.5}, {14, 15.5}, {14, 20}});
            daireEkle(ic, {12, 10.5}, 1.6);
            cizgiEkle(c.cizgi, {{2.5, 20}, {21.5, 20}});
            break;
        }
        case Simge::kisiler: {
            QPainterPath buyuk, kucuk;
            daireEkle(buyuk, {9, 8}, 3.2);
            buyuk.addPath(kisiGovdesi(2.5, 15.5, 13.5, 19.5));
            daireEkle(kucuk, {16.5, 8.5}, 2.6);
            cizgiEkle(kucuk, {{17.5, 13.6}, {18, 13.6}});
            kucuk.cubicTo(20, 13.8, 21.5, 15.5, 21.5, 19.5);
            c.cizgi.addPath(buyuk);
            c.cizgi.addPath(kucuk);
            if (dolu) {
                c.dolgu.addPath(buyuk);
                daireEkle(c.dolgu, {16.5, 8.5}, 2.6);
            }
            break;
        }
        case Simge::kisi: {
            QPainterPath yol;
            daireEkle(yol, {12, 8}, 3.8);
            yol.addPath(kisiGovdesi(4.5, 19.5, 14.2, 20));
            c.cizgi.addPath(yol);
            if (dolu) c.dolgu.addPath(yol);
            break;
        }
        case Simge::oda: {
            QPainterPath kapi;
            cizgiEkle(kapi, {{6, 20}, {6, 4}, {14, 4}, {14, 20}});
            kapi.closeSubpath();
            c.cizgi.addPath(kapi);
            if (dolu) c.dolgu.addPath(kapi);
            cizgiEkle(c.cizgi, {{14, 5.5}, {18, 5.5}, {18, 20}});
            cizgiEkle(c.cizgi, {{3.5, 20}, {20.5, 20}});
            daireEkle(dolu ? c.oyuk : c.dolgu, {11.3, 12.5}, 1.1);
            break;
        }
        case Simge::kitap: {
            QPainterPath sayfa;
            sayfa.moveTo(12, 6.5);
            sayfa.cubicTo(10, 5, 7, 4.5, 3, 5);
            sayfa.lineTo(3, 18.5);
            sayfa.cubicTo(7, 18, 10, 18.5, 12, 20);
            sayfa.cubicTo(14, 18.5, 17, 18, 21, 18.5);
            sayfa.lineTo(21, 5);
            sayfa.cubicTo(17, 4.5, 14, 5, 12, 6.5);
            sayfa.closeSubpath();
            c.cizgi.addPath(sayfa);
            if (dolu) c.dolgu.addPath(sayfa);
            cizgiEkle(dolu ? c.oyuk : c.cizgi, {{12, 6.5}, {12, 19.5}});
            break;
        }
        case Simge::takvim: {
            const QPainterPath kasa = yuvarlakDikdortgen(QRectF(3.5, 5, 17, 15.5), 2);
            c.cizgi.addPath(kasa);
            cizgiEkle(c.cizgi, {{8, 3}, {8, 6.5}});
            cizgiEkle(c.cizgi, {{16, 3}, {16, 6.5}});
            if (dolu) c.dolgu.addPath(kasa);
            cizgiEkle(dolu ? c.oyuk : c.cizgi, {{3.5, 9.5}, {20.5, 9.5}});
            for (const double x : {8.0, 12.0, 16.0}) daireEkle(dolu ? c.oyuk : c.dolgu, {x, 15}, 1.1);
            break;
        }
        case Simge::kalkan: {
            QPainterPath yol;
            yol.moveTo(12, 3);
            yol.lineTo(19.5, 6);
            yol.lineTo(19.5, 11.5);
            yol.cubicTo(19.5, 16, 16.3, 19.8, 12, 21);
            yol.cubicTo(7.7, 19.8, 4.5, 16, 4.5, 11.5);
            yol.lineTo(4.5, 6);
            yol.closeSubpath();
            c.cizgi.addPath(yol);
            if (dolu) c.dolgu.addPath(yol);
            break;
        }
        case Simge::yazdir:
            cizgiEkle(c.cizgi, {{7, 8}, {7, 3.5}, {17, 3.5}, {17, 8}});
            cizgiEkle(c.cizgi, {{7, 17},
                                {4.5, 17},
                                {3.5, 16},
                                {3.5, 9},
                                {4.5, 8},
                                {19.5, 8},
                                {20.5, 9},
                                {20.5, 16},
                                {19.5, 17},
                                {17, 17}});
            c.cizgi.addRect(QRectF(7, 13.5, 10, 7));
            daireEkle(c.dolgu, {17.2, 11}, 1);
            break;
        case Simge::paylas:
            for (const QPointF& m : {QPointF(18, 5.5), QPointF(6, 12), QPointF(18, 18.5)})
                daireEkle(c.cizgi, m, 2.6);
            cizgiEkle(c.cizgi, {{8.3, 10.8}, {15.7, 6.7}});
            cizgiEkle(c.cizgi, {{8.3, 13.2}, {15.7, 17.3}});
            break;
        case Simge::arama:
        case Simge::buyut:
        case Simge::kucult:
            daireEkle(c.cizgi, {10.5, 10.5}, 6.2);
            cizgiEkle(c.cizgi, {{15, 15}, {20.5, 20.5}});
            if (s != Simge::arama) cizgiEkle(c.cizgi, {{7.8, 10.5}, {13.2, 10.5}});
            if (s == Simge::buyut) cizgiEkle(c.cizgi, {{10.5, 7.8}, {10.5, 13.2}});
            break;
        case Simge::ampul: {
            QPainterPath cam;
            cam.moveTo(9, 17);
            cam.lineTo(9, 15.2);
            cam.cubicTo(7, 13.9, 5.6, 11.9, 5.6, 9.5);
            cam.cubicTo(5.6, 5.9, 8.5, 3, 12, 3);
            cam.cubicTo(15.5, 3, 18.4, 5.9, 18.4, 9.5);
            cam.cubicTo(18.4, 11.9, 17, 13.9, 15, 15.2);
            cam.lineTo(15, 17);
            cam.closeSubpath();
            c.cizgi.addPath(cam);
            if (dolu) c.dolgu.addPath(cam);
            cizgiEkle(c.cizgi, {{9.5, 20.5}, {14.5, 20.5}});
            break;
        }
    }
    return c;
}

QImage simgeResmi(Simge s, const QSize& boyut, qreal olcek, const QColor& renk, bool dolu) {
    QImage resim(boyut * olcek, QImage::Format_ARGB32_Premultiplied);
    resim.setDevicePixelRatio(olcek);
    resim.fill(Qt::transparent);
    QPainter r(&resim);
    r.setRenderHint(QPainter::Antialiasing);
    const double kenar = std::min(boyut.width(), boyut.height());
    r.translate((boyut.width() - kenar) / 2, (boyut.height() - kenar) / 2);
    r.scale(kenar / 24.0, kenar / 24.0);
    const Cizim c = sekil(s, dolu);
    QPen kalem(renk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    r.setPen(kalem);
    r.setBrush(Qt::NoBrush);
    r.drawPath(c.cizgi);
    r.setPen(Qt::NoPen);
    r.setBrush(renk);
    r.drawPath(c.dolgu);
    if (!c.oyuk.isEmpty()) {
        r.setCompositionMode(QPainter::CompositionMode_Clear);
        kalem.setColor(Qt::black);
        r.strokePath(c.oyuk, kalem);
        r.fillPath(c.oyuk, Qt::black);
    }
    return resim;
}

class SimgeMotoru : public QIconEngine {
public:
    SimgeMotoru(Simge s, RenkKaynagi renk, bool dolu) : simge_(s), renk_(std::move(renk)), dolu_(dolu) {}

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
    QColor renk(QIcon::Mode kip) const {
        return kip == QIcon::Disabled ? saydam(palet().yazi, 0.38) : renk_();
    }

    Simge simge_;
    RenkKaynagi renk_;
    bool dolu_;
};

}  // namespace

QIcon simge(Simge s, RenkKaynagi renk, bool dolu) { return QIcon(new SimgeMotoru(s, std::move(renk), dolu)); }

QIcon simge(Simge s, const QColor& renk, bool dolu) {
    return simge(
        s, [renk] { return renk; }, dolu);
}

void simgeCiz(QPainter& ressam, const QRectF& alan, Simge s, const QColor& renk, bool dolu) {
    const QRect tam = alan.toAlignedRect();
    const qreal olcek = ressam.device() ? ressam.device()->devicePixelRatioF() : 1.0;
    ressam.drawImage(tam, simgeResmi(s, tam.size(), olcek, renk, dolu));
}

SimgeGorunumu::SimgeGorunumu(Simge s, RenkKaynagi renk, int boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn), simge_(s), renk_(std::move(renk)) {
    setFixedSize(boyut, boyut);
}

void SimgeGorunumu::setSimge(Simge s, bool dolu) {
    simge_ = s;
    dolu_ = dolu;
    update();
}

void SimgeGorunumu::paintEvent(QPaintEvent*) {
    QPainter r(this);
    simgeCiz(r, rect(), simge_, isEnabled() ? renk_() : saydam(palet().yazi, 0.38), dolu_);
}
