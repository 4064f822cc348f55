#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

// A column of rows of which only those near the visible part of the scroll area are widgets: the
// others take their height and are built as they scroll into view or as the keyboard reaches them.
// A list of hundreds costs what a screenful costs to build, style and lay out. Built rows stay until
// the column goes; the first and the last shown row are always built, and so are the neighbours of
// the focused one, so that Tab walks the rows in order.
class TembelSatirlar : public QWidget {
    Q_OBJECT
public:
    struct Satirlar {
        std::function<int(qsizetype sira, int genislik)> yukseklik;  // must match the built row's
        std::function<QWidget*(qsizetype sira, QWidget* ebeveyn)> kur;
    };

    TembelSatirlar(qsizetype sayi, Satirlar satirlar, QWidget* ebeveyn = nullptr);

    // Which rows show; the hidden ones take no room and are skipped by Tab.
    void gorunurlerVer(const QList<bool>& gorunurler);
    bool gorunur(qsizetype sira) const { return gorunur_.value(sira); }
    qsizetype sayi() const { return kurulu_.size(); }
    // Row `sira`'s widget, built now when it was not.
    QWidget* satir(qsizetype sira);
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
    // The top of each row at `genislik` and, last, the column's height.
    const QList<int>& tepeler(int genislik) const;
    void yerlestir();
    // Builds the rows that a look at the viewport would reach, with a screen's margin either way.
    void gorunenleriKur();
    void uclariKur();
    QWidget* kurVeYerlestir(qsizetype sira);
    void gorumuBul();
    qsizetype komsu(qsizetype sira, int yon) const;

    Satirlar satirlar_;
    QList<QPointer<QWidget>> kurulu_;
    QList<bool> gorunur_;
    QPointer<QWidget> gorum_;  // the viewport of the scroll area the column sits in
    bool kurmaBekliyor_ = false;
    mutable int olculenGenislik_ = -1;
    mutable QList<int> tepeler_;
};
