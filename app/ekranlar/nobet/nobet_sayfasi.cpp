/*
 * Runs the duty page: it shows the roster with its posts, rule and warnings, and carries out the
 * changes made on them. yenile() derives the screen from the current school, handing each region a
 * key and a builder; the roster table and the warnings are then updated in place. User actions
 * edit the school through durum().degistir and leave the widgets alone. The constructor must
 * create the regions before the first refresh, and yenile() must build a card before it updates
 * that card's contents. Without a timetable only the header and an empty state are visible.
 */
#include "ekranlar/nobet/nobet_sayfasi.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/klavye.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/nobet/nobet_istekleri.h"
#include "ekranlar/nobet/nobet_tablolari.h"
#include "ekranlar/nobet/nobetci_penceresi.h"
#include "ekranlar/nobet/yerler_karti.h"
#include "veri/anahtarlar.h"
#include "veri/nobet_dagitimi.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// One chip of the rule card. A null `etiket` means the rule's general label is used.
struct KuralSecenegi {
    NobetKurali kural;
    const char* etiket;
};

// The chips appear in this order.
constexpr std::array<KuralSecenegi, 3> kuralSecenekleri = {{
    {NobetKurali::enAz, "Dersinin en az olduğu güne (MEB)"},
    {NobetKurali::enCok, nullptr},
    {NobetKurali::bos, nullptr},
}};

QString secenekEtiketi(const KuralSecenegi& s) {
    // The member is reached through `s`, while the unqualified call is the free function that
    // names a rule.
    return s.etiket ? QString::fromUtf8(s.etiket) : etiket(s.kural);
}

bool nobetVar(const Okul& okul) { return !okul.nobet.bosMu(); }

// Distribution needs both a timetable and at least one post. The header uses this to enable its
// button, and _dagit checks it again before running.
bool dagitilabilir(const Okul& okul) { return okul.program.has_value() && !okul.nobetYerleri.isEmpty(); }

}  // namespace

NobetSayfasi::NobetSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn)
    : BolumSayfasi(Bolum::nobet, std::move(durum), std::move(git), true, ebeveyn) {
    baslikBolgesi_ = bolgeEkle();
    bosBolge_ = bolgeEkle(nullptr, 1);

    // The cards of a school with a timetable. The posts card goes first; the requests and
    // exemptions cards follow the warnings.
    kartlar_ = new QWidget;
    auto* kartlar = new QVBoxLayout(kartlar_);
    kartlar->setContentsMargins(0, 0, 0, 0);
    kartlar->setSpacing(formAraligi);
    // The order of these calls is the order of the cards on the page.
    yerlerBolgesi_ = bolgeEkle(kartlar);
    kuralBolgesi_ = bolgeEkle(kartlar);
    tevrineBolgesi_ = bolgeEkle(kartlar);
    uyariBolgesi_ = bolgeEkle(kartlar);
    // Each column gets a region of its own, so either card can be rebuilt without the other.
    auto* istekler = new YanYanaKartlar;
    istekBolgesi_ = bolgeEkle(istekler->sol());
    muafBolgesi_ = bolgeEkle(istekler->sag());
    kartlar->addWidget(istekler);
    govde()->addWidget(kartlar_);
    govde()->addStretch(1);
    // Has to stay last: the refresh uses every region created above.
    ilkYenileme();
}

