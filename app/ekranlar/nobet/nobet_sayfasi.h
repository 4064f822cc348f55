#pragma once

#include <QStringList>
#include <optional>

#include "bilesenler/bolum_sayfasi.h"
#include "ekranlar/nobet/nobet_tablolari.h"

// The duty section: the duty rule, the weekly roster distributed from the stored timetable, the
// checker's warnings about it and its print preview.
class NobetSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    // Warnings listed on the card; the rest are only counted.
    static constexpr int gosterilenUyarilar = 12;

    NobetSayfasi(OkulDurumu& durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

protected:
    void yenile() override;

private:
    QWidget* baslik();
    QWidget* bosDurum();
    QWidget* _kuralKarti();
    QWidget* _tevrineKarti();
    QWidget* uyariKarti(const QStringList& uyarilar) const;
    void _dagit();
    void _hucreDuzenle(int gun, const QString& yerId);
    // Moves the dragged teacher to the cell, or swaps it with `yerine` there.
    void _nobetciTasi(const NobetciTasima& yuk, int gun, const QString& yerId,
                      const std::optional<QString>& yerine);

public:
    // Moves the post in front of `onune`, or without it to the end of the block `blok`.
    void _yerTasi(const QString& yerId, const std::optional<QString>& blok,
                  const std::optional<QString>& onune);

private:
    YenilenenBolge* baslikBolgesi_;
    YenilenenBolge* bosBolge_;
    QWidget* kartlar_;
    YenilenenBolge* kuralBolgesi_;
    YenilenenBolge* tevrineBolgesi_;
    YenilenenBolge* uyariBolgesi_;
};
