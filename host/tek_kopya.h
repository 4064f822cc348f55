#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>

// One running copy of the program per data folder, as desktop programs do it, so that two copies never
// save over each other's edits. The first copy holds a lock in the folder, which a later start takes
// over when its holder has crashed, and listens on a local socket; a later copy asks it through that
// socket to bring its window to the front. A copy that could not make the lock (a full disk) listens
// all the same, and every start asks before it runs, so the copy already running stays the only one.
// The socket takes its name only where none stands, so two copies that ask at once cannot both listen.
class TekKopya : public QObject {
    Q_OBJECT
public:
    enum class Durum {
        ilk,           // this copy holds the folder, or no lock can be made there now and no copy answers:
                       // it then keeps trying
        oneGetirildi,  // another copy holds it and has brought its window to the front
        ulasilamadi,   // another copy holds it and did not answer
        kapaniyor,     // another copy holds it and is finishing its writes: oncekiKapandi tells when it
                       // has ended, and this copy may start again then
        yazilamiyor,   // no copy runs, but the lock a crashed one left cannot be taken over: the folder
                       // cannot be written
    };

    explicit TekKopya(const QString& veriKlasoru, QObject* ebeveyn = nullptr);
    // Gives the folder back before a copy that waits for this one hears that it has ended.
    ~TekKopya() override;

    static constexpr int yenidenDenemeMs = 2000;

    // Takes the folder, or asks the copy that holds it. Waits a few seconds at most for its answer, or
    // for a copy that holds the lock and is still starting to listen.
    Durum baslat();
    // Whether this copy holds the folder's lock now.
    bool kilitli() const { return kilit_.isLocked(); }
    // After baslat() said kapaniyor: whether that copy has ended already.
    bool oncekiKapandiMi() const;
    // The window has gone and this copy only finishes its writes, with the main thread waiting for them:
    // from now on a later start is told so from a thread of its own, and hears the end when this copy goes.
    void kapanmayaBasla();

Q_SIGNALS:
    // A later start asked for this copy's window.
    void oneGetirIstendi();
    // The copy that baslat() found closing has ended.
    void oncekiKapandi();

protected:
    // Between binding the socket and giving it the folder's name, which a busy machine can make slow: a
    // copy may start just then.
    virtual void adiAlmadanOnce() {}

private:
    // Listens for later starts; the answer of a copy that already listens there instead, which this one
    // leaves listening.
    std::optional<Durum> dinle();
    void istekleriCevapla();
    void yenidenDene();
    // The answer of the copy that listens for the folder; none when no copy listens.
    std::optional<Durum> digerineSor();
    // While another copy holds the lock: the answer of the copy that holds it, once it listens.
    Durum tutanaSor();
    // The lock's holder has ended (it ran on this machine and its process is gone).
    bool tutanYok() const;
    bool klasoreYazilabilir() const;

    QString klasor_;
    QLockFile kilit_;
    // A child of this copy until it closes; then it lives in the answering thread.
    QLocalServer* sunucu_;
    // Where the socket took the folder's name; empty while it has none.
    QByteArray adYolu_;
    // While no lock could be made (a full disk), so that a copy started later finds this one.
    QTimer deneme_;
    std::atomic<bool> kapaniyor_{false};
    QThread cevapci_;
    // The connection to a copy that is closing, which ends with that copy.
    std::unique_ptr<QLocalSocket> kapanan_;
};

class QMainWindow;

// Makes this copy the one that works on the data folder, and brings the window to the front whenever
// a later start asks, for as long as the answer lives. While the copy that has the folder is closing,
// the user is told so until it has ended, and may give up waiting. Null when another copy has the
// folder: it has been asked to bring its window to the front, or, when it did not answer, the user is
// told that Tevrine is already open; when the folder cannot be written, and the user is told so; or when
// the user gave up waiting.
std::unique_ptr<TekKopya> tekKopyaOl(QMainWindow& pencere, const QString& veriKlasoru);

// What the user is told when the copy that has the data folder does not answer.
extern const QString zatenAcikMetni;
// What the user is told while the copy that has the data folder is closing.
extern const QString kapaniyorMetni;
// What the user is told when no copy runs and the data folder cannot be written.
QString yazilamiyorMetni(const QString& veriKlasoru);