void NobetSayfasi::yenile() {
    const Okul& o = okul();
    // The key is two digits, the two facts the header depends on: "10" is a school with a roster
    // that can't be distributed at present, "01" one that is ready but has no roster yet.
    baslikBolgesi_->yenile(QStringLiteral("%1%2").arg(nobetVar(o)).arg(dagitilabilir(o)),
                           [this] { return baslik(); });

    const bool programli = o.program.has_value();
    // Once there is a timetable the key becomes empty and the builder returns null, so the empty
    // state is not kept behind the cards.
    bosBolge_->yenile(programli ? QString() : QStringLiteral("bos"),
                      [this, programli] { return programli ? nullptr : bosDurum(); });
    bosBolge_->setVisible(!programli);
    kartlar_->setVisible(programli);
    // The code below may therefore count on a timetable. Hidden cards keep whatever they last
    // showed until one exists again.
    if (!programli) return;

    yerlerBolgesi_->yenile(yerlerKartiAnahtari(o), [this] { return _yerlerKarti(); });
    // The rule's name is the key, so choosing another rule rebuilds the chips and the explanation
    // together.
    kuralBolgesi_->yenile(adi(o.nobetKurali),
                          [this] { return new TanitimHedefi(QStringLiteral("nobetKurali"), _kuralKarti()); });

    const bool yerli = !o.nobetYerleri.isEmpty();
    // Built once (and again for a new palette, which the cells bake in); it lays out its tables and
    // cells anew as the school changes.
    tevrineBolgesi_->yenile(QStringLiteral("tevrine"), [this] { return _tevrineKarti(); });
    // The cast holds only because the builder above returns the NobetTevrinesi itself; wrapping it
    // in another widget, as the rule card is wrapped, would break this line.
    static_cast<NobetTevrinesi*>(tevrineBolgesi_->icerik())->yenile(o);
    tevrineBolgesi_->setVisible(yerli);

    // Without a roster there is nothing to check; the list stays empty and the card is hidden.
    const QStringList uyarilar = nobetVar(o) ? nobetDenetle(o) : QStringList();
    // Built once (and again for a new palette); the warnings change their lines' texts in place.
    uyariBolgesi_->yenile(QStringLiteral("uyarilar"), [this] { return uyariKarti(); });
    // Must follow the region's refresh, which creates the labels that this fills.
    uyarilariGoster(uyarilar);
    uyariBolgesi_->setVisible(!uyarilar.isEmpty());
    istekleriYenile();
}

QWidget* NobetSayfasi::baslik() {
    const Okul& o = okul();
    QList<QWidget*> eylemler;
    if (nobetVar(o)) {
        QPushButton* cikti = dugme(DugmeTuru::cizgili, QStringLiteral("Çıktı al"), Simge::yazdir);
        cikti->setObjectName(QStringLiteral("ciktiAl"));
        // The school is read at the click, not when the header is built, so the preview doesn't
        // depend on the header's age.
        connect(cikti, &QPushButton::clicked, this, [this] { ciktiOnizlemeAc(this, okul()); });
        eylemler << cikti;
    }
    QPushButton* dagit =
        dugme(DugmeTuru::dolu, nobetVar(o) ? QStringLiteral("Yeniden dağıt") : QStringLiteral("Nöbeti dağıt"),
              Simge::sihirliDegnek);
    dagit->setObjectName(QStringLiteral("nobetiDagit"));
    dagit->setEnabled(dagitilabilir(o));
    connect(dagit, &QPushButton::clicked, this, &NobetSayfasi::_dagit);
    eylemler << dagit;
    return new SayfaBasligi(
        QStringLiteral("Nöbet"),
        QStringLiteral("Nöbet yerlerini girip \"Nöbeti dağıt\"a basın. Nöbet isteyenlere önce nöbet verilir; "
                       "öğretmen yeterliyse kimseye haftada birden fazla nöbet düşmez."),
        eylemler);
}

QWidget* NobetSayfasi::bosDurum() {
    QPushButton* programa = dugme(DugmeTuru::dolu, QStringLiteral("Programa git"));
    programa->setObjectName(QStringLiteral("programaGit"));
    connect(programa, &QPushButton::clicked, this, [this] { git(Bolum::program); });
    return new BosDurum(Simge::kalkan, QStringLiteral("Önce ders programını dağıtın"),
                        QStringLiteral("Nöbet, öğretmenlerin ders olan günlerine göre verilir. Program hazır "
                                       "olunca buraya dönün."),
                        {programa});
}

