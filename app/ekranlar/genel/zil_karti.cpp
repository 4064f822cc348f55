/*
 * Builds the bell schedule card and carries edits back to the school. Values flow down:
 * ZilKarti::yenile reads an Okul and hands the schedule to one ZilAlanlari editor, the Friday
 * schedule to a second, and the resulting lesson times to two rows of labels. Edits flow up as
 * functions over a ZilAyari: a control calls its editor's `degis_`, which leads to ZilKarti::degis
 * or cumaDegis and from there to OkulDurumu::degistir. An edit does not touch the other controls
 * itself; they take the new values at the next yenile, so that must follow each change of the
 * school.
 */
#include "ekranlar/genel/zil_karti.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bolum_sayfasi.h"
#include "bilesenler/dakika_alani.h"
#include "bilesenler/salter.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "tema/stil_sayfasi.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

using Secenekler = QList<std::pair<int, QString>>;

// A caption over a drop-down list of values. The list shows the given value when an option has
// it, else the first option; every choice made in the list reaches `secildi`, the current one too.
class Secici : public QWidget {
public:
    Secici(const QString& etiket, const QString& ad, std::function<void(int)> secildi, QWidget* ebeveyn)
        : QWidget(ebeveyn), liste_(new AcilirListe(this)) {
        auto* duzen = new QVBoxLayout(this);
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->setSpacing(4);
        duzen->addWidget(yaziEtiketi(etiket, YaziTuru::soluk, this));
        liste_->setObjectName(ad);
        liste_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // `activated` is sent for a user's choice and not for setCurrentIndex, so goster can set
        // the list without reporting an edit. The value travels as item data, so the index never
        // leaves this class.
        connect(liste_, &QComboBox::activated, this,
                [this, secildi = std::move(secildi)](int sira) { secildi(liste_->itemData(sira).toInt()); });
        duzen->addWidget(liste_);
        // Room for a line under the list as a minutes field keeps for its error, so that the two
        // stand level in a row.
        QLabel* bosSatir = yaziEtiketi(QStringLiteral(" "), YaziTuru::kucuk, this);
        yeriniTut(bosSatir);
        bosSatir->hide();
        duzen->addWidget(bosSatir);
    }

    // The items are rebuilt only when the options differ from the last ones; otherwise just the
    // selection moves. A value without an option gives -1 from findData and falls back to the
    // first entry. That changes the display alone: `secildi` is not called, so the stored value
    // stays as it was.
    void goster(const Secenekler& secenekler, int deger) {
        const QSignalBlocker sessiz(liste_);
        if (secenekler != secenekler_) {
            secenekler_ = secenekler;
            liste_->clear();
            for (const auto& [v, yazi] : secenekler) liste_->addItem(yazi, v);
        }
        const int sira = liste_->findData(deger);
        liste_->setCurrentIndex(sira >= 0 ? sira : 0);
    }

private:
    QComboBox* liste_;
    Secenekler secenekler_;
};

QString sonraYazisi(int n) { return QStringLiteral("%1. dersten sonra").arg(n); }

// 07:00 to 13:00 in steps of five minutes.
const Secenekler& ilkDersSecenekleri() {
    // Built on the first call and shared by every editor afterwards: minutes 420 to 780 in steps
    // of 5, which makes 73 entries.
    static const Secenekler liste = [] {
        Secenekler s;
        for (int dakika = 7 * 60; dakika <= 13 * 60; dakika += 5) s.append({dakika, saatYazisi(dakika)});
        return s;
    }();
    return liste;
}

