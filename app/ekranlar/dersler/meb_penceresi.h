#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/meb_tevrineleri.h"
#include "veri/sinif.h"

class BolumluDugme;
class Cip;
class OkulDurumu;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
struct Okul;

// Adds the common lessons of one grade's Ministry table to the class (and, when asked, to the other
// classes of its level) in one change. It closes with the number of lessons added; every other way of
// closing changes nothing.
class MebPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 680;

    MebPenceresi(std::shared_ptr<OkulDurumu> durum, const Sinif& sinif, QWidget* ebeveyn = nullptr);

    // Ticks every row whose name the class does not have yet; drops the choices made.
    void _sifirla();
    void _ekle();

private:
    class DersSatiri;

    const Okul& _okul() const;
    const MebTevrinesi& _tevrine() const;
    bool _sinifta(const QString& ad) const;
    QString satirAdi(int sira) const;

    QWidget* turVeDuzey();
    QWidget* satirBaslik();
    QWidget* hedefBolumu(const QList<Sinif>& ayniDuzey);
    void satirlariKur();
    void satirSecildi(int sira, bool secili);
    void hepsiniSec();
    // Everything that shows the state: ticks, names, labels, the summary and the confirm button.
    void guncelle();

    std::shared_ptr<OkulDurumu> durum_;
    Sinif sinif_;
    OkulTuru _tur;
    int _duzey;
    QSet<QString> _hedefler;
    QList<int> _seciliSatirlar;  // in the order they were ticked
    QMap<int, QString> _secimler;

    BolumluDugme* turSecimi_ = nullptr;
    BolumluDugme* duzeySecimi_ = nullptr;
    QPushButton* hepsiDugmesi_ = nullptr;
    QVBoxLayout* satirDuzeni_ = nullptr;
    QList<DersSatiri*> satirlar_;
    QList<QFrame*> ayiricilar_;  // the one before each row but the first
    QLabel* ozet_ = nullptr;
    QLabel* bilgi_ = nullptr;
    QList<Cip*> hedefCipleri_;
};

// Opens the dialog for `sinif` above `yer`; `sonuc` gets the number of lessons added, or none when the
// dialog was closed without adding.
void mebPenceresiAc(QWidget* yer, std::shared_ptr<OkulDurumu> durum, const Sinif& sinif,
                    std::function<void(std::optional<int>)> sonuc);

// The school type shown when the dialog was last confirmed in this run, for every school alike.
std::optional<OkulTuru>& sonMebTuru();
