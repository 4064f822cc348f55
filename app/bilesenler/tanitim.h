#pragma once

#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

// An action that a step's primary button runs before the tour goes on. It reports its end through
// `bitti`, with the failure or with none.
using TanitimEylemi = std::function<void(std::function<void(std::exception_ptr hata)> bitti)>;

// One step of the guided tour.
struct TanitimAdimi {
    std::optional<QString> hedefAnahtari;  // none: no target, the balloon is centred
    QString adimBasligi;
    QString adimMetni;
    bool dokununcaIlerle = false;  // the tour goes on when the highlighted control is pressed
    std::optional<QString> dugmeYazisi;
    TanitimEylemi eylem;
    QMarginsF vurguPayi;  // added around the target's rectangle to make the hole
};

// The one controller of the guided tour; degisti is sent on every change.
class Tanitim : public QObject {
    Q_OBJECT
public:
    static Tanitim& tur();

    void baslat(std::vector<TanitimAdimi> adimlar);
    void ileri();
    void bitir();
    // The primary button. A failing action leaves the tour at its step and reaches `hataya`.
    void dugmeyeBasildi(std::function<void(std::exception_ptr)> hataya = {});

    const TanitimAdimi* adim() const;
    bool acik() const;
    int adimSayisi() const { return static_cast<int>(adimlar_.size()); }
    int sira() const { return sira_; }
    bool calisiyor() const { return calisiyor_; }

Q_SIGNALS:
    void degisti();

private:
    Tanitim() = default;

    std::vector<TanitimAdimi> adimlar_;
    int sira_ = -1;
    bool calisiyor_ = false;
};

class TanitimKaydi;

// Makes `hedef` the tour target of `anahtar` while it is shown. The newest registration of a key
// wins; a registration that goes away removes only its own entry.
void tanitimHedefiYap(QWidget* hedef, const QString& anahtar);

// The control registered under `anahtar`, if any.
QWidget* tanitimHedefiBul(const QString& anahtar);

// A wrapper that shows `icerik` unchanged and registers it under `hedefAnahtari` while shown.
class TanitimHedefi : public QWidget {
    Q_OBJECT
public:
    TanitimHedefi(const QString& hedefAnahtari, QWidget* icerik, QWidget* ebeveyn = nullptr);

    QString hedefAnahtari() const;
    void setHedefAnahtari(const QString& anahtar);
    QWidget* icerik() const { return icerik_; }

private:
    QWidget* icerik_;
    TanitimKaydi* kayit_;
};