// The lessons after which a break may go: one break per position, none after the last lesson; the
// position `p` of the break being placed is always offered, also when it lies past the day.
QList<int> bosDersler(const ZilAyari& a, int saatSayisi, std::optional<int> p = std::nullopt) {
    QList<int> sonuc;
    // With 8 lessons, lunch after 4 and a long break after 2, the result is 1, 3, 5, 6, 7; with
    // `p` = 4 it is 1, 3, 4, 5, 6, 7. A lunch position of 0, meaning no lunch, never matches a
    // lesson here.
    for (int n = 1; n < saatSayisi; ++n)
        if (n == p || (n != a.ogleSonra && !a.uzunTeneffus.icerir(n))) sonuc.append(n);
    // A position can lie past the day once the number of lessons has been lowered. Appended last
    // it keeps the list ascending: `p` = 9 in a day of 8 lessons follows 7.
    if (p && *p >= saatSayisi) sonuc.append(*p);
    return sonuc;
}

Secenekler sonraSecenekleri(const QList<int>& dersler) {
    Secenekler s;
    for (int n : dersler) s.append({n, sonraYazisi(n)});
    return s;
}

// The lesson times as a wrapping row of labels; `farkli` marks the ones drawn in the success colour.
QWidget* saatEtiketleri(const QStringList& saatler, const QList<bool>& farkli) {
    auto* satir = new QWidget;
    auto* akis = new AkisDuzeni(satir, 8, 8);
    for (int i = 0; i < saatler.size(); ++i) {
        // `value` gives false beyond the end of the list, so a caller with nothing to mark may
        // pass an empty `farkli`.
        const std::optional<QColor> renk = farkli.value(i) ? std::optional(palet().basari) : std::nullopt;
        akis->addWidget(
            new Etiket(QStringLiteral("%1. ders %2").arg(i + 1).arg(saatler[i]), renk, Simge::saat, satir));
    }
    return satir;
}

// The key spells out what the labels are drawn from: the times, the dark palette and the marks.
// Times "08:30" and "09:20" in the dark palette with the second one marked give "08:30|09:20#k01".
// Anything new that changes the look of the labels has to enter the key too. The builder captures
// by reference, so it may run only during this call.
void etiketleriYenile(YenilenenBolge* bolge, const QStringList& saatler, const QList<bool>& farkli) {
    QString anahtar = saatler.join(QLatin1Char('|')) + (palet().koyu ? QStringLiteral("#k") : QString());
    for (bool f : farkli) anahtar += f ? QLatin1Char('1') : QLatin1Char('0');
    bolge->yenile(anahtar, [&] { return saatEtiketleri(saatler, farkli); });
}

}  // namespace

