#pragma once

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QStringList>
#include <optional>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/nobet.h"

class Cip;
class HataliAlan;
class QLabel;
class QLineEdit;
class QPushButton;
struct Okul;

Q_DECLARE_METATYPE(NobetYeri)

// The post dialog: several new posts at once from the presets and a typed name, or one post edited
// (name, teachers a day, block). Closes with the posts to store (QList<NobetYeri>), the edited one
// keeping its id; every other way of closing answers nothing.
class _YerPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 560;
    static constexpr int enAzKisi = 1;
    static constexpr int enFazlaKisi = 6;

    // Posts offered for adding, in the order shown.
    static const QStringList hazirYerler;

    // `blok`: the block to preselect; when the school has no such block, its first one.
    _YerPenceresi(const Okul& okul, const std::optional<NobetYeri>& yer, const std::optional<QString>& blok,
                  QWidget* ebeveyn = nullptr);

    bool _duzenleme() const { return yer_.has_value(); }
    // Names (trimmed, in Turkish lower case) of the chosen block's posts, the edited one left out.
    QSet<QString> _olanlar() const;
    // What adding creates: the ticked presets the block lacks, then the typed name unless the block
    // has it or it repeats a ticked preset.
    QStringList _eklenecek() const;
    int kisi() const { return _kisi; }
    std::optional<QString> secilenBlok() const { return _blok; }

    void _kaydet();

private:
    QWidget* blokSatiri();
    QWidget* hazirSatiri();
    QWidget* kisiSatiri();
    void kisiDegistir(int fark);
    int sayi() const;
    bool cakisiyor() const;
    void guncelle();

    QList<NobetYeri> yerler_;
    QList<NobetBlogu> bloklar_;
    std::optional<NobetYeri> yer_;
    QLineEdit* _ad;
    int _kisi;
    std::optional<QString> _blok;
    QSet<QString> _secilenler;
    QList<Cip*> hazirCipler_;
    HataliAlan* adAlani_ = nullptr;
    QLabel* kisiYazisi_ = nullptr;
    QPushButton* azalt_ = nullptr;
    QPushButton* artir_ = nullptr;
};
