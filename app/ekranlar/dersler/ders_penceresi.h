#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/ders.h"

class Cip;
class OkulDurumu;
class QComboBox;
class QLabel;
class QLineEdit;
class YenilenenBolge;
struct Okul;

// The lesson editor: name and short name, weekly hours and their split into blocks, teachers, room
// kind and the classes that take the lesson together. It edits a copy and writes it into the school in
// one change on "Kaydet"; every other way of closing changes nothing.
class DersPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 660;

    // `ders`: the lesson to change; none makes a new lesson of the class `sinifId`.
    DersPenceresi(std::shared_ptr<OkulDurumu> durum, const QString& sinifId, const std::optional<Ders>& ders,
                  QWidget* ebeveyn = nullptr);

    const Ders& ders() const { return _d; }
    std::optional<QString> dagilimMesaji() const { return dagilimMesaji_; }
    void _kaydet();

private:
    const Okul& okul() const;
    QWidget* adSatiri();
    QWidget* saatSatiri();
    QWidget* dagilimSatiri();
    QWidget* ogretmenSatiri();
    QWidget* derslikSatiri();
    QWidget* birlesikBolum();

    void _adDegisti(const QString& metin);
    void _saatSec(int saat);
    void bloklariKoy(const QList<int>& bloklar);
    void dagilimYazildi(const QString& metin);
    void ogretmenEkle(const QString& id);
    void birlesikAc(bool acik);
    void sinifSecildi(const QString& id, bool secili);

    // Everything that shows `_d`: the title, the chips, the teachers, the enabling of "Kaydet".
    void guncelle();
    void dagilimCipleriniKur();
    bool gecerli() const;

    std::shared_ptr<OkulDurumu> durum_;
    Ders _d;
    bool _kisaElle;
    bool _birlesikAcik;
    std::optional<QString> dagilimMesaji_;

    QLineEdit* adAlani_ = nullptr;
    QStringList tumAdlar_;
    QLineEdit* kisaAlani_ = nullptr;
    QList<Cip*> saatCipleri_;
    QWidget* dagilimYeri_ = nullptr;
    std::optional<QList<QList<int>>> gosterilenDagilimlar_;
    QList<QPointer<Cip>> dagilimCipleri_;
    QLineEdit* dagilimAlani_ = nullptr;
    QLabel* dagilimMesajYazisi_ = nullptr;
    YenilenenBolge* ogretmenler_ = nullptr;
    YenilenenBolge* oneriler_ = nullptr;
    QWidget* secici_ = nullptr;
    QComboBox* derslikSecimi_ = nullptr;
    QLabel* birlesikAltYazi_ = nullptr;
    QWidget* birlesikIcerik_ = nullptr;
    QList<Cip*> sinifCipleri_;
};

// Turns blocks into their text, "2+2+1".
QString dagilimYazisi(const QList<int>& bloklar);
