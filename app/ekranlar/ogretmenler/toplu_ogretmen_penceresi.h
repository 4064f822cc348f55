#pragma once

#include <QList>
#include <QString>
#include <QTimer>
#include <memory>
#include <utility>

#include "bilesenler/duzenleme_penceresi.h"

class IkiSatirlik;
class OkulDurumu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Adds many teachers from a pasted list, one a line, with the branch after a separator or the
// default one. Names the school already has are skipped; the rest are added as one change.
class TopluOgretmenPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 620;
    static constexpr int onizlemeSayisi = 6;
    // A school has a few hundred teachers; a longer paste is something else copied by mistake, and
    // laying one out would hold the window for minutes.
    static constexpr int enCokSatir = 1000;
    static constexpr int enUzunSatir = 300;
    // The list is read again once typing pauses this long (ms), not on every keystroke.
    static constexpr int duraklama = 250;

    explicit TopluOgretmenPenceresi(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn = nullptr);

    // The (name, branch) pairs that adding would create now, in line order.
    QList<std::pair<QString, QString>> _liste() const;
    // Reads the fields as they are, even while a pause has not run out, and adds their list.
    void _ekle();

private:
    void degisti();
    // Reads the fields and shows what adding would do; returns the list to add (empty when the
    // fields hold an error).
    QList<std::pair<QString, QString>> guncelle();
    QString sorun() const;

    std::shared_ptr<OkulDurumu> durum_;
    QPlainTextEdit* _yapistirilan;
    QLineEdit* _varsayilanBrans;
    QLabel* hata_;
    IkiSatirlik* onizleme_;
    QTimer cozme_;
    QString reddedilen_;  // why the last paste was not taken, until the text changes
};
