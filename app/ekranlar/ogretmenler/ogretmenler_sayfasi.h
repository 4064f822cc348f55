#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <utility>

#include "bilesenler/bolum_sayfasi.h"

class QLineEdit;
struct OgretmenGrubu;

// One pasted line a teacher, the branch after a comma, a semicolon or a tab (spreadsheet columns
// paste as they are); a line without a branch gets the trimmed default. Pairs of (name, branch).
QList<std::pair<QString, QString>> ogretmenListesiCoz(const QString& metin, const QString& varsayilanBrans);

// The avatar's letters: the first characters of the name's first two words, upper-cased the
// Turkish way; "?" for an empty name.
QString basHarfler(const QString& ad);

// The teachers section: the school's teachers grouped by branch, with their lesson hours and their
// wishes and limits; the dialogs for one teacher and for a pasted list.
class OgretmenlerSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    static constexpr int aramaEsigi = 8;  // more teachers than this get a search field

    OgretmenlerSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

    // Opens the teacher dialog, for a new teacher when `ogretmenId` is empty.
    void _duzenle(const QString& ogretmenId = {});
    void _topluEkle();

protected:
    void yenile() override;

private:
    QWidget* liste();
    QWidget* grupKutulari(const QList<OgretmenGrubu>& tum);
    void aramayiUygula(const QList<OgretmenGrubu>& tum);

    QString _arama;
    QLineEdit* aramaAlani_;
    YenilenenBolge* govdeBolgesi_;
    YenilenenBolge* sonrakiAdim_;
    QPointer<YenilenenBolge> listeBolgesi_;
    QMap<QString, QPointer<YenilenenBolge>> grupBolgeleri_;
    QPointer<QWidget> sonucsuz_;
    QPointer<QWidget> grupKutusu_;  // holds the no-match line, then the groups
    QStringList duzendekiSira_;     // the groups in the order the layout holds them
};
