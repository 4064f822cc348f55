#pragma once

#include <QList>
#include <QUrl>

#include "bilesenler/serit_kutusu.h"

class QLabel;

// The banner that announces a newer version from guncellemeDurumu, with its notes and a button that
// opens the download address. "Sonra" hides the offer until guncellemeDurumu changes again. It shows
// and hides itself, so it needs its parent from the start.
class GuncellemeSeridi : public SeritKutusu {
    Q_OBJECT
public:
    static constexpr int enFazlaNot = 5;

    explicit GuncellemeSeridi(QWidget* ebeveyn);

private:
    void _degisti();
    void goster();
    void _guncelle();
    void sonra();

    bool _gizli = false;
    QUrl adres_;
    QLabel* baslik_;
    QList<QLabel*> notlar_;
};
