#pragma once

#include <QFrame>
#include <QString>
#include <QTimer>
#include <exception>
#include <functional>
#include <optional>

class QLabel;
class OkulDurumu;
class Gezgin;
class PencereKutusu;

// The button of a notice that stays until it is used, dismissed or replaced ("Geri al").
struct BildirimEylemi {
    QString yazi;
    std::function<void()> calistir;
};

// Shows `mesaj` as the one floating notice at the foot of the window, replacing the notice shown
// now. Without an action it goes by itself after a few seconds; with one it stays and has a close
// button.
void bildir(QWidget* yer, const QString& mesaj);
void bildir(QWidget* yer, const QString& mesaj, BildirimEylemi eylem);
// A notice of the change just made to `durum`, with "Geri al" for it. The button belongs to that
// change alone: the notice closes once another change lands.
void geriAlmaliBildir(QWidget* yer, const QString& mesaj, OkulDurumu& durum);

// The text of a failure as the user should read it.
QString hataMetni(const std::exception& hata);

// Runs `eylem`. A failure does not go further: it is shown as the notice "<ne>: <error text>".
bool korumali(QWidget* yer, const QString& ne, const std::function<void()>& eylem);

// One notice; it places itself at the foot of the navigator and follows its size. The notice of a
// dialog that reaches down there stands above the dialog's buttons instead, clear of them.
class Bildirim : public QFrame {
    Q_OBJECT
public:
    static constexpr int genislik = 520;
    static constexpr int sure = 4000;  // ms a notice without an action stays

    // `yer` is where it was asked for, which tells the route it belongs to.
    Bildirim(Gezgin* gezgin, const QString& mesaj, std::optional<BildirimEylemi> eylem, const QWidget* yer);

    QString mesaj() const;
    bool kalici() const { return kalici_; }
    void kapat();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    PencereKutusu* pencere() const;
    void yerlestir();

    QLabel* metin_;
    QTimer zaman_;
    bool kalici_;
};