QWidget* NobetSayfasi::_yerlerKarti() {
    // The card only reports a move; _yerTasi does the reordering for this card and for the roster
    // table alike.
    return new NobetYerleriKarti(
        ortakDurum(), this,
        [this](const QString& yerId, const std::optional<QString>& blok,
               const std::optional<QString>& onune) { _yerTasi(yerId, blok, onune); });
}

QWidget* NobetSayfasi::_kuralKarti() {
    QFrame* k = kart();
    k->setObjectName(QStringLiteral("kuralKarti"));
    QVBoxLayout* duzen = kartDuzeni(k);
    duzen->addWidget(yaziEtiketi(QStringLiteral("Nöbet hangi güne verilsin?"), YaziTuru::altBaslik, k));

    auto* satir = new QWidget(k);
    auto* akis = new AkisDuzeni(satir, 8, 8);
    // Exclusive, so that tapping the selected chip leaves it selected.
    auto* grup = new QButtonGroup(satir);
    grup->setExclusive(true);
    const NobetKurali simdiki = okul().nobetKurali;
    for (const KuralSecenegi& secenek : kuralSecenekleri) {
        auto* cip = new Cip(Cip::Tur::secim, secenekEtiketi(secenek), satir);
        cip->setObjectName(QStringLiteral("kural-") + adi(secenek.kural));
        cip->setChecked(secenek.kural == simdiki);
        grup->addButton(cip);
        // `clicked` comes from the user and not from setChecked, so marking the current rule above
        // writes nothing.
        connect(cip, &Cip::clicked, this, [this, kural = secenek.kural] {
            // Tapping the selected chip still emits `clicked`; this avoids a change that alters
            // nothing.
            if (okul().nobetKurali == kural) return;
            // Only the rule is written. The existing roster stays until it is distributed again,
            // as the text under the chips says.
            durum().degistir([kural](Okul& okul) { okul.nobetKurali = kural; });
        });
        akis->addWidget(cip);
    }
    tekSekmeDuragi(satir);
    duzen->addWidget(satir);

    QLabel* aciklama = yaziEtiketi(
        nobetKuraliAciklamasi(simdiki) + QStringLiteral(" Kuralı değiştirince \"Yeniden dağıt\"a basın."),
        YaziTuru::soluk, k);
    aciklama->setObjectName(QStringLiteral("kuralAciklamasi"));
    aciklama->setWordWrap(true);
    duzen->addWidget(aciklama);
    return k;
}

QWidget* NobetSayfasi::uyariKarti() {
    auto* k = new QFrame;
    k->setObjectName(QStringLiteral("uyariKarti"));
    rolVer(k, "uyariKarti");
    QVBoxLayout* duzen = kartDuzeni(k);
    uyariBasligi_ = yaziEtiketi(QString(), YaziTuru::kalin, k);
    uyariBasligi_->setObjectName(QStringLiteral("uyariBasligi"));
    rolVer(uyariBasligi_, "uyariBasligi");
    duzen->addWidget(uyariBasligi_);
    // On a rebuild the list still holds the previous card's labels, which must not be used any
    // more.
    uyariSatirlari_.clear();
    // A fixed set of lines is made once, each hidden until uyarilariGoster has a text for it.
    for (int i = 0; i < gosterilenUyarilar; ++i) {
        QLabel* satir = yaziEtiketi(QString(), YaziTuru::normal, k);
        satir->setObjectName(QStringLiteral("uyari"));
        satir->setWordWrap(true);
        satir->hide();
        duzen->addWidget(satir);
        uyariSatirlari_.append(satir);
    }
    return k;
}

