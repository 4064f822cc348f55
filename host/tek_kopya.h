#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

// One running copy of the program per data folder, as desktop programs do it, so that two copies never
// save over each other's edits. The first copy holds a lock in the folder, which a later start takes
// over when its holder has crashed, and listens on a local socket; a later copy asks it through that
// socket to bring its window to the front. A copy that could not make the lock (a full disk) listens
// all the same, and every start asks before it runs, so the copy already running stays the only one.
class TekKopya : public QObject {
    Q_OBJECT
public:
    enum class Durum {
        ilk,           // this copy holds the folder, or no lock can be made there now and no copy answers:
                       // it then keeps trying
        oneGetirildi,  // another copy holds it and has brought its window to the front
        ulasilamadi,   // another copy holds it and did not answer
    };

    explicit TekKopya(const QString& veriKlasoru, QObject* ebeveyn = nullptr);
    ~TekKopya() override = default;

    static constexpr int yenidenDenemeMs = 2000;

    // Takes the folder, or asks the copy that holds it. Waits a few seconds at most for its answer.
    Durum baslat();
    // Whether this copy holds the folder's lock now.
    bool kilitli() const { return kilit_.isLocked(); }

Q_SIGNALS:
    // A later start asked for this copy's window.
    void oneGetirIstendi();

protected:
    // Between asking whether a copy listens and listening: a copy may start just then.
    virtual void sorduktanSonra() {}

private:
    // Listens for later starts; the answer of a copy that already listens there instead, which this one
    // leaves listening.
    std::optional<Durum> dinle();
    void istekleriCevapla();
    void yenidenDene();
    // The answer of the copy that listens for the folder; none when no copy listens.
    std::optional<Durum> digerineSor() const;

    QString klasor_;
    QLockFile kilit_;
    QLocalServer sunucu_;
    // While no lock could be made (a full disk), so that a copy started later finds this one.
    QTimer deneme_;
};

class QMainWindow;

// Makes this copy the one that works on the data folder, and brings the window to the front whenever
// a later start asks, for as long as the answer lives. Null when another copy has the folder: it has
// been asked to bring its window to the front, or, when it did not answer, the user is told that
// Tevrine is already open.
std::unique_ptr<TekKopya> tekKopyaOl(QMainWindow& pencere, const QString& veriKlasoru);

// What the user is told when the copy that has the data folder does not answer.
extern const QString zatenAcikMetni;
