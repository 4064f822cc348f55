#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <set>

class QPushButton;
class QScrollArea;

// The days × hours grid on which closed hours are marked, as cell codes (day × 16 + hour). It never
// changes the set it shows: every tap hands `degisti` a new set built from a copy of it, and the owner,
// once it has stored that set, shows it with `goster`. Codes outside the drawn grid (an hour or a day
// beyond the counts, a locked day) are carried over by every toggle; only "Hepsini aç" drops them.
// Locked days (a class's workplace days) show one box with `kilitEtiketi` and cannot be toggled.
// The cells and headers are one Tab stop: the arrows move across and down, Space toggles.
class KapaliIzgara : public QWidget {
    Q_OBJECT
public:
    using Degisti = std::function<void(std::set<int>)>;

    KapaliIzgara(int gunSayisi, int saatSayisi, std::set<int> kapali, Degisti degisti,
                 std::set<int> isletmeGunleri, QString kilitEtiketi, QWidget* ebeveyn = nullptr);

    // Shows another set of closed hours and of locked days; changed cells fade over 200 ms.
    void goster(std::set<int> kapali, std::set<int> isletmeGunleri);

    const std::set<int>& kapali() const { return kapali_; }
    const std::set<int>& isletmeGunleri() const { return isletmeGunleri_; }

private:
    QWidget* _hucre(int gun, int saat);
    void _degistir(const QList<int>& kodlar);
    QWidget* _ornek(std::function<QColor()> dolgu, std::function<QColor()> kenar, bool carpi);
    QWidget* satirlar();
    QWidget* lejant();
    void guncelle();
    void hucreyiDegistir(int kod);
    void hepsiniAc();

    int gunSayisi_;
    int saatSayisi_;
    std::set<int> kapali_;
    Degisti degisti_;
    std::set<int> isletmeGunleri_;
    QString kilitEtiketi_;
    QScrollArea* kaydirma_ = nullptr;
    QPushButton* hepsiniAc_ = nullptr;
    QList<QWidget*> gunAdlari_;
    QList<QWidget*> kilitler_;
    QList<QWidget*> hucreler_;  // day by day, hour by hour
};
