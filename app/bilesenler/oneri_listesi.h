#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;

// One suggestion: the text it puts into the field, a muted second line (may be empty) and the key
// the caller knows it by.
struct Oneri {
    QString metin;
    QString ayrinti;
    QString kimlik;

    bool operator==(const Oneri&) const = default;
};

// Suggestions that are texts alone.
QList<Oneri> metinOnerileri(const QStringList& metinler);

// The suggestions of a text field, floating over its dialog while the focus stays in the field. The
// list opens when the user types, clicks into the field or presses Down, and closes with Escape, Tab,
// a click elsewhere or the focus leaving. Up and Down move the highlight; Enter or a click takes the
// highlighted suggestion, which alone writes into the field: the field shows what was typed or taken.
// Enter on a suggestion the field already holds takes it and goes on to the dialog.
// Typing highlights the first suggestion; an empty field highlights none, so Enter there takes nothing.
class OneriListesi : public QFrame {
    Q_OBJECT
public:
    using Kaynak = std::function<QList<Oneri>(const QString& metin)>;

    static constexpr int enFazlaGenislik = 420;
    static constexpr int enFazlaYukseklik = 260;

    OneriListesi(QLineEdit* alan, Kaynak kaynak);

    // Shows the suggestions for the field's text now; closes when there are none.
    void ac();
    void kapat();
    bool acik() const { return isVisible(); }

    QList<Oneri> oneriler() const { return oneriler_; }
    // The highlighted row, -1 for none.
    int vurgulu() const;

Q_SIGNALS:
    // A suggestion was taken; the field shows its text already.
    void secildi(const Oneri& oneri);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    void doldur(bool ilkiVurgula);
    void yerlestir();
    void vurgula(int sira);
    void sec(int sira);
    bool tusBasildi(int tus);
    // Taking row `sira` would change the field's text.
    bool alaniDegistirir(int sira) const;
    QLineEdit* alan() const;

    // The field as the object it is: while it is being destroyed it is no longer a whole QLineEdit,
    // but its events still come here and are told apart by it.
    QPointer<QObject> alan_;
    Kaynak kaynak_;
    QListWidget* liste_;
    QList<Oneri> oneriler_;
    QList<QPointer<QWidget>> izlenenler_;  // the field and its ancestors, while the list is open
};
