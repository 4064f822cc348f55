#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

// The bounds of one fetch: the time to connect (the TLS handshake included), the time from the sent
// request to the response's status and headers, and the largest body accepted. Reading the body has
// no time limit of its own.
struct AktarimSinirlari {
    std::chrono::milliseconds baglanti{10'000};
    std::chrono::milliseconds yanit{20'000};
    qint64 enBuyukGovde = 1024 * 1024;
};

// What one GET brought back: the status code and the whole body, or why no complete answer came.
struct AktarimSonucu {
    std::optional<QString> hata;
    int durum = 0;
    QByteArray govde;
};

using AktarimCevabi = std::function<void(const AktarimSonucu& sonuc)>;

// Sends one GET for `adres` over a client of its own, with no headers of ours, and answers once,
// later, on the calling thread. Certificates are always verified and a redirect never leads from
// https to http. The client is closed forcibly as soon as the answer is known.
// A fetch still open when the application is about to quit is ended then, without an answer.
void agdanGetir(const QUrl& adres, AktarimCevabi cevap, const AktarimSinirlari& sinirlar = {});

// Whether quitting ended a fetch. Its name lookup may still run in a thread that the toolkit waits for
// when the application object goes, as long as the system's resolver takes; the program can end
// without that wait once everything of its own has finished.
bool cikistaAktarimKesildi();

// How the update check fetches: a process-wide, replaceable hook that calls agdanGetir by default.
using GuncellemeAktarimi = std::function<void(const QUrl& adres, AktarimCevabi cevap)>;
GuncellemeAktarimi& guncellemeAktarimi();
