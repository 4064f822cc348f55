#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/nobet.h"
#include "veri/okul.h"

class QComboBox;
class QLabel;

// What the request dialog closes with.
struct IstekSecimi {
    QString ogretmenId;
    NobetIstegi istek;
};
Q_DECLARE_METATYPE(IstekSecimi)

// What the exemption dialog closes with.
struct MuafSecimi {
    QString ogretmenId;
    QString neden;
};
Q_DECLARE_METATYPE(MuafSecimi)

// A teacher's duty request: the teacher, and a day and a post, either, both or neither. Without
// `duzenlenen` it records a new request.
class _IstekPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 520;

    _IstekPenceresi(const Okul& okul, const std::optional<QString>& duzenlenen, QWidget* ebeveyn = nullptr);

    const std::optional<QString>& _ogretmen() const { return ogretmen_; }
    const std::optional<int>& _gun() const { return gun_; }
    const std::optional<QString>& _yer() const { return yer_; }

private:
    QWidget* gunSecimi();
    QWidget* yerSecimi();
    void ogretmenDegisti();

    Okul okul_;
    std::optional<QString> ogretmen_;
    std::optional<int> gun_;
    std::optional<QString> yer_;
    QLabel* muafUyarisi_;
};

// Exempts a teacher from duty for one of the offered reasons.
class _MuafPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 520;

    // The reasons offered, the first chosen at the start.
    static const QStringList& nedenler();

    explicit _MuafPenceresi(const Okul& okul, QWidget* ebeveyn = nullptr);

    const std::optional<QString>& _secilenOgretmen() const { return secilenOgretmen_; }
    const QString& _neden() const { return neden_; }

private:
    std::optional<QString> secilenOgretmen_;
    QString neden_;
};
