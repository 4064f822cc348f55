#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class AnaEkran;
class DosyaDeposu;
class Gezgin;
class QMainWindow;

// The root view: the navigator with the home screen as its first page, inside the undo and redo
// keys and the theme watcher, so both cover every page and dialog.
class TevrineUygulamasi : public QWidget {
    Q_OBJECT
public:
    explicit TevrineUygulamasi(std::unique_ptr<DosyaDeposu> depo, QWidget* ebeveyn = nullptr);
    ~TevrineUygulamasi() override;

    Gezgin* gezgin() const { return gezgin_; }
    AnaEkran* anaEkran() const { return anaEkran_; }
    DosyaDeposu& depo() const { return *depo_; }

    // Holds `pencere`'s closing, and the end of the desktop session, until every change is in its file
    // or the user chooses to leave without it. Ctrl+Q closes `pencere` the same way.
    void kapanisiBekle(QWidget& pencere);

private:
    std::unique_ptr<DosyaDeposu> depo_;
    Gezgin* gezgin_;
    AnaEkran* anaEkran_;
};

// The application's start, in two steps around the host's hold on the data folder: the Turkish
// locale with Qt's own texts in Turkish, answering the data folder; then, once this copy holds that
// folder, the one file store over it, the stored appearance, the root view as the window's content, and
// then, without waiting, the start-up jobs.
QString tevrineyiHazirla();
void tevrineyiKur(QMainWindow& pencere, const QString& veriKlasoru);

// The part after the locale, over a given store: the stored appearance, the root view, the start-up jobs.
void uygulamayiKur(QMainWindow& pencere, std::unique_ptr<DosyaDeposu> depo);

// The start-up jobs: the daily backup on the store's thread, then a silent update check. A failed backup
// is logged and handed to `yedekAlinamadi` on the thread of `baglam`, with the message to tell.
void acilisIsleri(DosyaDeposu& depo, QObject* baglam,
                  const std::function<void(const QString& mesaj)>& yedekAlinamadi);
