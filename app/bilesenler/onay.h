#pragma once

#include <QString>
#include <functional>

class QWidget;

struct OnaySecenekleri {
    QString evet = QStringLiteral("Sil");  // label of the confirming button
    bool tehlikeli = true;                 // the confirming button in the error colour
};

struct OnayIstegi {
    QString baslik;
    QString metin;
    OnaySecenekleri secenekler;
};

using OnayCevabi = std::function<void(bool)>;
using OnayKancasi = std::function<void(QWidget* yer, const OnayIstegi& istek, OnayCevabi cevap)>;

// Asks a yes-or-no question in a dialog above the page of `yer`. `cevap` gets true only when the
// confirming button was pressed; "Vazgeç", Escape and a press outside the dialog answer false. It is
// not called once `yer` is gone.
void onayIste(QWidget* yer, const QString& baslik, const QString& metin, OnayCevabi cevap,
              OnaySecenekleri secenekler = {});

// What onayIste calls to ask. It shows the dialog unless a test has put its own answerer here.
OnayKancasi& onayKancasi();

// The dialog itself, as the default hook shows it.
void onayPenceresiGoster(QWidget* yer, const OnayIstegi& istek, OnayCevabi cevap);
