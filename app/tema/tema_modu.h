#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QWidget;

enum class TemaSecimi { sistem, acik, koyu };

// "acik" and "koyu" (exactly) choose a brightness; anything else, and no value, follows the system.
TemaSecimi temaSecimiAyardan(const std::optional<QString>& ayar);
// The value of the setting "tema" for a choice: "sistem", "acik" or "koyu".
QString temaAyarYazisi(TemaSecimi secim);

// The observable choice of appearance. paletDegisti is sent once the new palette is in force, after
// the frame in which it changed, so that views which baked colours in can build again.
class TemaModu : public QObject {
    Q_OBJECT
public:
    TemaSecimi deger() const { return deger_; }
    void ayarla(TemaSecimi secim);

Q_SIGNALS:
    void degisti(TemaSecimi secim);
    void paletDegisti(bool koyu);

private:
    TemaSecimi deger_ = TemaSecimi::sistem;
};

TemaModu& temaModu();

bool etkinTemaKoyuMu(TemaSecimi secim);

// Keeps palet and the application's look in step with temaModu. Created once by the root view
// before its first page; a change of brightness fades the window from its old picture over 200 ms,
// which `olcekli` scales as the program scales its other animations.
class TemaIzleyici : public QObject {
    Q_OBJECT
public:
    TemaIzleyici(QWidget* pencere, int (*olcekli)(int ms));

    bool koyu() const { return koyu_; }

private:
    void guncelle();
    void gecisiGoster();

    QWidget* pencere_;
    int (*olcekli_)(int ms);
    bool koyu_ = false;
};
