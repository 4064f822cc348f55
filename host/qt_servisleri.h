#pragma once

#include "platform/platform.h"

// The file dialogs as Qt's own.
class QtDosyaDiyaloglari : public DosyaDiyaloglari {
public:
    void acilacakDosyaSec(QWidget* yer, const QList<DosyaTuru>& turler, YolCevabi cevap) override;
    void kayitYeriSec(QWidget* yer, const QString& onerilenAd, const QList<DosyaTuru>& turler,
                      YolCevabi cevap) override;
};

// Printing goes through the print dialog (a PDF file gets the document's bytes, a printer its pages); with no share sheet on the
// desktop, sharing saves a copy where the user chooses.
class QtYazdirmaServisi : public YazdirmaServisi {
public:
    void yazdir(QWidget* yer, const QString& isAdi, const QByteArray& pdf, ServisCevabi cevap) override;
    void paylas(QWidget* yer, const QByteArray& pdf, const QString& dosyaAdi, ServisCevabi cevap) override;
};

// Opens https and http addresses in the default browser; any other address is refused.
class QtBaglantiServisi : public BaglantiServisi {
public:
    void ac(const QUrl& adres, std::function<void(bool acildi)> cevap) override;
};
