/*
 * Checks where the open dialog starts, and the save dialog's colours and dates. Each check first
 * starts a polling timer, then opens the dialog; the timer fires in the dialog's event loop, reads
 * what the test needs and closes it. HOME and XDG_CONFIG_HOME point into a temporary folder
 * meanwhile, so the user's own folders play no part.
 */
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>

#include "qt_servisleri.h"
#include "tema/stil_sayfasi.h"
#include "veri/metin.h"
#include "veri/zaman.h"

namespace {

// Hands the file dialog that opens next to `bak`, then closes it without a choice.
void acilacakPencereye(std::function<void(QFileDialog&)> bak) {
    auto* yokla = new QTimer(qApp);
    QObject::connect(yokla, &QTimer::timeout, yokla, [yokla, bak] {
        auto* pencere = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!pencere || !pencere->isVisible()) return;
        yokla->deleteLater();
        // Deletion waits for the event loop, so stopping keeps another tick from coming while bak
        // runs.
        yokla->stop();
        bak(*pencere);
        pencere->reject();
    });
    yokla->start(10);
}

class DosyaPenceresiTesti : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ev.isValid());
        eskiEv = qgetenv("HOME");
        eskiAyar = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(ev.path()));
        // The folder ayar is not made here, so no user setting can move the documents folder
        // elsewhere.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ev.filePath(QStringLiteral("ayar"))));
    }

    void TearDown() override {
        qputenv("HOME", eskiEv);
        qputenv("XDG_CONFIG_HOME", eskiAyar);
    }

    // The folder the open dialog starts in.
    QString acilisKlasoru() {
        QString klasor;
        acilacakPencereye([&klasor](QFileDialog& p) { klasor = p.directory().absolutePath(); });
        // The dialog must have closed by the time this returns, since the timer fills klasor.
        QtDosyaDiyaloglari().acilacakDosyaSec(nullptr, {}, [](std::optional<QString>) {});
        return klasor;
    }

    QTemporaryDir ev;
    QByteArray eskiEv;
    QByteArray eskiAyar;
};

}  // namespace

TEST_F(DosyaPenceresiTesti, BelgelerKlasoruYoksaEvdeAcilir) {
    EXPECT_EQ(acilisKlasoru(), QDir(ev.path()).absolutePath());
    ASSERT_TRUE(QDir(ev.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(acilisKlasoru(), QDir(ev.filePath(QStringLiteral("Documents"))).absolutePath());
}

// The program's own dialog, not the desktop's: dark in the dark theme, dates as the program writes them.
TEST_F(DosyaPenceresiTesti, PaletiVeTurkceTarihleriIzler) {
    temaUygula(true);
    QFile dosya(ev.filePath(QStringLiteral("okullar.tevrine")));
    const QDateTime an(QDate(2026, 3, 4), QTime(9, 5));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    // Qt sets the time only on an open file; nothing is written afterwards that would renew it.
    ASSERT_TRUE(dosya.setFileTime(an, QFileDevice::FileModificationTime));
    dosya.close();
    bool yerli = true;
    QColor zemin;
    QString tarih;
    acilacakPencereye([&](QFileDialog& p) {
        yerli = !p.testOption(QFileDialog::DontUseNativeDialog);
        // A point near the left edge, halfway down. Lightness runs from 0 to 255: #202020 gives
        // 32, below the limit of 60.
        zemin = p.grab().toImage().pixelColor(4, p.height() / 2);
        auto* dosyalar = qobject_cast<QFileSystemModel*>(p.proxyModel()->sourceModel());
        // Column 3 of the file system model is the modification date; the source index is mapped
        // because the dialog's view works on the proxy.
        tarih = p.proxyModel()->mapFromSource(dosyalar->index(dosya.fileName(), 3)).data().toString();
    });
    QtDosyaDiyaloglari().kayitYeriSec(nullptr, QStringLiteral("okullar.tevrine"), {},
                                      [](std::optional<QString>) {});
    temaUygula(false);
    EXPECT_FALSE(yerli);
    EXPECT_LT(zemin.lightness(), 60) << zemin.name().toStdString();
    EXPECT_EQ(tarih, tarihMetni(Zaman::qDateTimeden(an)));
}
