#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class AnaEkran;
class DosyaDeposu;
class TekKopya;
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

// The application's entry point, called by the host with its main window once it exists: the Turkish
// locale with Qt's own texts in Turkish, the one file store over the data folder, the stored
// appearance, the root view as the window's content, and then, without waiting, the start-up jobs.
// Answers this copy's hold on the data folder, which the caller keeps until every write of the process
// has ended; null when another copy of the program has the folder: this copy then touches nothing and
// must end without showing its window.
std::unique_ptr<TekKopya> tevrineyiBaslat(QMainWindow& pencere);

// Makes this copy the one that works on the data folder, and brings the window to the front whenever
// a later start asks, for as long as the answer lives. Null when another copy has the folder: it has
// been asked to bring its window to the front, or, when it did not answer, the user is told that
// Tevrine is already open.
std::unique_ptr<TekKopya> tekKopyaOl(QMainWindow& pencere, const QString& veriKlasoru);

// What the user is told when the copy that has the data folder does not answer.
extern const QString zatenAcikMetni;

// The part after the locale, over a given store: the stored appearance, the root view, the start-up jobs.
void uygulamayiKur(QMainWindow& pencere, std::unique_ptr<DosyaDeposu> depo);

// The start-up jobs: the daily backup on the store's thread, then a silent update check. A failed backup
// is logged and handed to `yedekAlinamadi` on the thread of `baglam`, with the message to tell.
void acilisIsleri(DosyaDeposu& depo, QObject* baglam,
                  const std::function<void(const QString& mesaj)>& yedekAlinamadi);
