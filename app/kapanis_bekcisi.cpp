/*
 * Holds back a window's close until the open schools are saved. An event filter catches the close
 * event and puts it to kapanabilir, which waits for a running change, tries to save, and on
 * failure opens a question and starts a retry timer. The timer, the question's buttons and the end
 * of a change all lead back to close(), so each new attempt passes through the same filter. Once
 * serbest_ is set, closes pass unchecked.
 */
#include "kapanis_bekcisi.h"

#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "bilesenler/bildirim.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/stil.h"

namespace {

constexpr int soruGenisligi = 480;

// The question's text for the schools whose save fails.
QString kaydedilemeyenlerMetni(const QList<AcikOkullar::KayitSorunu>& sorunlar) {
    QStringList satirlar;
    for (const AcikOkullar::KayitSorunu& sorun : sorunlar) {
        QString satir = sorun.metin();
        // Ends each problem with one full stop: "abc" becomes "abc.", while "abc." stays as it is.
        if (!satir.endsWith(QLatin1Char('.'))) satir += QLatin1Char('.');
        satirlar << satir;
    }
    return satirlar.join(QLatin1Char('\n')) +
           QStringLiteral(
               "\n\nKaydedilene kadar yeniden deneniyor; kayıt olunca pencere kapanır. Kaydetmeden "
               "çıkarsanız bu değişiklikler kaybolur.");
}

}  // namespace

// The guard is a child of `okullar`, so Qt deletes it along with that object.
KapanisBekcisi::KapanisBekcisi(QWidget* pencere, AcikOkullar& okullar, QWidget* yer)
    : QObject(&okullar), pencere_(pencere), okullar_(okullar), yer_(yer) {
    deneme_.setInterval(yenidenDenemeMs);
    connect(&deneme_, &QTimer::timeout, this, &KapanisBekcisi::yenidenDene);
    connect(&okullar, &AcikOkullar::tutmaBitti, this, [this] {
        // The flag is cleared before closing because close() re-enters kapanabilir, which may have
        // to set it again for another change.
        if (std::exchange(degisimBekleniyor_, false)) kapat();
    });
    pencere->installEventFilter(this);
}

// True lets the close go on. `sorulabilir` is consulted only when something stands in the way; if
// it says no, the close is allowed even when saving fails.
bool KapanisBekcisi::kapanabilir(const std::function<bool()>& sorulabilir) {
    if (serbest_) return true;
    // What a held school holds is written, or given way, only when its change ends.
    if (okullar_.tutulanDegisiklikVar()) {
        if (sorulabilir()) {
            degisimiBekle();
            return false;
        }
        degisiminSonunuBekle();
        // The wait may have ended by timeout, so the state is checked again; a change still held
        // lets the close through without the save below.
        if (okullar_.tutulanDegisiklikVar()) return true;
    }
    const QList<AcikOkullar::KayitSorunu> sorunlar = okullar_.hepsiniKaydet();
    if (sorunlar.isEmpty()) {
        // A question left from an earlier failed attempt has lost its purpose once a retry
        // succeeds.
        soruyuKapat();
        return true;
    }
    if (!sorulabilir()) return true;
    sor(sorunlar);
    return false;
}

// The guard watches its window alone, so the object is not compared: it may be half destroyed.
bool KapanisBekcisi::eventFilter(QObject* nesne, QEvent* olay) {
    // The type is tested first, since kapanabilir saves and may open a question.
    if (olay->type() == QEvent::Close && !kapanabilir()) {
        olay->ignore();
        return true;
    }
    return QObject::eventFilter(nesne, olay);
}

void KapanisBekcisi::degisimiBekle() {
    // Further close attempts during the same wait show no second notice.
    if (std::exchange(degisimBekleniyor_, true)) return;
    bildir(yer_, QStringLiteral("Okullarınız değiştiriliyor; bu iş bitince pencere kapanacak."));
}

void KapanisBekcisi::degisiminSonunuBekle() {
    // Whichever comes first, the signal or the timeout, ends this nested loop.
    QEventLoop dongu;
    connect(&okullar_, &AcikOkullar::tutmaBitti, &dongu, &QEventLoop::quit);
    QTimer::singleShot(oturumSonuBeklemesiMs, &dongu, &QEventLoop::quit);
    dongu.exec();
}

void KapanisBekcisi::sor(const QList<AcikOkullar::KayitSorunu>& sorunlar) {
    deneme_.start();
    // A failed retry only refreshes the open question's text, without raising the window again.
    if (soru_ && soru_->acik()) {
        soruMetni_->setText(kaydedilemeyenlerMetni(sorunlar));
        return;
    }
    // A close asked for from outside (the session, a signal) may find the window minimised or behind
    // others: the question must be seen.
    if (pencere_) {
        // Only the minimised bit is cleared, so a maximised window stays maximised.
        pencere_->setWindowState((pencere_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        pencere_->raise();
        pencere_->activateWindow();
    }
    QLabel* metin = yaziEtiketi(kaydedilemeyenlerMetni(sorunlar), YaziTuru::govde);
    metin->setObjectName(QStringLiteral("kapanisMetni"));
    metin->setWordWrap(true);
    metin->setTextFormat(Qt::PlainText);
    auto* kutu = new PencereKutusu(QStringLiteral("Değişiklikler kaydedilemedi"), metin, soruGenisligi, {});
    kutu->setObjectName(QStringLiteral("kapanisSorusu"));
    kutu->altSatir()->addStretch(1);
    QPushButton* cik =
        dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Kaydetmeden çık"), std::nullopt, kutu);
    cik->setObjectName(QStringLiteral("kaydetmedenCik"));
    QPushButton* dene = dugme(DugmeTuru::dolu, QStringLiteral("Yeniden dene"), std::nullopt, kutu);
    dene->setObjectName(QStringLiteral("yenidenDene"));
    kutu->altSatir()->addWidget(cik);
    kutu->altSatir()->addWidget(dene);
    kutu->setAnaDugme(dene);
    connect(dene, &QPushButton::clicked, this, &KapanisBekcisi::yenidenDene);
    connect(cik, &QPushButton::clicked, this, [this] {
        // Must precede kapat(), whose close event would otherwise start another save and question.
        serbest_ = true;
        okullar_.kaydetmedenBirak();
        soruyuKapat();
        kapat();
    });
    soruMetni_ = metin;
    // Escape takes the question back and the window stays open; the states go on retrying by themselves.
    soru_ = pencereAc<bool>(yer_, kutu, [this](std::optional<bool>) { deneme_.stop(); });
    // A press outside must not dismiss the question, as its closing stops the retry timer.
    if (soru_) soru_->setDisaBasincaKapanir(false);
}

void KapanisBekcisi::yenidenDene() {
    if (kapanabilir()) kapat();
}

void KapanisBekcisi::soruyuKapat() {
    deneme_.stop();
    if (soru_) soru_->kapat();
}

void KapanisBekcisi::kapat() {
    if (pencere_) pencere_->close();
}