void NobetSayfasi::uyarilariGoster(const QStringList& uyarilar) {
    // The heading gives the full number even when there are fewer lines: with room for 3, five
    // warnings read "5 uyarı" above the first three.
    metinEsitle(uyariBasligi_, QString::number(uyarilar.size()) + QStringLiteral(" uyarı"));
    for (qsizetype i = 0; i < uyariSatirlari_.size(); ++i) {
        QLabel* satir = uyariSatirlari_[i];
        const bool var = i < uyarilar.size();
        if (var) metinEsitle(satir, QStringLiteral("• ") + uyarilar[i]);
        // A surplus line keeps its old text and is merely hidden.
        satir->setVisible(var);
    }
}

void NobetSayfasi::_dagit() {
    if (!dagitilabilir(okul())) return;
    // The clock supplies the seed, so presses at different moments pass different ones. The mask
    // keeps the low 31 bits, so the value lies between 0 and 2147483647.
    const qint64 tohum = QDateTime::currentMSecsSinceEpoch() & 0x7FFFFFFF;
    NobetSonucu sonuc = nobetDagit(okul(), tohum);
    const qsizetype uyariSayisi = sonuc.uyarilar.size();
    // The whole roster is replaced, changes made by hand included.
    durum().degistir([atamalar = std::move(sonuc.atamalar)](Okul& okul) { okul.nobet = atamalar; });
    bildir(this, uyariSayisi > 0 ? QStringLiteral("Nöbet dağıtıldı; %1 uyarı var.").arg(uyariSayisi)
                                 : QStringLiteral("Nöbet dağıtıldı."));
}

TevrineEylemleri NobetSayfasi::tevrineEylemleri() {
    // A post dropped in the table always lands before another post, so no block is passed:
    // _yerTasi takes it from that post.
    return {
        .nobetciTasi = [this](
                           const NobetciTasima& yuk, int gun, const QString& yerId,
                           const std::optional<QString>& yerine) { _nobetciTasi(yuk, gun, yerId, yerine); },
        .yerTasi = [this](const QString& yerId,
                          const QString& onune) { _yerTasi(yerId, std::nullopt, onune); },
        .hucreDuzenle = [this](int gun, const QString& yerId) { _hucreDuzenle(gun, yerId); },
    };
}

NobetTevrinesi* NobetSayfasi::_tevrineKarti() { return new NobetTevrinesi(tevrineEylemleri()); }

void NobetSayfasi::_nobetciTasi(const NobetciTasima& yuk, int gun, const QString& yerId,
                                const std::optional<QString>& yerineVerilen) {
    const QString kaynak = nobetAnahtari(yuk.kaynakGun, yuk.kaynakYer);
    const QString hedef = nobetAnahtari(gun, yerId);
    // Dropped back on its own cell: nothing to do.
    if (kaynak == hedef) return;
    const Okul& o = okul();
    const NobetYeri* yer = o.nobetYeri(yerId);
    if (!yer) return;
    const QStringList& hedeftekiler = o.nobetciler(gun, yerId);
    std::optional<QString> yerine = yerineVerilen;
    // A drop on the cell and not on a name. With room for 2 and one present, the teacher is simply
    // added; with room for 1 and one present, the two swap; with room for 2 and two present it is
    // unclear whom to replace, so the user is asked to drop on a name.
    if (!yerine && hedeftekiler.size() >= yer->kisi) {
        if (hedeftekiler.size() != 1) {
            bildir(this, QStringLiteral("Bu yer dolu. Yer değiştirmek için öğretmeni değiştirmek istediğiniz "
                                        "öğretmenin adının üzerine bırakın."));
            return;
        }
        yerine = hedeftekiler.first();
    }
    // Neither cell may hold a teacher twice. Swapping A from [A, B] with B in another cell would
    // leave [B, B] at the source, so it is refused before anything is written.
    if (hedeftekiler.contains(yuk.ogretmenId) ||
        (yerine && o.nobetciler(yuk.kaynakGun, yuk.kaynakYer).contains(*yerine))) {
        bildir(this, QStringLiteral("Bu öğretmen o gün zaten orada nöbetçi."));
        return;
    }
    // Keys and ids are captured by value, so the change holds no references into the school it
    // edits.
    durum().degistir([kaynak, hedef, yuk, yerine](Okul& okul) {
        const QStringList* k = okul.nobet.bul(kaynak);
        const QStringList* h = okul.nobet.bul(hedef);
        // The work is done on copies, a missing cell counting as empty, so that the early returns
        // below leave both cells untouched.
        QStringList kaynaktakiler = k ? *k : QStringList();
        QStringList hedeftekiler = h ? *h : QStringList();
        const qsizetype ks = kaynaktakiler.indexOf(yuk.ogretmenId);
        if (ks < 0) return;
        if (!yerine) {
            kaynaktakiler.removeAt(ks);
            hedeftekiler.append(yuk.ogretmenId);
        } else {
            const qsizetype hs = hedeftekiler.indexOf(*yerine);
            if (hs < 0) return;
            // A swap keeps both positions: moving A from [A, B] onto C in [C, D] gives [C, B] and
            // [A, D].
            hedeftekiler[hs] = yuk.ogretmenId;
            kaynaktakiler[ks] = *yerine;
        }
        okul.nobet.ekle(kaynak, kaynaktakiler);
        okul.nobet.ekle(hedef, hedeftekiler);
    });
}

