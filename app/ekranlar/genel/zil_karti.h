#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class OkulDurumu;
class QWidget;
class Salter;
class YenilenenBolge;
class ZilAlanlari;
struct Okul;
struct ZilAyari;

// A change of one bell schedule, applied to a copy that then replaces the stored schedule.
using ZilDegisikligi = std::function<void(ZilAyari&)>;
using ZilDegis = std::function<void(const ZilDegisikligi& degisiklik, const std::optional<QString>& seri)>;

// The bell schedule card of the general page: the switch that turns the school's schedule on and off,
// its editor with the resulting lesson times, and in a week of more than four days a Friday schedule
// of its own. It shows the school as it finds it at every refresh; the minutes fields keep what is
// being typed in them.
class ZilKarti : public QFrame {
    Q_OBJECT
public:
    explicit ZilKarti(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn = nullptr);
    ~ZilKarti() override;

    void yenile(const Okul& okul);

private:
    void degis(const ZilDegisikligi& degisiklik, const std::optional<QString>& seri = std::nullopt);
    void cumaDegis(const ZilDegisikligi& degisiklik, const std::optional<QString>& seri = std::nullopt);
    void cumayiAc(bool acik);

    std::shared_ptr<OkulDurumu> durum_;
    int saatSayisi_ = 0;
    Salter* anahtar_;
    QWidget* icerik_;
    ZilAlanlari* ana_ = nullptr;
    YenilenenBolge* saatler_;
    QWidget* cumaBolumu_;
    Salter* cumaAnahtari_;
    ZilAlanlari* cuma_ = nullptr;
    YenilenenBolge* cumaSaatleri_;
};