// The editor of one bell schedule. Its controls stay while the schedule is shown and take the
// values of every refresh; a long break's row lives as long as its position.
class ZilAlanlari : public QWidget {
public:
    // Creates the controls that exist for every schedule; the lunch length and the long break rows
    // come and go in yenile. `onek` starts the object names and the `seri` values, which keeps the
    // two editors of the card apart. The callbacks do not hold on to `a`: each sends a function
    // that sets one field of whatever schedule it is given.
    ZilAlanlari(const QString& onek, ZilDegis degis, const ZilAyari& a, int saatSayisi, QWidget* ebeveyn)
        : QWidget(ebeveyn), onek_(onek), degis_(std::move(degis)) {
        setObjectName(onek + QStringLiteral("Alanlari"));
        auto* duzen = new QVBoxLayout(this);
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->setSpacing(12);
        auto* ilkSatir = new QWidget(this);
        ilkAkis_ = new AkisDuzeni(ilkSatir, 16, 12);
        ilkDers_ = new Secici(
            QStringLiteral("İlk ders"), onek + QStringLiteral("-ilkDers"),
            [this](int v) { degis_([v](ZilAyari& a) { a.ilkDers = v; }, std::nullopt); }, ilkSatir);
        sure_ = dakikaAlani(QStringLiteral("Ders süresi"), QStringLiteral("-sure"), 20, 90, a.dersSuresi,
                            [](ZilAyari& z, int v) { z.dersSuresi = v; });
        teneffus_ = dakikaAlani(QStringLiteral("Teneffüs"), QStringLiteral("-teneffus"), 0, 60, a.teneffus,
                                [](ZilAyari& z, int v) { z.teneffus = v; });
        ogle_ = new Secici(
            QStringLiteral("Öğle arası"), onek + QStringLiteral("-ogleSonra"),
            [this](int v) { degis_([v](ZilAyari& a) { a.ogleSonra = v; }, std::nullopt); }, ilkSatir);
        // The order here is the order on screen. The lunch position comes last so that the lunch
        // length, appended later by yenile, stands right after it.
        for (QWidget* w : {static_cast<QWidget*>(ilkDers_), static_cast<QWidget*>(sure_),
                           static_cast<QWidget*>(teneffus_), static_cast<QWidget*>(ogle_)})
            ilkAkis_->addWidget(w);
        duzen->addWidget(ilkSatir);

        // The long break rows have a layout to themselves, so a row's index in it equals its rank
        // among the sorted positions. uzunlariYenile relies on this.
        uzunlar_ = new QVBoxLayout;
        uzunlar_->setSpacing(12);
        duzen->addLayout(uzunlar_);

        ekle_ = dugme(DugmeTuru::metin, QStringLiteral("Uzun teneffüs ekle"), Simge::ekle, this);
        ekle_->setObjectName(onek + QStringLiteral("-uzunEkle"));
        connect(ekle_, &QPushButton::clicked, this, [this] {
            // The free positions are worked out again from the schedule being changed, and a full
            // day is left as it is. After lesson 2 is preferred, else the first free one. The
            // length starts ten minutes above the ordinary break: 10 gives 20, and the largest
            // break of 60 gives 70, still within the row's limit of 120.
            degis_(
                [saatSayisi = saatSayisi_](ZilAyari& a) {
                    const QList<int> bos = bosDersler(a, saatSayisi);
                    if (bos.isEmpty()) return;
                    a.uzunTeneffus.ekle(bos.contains(2) ? 2 : bos.first(), a.teneffus + 10);
                },
                std::nullopt);
        });
        duzen->addWidget(ekle_, 0, Qt::AlignLeft);
        // Must stay last, because yenile uses all the controls created above.
        yenile(a, saatSayisi);
    }

    // Writes a schedule into the existing controls and adds or drops those that depend on it. It
    // is used both by the constructor and by each later refresh, so it has to work with and
    // without the optional lunch length field.
    void yenile(const ZilAyari& a, int saatSayisi) {
        saatSayisi_ = saatSayisi;
        ilkDers_->goster(ilkDersSecenekleri(), a.ilkDers);
        sure_->setDeger(a.dersSuresi);
        teneffus_->setDeger(a.teneffus);
        // 0 stands for no lunch and is offered first. The lunch's own position is passed to
        // bosDersler so that it remains in the list; without it the list would fall back to "Yok"
        // while a lunch is stored.
        Secenekler ogleSecenekleri = {{0, QStringLiteral("Yok")}};
        ogleSecenekleri += sonraSecenekleri(bosDersler(a, saatSayisi, a.ogleSonra));
        ogle_->goster(ogleSecenekleri, a.ogleSonra);
        if (a.ogleSonra > 0 && !ogleSuresi_) {
            ogleSuresi_ = dakikaAlani(QStringLiteral("Öğle arası süresi"), QStringLiteral("-ogle"), 5, 180,
                                      a.ogleSuresi, [](ZilAyari& z, int v) { z.ogleSuresi = v; });
            ilkAkis_->addWidget(ogleSuresi_);
        } else if (a.ogleSonra <= 0 && ogleSuresi_) {
            // The pointer is cleared together with the field, as a null `ogleSuresi_` is what
            // makes a later refresh build a new one.
            eskiyiBirak(ogleSuresi_);
            ogleSuresi_ = nullptr;
        }
        if (ogleSuresi_) ogleSuresi_->setDeger(a.ogleSuresi);
        uzunlariYenile(a, saatSayisi);
        // The same test as in the click handler, without a position of its own: the button is
        // enabled exactly when a break can be added.
        ekle_->setEnabled(!bosDersler(a, saatSayisi).isEmpty());
    }

private:
    // The controls of one long break. `yer` and `sure` are children of `kutu`, so a row is given
    // up through `kutu` alone, and its entry in `satirlar_` must go at the same time.
    struct UzunSatir {
        QWidget* kutu;
        Secici* yer;
        DakikaAlani* sure;
    };

