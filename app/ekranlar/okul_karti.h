#pragma once

#include <functional>

#include "bilesenler/basilir_kart.h"
#include "bilesenler/simgeler.h"

class QFrame;
class QToolButton;
struct Okul;
struct OkunamayanOkul;

// The card of one stored school: its badge, name, counts and the state of its timetable, with a menu
// to copy or delete it. Pressing the card anywhere but on the menu button opens the school. It reads
// the school only while it is built.
class OkulKarti : public BasilirKart {
    Q_OBJECT
public:
    using Eylem = std::function<void()>;

    OkulKarti(const Okul& okul, Eylem ac, Eylem kopyala, Eylem sil, QWidget* ebeveyn = nullptr);

    QToolButton* menuDugmesi() const { return menuDugmesi_; }

private:
    QToolButton* menuDugmesi_;
};

// The badge letter: the first user-perceived letter of the name in Turkish upper case, "?" for none.
QString rozetHarfi(const QString& ad);
// "<n> sınıf · <n> öğretmen · <n> ders · son değişiklik <date>".
QString okulOzeti(const Okul& okul);

// The state of the stored timetable as the card labels it.
enum class ProgramHali { yok, eksik, degisti, hazir };
ProgramHali programHali(const Okul& okul);

// The card of a school file that could not be opened: its name, that it was left as it is, and why.
// It offers nothing to press, since the store never writes such a file.
QFrame* acilamayanDosyaKarti(const OkunamayanOkul& dosya, QWidget* ebeveyn = nullptr);

// A large tappable card of the home screen ("Yeni okul", "Örnek okulla dene").
class BuyukKart : public BasilirKart {
    Q_OBJECT
public:
    BuyukKart(Simge ikon, const QString& baslik, const QString& metin, std::function<void()> basildi,
              bool vurgulu, QWidget* ebeveyn = nullptr);
};
