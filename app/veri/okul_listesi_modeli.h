#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "veri/dosya_deposu.h"

class AcikOkullar;

// The stored schools as the home screen lists them, newest update first, with the files that could not
// be read. The folder is listed on the store's thread after every write before it, then the files are
// read off this thread and each school is taken as it comes. A school still open behind the page
// (AcikOkullar) is listed as that very object. Whatever job of the store changes a file that no edit
// state wrote makes its card stale at once and has the list read again; a stale school is not opened as
// it is (guncelHali). Main thread only.
class OkulListesiModeli : public QObject {
    Q_OBJECT
public:
    // The store and the open schools must outlive the list.
    OkulListesiModeli(DosyaDeposu& depo, AcikOkullar& acikOkullar, QObject* ust = nullptr);
    ~OkulListesiModeli() override;

    // The schools read so far; none before the first read has begun.
    const std::optional<QList<std::shared_ptr<Okul>>>& okullar() const { return okullar_; }
    const QList<OkunamayanOkul>& okunamayanlar() const { return okunamayanlar_; }
    // Why the folder could not be listed at the last read.
    const std::optional<QString>& yuklemeHatasi() const { return yuklemeHatasi_; }
    // The lone temporary files of new schools that the start kept in "yedekler", by their names there.
    const QStringList& acilistaSaklananlar() const { return acilistaSaklananlar_; }
    // A change of many files that a crash cut and the store could not finish, and what to do.
    const std::optional<QString>& yarimKalanSorunu() const { return yarimKalanSorunu_; }
    // The list is not read yet, or the school files are being read again; the schools come as each
    // file is read.
    bool yukleniyor() const { return listeleniyor_ || okuma_ || (!okullar_ && !yuklemeHatasi_); }

    // Reads the list again, in place of a read still running.
    void yukle();
    // The school of the card `id` may be older than its file: a change of many files has changed the file
    // since, and the list has not read it again yet.
    bool bayat(const QString& id) const { return bayatlar_.contains(kayitDosyasiAdi(id)); }
    // The school of a card as its file holds it now, handed to `sonra` here: the card's own school, or
    // for a stale one its file read on the store's thread after every write before, which the card shows
    // from then on. A file that is gone or cannot be read gives null and the reason.
    using Guncel = std::function<void(std::shared_ptr<Okul> okul, const QString& neden)>;
    void guncelHali(const std::shared_ptr<Okul>& okul, Guncel sonra);
    // Tests: every read is handed to `kanca` as `oku`, for it to start when it likes.
    using OkumaKancasi = std::function<void(std::function<void()> oku)>;
    void okumaKancasi(OkumaKancasi kanca) { okumaKancasi_ = std::move(kanca); }
    // The school `id` was opened, or saved behind the page: what a running read finds in its file is
    // older than it.
    void okumadanYeni(const QString& id);
    // The screen of `okul` has closed, or `okul` was just written: the list holds it as it is, without its
    // file being read, at the version its state last read or wrote (then no longer stale).
    void kapandi(const std::shared_ptr<Okul>& okul, const std::optional<DosyaSurumu>& surum);
    // The version of the file the card of `id` was read from, as far as the list knows.
    std::optional<DosyaSurumu> surum(const QString& id);

signals:
    // The list has changed, to be shown at once.
    void degisti();
    // Files read one after another came in, and more may follow.
    void okunanlarGeldi();

private:
    // The school files as the store's thread listed them, and why a change a crash cut stays unfinished.
    struct Listeleme {
        QList<KayitDosyasi> dosyalar;
        QList<OkunamayanOkul> dosyaOlmayanlar;
        std::optional<QString> yarimKalanSorunu;
        QStringList acilistaSaklananlar;
    };
    void oku();
    void dosyalariDegisti(const QList<DosyaDegisimi>& degisimler);
    void guncelGeldi(const QString& id, DepoSonucu<std::optional<ListeOkumasi>> sonuc, const Guncel& sonra);
    void listelendi(DepoSonucu<Listeleme> sonuc);
    void listelenenleriTut(const Listeleme& listeleme);
    void okunanlariAl(int bas, int son);
    void okunaniEkle(ListeOkumasi okuma);
    // Puts what a read gave in the place of the file's card; answers the school the card holds now.
    std::shared_ptr<Okul> yerineKoy(ListeOkumasi okuma);
    void okumaBitti();
    void okumayiBirak();
    void sirala();

    DosyaDeposu& depo_;
    AcikOkullar& acikOkullar_;
    std::optional<QList<std::shared_ptr<Okul>>> okullar_;
    QList<OkunamayanOkul> okunamayanlar_;
    std::optional<QString> yuklemeHatasi_;
    std::optional<QString> yarimKalanSorunu_;
    QStringList acilistaSaklananlar_;
    QFutureWatcher<ListeOkumasi>* okuma_ = nullptr;
    // The version of each school file, by name, as the list last read it or heard of it.
    QHash<QString, DosyaSurumu> surumler_;
    // The folder is being listed for the read numbered listeNo_.
    bool listeleniyor_ = false;
    int listeNo_ = 0;
    // The files of the schools opened or saved since the running read began: what it found in them may
    // be older than the list.
    QSet<QString> okumadanYeniler_;
    // The files, by name, that a change of many files changed after their cards were read.
    QSet<QString> bayatlar_;
    OkumaKancasi okumaKancasi_;
};