    // Makes a minutes field whose edits carry its object name as `seri`, for example "zil-sure",
    // so edits of different fields have different values there. `yaz` says which field of the
    // schedule receives the number.
    DakikaAlani* dakikaAlani(const QString& etiket, const QString& sonek, int enKucuk, int enBuyuk, int deger,
                             std::function<void(ZilAyari&, int)> yaz) {
        const QString seri = onek_ + sonek;
        auto* alan =
            new DakikaAlani(etiket, deger, enKucuk, enBuyuk, [this, seri, yaz = std::move(yaz)](int v) {
                // The change refers to the `yaz` held by the field's callback, so it has to be
                // applied while that callback exists.
                degis_([&yaz, v](ZilAyari& a) { yaz(a, v); }, seri);
            });
        alan->setObjectName(seri);
        return alan;
    }

    // Brings the rows in line with the stored breaks in two passes: rows whose position is gone
    // are released, then the remaining and new positions are walked in lesson order. The keys are
    // sorted first, so the order in which the breaks were added does not matter.
    void uzunlariYenile(const ZilAyari& a, int saatSayisi) {
        QList<int> konumlar = a.uzunTeneffus.anahtarlar();
        std::sort(konumlar.begin(), konumlar.end());
        for (auto it = satirlar_.begin(); it != satirlar_.end();) {
            if (konumlar.contains(it.key())) {
                ++it;
                continue;
            }
            eskiyiBirak(it->kutu);
            // `erase` returns the next entry, which is why only the branch that keeps a row
            // advances the iterator.
            it = satirlar_.erase(it);
        }
        for (int i = 0; i < konumlar.size(); ++i) {
            const int k = konumlar[i];
            // The look-up cannot fail, since `k` comes from the keys of the same schedule.
            // Inserting first also means `satirlar_[k]` below finds a finished row and not an
            // empty one.
            if (!satirlar_.contains(k)) satirlar_.insert(k, uzunSatir(k, *a.uzunTeneffus.bul(k)));
            const UzunSatir& satir = satirlar_[k];
            // Rows keep their parent when they move, so a focused field keeps its focus.
            if (uzunlar_->indexOf(satir.kutu) != i) {
                // A new row has index -1 and so takes this path as well. With rows 2 and 6 and a
                // new break after 4, row 2 stays, row 4 is inserted at index 1, and row 6 is then
                // already at 2 and is not touched.
                uzunlar_->removeWidget(satir.kutu);
                uzunlar_->insertWidget(i, satir.kutu);
            }
            // The row's own position is offered along with the free ones, while those of lunch and
            // the other breaks are left out.
            satir.yer->goster(sonraSecenekleri(bosDersler(a, saatSayisi, k)), k);
            satir.sure->setDeger(*a.uzunTeneffus.bul(k));
        }
    }

