#pragma once

#include <QList>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>

#include "bilesenler/bolum_sayfasi.h"
#include "veri/on_denetim.h"

class ProgramGorunumleri;
class QLabel;
class QProgressBar;

// One choice of how long a distribution searches.
struct AramaSuresiSecenegi {
    int saniye;
    const char* etiket;
    const char* aciklama;
};

inline constexpr std::array<AramaSuresiSecenegi, 3> aramaSuresiSecenekleri = {{
    {20, "Hızlı", "20 saniye arar. Taslak görmek için."},
    {60, "Normal", "1 dakika arar. Çoğu okul için yeterli."},
    {180, "En iyi", "3 dakika arar. Öğretmenlerin ders aralarındaki boş saatler en aza iner."},
}};

// What the progress card shows after `gecenMs` of a run with a budget of `butce` seconds: the bar's
// share (none: the budget is unknown, the bar only moves) and the line under it.
struct IlerlemeGorunumu {
    std::optional<double> oran;
    QString satir;
};
IlerlemeGorunumu ilerlemeGorunumu(qint64 gecenMs, int butce);

// The timetable section: what stops a distribution, the distribution with its search time and
// progress, why a run made nothing, and the figures of the stored timetable with the way back to
// the previous one.
class ProgramSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    ProgramSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

    int aramaSuresi() const { return aramaSuresi_; }

protected:
    void yenile() override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    bool dagitiliyor() const;
    bool genis() const;
    void _durumDegisti();
    void _dagitmayiOnayla();
    void _oncekineDon();
    void ilerlemeyiGuncelle();

    QWidget* baslik(int engelSayisi);
    QWidget* _sebepKarti() const;
    QWidget* _sorunKarti(const QList<Sorun>& sorunlar, int engelSayisi, bool katli);
    QWidget* _ozet();
    QWidget* bosDurum(int engelSayisi) const;

    int aramaSuresi_ = 60;
    bool hepsiniGoster_ = false;
    bool sorunlarAcik_ = false;  // the findings under a timetable show as a list, not as their count
    bool sonGenislik_ = false;
    QTimer zamanlayici_;
    OnDenetimBellegi onDenetimBellegi_;

    YenilenenBolge* baslikBolgesi_;
    QWidget* ilerlemeKarti_;
    QProgressBar* ilerlemeCubugu_;
    QLabel* ilerlemeSatiri_;
    YenilenenBolge* sebepBolgesi_;
    YenilenenBolge* sorunBolgesi_;
    YenilenenBolge* ozetBolgesi_;
    ProgramGorunumleri* gorunumler_;
    YenilenenBolge* bosBolge_;
};
