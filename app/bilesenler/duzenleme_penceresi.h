#pragma once

#include <functional>

#include "bilesenler/pencere_kutusu.h"

class QPushButton;

// The frame of every edit dialog: title and close button, the scrolling body, a divider, and the
// footer with `ekDugme` at the left, "Vazgeç" and the filled confirm button. Without `onayla` the
// confirm button is disabled. The frame never closes with a result by itself: `onayla` checks
// the input and closes the dialog with its result (rotayiKapat).
// A press beside the dialog closes it only until the user's first edit in the body (typing, a button,
// chip or box pressed, an entry chosen); from then on only "Vazgeç", the close button and Escape
// throw the edit away.
class DuzenlemePenceresi : public PencereKutusu {
    Q_OBJECT
public:
    DuzenlemePenceresi(const QString& baslik, QWidget* icerik, std::function<void()> onayla,
                       const QString& onayYazisi, int genislik, QWidget* ekDugme = nullptr,
                       QWidget* ebeveyn = nullptr);

    // Replaces the confirm action; none disables the button (input that is not valid yet).
    void setOnayla(std::function<void()> onayla);

    QPushButton* onayDugmesi() const { return onayDugmesi_; }
    QPushButton* vazgecDugmesi() const { return vazgecDugmesi_; }
    bool duzenlendiMi() const { return duzenlendi_; }
    // Marks the edit as begun, for a choice the frame does not see made (a card of the body's own).
    void duzenlendi();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void izle(QWidget* kok);

    bool duzenlendi_ = false;
    std::function<void()> onayla_;
    QPushButton* onayDugmesi_;
    QPushButton* vazgecDugmesi_;
};