    // The position `k` is fixed in the row's names and callbacks, so a row cannot serve another
    // position. Moving a break therefore ends its row, and the next refresh builds one for the new
    // position.
    UzunSatir uzunSatir(int k, int dakika) {
        const QString ad = QStringLiteral("%1-uzun-%2").arg(onek_).arg(k);
        auto* kutu = new QWidget(this);
        kutu->setObjectName(ad + QStringLiteral("-satiri"));
        auto* duzen = new QHBoxLayout(kutu);
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->setSpacing(16);
        auto* yer = new Secici(
            QStringLiteral("Uzun teneffüs"), QStringLiteral("%1-uzunYer-%2").arg(onek_).arg(k),
            [this, k](int n) {
                // The list also reports a choice of the current entry; leaving here avoids
                // submitting a change that alters nothing.
                if (n == k) return;
                degis_(
                    [k, n](ZilAyari& a) {
                        // The length is copied out before `sil`, as the pointer refers to the
                        // entry being removed. A break of 20 minutes moved from 2 to 5 ends as 20
                        // under 5. If the break is gone by now, the schedule stays as it is.
                        const int* m = a.uzunTeneffus.bul(k);
                        if (!m) return;
                        const int sure = *m;
                        a.uzunTeneffus.sil(k);
                        a.uzunTeneffus.ekle(n, sure);
                    },
                    std::nullopt);
            },
            kutu);
        auto* sure = new DakikaAlani(
            QStringLiteral("Süresi"), dakika, 0, 120,
            [this, ad, k](int v) { degis_([k, v](ZilAyari& a) { a.uzunTeneffus.ekle(k, v); }, ad); }, kutu);
        sure->setObjectName(ad);
        QToolButton* kaldir = simgeDugmesi(Simge::kapat, QStringLiteral("Uzun teneffüsü kaldır"), kutu);
        kaldir->setObjectName(QStringLiteral("%1-uzunSil-%2").arg(onek_).arg(k));
        connect(kaldir, &QToolButton::clicked, this,
                [this, k] { degis_([k](ZilAyari& a) { a.uzunTeneffus.sil(k); }, std::nullopt); });
        duzen->addWidget(yer, 0, Qt::AlignTop);
        duzen->addWidget(sure, 0, Qt::AlignTop);
        duzen->addWidget(kaldir, 0, Qt::AlignVCenter);
        duzen->addStretch(1);
        return {kutu, yer, sure};
    }

    QString onek_;
    ZilDegis degis_;
    // The number of lessons at the last refresh, read when the add button is clicked.
    int saatSayisi_ = 0;
    AkisDuzeni* ilkAkis_;
    Secici* ilkDers_;
    DakikaAlani* sure_;
    DakikaAlani* teneffus_;
    Secici* ogle_;
    // Null exactly while the schedule has no lunch.
    DakikaAlani* ogleSuresi_ = nullptr;
    QVBoxLayout* uzunlar_;
    // The rows by the lesson their break follows; after a refresh the keys are those of the
    // schedule's long breaks.
    QMap<int, UzunSatir> satirlar_;
    QPushButton* ekle_;
};

