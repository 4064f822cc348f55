#pragma once

#include <QStringList>
#include <optional>

#include "bilesenler/bolum_sayfasi.h"
#include "ekranlar/nobet/nobet_tablolari.h"

class QLabel;

// The duty section: the duty rule, the weekly roster distributed from the stored timetable, the
// checker's warnings about it, its print preview, and who asks for duty and who is exempt.
class NobetSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    // Warnings listed on the card; the rest are only counted.
    static constexpr int gosterilenUyarilar = 12;

    NobetSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

protected:
    void yenile() override;

private:
    QWidget* baslik();
    QWidget* bosDurum();
    QWidget* _yerlerKarti();
    QWidget* _kuralKarti();
    NobetTevrinesi* _tevrineKarti();
    TevrineEylemleri tevrineEylemleri();
    QWidget* uyariKarti();
    void uyarilariGoster(const QStringList& uyarilar);
    void _dagit();
    void _hucreDuzenle(int gun, const QString& yerId);
    // Moves the dragged teacher to the cell, or swaps it with `yerine` there.
    void _nobetciTasi(const NobetciTasima& yuk, int gun, const QString& yerId,
                      const std::optional<QString>& yerine);

    // Requests and exemptions.
    void istekleriYenile();
    QWidget* _istekKarti();
    QWidget* istekSatirlari();
    QWidget* _muafKarti(int nobetciSayisi);
    QWidget* muafSatirlari();
    // Records a new request, or edits the teacher's (and may move it to another teacher).
    void _istekDuzenle(const std::optional<QString>& ogretmenId);
    void _muafEkle();

public:
    // Moves the post in front of `onune`, or without it to the end of the block `blok`.
    void _yerTasi(const QString& yerId, const std::optional<QString>& blok,
                  const std::optional<QString>& onune);

private:
    YenilenenBolge* baslikBolgesi_;
    YenilenenBolge* bosBolge_;
    QWidget* kartlar_;
    YenilenenBolge* yerlerBolgesi_;
    YenilenenBolge* kuralBolgesi_;
    YenilenenBolge* tevrineBolgesi_;
    YenilenenBolge* uyariBolgesi_;
    QLabel* uyariBasligi_ = nullptr;
    QList<QLabel*> uyariSatirlari_;
    YenilenenBolge* istekBolgesi_;
    YenilenenBolge* istekSatirlari_ = nullptr;
    YenilenenBolge* muafBolgesi_;
    YenilenenBolge* muafSatirlari_ = nullptr;
    QLabel* muafOzeti_ = nullptr;
};
