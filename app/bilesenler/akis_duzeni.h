#pragma once

#include <QLayout>
#include <QList>

// Lays its items out left to right and wraps them onto further rows when the width runs out.
// Items of a row are centred on the row's height; `ortali` also centres each row across. `tekSatir`
// keeps to the first row: the items from the first that does not fit on are hidden, so the layout is
// as high at every width and with any items (it shows and hides those widgets itself).
class AkisDuzeni : public QLayout {
public:
    explicit AkisDuzeni(QWidget* ebeveyn = nullptr, int yatayAralik = 8, int dikeyAralik = 8);
    ~AkisDuzeni() override;

    void setOrtali(bool ortali);
    void setTekSatir(bool tekSatir);

    void addItem(QLayoutItem* oge) override;
    int count() const override;
    QLayoutItem* itemAt(int sira) const override;
    QLayoutItem* takeAt(int sira) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int genislik) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& alan) override;

private:
    int yerlestir(const QRect& alan, bool uygula) const;
    int tekSatiraYerlestir(const QRect& alan, bool uygula) const;

    QList<QLayoutItem*> ogeler_;
    int yatayAralik_;
    int dikeyAralik_;
    bool ortali_ = false;
    bool tekSatir_ = false;
};