// Lays out the fixed parts only. The editors are created by yenile, which needs a school and
// therefore has to run before the card shows anything useful.
ZilKarti::ZilKarti(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn)
    : QFrame(ebeveyn), durum_(std::move(durum)) {
    setObjectName(QStringLiteral("zilKarti"));
    setProperty("kart", true);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(20, 18, 20, 20);
    duzen->setSpacing(12);

    auto* baslik = new QHBoxLayout;
    baslik->addWidget(yaziEtiketi(QStringLiteral("Ders saatleri (zil)"), YaziTuru::altBaslik, this), 1);
    anahtar_ = new Salter(this);
    anahtar_->setObjectName(QStringLiteral("zilAnahtari"));
    anahtar_->setAccessibleName(QStringLiteral("Ders saatleri (zil)"));
    connect(anahtar_, &Salter::clicked, this, [this](bool acik) {
        // Switching on stores a schedule of default values; switching off drops the stored one
        // together with its Friday schedule, so switching on again does not bring the old times
        // back.
        durum_->degistir([acik](Okul& o) {
            if (acik)
                o.zil = ZilAyari{};
            else
                o.zil.reset();
        });
    });
    baslik->addWidget(anahtar_);
    duzen->addLayout(baslik);
    QLabel* aciklama = yaziEtiketi(
        QStringLiteral("Açarsanız programda ve çıktılarda her dersin saati (ör. 08:30–09:10) yazar."),
        YaziTuru::soluk, this);
    aciklama->setWordWrap(true);
    duzen->addWidget(aciklama);

    icerik_ = new QWidget(this);
    auto* icerikDuzeni = new QVBoxLayout(icerik_);
    icerikDuzeni->setContentsMargins(0, 8, 0, 0);
    icerikDuzeni->setSpacing(16);
    saatler_ = new YenilenenBolge(icerik_);
    saatler_->setObjectName(QStringLiteral("zilSaatleri"));
    icerikDuzeni->addWidget(saatler_);

    cumaBolumu_ = new QWidget(icerik_);
    cumaBolumu_->setObjectName(QStringLiteral("cumaBolumu"));
    auto* cumaDuzeni = new QVBoxLayout(cumaBolumu_);
    cumaDuzeni->setContentsMargins(0, 0, 0, 0);
    cumaDuzeni->setSpacing(16);
    cumaDuzeni->addWidget(ayirici(Qt::Horizontal, cumaBolumu_));
    auto* cumaBasligi = new QHBoxLayout;
    cumaBasligi->setSpacing(16);
    auto* cumaYazilari = new QVBoxLayout;
    cumaYazilari->setSpacing(4);
    cumaYazilari->addWidget(
        yaziEtiketi(QStringLiteral("Cuma günü farklı olsun (cuma namazı)"), YaziTuru::kalin, cumaBolumu_));
    QLabel* cumaAciklamasi = yaziEtiketi(
        QStringLiteral("Cuma günü öğle arasını namaz vaktine göre uzatabilir ya da kaydırabilirsiniz. Cuma "
                       "saatleri programda ve çıktılarda ayrıca yazar."),
        YaziTuru::soluk, cumaBolumu_);
    cumaAciklamasi->setWordWrap(true);
    cumaYazilari->addWidget(cumaAciklamasi);
    cumaBasligi->addLayout(cumaYazilari, 1);
    cumaAnahtari_ = new Salter(cumaBolumu_);
    cumaAnahtari_->setObjectName(QStringLiteral("cumaAnahtari"));
    cumaAnahtari_->setAccessibleName(QStringLiteral("Cuma günü farklı olsun (cuma namazı)"));
    connect(cumaAnahtari_, &Salter::clicked, this, &ZilKarti::cumayiAc);
    cumaBasligi->addWidget(cumaAnahtari_, 0, Qt::AlignVCenter);
    cumaDuzeni->addLayout(cumaBasligi);
    cumaSaatleri_ = new YenilenenBolge(cumaBolumu_);
    cumaSaatleri_->setObjectName(QStringLiteral("cumaSaatleri"));
    cumaDuzeni->addWidget(cumaSaatleri_);
    icerikDuzeni->addWidget(cumaBolumu_);
    duzen->addWidget(icerik_);
}

ZilKarti::~ZilKarti() = default;

// The schedule is read inside the function given to degistir, so the change applies to what is
// stored at that moment. With none stored it starts from the defaults, and storing the result
// turns the schedule on.
void ZilKarti::degis(const ZilDegisikligi& degisiklik, const std::optional<QString>& seri) {
    durum_->degistir(
        [degisiklik](Okul& o) {
            // A changed copy replaces the stored schedule, which is never changed in place.
            ZilAyari yeni = o.zil ? o.zil->kopya() : ZilAyari{};
            degisiklik(yeni);
            o.zil = std::move(yeni);
        },
        seri);
}

// Goes through degis, so a Friday edit also replaces the whole schedule. When Friday has no
// schedule of its own, `degisiklik` is not run.
void ZilKarti::cumaDegis(const ZilDegisikligi& degisiklik, const std::optional<QString>& seri) {
    degis(
        [degisiklik](ZilAyari& z) {
            if (z.cuma) degisiklik(*z.cuma);
        },
        seri);
}

