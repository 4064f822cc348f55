#pragma once

#include <QFrame>
#include <QMarginsF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QWidget>
#include <optional>

class Gezgin;
class Tanitim;
class QPushButton;

// The hole around a target's rectangle in a layer of size `alan`: the rectangle grown by `pay` and
// clamped to the layer; none without a rectangle or when a side of the hole is 4 or less.
std::optional<QRectF> tanitimDeligi(const std::optional<QRectF>& hedefKutusu, const QMarginsF& pay,
                                    const QSizeF& alan);

// The balloon's width in a layer `genislik` wide.
double balonGenisligi(double genislik);

// Where a balloon of `boyut` goes in a layer of size `alan`, next to `delik` or centred without it.
QRectF balonYeri(const std::optional<QRectF>& delik, const QSizeF& alan, const QSizeF& boyut);

// The card next to the hole: the step's place in the tour, its title and text, and the buttons.
class Balon : public QFrame {
    Q_OBJECT
public:
    Balon(Tanitim& tur, QWidget* ebeveyn = nullptr);

    // The height of the content at `genislik`.
    int yukseklik(int genislik) const;

private:
    QPushButton* birincilDugme(Tanitim& tur);
};

// The guided tour's layer above every route of the navigator it is created in: the shade with its
// hole, the blocking of every press outside the hole, and the balloon. It tells the navigator where
// keys may go: to the balloon's buttons and, on a step that advances on a press, to the target, which
// Space or Enter presses as a click does; Tab goes round between them. The focus starts on the
// primary button, or on the target of such a step; while neither can take it the layer holds it.
class TanitimKatmani : public QWidget {
    Q_OBJECT
public:
    static constexpr int olcumAraligi = 120;      // ms between two measurements of the target
    static constexpr int sabirSiniri = 13;        // measurements without the target before the balloon
    static constexpr int dokunmaBeklemesi = 450;  // ms from a press in the hole to the next step

    explicit TanitimKatmani(Gezgin* kapsayan);
    ~TanitimKatmani() override;

    std::optional<QRectF> delik() const { return delik_; }
    Balon* balon() const { return balon_; }

protected:
    bool event(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void degisti();
    void balonuKur();
    void olc();
    std::optional<QRectF> hedefYeri(QWidget* hedef) const;
    void gorunureGetir(QWidget* hedef);
    bool bekliyor() const;
    void yerlestir();
    void dokunuldu();
    QWidget* dokunmaHedefi() const;
    // The controls that press the target: itself, the ones inside it, or the one it is part of.
    QList<QWidget*> basilanlar() const;
    // The balloon's buttons, then the target's controls on a step that asks for a press.
    QList<QWidget*> tusDuraklari() const;
    QWidget* ilkDurak() const;
    // Listens to the target and what holds it for the press that the step asks for.
    void basmayiDinle();

    Gezgin* gezgin_;
    Tanitim& tur_;
    QTimer zamanlayici_;
    std::optional<QRectF> hedefKutusu_;
    int sonSira_ = -1;
    int kacirma_ = 0;
    bool kaydirildi_ = false;
    std::optional<QRectF> delik_;
    QPointer<Balon> balon_;
    QList<QPointer<QWidget>> dinlenenler_;
};
