#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "bilesenler/duzenleme_penceresi.h"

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

    explicit TopluOgretmenPenceresi(OkulDurumu& durum, QWidget* ebeveyn = nullptr);

    // The (name, branch) pairs that adding would create now, in line order.
    QList<std::pair<QString, QString>> _liste() const;
    void _ekle();

private:
    void guncelle();

    OkulDurumu& durum_;
    QPlainTextEdit* _yapistirilan;
    QLineEdit* _varsayilanBrans;
    QLabel* onizleme_;
};
