#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <functional>
#include <memory>
#include <optional>

#include "veri/nobet.h"

class Cip;
class OkulDurumu;
struct Okul;

// Moves a post in front of `onune`, or without it to the end of the block `blok`.
using YerTasima = std::function<void(const QString& yerId, const std::optional<QString>& blok,
                                     const std::optional<QString>& onune)>;

// Everything the posts card shows: the posts with their names, teachers and blocks, and the blocks.
QString yerlerKartiAnahtari(const Okul& okul);

// The duty posts as chips grouped by block: reordered and moved between blocks by dragging, opened
// for editing by a tap, deleted by their cross; with the ways to add posts and blocks and to put
// floor-named posts into floor order. Built from the school as it is; the page builds it anew when
// its key changes.
class NobetYerleriKarti : public QFrame {
    Q_OBJECT
public:
    // `sayfa` holds the dialogs the card opens: they outlive a rebuilt card.
    NobetYerleriKarti(std::shared_ptr<OkulDurumu> durum, QWidget* sayfa, YerTasima yerTasi,
                      QWidget* ebeveyn = nullptr);

    // Opens the post dialog: the post to edit, or new posts with `blok` preselected.
    void _yerDuzenle(const std::optional<QString>& blok, const std::optional<NobetYeri>& yer);
    // Opens the block dialog for a new block, or for the given one.
    void _blokDuzenle(const std::optional<NobetBlogu>& blok);
    void _yerSil(const QString& yerId);

private:
    QWidget* basliklar();
    QWidget* grupBasligi(const std::optional<NobetBlogu>& blok);
    QWidget* grupCipleri(const std::optional<NobetBlogu>& blok, const QList<NobetYeri>& yerler);
    QWidget* altSatir(bool bloklu);

    std::shared_ptr<OkulDurumu> durum_;
    QPointer<QWidget> sayfa_;
    YerTasima yerTasi_;
};

// A post's chip that can be dragged by its post id and takes other posts dropped in front of it.
class _SurukleCip : public QWidget {
    Q_OBJECT
public:
    static constexpr int girinti = 10;  // the room the chip makes for a post about to be dropped

    _SurukleCip(const NobetYeri& yer, Cip* cip, std::function<void(const QString& yerId)> birakildi,
                QWidget* ebeveyn = nullptr);

    const NobetYeri& yer() const { return yer_; }
    Cip* cip() const { return cip_; }
    bool uzerinde() const { return uzerinde_; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    void setUzerinde(bool uzerinde);

    NobetYeri yer_;
    Cip* cip_;
    std::function<void(const QString&)> birakildi_;
    bool uzerinde_ = false;
    QVariantAnimation girinti_;
};
