#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// One line of text painted in a colour looked up at paint time, cut short with "…" when squeezed, and
// then its whole text is the tooltip.
// Lighter than a label for long lists: no style sheet rule is matched for it as for a label, and its
// size is measured once for each text and font.
class BoyaliYazi : public QWidget {
    Q_OBJECT
public:
    using Renk = std::function<QColor()>;

    BoyaliYazi(const QString& metin, Renk renk, double boyut, QFont::Weight kalinlik = QFont::Normal,
               QWidget* ebeveyn = nullptr);

    QString metin() const { return metin_; }
    void setMetin(const QString& metin);
    QColor renk() const { return renk_(); }
    void setHizalama(Qt::Alignment hizalama);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    // What one line shows at the current width, kept until the text, the font or the width change.
    QString gorunen() const;
    void olculeriUnut();
    void ipucunuGuncelle();

    QString metin_;
    Renk renk_;
    Qt::Alignment hizalama_ = Qt::AlignLeft | Qt::AlignVCenter;
    mutable std::optional<QSize> boyut_;  // the size hint for the text and font it was measured with
    mutable int enAzGenislik_ = 0;
    mutable QString gorunen_;
    mutable int gorunenGenislik_ = -1;
};
