#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QStringList>
#include <map>

// A finished PDF file read back as a viewer reads it: pages, their sizes in points, their text, where a
// text stands and what a point looks like.
class PdfOkuyucu {
public:
    explicit PdfOkuyucu(const QByteArray& bayt) : bayt_(bayt) {
        tampon_.setBuffer(&bayt_);
        tampon_.open(QIODevice::ReadOnly);
        belge_.load(&tampon_);
    }

    bool okundu() const { return belge_.status() == QPdfDocument::Status::Ready; }
    int sayfaSayisi() const { return belge_.pageCount(); }
    QSizeF boyut(int sayfa) const { return belge_.pagePointSize(sayfa); }
    QVariant bilgi(QPdfDocument::MetaDataField alan) const { return belge_.metaData(alan); }

    // The page's text without white space: the reader breaks lines between letters where it guesses
    // wrong, so texts are compared without spaces and line breaks.
    QString metin(int sayfa) {
        auto bulunan = metinler_.find(sayfa);
        if (bulunan == metinler_.end())
            bulunan = metinler_.emplace(sayfa, duz(belge_.getAllText(sayfa).text())).first;
        return bulunan->second;
    }
    QStringList metinler() {
        QStringList sonuc;
        for (int i = 0; i < sayfaSayisi(); ++i) sonuc << metin(i);
        return sonuc;
    }
    bool icerir(int sayfa, const QString& aranan) { return metin(sayfa).contains(duz(aranan)); }

    // The box of the first occurrence of the text on the page, in points; empty when it is not there.
    QRectF yeri(int sayfa, const QString& aranan) {
        const QString ham = belge_.getAllText(sayfa).text();
        QList<int> yerler;  // the index in `ham` of each letter of the text without white space
        for (int i = 0; i < ham.size(); ++i)
            if (!ham[i].isSpace()) yerler << i;
        const QString duzAranan = duz(aranan);
        const qsizetype sira = duz(ham).indexOf(duzAranan);
        if (sira < 0 || duzAranan.isEmpty()) return {};
        const int bas = yerler[sira], son = yerler[sira + duzAranan.size() - 1];
        return belge_.getSelectionAtIndex(sayfa, bas, son - bas + 1).boundingRectangle();
    }

    static QString duz(QString metin) {
        metin.removeIf([](QChar c) { return c.isSpace(); });
        return metin;
    }

    // The colour at a point of the page on white paper, rendered at 4 pixels per point.
    QColor renk(int sayfa, QPointF nokta) {
        const QSize olcu = (boyut(sayfa) * 4).toSize();
        QImage kagit(olcu, QImage::Format_ARGB32);
        kagit.fill(Qt::white);
        QPainter ressam(&kagit);
        ressam.drawImage(0, 0, belge_.render(sayfa, olcu));
        ressam.end();
        return kagit.pixelColor((nokta * 4).toPoint());
    }

private:
    QByteArray bayt_;
    QBuffer tampon_;
    QPdfDocument belge_;
    std::map<int, QString> metinler_;
};
