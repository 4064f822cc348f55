#pragma once

#include <QUrl>
#include <functional>

class QWidget;

using AcildiCevabi = std::function<void(bool acildi)>;

// Opens a web address in the default browser and answers whether it was opened: a process-wide,
// replaceable hook. The default asks the platform's link opener, and only for https and http
// addresses; any other address is not opened.
using BaglantiAcici = std::function<void(const QUrl& adres, AcildiCevabi cevap)>;
BaglantiAcici& baglantiAcici();

// Opens `adres` through baglantiAcici. When it cannot, and the view `yer` is still shown, a notice
// gives the address so the user can type it in; a failure of the hook also goes to the debug log.
void baglantiyiAc(QWidget* yer, const QUrl& adres);
