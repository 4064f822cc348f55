#pragma once

#include <QScrollArea>

// Holds content that may be wider than the room it gets, such as a table with many columns: as
// wide as the room allows, it scrolls sideways when the content is wider, and is always as high as
// the content (with the scroll bar below it when one is needed), so a page around it scrolls down.
class YatayKaydirma : public QScrollArea {
    Q_OBJECT
public:
    explicit YatayKaydirma(QWidget* icerik, QWidget* ebeveyn = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    int icerikYuksekligi() const;
    bool cubukGerekir(int genislik) const;
};
