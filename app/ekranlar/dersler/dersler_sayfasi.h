#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "bilesenler/bolum_sayfasi.h"
#include "veri/ders.h"
#include "veri/sinif.h"

class QFrame;

// "Dersler": the classes with their hour balance and the lessons of one class, with the ways to fill
// a class: the lesson editor, copying from another class, and the Ministry tables.
class TembelSatirlar;

class DerslerSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    // Below this window width the class list gives way to a drop-down in the lessons panel.
    static constexpr int genisEsik = 900;

    DerslerSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

    // The class whose lessons are shown: the selected one while it exists, else the first in order.
    std::optional<Sinif> gosterilenSinif() const;
    void sinifSec(const QString& id);

    void _dersPenceresi(const QString& sinifId, const std::optional<Ders>& ders = std::nullopt);
    void _dersSil(const Ders& ders);
    void _meb(const Sinif& sinif);
    void _kopyala(const Sinif& sinif);
    void _buradanKopyala(const Sinif& kaynak, const Sinif& hedef);

protected:
    void yenile() override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    bool dar() const;
    // A card whose content, a region built by key, scrolls inside it.
    YenilenenBolge* kaydirmaliKart(QFrame* kartim, int dikeyPay, int yatayPay);
    std::optional<Sinif> gosterilenSinif(const QList<Sinif>& sirali) const;
    QWidget* sinifListesi(const QList<Sinif>& sirali, const QHash<QString, int>& saatler);
    QWidget* panelBasligi(const Sinif& sinif, bool dersVar);
    QWidget* dersListesi(const Sinif& sinif);
    QWidget* dersSatiriKur(const Ders& ders, const QString& sinifId);
    // The same lessons in number: only the rows whose data changed are built again.
    void satirlariYenile(const QList<Ders>& dersler, const QStringList& satirlar, const QString& sinifId);
    void sekmeSirasi();
    void listeDuragiYap(const QString& id);
    void sinifSatirinaGit(qsizetype sira);
    std::function<void()> mebAcici(const QString& sinifId);

    std::optional<QString> seciliSinif_;
    QString listelenenSinif_;  // the class whose lessons the list shows
    std::optional<bool> sonDar_;
    YenilenenBolge* baslik_;
    YenilenenBolge* bos_;
    QWidget* icerik_;
    QFrame* listeKarti_;
    YenilenenBolge* siniflar_;
    QPointer<TembelSatirlar> sinifSatirlari_;  // the rows of the class list
    QList<Sinif> listedekiSiniflar_;           // what they show, in order
    QHash<QString, int> listedekiSaatler_;     // their lesson hours
    QString listedeSecili_;                    // the class they show selected
    QString listeDuragi_;                      // the class whose row is the list's Tab stop
    YenilenenBolge* panelBasligi_;
    QFrame* dersKarti_;
    YenilenenBolge* dersler_;
    QList<QPointer<QWidget>> dersSatirlari_;  // the rows of the lesson list, in order
    QStringList satirAnahtarlari_;            // the key of what each row shows
    YenilenenBolge* serit_;
};
