#include "veri/okul_listesi_modeli.h"

#include <QPointer>
#include <algorithm>

#include "veri/acik_okullar.h"
#include "veri/bitince.h"
#include "veri/dagitim.h"

OkulListesiModeli::OkulListesiModeli(DosyaDeposu& depo, AcikOkullar& acikOkullar, QObject* ust)
    : QObject(ust), depo_(depo), acikOkullar_(acikOkullar) {
    connect(&acikOkullar_, &AcikOkullar::bitti, this, [this](const QString& id) {
        okumadanYeni(id);
        sirala();
        emit degisti();
    });
    if (DepoDuyurulari* duyurular = depo_.duyurular())
        connect(duyurular, &DepoDuyurulari::dosyalarDegisti, this, &OkulListesiModeli::dosyalariDegisti);
}

OkulListesiModeli::~OkulListesiModeli() { okumayiBirak(); }

void OkulListesiModeli::yukle() {
    if (!okumaKancasi_) return oku();
    okumaKancasi_([bu = QPointer<OkulListesiModeli>(this)] {
        if (bu) bu->oku();
    });
}

// The cards are stale until their files are read again; until then, what opens one reads its file. A
// write of an edit state is its card's own: the card is that state's school.
void OkulListesiModeli::dosyalariDegisti(const QList<DosyaDegisimi>& degisimler) {
    bool okunacak = false;
    for (const DosyaDegisimi& degisim : degisimler) {
        const QString dosyaAdi = kayitDosyasiAdi(degisim.kok);
        const auto bilinen = surumler_.constFind(dosyaAdi);
        if (degisim.yazan != 0 || (bilinen != surumler_.cend() && *bilinen == degisim.surum)) {
            surumler_.insert(dosyaAdi, degisim.surum);
            continue;
        }
        const bool kartVar =
            okullar_ && std::any_of(okullar_->cbegin(), okullar_->cend(),
                                    [&](const std::shared_ptr<Okul>& o) { return o->id == degisim.kok; });
        if (kartVar)
            bayatlar_.insert(dosyaAdi);
        else
            surumler_.insert(dosyaAdi, degisim.surum);
        okunacak = true;
    }
    if (okunacak) yukle();
}

std::optional<DosyaSurumu> OkulListesiModeli::surum(const QString& id) {
    if (DepoDuyurulari* duyurular = depo_.duyurular()) duyurular->bosalt();
    const auto bilinen = surumler_.constFind(kayitDosyasiAdi(id));
    if (bilinen == surumler_.cend()) return std::nullopt;
    return *bilinen;
}

namespace {

// What the file of the school `id` holds now, read as the list reads it; none when it is gone.
std::optional<ListeOkumasi> dosyasindaki(DosyaDeposu& depo, const QString& id) {
    for (const KayitDosyasi& dosya : depo.okulDosyalari())
        if (dosya.kok == id) return surumleOku(dosya);
    return std::nullopt;
}

}  // namespace

void OkulListesiModeli::guncelHali(const std::shared_ptr<Okul>& okul, Guncel sonra) {
    if (DepoDuyurulari* duyurular = depo_.duyurular()) duyurular->bosalt();
    if (!bayat(okul->id)) return sonra(okul, QString());
    const QString id = okul->id;
    bitince(depo_.arkada<std::optional<ListeOkumasi>>(
                [id](DosyaDeposu& depo) { return dosyasindaki(depo, id); }, DepoIsi::kesilebilir),
            this, [this, id, sonra = std::move(sonra)](DepoSonucu<std::optional<ListeOkumasi>> sonuc) {
                guncelGeldi(id, std::move(sonuc), sonra);
            });
}

