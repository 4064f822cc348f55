#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

// A column of rows of which only those near the visible part of the scroll area are widgets: the
// others take their place and are built as they scroll into view or as the keyboard reaches them.
// A list of hundreds costs what a screenful costs to build, style and lay out. Built rows stay until
// the column goes; the first and the last shown row are always built, and so are the neighbours of
// the focused one, so that Tab walks the rows in order. The rows are full-width lines, or cards of
// one size (the first one's) that wrap left to right or stand one a line.
class TembelSatirlar : public QWidget {
    Q_OBJECT
public:
    struct Satirlar {
        std::function<QWidget*(qsizetype sira, QWidget* ebeveyn)> kur;
        // Full-width lines: each one's height at a width, which must match the built row's.
        std::function<int(qsizetype sira, int genislik)> yukseklik = {};
        // Without `yukseklik`: cards this far apart both ways.
        int kartAraligi = 0;
        // Without `yukseklik`: one card a line, as wide as the column.
        bool tekSutun = false;
    };

    TembelSatirlar(qsizetype sayi, Satirlar satirlar, QWidget* ebeveyn = nullptr);

    // Which rows show; the hidden ones take no room and are skipped by Tab.
    void gorunurlerVer(const QList<bool>& gorunurler);
    bool gorunur(qsizetype sira) const { return gorunur_.value(sira); }
    qsizetype sayi() const { return kurulu_.size(); }
    // Row `sira`'s widget, built now when it was not.
    QWidget* satir(qsizetype sira);
    // Builds row `sira` again when it is built (its data changed); the focus stays on it.
    void yenidenKur(qsizetype sira);
    // Row `sira`'s widget when it has been built, else null.
    QWidget* kurulmus(qsizetype sira) const { return kurulu_.value(sira); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool event(QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // Where each row goes at `genislik`, and the column's height.
    const QList<QRect>& yerler(int genislik) const;
    void yerlestir();
    // Builds the rows in view.
    void gorunenleriKur();
    void gorunumuKur();
    // Builds the rows in view once the events already waiting (a layout, a scroll) have run.
    void kurmayiErtele();
    void uclariKur();
    QWidget* kurVeYerlestir(qsizetype sira);
    QWidget* odakOncesi(qsizetype sira) const;
    void gorumuBul();
    qsizetype komsu(qsizetype sira, int yon) const;

    Satirlar satirlar_;
    QList<QPointer<QWidget>> kurulu_;
    QList<bool> gorunur_;
    QPointer<QWidget> gorum_;          // the viewport of the scroll area the column sits in
    QList<QPointer<QWidget>> atalar_;  // the widgets between the column and the viewport
    bool kurmaBekliyor_ = false;
    mutable int olculenGenislik_ = -1;
    mutable QList<QRect> yerler_;
    mutable int yukseklik_ = 0;
    mutable QSize kartBoyu_;  // the card size the places were worked out with
};
