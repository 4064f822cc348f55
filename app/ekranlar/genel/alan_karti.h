#pragma once

#include <QFrame>
#include <memory>

class OkulDurumu;
class YenilenenBolge;
struct Alan;
struct Okul;

// The areas card of the general page: the school's areas as chips (a tap renames, the cross removes
// the area and the links of its classes) and the way to add areas.
class AlanKarti : public QFrame {
    Q_OBJECT
public:
    explicit AlanKarti(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn = nullptr);

    void yenile(const Okul& okul);

    // Opens the add dialog and stores the new areas whose codes the school has not got yet.
    void _alanEkle();
    // Opens the rename dialog for one area and stores a new, non-blank name.
    void _alanAdi(const Alan& alan);

private:
    std::shared_ptr<OkulDurumu> durum_;
    YenilenenBolge* alanlar_;
};