// The file was read after the change: what it gave takes the card's place, as a read of the list would.
void OkulListesiModeli::guncelGeldi(const QString& id, DepoSonucu<std::optional<ListeOkumasi>> sonuc,
                                    const Guncel& sonra) {
    if (sonuc.hata) return sonra(nullptr, hataMetni(sonuc.hata));
    std::optional<ListeOkumasi> okuma = std::move(sonuc).al();
    const QString dosyaAdi = kayitDosyasiAdi(id);
    bayatlar_.remove(dosyaAdi);
    if (!okuma) {
        okullar_->removeIf([&id](const std::shared_ptr<Okul>& o) { return o->id == id; });
        emit degisti();
        return sonra(nullptr, QStringLiteral("dosyası artık yok."));
    }
    const OkunamayanOkul* okunamayan = std::get_if<OkunamayanOkul>(&okuma->okuma);
    const QString neden = okunamayan ? okunamayan->neden : QString();
    std::shared_ptr<Okul> guncel = yerineKoy(std::move(*okuma));
    sirala();
    emit degisti();
    sonra(std::move(guncel), neden);
}

// The folder is listed on the store's thread, after every write before it, and only then read.
void OkulListesiModeli::oku() {
    okumayiBirak();
    okumadanYeniler_.clear();
    const int no = ++listeNo_;
    listeleniyor_ = true;
    const auto okuma = depo_.arkada<Listeleme>(
        [](DosyaDeposu& depo) {
            Listeleme listeleme;
            listeleme.dosyalar = depo.okulDosyalari(&listeleme.dosyaOlmayanlar);
            listeleme.yarimKalanSorunu = depo.yarimKalanSorunu();
            listeleme.acilistaSaklananlar = depo.acilistaSaklananlar();
            return listeleme;
        },
        DepoIsi::kesilebilir);
    bitince(okuma, this, [this, no](DepoSonucu<Listeleme> sonuc) {
        if (no == listeNo_) listelendi(std::move(sonuc));
    });
}

void OkulListesiModeli::listelendi(DepoSonucu<Listeleme> sonuc) {
    listeleniyor_ = false;
    if (sonuc.hata) {
        yuklemeHatasi_ = hataMetni(sonuc.hata);
        emit degisti();
        return;
    }
    Listeleme listeleme = std::move(sonuc).al();
    yarimKalanSorunu_ = std::move(listeleme.yarimKalanSorunu);
    acilistaSaklananlar_ = std::move(listeleme.acilistaSaklananlar);
    yuklemeHatasi_.reset();
    listelenenleriTut(listeleme);
    okuma_ = new QFutureWatcher<ListeOkumasi>(this);
    connect(okuma_, &QFutureWatcherBase::resultsReadyAt, this, &OkulListesiModeli::okunanlariAl);
    connect(okuma_, &QFutureWatcherBase::finished, this, &OkulListesiModeli::okumaBitti);
    okuma_->setFuture(okulDosyalariniOku(std::move(listeleme.dosyalar)));
    emit degisti();
}

// Until the files are read again the schools of those still listed stay, so nothing blinks; a school
// whose file is gone goes at once.
void OkulListesiModeli::listelenenleriTut(const Listeleme& listeleme) {
    QSet<QString> adlar;
    for (const KayitDosyasi& dosya : listeleme.dosyalar) adlar.insert(kayitDosyasiAdi(dosya.kok));
    QList<std::shared_ptr<Okul>> liste = okullar_.value_or(QList<std::shared_ptr<Okul>>{});
    liste.removeIf(
        [&adlar](const std::shared_ptr<Okul>& okul) { return !adlar.contains(kayitDosyasiAdi(okul->id)); });
    okullar_ = std::move(liste);
    okunamayanlar_.removeIf(
        [&adlar](const OkunamayanOkul& dosya) { return !adlar.contains(dosya.dosyaAdi); });
    okunamayanlar_ << listeleme.dosyaOlmayanlar;
    adaGoreSirala(okunamayanlar_);
}

void OkulListesiModeli::okunanlariAl(int bas, int son) {
    for (int i = bas; i < son; ++i) okunaniEkle(okuma_->resultAt(i));
    sirala();
    emit okunanlarGeldi();
}