// Friday starts as a copy of the general schedule with a longer lunch, which the user then
// adjusts; turning it off removes it.
void ZilKarti::cumayiAc(bool acik) {
    degis([acik, saatSayisi = saatSayisi_](ZilAyari& s) {
        if (!acik) {
            s.cuma.bosalt();
            return;
        }
        ZilAyari f = s.kopya();
        // A Friday schedule holds no Friday schedule of its own.
        f.cuma.bosalt();
        // Without a lunch one is placed after lesson 4, or before the last lesson in a shorter
        // day: 8 lessons give 4, 4 lessons give 3. A day of one lesson gives 0, which is no lunch.
        if (f.ogleSonra == 0) f.ogleSonra = saatSayisi > 4 ? 4 : saatSayisi - 1;
        // Tests `s` and not `f`, whose position may just have been filled in. A lunch of 60
        // minutes becomes 90; where there was none it gets 75.
        f.ogleSuresi = s.ogleSonra > 0 ? s.ogleSuresi + 30 : 75;
        s.cuma = std::move(f);
    });
}

// Fills the card from the school: switches first, then the general editor and its times, then
// Friday. Without a schedule it returns early, so everything after that may read `okul.zil`.
void ZilKarti::yenile(const Okul& okul) {
    saatSayisi_ = okul.saatSayisi;
    anahtar_->setChecked(okul.zil.has_value());
    icerik_->setVisible(okul.zil.has_value());
    if (!okul.zil) {
        // Off, the editors go with their typed text: turned on again they start from the schedule.
        for (ZilAlanlari** editor : {&ana_, &cuma_}) {
            eskiyiBirak(*editor);
            *editor = nullptr;
        }
        return;
    }
    const ZilAyari& zil = *okul.zil;
    if (!ana_) {
        ana_ = new ZilAlanlari(
            QStringLiteral("zil"),
            [this](const ZilDegisikligi& d, const std::optional<QString>& seri) { degis(d, seri); }, zil,
            okul.saatSayisi, icerik_);
        // Index 0 puts the editor above the lesson times. The cast relies on the constructor
        // having given `icerik_` a QVBoxLayout.
        static_cast<QVBoxLayout*>(icerik_->layout())->insertWidget(0, ana_);
    } else {
        ana_->yenile(zil, okul.saatSayisi);
    }
    QStringList saatler;
    for (int i = 0; i < okul.saatSayisi; ++i) saatler << okul.dersSaati(i).value_or(QString());
    etiketleriYenile(saatler_, saatler, {});

    // Friday is day index 4, so the week needs at least five days to have one.
    const bool cumaGoster = okul.gunSayisi > 4;
    cumaBolumu_->setVisible(cumaGoster);
    cumaAnahtari_->setChecked(zil.cuma.varMi());
    // A stored Friday schedule survives a shorter week: only its editor and times leave the
    // screen, and the school itself is not changed here.
    const bool cumaAcik = cumaGoster && zil.cuma.varMi();
    cumaSaatleri_->setVisible(cumaAcik);
    if (!cumaAcik) {
        eskiyiBirak(cuma_);
        cuma_ = nullptr;
        return;
    }
    if (!cuma_) {
        cuma_ = new ZilAlanlari(
            QStringLiteral("cuma"),
            [this](const ZilDegisikligi& d, const std::optional<QString>& seri) { cumaDegis(d, seri); },
            *zil.cuma, okul.saatSayisi, cumaBolumu_);
        auto* cumaDuzeni = static_cast<QVBoxLayout*>(cumaBolumu_->layout());
        cumaDuzeni->insertWidget(cumaDuzeni->indexOf(cumaSaatleri_), cuma_);
    } else {
        cuma_->yenile(*zil.cuma, okul.saatSayisi);
    }
    QStringList cumaSaatleri;
    QList<bool> farkli;
    for (int i = 0; i < okul.saatSayisi; ++i) {
        cumaSaatleri << okul.dersSaati(i, 4).value_or(QString());
        // Both lists have one entry per lesson, so the index fits. A lesson is marked when its
        // Friday text differs from the general one.
        farkli << (cumaSaatleri.last() != saatler[i]);
    }
    etiketleriYenile(cumaSaatleri_, cumaSaatleri, farkli);
}