void NobetSayfasi::_yerTasi(const QString& yerId, const std::optional<QString>& blok,
                            const std::optional<QString>& onune) {
    // A post dropped before itself stays where it is.
    if (onune == yerId) return;
    durum().degistir([yerId, blok, onune](Okul& okul) {
        QList<NobetYeri>& yerler = okul.nobetYerleri;
        const auto bulunan =
            std::find_if(yerler.begin(), yerler.end(), [&](const NobetYeri& y) { return y.id == yerId; });
        if (bulunan == yerler.end()) return;
        // Copied first, because erasing invalidates the iterator.
        NobetYeri yer = *bulunan;
        yerler.erase(bulunan);
        // The index is looked up after the erase, so it can be used for the insert as it is:
        // moving A before C in [A, B, C] leaves [B, C], finds 1 and gives [B, A, C]. It stays -1
        // when there is no such post.
        qsizetype capa = -1;
        if (onune)
            for (qsizetype i = 0; i < yerler.size(); ++i)
                if (yerler[i].id == *onune) capa = i;
        // A school without blocks clears the post's block. Otherwise the block of the post it
        // lands before wins over `blok`, which counts only when no such post is found.
        if (okul.nobetBloklari.isEmpty())
            yer.blok.reset();
        else
            yer.blok = capa >= 0 ? yerler[capa].blok : blok;
        if (capa >= 0) {
            yerler.insert(capa, yer);
            return;
        }
        // With no post to land before, it goes after the last one of its block: joining x in [A x,
        // B x, C y] puts it at 2. If the block has no posts yet, it goes to the end.
        qsizetype sonra = yerler.size();
        for (qsizetype i = 0; i < yerler.size(); ++i)
            if (yerler[i].blok == yer.blok) sonra = i + 1;
        yerler.insert(sonra, yer);
    });
}

void NobetSayfasi::_hucreDuzenle(int gun, const QString& yerId) {
    const NobetYeri* yer = okul().nobetYeri(yerId);
    if (!yer) return;
    // The cell's key is worked out now, so the callback carries a string and not the post pointer,
    // which may not outlast a change to the school.
    pencereAc<QStringList>(
        this, new _NobetciPenceresi(okul(), gun, *yer),
        [sayfa = QPointer(this), anahtar = nobetAnahtari(gun, yerId)](std::optional<QStringList> secili) {
            if (!sayfa || !secili) return;
            // The selection replaces the cell's whole list; it is not merged with the teachers
            // already there.
            sayfa->durum().degistir([&](Okul& okul) { okul.nobet.ekle(anahtar, *secili); });
        });
}