namespace {

// The name of the file a read was of.
QString okunanDosya(const OkulOkumasi& okuma) {
    const Okul* okul = std::get_if<Okul>(&okuma);
    return okul ? kayitDosyasiAdi(okul->id) : std::get<OkunamayanOkul>(okuma).dosyaAdi;
}

}  // namespace

// A file read again replaces what its earlier read gave, a school or the reason it could not be read,
// unless its school was opened or saved since this read began.
void OkulListesiModeli::okunaniEkle(ListeOkumasi okuma) {
    if (okumadanYeniler_.contains(okunanDosya(okuma.okuma))) return;
    yerineKoy(std::move(okuma));
}

std::shared_ptr<Okul> OkulListesiModeli::yerineKoy(ListeOkumasi okunan) {
    OkulOkumasi& okuma = okunan.okuma;
    const QString dosyaAdi = okunanDosya(okuma);
    Okul* okul = std::get_if<Okul>(&okuma);
    bayatlar_.remove(dosyaAdi);
    okunamayanlar_.removeIf([&](const OkunamayanOkul& d) { return d.dosyaAdi == dosyaAdi; });
    const auto yer = std::find_if(okullar_->begin(), okullar_->end(), [&](const std::shared_ptr<Okul>& o) {
        return kayitDosyasiAdi(o->id) == dosyaAdi;
    });
    if (!okul) {
        if (yer != okullar_->end()) okullar_->erase(yer);
        okunamayanlar_ << std::get<OkunamayanOkul>(std::move(okuma));
        adaGoreSirala(okunamayanlar_);
        return nullptr;
    }
    // A school still open behind the page is newer than its file, and its state knows its version.
    std::shared_ptr<Okul> acik = acikOkullar_.okul(okul->id);
    if (!acik) surumler_.insert(dosyaAdi, okunan.surum);
    std::shared_ptr<Okul> pay = acik ? acik : std::make_shared<Okul>(std::move(*okul));
    if (yer != okullar_->end())
        *yer = pay;
    else
        okullar_->append(pay);
    return pay;
}

void OkulListesiModeli::okumaBitti() {
    okuma_->deleteLater();
    okuma_ = nullptr;
    emit degisti();
}

void OkulListesiModeli::okumayiBirak() {
    if (!okuma_) return;
    disconnect(okuma_, nullptr, this, nullptr);
    okuma_->future().cancel();
    okuma_->deleteLater();
    okuma_ = nullptr;
}

// A school opened, or saved behind the page, is newer than what a read begun before found in its file;
// the next read begins after it and finds it as it is.
void OkulListesiModeli::okumadanYeni(const QString& id) {
    if (okuma_ || listeleniyor_) okumadanYeniler_.insert(kayitDosyasiAdi(id));
}

void OkulListesiModeli::kapandi(const std::shared_ptr<Okul>& okul, const std::optional<DosyaSurumu>& surum) {
    okumadanYeni(okul->id);
    if (surum) {
        surumler_.insert(kayitDosyasiAdi(okul->id), *surum);
        bayatlar_.remove(kayitDosyasiAdi(okul->id));
    }
    QList<std::shared_ptr<Okul>> liste = okullar_.value_or(QList<std::shared_ptr<Okul>>{});
    auto ayni = std::find_if(liste.begin(), liste.end(),
                             [&okul](const std::shared_ptr<Okul>& o) { return o->id == okul->id; });
    if (ayni != liste.end())
        *ayni = okul;
    else
        liste.prepend(okul);
    okullar_ = std::move(liste);
    sirala();
    emit degisti();
}

void OkulListesiModeli::sirala() {
    if (!okullar_) return;
    std::stable_sort(okullar_->begin(), okullar_->end(),
                     [](const std::shared_ptr<Okul>& a, const std::shared_ptr<Okul>& b) {
                         return a->guncelleme > b->guncelleme;
                     });
}
