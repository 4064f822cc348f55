#include "veri/dosya_deposu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>

#include "veri/dosya_islemleri.h"
#include "veri/okul.h"

namespace {

const QString jsonUzantisi = QStringLiteral(".json");

QString klasorHazirla(const QString& yol) {
    if (!QDir().mkpath(yol)) throw VeriHatasi(QStringLiteral("Klasör oluşturulamadı: ") + yol);
    return yol;
}

// An entry at a record's name that is no regular file, as the list shows it.
OkunamayanOkul dosyaOlmayan(const QString& ad, const QString& yol, GirdiTuru tur) {
    return OkunamayanOkul{ad, yol,
                          tur == GirdiTuru::yok ? QStringLiteral("bir sembolik bağlantı ve gösterdiği dosya yok")
                                                : QStringLiteral("düzenli bir dosya değil, ") + girdiTuruAdi(tur)};
}

// The regular files of the folder whose names end in ".json", in the order of the listing; into
// `dosyaOlmayanlar`, when given, the entries of such names that are no regular file. A stem that cannot
// be a record key is logged and skipped, so nothing built from it ever leaves the folder.
QList<KayitDosyasi> jsonDosyalari(const QString& klasor, QList<OkunamayanOkul>* dosyaOlmayanlar = nullptr) {
    const QDir dizin(klasor);
    if (!dizin.exists() || !dizin.isReadable())
        throw VeriHatasi(QStringLiteral("Klasör okunamadı: ") + klasor);
    QList<KayitDosyasi> dosyalar;
    const auto girdiler = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo& bilgi : dizin.entryInfoList(girdiler, QDir::Unsorted)) {
        const QString ad = bilgi.fileName();
        if (!ad.endsWith(jsonUzantisi)) continue;
        const QString kok = ad.chopped(jsonUzantisi.size());
        if (!duzDosyaAdi(kok)) {
            qCDebug(depoGunlugu).noquote()
                << QStringLiteral("Kayıt adı kullanılamaz, atlandı: ") + bilgi.absoluteFilePath();
            continue;
        }
        // The listing passes links to anything; a pipe or a device would hang the read.
        if (const GirdiTuru tur = sonundakiTur(bilgi.absoluteFilePath()); tur != GirdiTuru::dosya) {
            qCDebug(depoGunlugu).noquote()
                << QStringLiteral("Düzenli bir dosya değil, atlandı: ") + bilgi.absoluteFilePath();
            if (dosyaOlmayanlar) *dosyaOlmayanlar << dosyaOlmayan(ad, bilgi.absoluteFilePath(), tur);
            continue;
        }
        dosyalar << KayitDosyasi{kok, bilgi.absoluteFilePath()};
    }
    if (dosyaOlmayanlar) adaGoreSirala(*dosyaOlmayanlar);
    return dosyalar;
}

// Logs the file with its path; the user is shown it by its name, which is enough where its folder is
// known, and a long path would not wrap.
OkunamayanOkul okunamayanDosya(const KayitDosyasi& dosya, const QString& neden) {
    qCDebug(depoGunlugu).noquote() << QStringLiteral("Okunamayan kayıt: ") + dosya.yol +
                                          QStringLiteral(": ") + neden;
    const QString ad = kayitDosyasiAdi(dosya.kok);
    return OkunamayanOkul{ad, dosya.yol, QString(neden).replace(dosya.yol, ad)};
}

}  // namespace

Okul okulDosyasiOku(const QString& yol) {
    const QString metin = metinOku(yol);
    Json belge;
    try {
        belge = jsonOku(utf8(metin));
    } catch (const VeriHatasi& e) {
        throw VeriHatasi(QStringLiteral("Dosya okunamadı: %1 (%2)").arg(yol, e.mesaj()));
    }
    if (!belge.is_object()) throw VeriHatasi(QStringLiteral("JSON nesnesi değil"));
    Okul okul = Okul::fromJson(belge);
    duzDosyaAdiOlmali(okul.id);  // it would fail every later save
    return okul;
}

namespace {

// A school's file is named after its id, so a file copied or renamed by hand still carries the id of
// another file, and saving it would overwrite that one. Such a school takes its file's name as its id in
// memory; reading writes nothing, so its file gets the id at the school's next save.
Okul listedekiOkul(const KayitDosyasi& dosya) {
    Okul okul = okulDosyasiOku(dosya.yol);
    okul.id = dosya.kok;
    return okul;
}

}  // namespace

DosyaDeposu::DosyaDeposu(QString kokKlasor, DosyaCagrilari& cagrilar)
    : kokKlasor(std::move(kokKlasor)),
      cagrilar(&cagrilar),
      duyurular_(DepoDuyurulari::yeni()),
      arka_(new DosyaDeposu(this->kokKlasor, cagrilar, duyurular_, Arkadaki{})) {}

DosyaDeposu::DosyaDeposu(QString kokKlasor, DosyaCagrilari& cagrilar,
                         std::shared_ptr<DepoDuyurulari> duyurular, Arkadaki)
    : kokKlasor(std::move(kokKlasor)), cagrilar(&cagrilar), duyurular_(std::move(duyurular)) {}

OkulOkumasi listedekiOkulOku(const KayitDosyasi& dosya) {
    try {
        return listedekiOkul(dosya);
    } catch (const std::exception& e) {
        return okunamayanDosya(dosya, QString::fromUtf8(e.what()));
    }
}

namespace {

struct TekIsParcacigi : QThreadPool {
    TekIsParcacigi() { setMaxThreadCount(1); }
};

// The smallest file first; each file's size is asked once.
void kucuktenBuyuge(QList<KayitDosyasi>& dosyalar) {
    QList<std::pair<qint64, KayitDosyasi>> boyutlu;
    for (KayitDosyasi& dosya : dosyalar) boyutlu.emplaceBack(QFileInfo(dosya.yol).size(), std::move(dosya));
    std::stable_sort(boyutlu.begin(), boyutlu.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    dosyalar.clear();
    for (auto& [boyut, dosya] : boyutlu) dosyalar << std::move(dosya);
}

}  // namespace

namespace {

std::atomic<int> beklenenIsSayisi{0};
std::atomic<int> suranIsSayisi{0};

}  // namespace

DepoIsiSayaci::DepoIsiSayaci(DepoIsi tur) : tur_(tur) {
    ++suranIsSayisi;
    if (tur_ == DepoIsi::beklenir) ++beklenenIsSayisi;
}

DepoIsiSayaci::~DepoIsiSayaci() {
    if (tur_ == DepoIsi::beklenir) --beklenenIsSayisi;
    --suranIsSayisi;
}

bool depoIsiBekleniyor() { return beklenenIsSayisi > 0; }

bool depoIsiSuruyor() { return suranIsSayisi > 0; }

QThreadPool& depoIsParcacigi() {
    static TekIsParcacigi havuz;
    return havuz;
}

ListeOkumasi surumleOku(const KayitDosyasi& dosya) {
    const DosyaSurumu surum = dosyaSurumu(dosya.yol);
    return {listedekiOkulOku(dosya), surum};
}

QFuture<ListeOkumasi> okulDosyalariniOku(QList<KayitDosyasi> dosyalar) {
    return depoIsParcacigindaBaslat<ListeOkumasi>(
        DepoIsi::kesilebilir, [dosyalar = std::move(dosyalar)](QPromise<ListeOkumasi>& soz) mutable {
            // One large file, damaged or edited by hand, then holds back no other.
            kucuktenBuyuge(dosyalar);
            for (const KayitDosyasi& dosya : std::as_const(dosyalar)) {
                if (soz.isCanceled()) return;
                soz.addResult(surumleOku(dosya));
            }
        });
}

QList<KayitDosyasi> DosyaDeposu::okulDosyalari(QList<OkunamayanOkul>* dosyaOlmayanlar) {
    return jsonDosyalari(_acilmisOkullar(), dosyaOlmayanlar);
}

OkulListesi DosyaDeposu::okulListesi() {
    OkulListesi liste;
    QList<OkunamayanOkul> dosyaOlmayanlar;
    for (const KayitDosyasi& dosya : okulDosyalari(&dosyaOlmayanlar)) {
        OkulOkumasi okuma = listedekiOkulOku(dosya);
        if (Okul* okul = std::get_if<Okul>(&okuma))
            liste.okullar << std::move(*okul);
        else
            liste.okunamayanlar << std::get<OkunamayanOkul>(std::move(okuma));
    }
    liste.okunamayanlar << dosyaOlmayanlar;
    std::stable_sort(liste.okullar.begin(), liste.okullar.end(),
                     [](const Okul& a, const Okul& b) { return a.guncelleme > b.guncelleme; });
    adaGoreSirala(liste.okunamayanlar);
    liste.yarimKalanSorunu = yarimKalan;
    return liste;
}

QList<Okul> DosyaDeposu::okullar() { return okulListesi().okullar; }

namespace {

QByteArray okulMetni(const Okul& okul) { return QByteArray::fromStdString(okul.toJson().dump()); }

}  // namespace

void okulDosyasiYaz(const QString& yol, const Okul& okul) { disariYaz(yol, okulMetni(okul)); }

void DosyaDeposu::kaydet(const Okul& okul) { surumluKaydet(okul, std::nullopt, 0); }

DosyaSurumu DosyaDeposu::surumluKaydet(const Okul& okul, const std::optional<DosyaSurumu>& beklenen,
                                       quint64 yazan) {
    const QString yol = _dosya(okul.id);
    _gunlukBeklemiyorsa(yol);
    if (beklenen && ::dosyaSurumu(yol) != *beklenen)
        throw DosyaDegisti(
            QStringLiteral("\"%1\" okulunun dosyası bu ekran açıldıktan sonra başka bir yerden "
                           "değişti; üzerine yazılmadı.")
                .arg(kayitDosyasiAdi(okul.id)));
    atomikYaz(yol, okulMetni(okul), *cagrilar);
    const DosyaSurumu yazilan = ::dosyaSurumu(yol);
    duyurular_->ekle({okul.id, yazilan, yazan});
    return yazilan;
}

DosyaSurumu DosyaDeposu::dosyaSurumu(const QString& kok) { return ::dosyaSurumu(_dosya(kok)); }

void DosyaDeposu::_duyur(const QString& okullar, const QStringList& kokler) {
    for (const QString& kok : kokler)
        duyurular_->ekle({kok, ::dosyaSurumu(okullar + u'/' + kayitDosyasiAdi(kok)), 0});
}

namespace {

QStringList kokleri(const QStringList& dosyaAdlari) {
    QStringList kokler;
    for (const QString& ad : dosyaAdlari)
        if (ad.endsWith(jsonUzantisi)) kokler << ad.chopped(jsonUzantisi.size());
    return kokler;
}

// The school files a change names, written or deleted.
QStringList degisecekler(const TopluDegisiklik& degisiklik) {
    QStringList adlar = degisiklik.silinecekler;
    for (const auto& [ad, bayt] : degisiklik.yazilacaklar) adlar << ad;
    return kokleri(adlar);
}

// Every record written, then the files of `silinebilir` that it does not hold deleted; every key checked
// before anything is written.
TopluDegisiklik hamDegisiklik(const HamKayitlar& kayitlar, const QStringList& silinebilir,
                              const QString& guvenlikYedegi) {
    TopluDegisiklik degisiklik;
    degisiklik.guvenlikYedegi = guvenlikYedegi;
    for (const auto& [kok, metin] : kayitlar) {
        duzDosyaAdiOlmali(kok);
        degisiklik.yazilacaklar.emplaceBack(kayitDosyasiAdi(kok), metin.toUtf8());
    }
    for (const QString& kok : silinebilir) {
        duzDosyaAdiOlmali(kok);
        if (!kayitlar.icerir(kok)) degisiklik.silinecekler << kayitDosyasiAdi(kok);
    }
    return degisiklik;
}

}  // namespace

QStringList DosyaDeposu::_topluYaz(const TopluDegisiklik& degisiklik) {
    if (!degisiklik.gunlugunYerine) yarimKalaniBitir();
    // Told whatever happened: a rename that failed halfway has changed files too.
    const QStringList kokler = degisecekler(degisiklik);
    QStringList kenaraKonanlar;
    try {
        kenaraKonanlar =
            hepsiniAtomikYaz(_acilmisOkullar(), degisiklik, _gunluk(), _acilmisYedekler(), *cagrilar);
    } catch (...) {
        _duyur(_acilmisOkullar(), kokler);
        throw;
    }
    _duyur(_acilmisOkullar(), kokler);
    return kenaraKonanlar;
}

void DosyaDeposu::okullariKaydet(const QList<Okul>& okullar, const QString& guvenlikYedegi) {
    TopluDegisiklik degisiklik;
    degisiklik.guvenlikYedegi = guvenlikYedegi;
    for (const Okul& okul : okullar) {
        duzDosyaAdiOlmali(okul.id);
        degisiklik.yazilacaklar.emplaceBack(kayitDosyasiAdi(okul.id), okulMetni(okul));
    }
    _topluYaz(degisiklik);
}

void DosyaDeposu::sil(const QString& id) {
    const QString yol = _dosya(id);
    _gunlukBeklemiyorsa(yol);
    dosyaSil(yol, *cagrilar);
    _duyur(_acilmisOkullar(), {id});
}

std::optional<QString> DosyaDeposu::yarimKalanSorunu() {
    _gunluguYokla(_acilmisOkullar());
    return yarimKalan;
}

void DosyaDeposu::yarimKalaniBitir() {
    _gunluguYokla(_acilmisOkullar());
    if (yarimKalan) throw HicbiriYazilmadi(*yarimKalan);
}

YarimKalanCozumu DosyaDeposu::yarimKalaniBirak(const QList<Okul>& bekleyenler) {
    YarimKalanCozumu cozum;
    const QString okullar = _acilmisOkullar();
    cozum.gunlukVardi = girdiTuru(_gunluk()) != GirdiTuru::yok;
    _gunluguYokla(okullar);
    if (!yarimKalan) return cozum;
    // Only the backup this very change took is the state before it; any older one is not.
    const std::optional<QString> ad = gunluktekiYedek(_gunluk());
    const std::optional<QStringList> adlar = gunluktekiAdlar(_gunluk());
    if (ad && adlar)
        for (const Yedek& yedek : yedekler())
            if (yedek.ad == *ad) cozum.donulen = yedek;
    if (!cozum.donulen) {
        cozum.kenaraKonanlar = gunluguKenaraKoy(_gunluk(), okullar, _acilmisYedekler(), *cagrilar);
        yarimKalan.reset();
        return cozum;
    }
    kenaraKonanlar_.clear();
    cozum.donulenler = kokleri(*adlar);
    cozum.guvenlik = yarimKalandanDon(*cozum.donulen, cozum.donulenler, bekleyenler);
    cozum.kenaraKonanlar = kenaraKonanlar_;
    yarimKalan.reset();
    return cozum;
}

void DosyaDeposu::yarimKalaninYerineYaz(const HamKayitlar& kayitlar, const QStringList& silinebilir,
                                        const QString& guvenlikYedegi) {
    TopluDegisiklik degisiklik = hamDegisiklik(kayitlar, silinebilir, guvenlikYedegi);
    degisiklik.gunlugunYerine = true;
    kenaraKonanlar_ = _topluYaz(degisiklik);
}

QStringList DosyaDeposu::baglantiOlanlar() { return kokleri(::baglantiOlanlar(_acilmisOkullar())); }

// A journal finished here changes files that no copy in memory wrote: they are told.
void DosyaDeposu::_gunluguYokla(const QString& okullar, bool yeniden) {
    if (girdiTuru(_gunluk()) == GirdiTuru::yok) {
        yarimKalan.reset();
        return;
    }
    if (!yeniden && yarimKalan && bitmeyenGunlukDenemesi_.elapsed() < bitmeyenGunlukAraligi.count() &&
        _gunlukIzi(okullar) == bitmeyenGunlukIzi_)
        return;
    const QStringList adlar = gunluktekiAdlar(_gunluk()).value_or(QStringList());
    yarimKalan = yarimKalaniTamamla(_gunluk(), okullar, _acilmisYedekler(), *cagrilar).sorun;
    if (yarimKalan) {
        bitmeyenGunlukIzi_ = _gunlukIzi(okullar);
        bitmeyenGunlukDenemesi_.start();
    }
    _duyur(okullar, kokleri(adlar));
}

QList<DosyaSurumu> DosyaDeposu::_gunlukIzi(const QString& okullar) const {
    QList<DosyaSurumu> iz{::dosyaSurumu(_gunluk())};
    for (const QString& ad : gunluktekiAdlar(_gunluk()).value_or(QStringList())) {
        const QString yol = okullar + u'/' + ad;
        iz << ::dosyaSurumu(yol) << ::dosyaSurumu(yol + QStringLiteral(".yeni"));
    }
    return iz;
}

void DosyaDeposu::_gunlukBeklemiyorsa(const QString& yol) {
    _gunluguYokla(_acilmisOkullar(), false);
    if (!yarimKalan) return;
    const std::optional<QStringList> bekledikleri = gunluktekiAdlar(_gunluk());
    if (!bekledikleri) return;
    // The name written, and the file of the folder at the end of its links.
    QStringList adlar{QFileInfo(yol).fileName()};
    const QFileInfo son(QFileInfo(yol).canonicalFilePath());
    if (son.exists() && son.absolutePath() == QFileInfo(_acilmisOkullar()).canonicalFilePath())
        adlar << son.fileName();
    for (const QString& ad : std::as_const(adlar))
        if (bekledikleri->contains(ad))
            throw VeriHatasi(QStringLiteral("Yarıda kalmış bir yedeğe dönme ya da dosyadan yükleme bu okulun "
                                            "dosyasını (%1) bekliyor ve tamamlanamadı; o çözülene dek okul "
                                            "kaydedilmez, değişiklikleriniz kaybolmaz. Ana ekrandaki "
                                            "uyarıya bakın.")
                                 .arg(ad));
}

DepoIsiSonucu DosyaDeposu::arkada(std::function<void(DosyaDeposu& depo)> is, DepoIsi tur) {
    return depoIsParcacigindaBaslat<std::exception_ptr>(
        tur, [arka = arka_, is = std::move(is)](QPromise<std::exception_ptr>& soz) {
            std::exception_ptr hata;
            try {
                is(*arka);
            } catch (...) {
                hata = std::current_exception();
            }
            arka->duyurular_->duyur();
            soz.addResult(hata);
        });
}

DepoIsiSonucu DosyaDeposu::sirada(std::function<void(Depo& depo)> is) {
    return arkada([is = std::move(is)](DosyaDeposu& depo) { is(depo); });
}

namespace {

// The record of `dosya` into `okuma`: its text, or the reason it could not be read.
void hamKayitEkle(HamOkuma& okuma, const KayitDosyasi& dosya) {
    QByteArray bayt;
    try {
        bayt = baytOku(dosya.yol);
    } catch (const VeriHatasi& e) {
        okuma.okunamayanlar << okunamayanDosya(dosya, e.mesaj());
        return;
    }
    try {
        okuma.kayitlar.ekle(dosya.kok, utf8Metni(bayt, dosya.yol));
    } catch (const VeriHatasi& e) {
        OkunamayanOkul okunamayan = okunamayanDosya(dosya, e.mesaj());
        okunamayan.baytlariOkunur = true;
        okuma.okunamayanlar << std::move(okunamayan);
    }
}

}  // namespace

HamOkuma DosyaDeposu::hamKayit(const QString& kok) {
    HamOkuma okuma;
    const QString yol = _dosya(kok);
    if (girdiVarMi(yol)) hamKayitEkle(okuma, KayitDosyasi{kok, QFileInfo(yol).absoluteFilePath()});
    return okuma;
}

HamOkuma DosyaDeposu::hamKayitlar() {
    HamOkuma okuma;
    for (const KayitDosyasi& dosya : okulDosyalari()) hamKayitEkle(okuma, dosya);
    adaGoreSirala(okuma.okunamayanlar);
    return okuma;
}

void DosyaDeposu::hamKayitlariYaz(const HamKayitlar& kayitlar, const QStringList& silinebilir,
                                  const QString& guvenlikYedegi) {
    _topluYaz(hamDegisiklik(kayitlar, silinebilir, guvenlikYedegi));
}

QStringList DosyaDeposu::yedekAdlari() {
    QStringList adlar;
    for (const KayitDosyasi& dosya : jsonDosyalari(_acilmisYedekler())) adlar << dosya.kok;
    return adlar;
}

std::optional<QString> DosyaDeposu::yedekOku(const QString& ad) {
    const QString yol = _yedekDosyasi(ad);
    if (sonundakiTur(yol) != GirdiTuru::dosya) return std::nullopt;
    return metinOku(yol, enBuyukAktarimDosyasi);
}

void DosyaDeposu::yedekleriDiskeYaz() {
    const QString klasor = _acilmisYedekler();
    if (!klasoruDiskeYaz(klasor, *cagrilar))
        throw HicbiriYazilmadi(
            QStringLiteral("Yedek klasörü diske yazılamadı: %1: %2").arg(klasor, sistemHatasiMetni(errno)));
}

// A backup never takes the place of another, one of the same second included: it takes the next free
// name. One too large to be read back is refused before anything is written.
QString DosyaDeposu::yedekYaz(const QString& ad, const QString& metin) {
    duzDosyaAdiOlmali(ad);
    const QByteArray bayt = metin.toUtf8();
    okunabilirBoyutta(QStringLiteral("Yedek"), bayt.size(), enBuyukAktarimDosyasi);
    return yeniDosyaYaz(_acilmisYedekler(), kayitDosyasiAdi(ad), bayt, *cagrilar)
        .chopped(jsonUzantisi.size());
}

namespace {

const QString saklananUzantisi = QStringLiteral(".saklanan");

const QString saklananAyiraci = QStringLiteral("--");

QString saklananAdi(const QString& yedek, const QString& kok) {
    return yedek + saklananAyiraci + kayitDosyasiAdi(kok) + saklananUzantisi;
}

}  // namespace

// The kept name without the "~<n>" that a taken name gave it.
QString saklananDosyaAdi(const QString& yedek, const QString& saklanan) {
    const QString ad = saklanan.mid(yedek.size() + saklananAyiraci.size()).chopped(saklananUzantisi.size());
    static const QRegularExpression numara(QStringLiteral("(\\.json)~\\d+$"));
    return QString(ad).replace(numara, QStringLiteral("\\1"));
}

namespace {

// The kept files a backup names; a backup that cannot be read names none.
QStringList yedektekiSaklananlar(const QString& yol) {
    if (!duzenliDosyaMi(yol)) return {};
    QStringList adlar;
    try {
        const std::optional<Json> belge =
            jsonCoz(utf8(metinOku(yol, enBuyukAktarimDosyasi)), enDerinJson + 2);
        const Json* liste = belge && belge->is_object() ? okuma::deger(*belge, "saklananlar") : nullptr;
        if (!liste || !liste->is_array()) return {};
        for (const Json& ad : *liste)
            if (ad.is_string()) adlar << QString::fromStdString(ad.get<std::string>());
    } catch (const VeriHatasi& hata) {
        qCWarning(depoGunlugu).noquote() << hata.mesaj();
    }
    return adlar;
}

}  // namespace

namespace {

// Whether a kept file a backup names bears that backup's name, "<backup>--<file>.saklanan": the name it
// was written under. Backups of earlier versions named theirs before taking a name, so one that took
// "<name>~<n>" (n from 2, as a taken name gives) bears "<name>".
bool adiniTasiyor(const QString& yedek, const QString& saklanan) {
    static const QRegularExpression numarali(QStringLiteral("^(.+)~([2-9]|[1-9]\\d+)$"));
    if (!saklanan.endsWith(saklananUzantisi)) return false;
    if (saklanan.startsWith(yedek + saklananAyiraci)) return true;
    const QRegularExpressionMatch eslesme = numarali.match(yedek);
    return eslesme.hasMatch() && saklanan.startsWith(eslesme.captured(1) + saklananAyiraci);
}

}  // namespace

// A backup takes only the kept files it wrote: those its record names that bear its name, and of those
// none that the record of another backup names too (a copy of it, or the one that wrote it): in doubt a
// file is kept.
void DosyaDeposu::yedekSil(const QString& ad) {
    const QString yol = _yedekDosyasi(ad);
    QStringList silinecekler;
    for (const QString& saklanan : yedektekiSaklananlar(yol)) {
        if (adiniTasiyor(ad, saklanan))
            silinecekler << saklanan;
        else
            qCWarning(depoGunlugu).noquote()
                << QStringLiteral("Bu yedeğin saklanan dosyası olmadığı için silinmedi: ") + saklanan;
    }
    if (!silinecekler.isEmpty()) {
        for (const QString& baska : yedekAdlari()) {
            if (baska == ad) continue;
            for (const QString& saklanan : yedektekiSaklananlar(_yedekDosyasi(baska)))
                if (silinecekler.removeAll(saklanan) > 0)
                    qCWarning(depoGunlugu).noquote()
                        << QStringLiteral("Başka bir yedek de adını verdiği için silinmedi: ") + saklanan;
        }
    }
    for (const QString& saklanan : std::as_const(silinecekler)) saklananSil(saklanan);
    dosyaSil(yol, *cagrilar);
}

// The first of `ad`, "<ad>~2", "<ad>~3"… under which nothing stands in "yedekler", neither a backup nor a
// kept file of one, so that the kept files written before the backup can bear the name it takes.
QString DosyaDeposu::yeniYedekAdi(const QString& ad) {
    duzDosyaAdiOlmali(ad);
    const QStringList girdiler =
        QDir(_acilmisYedekler())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (int n = 1;; ++n) {
        const QString aday = n == 1 ? ad : ad + u'~' + QString::number(n);
        const bool alinmis = std::any_of(girdiler.cbegin(), girdiler.cend(), [&aday](const QString& girdi) {
            return girdi == kayitDosyasiAdi(aday) || girdi.startsWith(aday + saklananAyiraci);
        });
        if (!alinmis) return aday;
    }
}

QString DosyaDeposu::kayitSakla(const QString& kok, const QString& ad) {
    duzDosyaAdiOlmali(ad);
    return yeniDosyaYaz(_acilmisYedekler(), saklananAdi(ad, kok), baytOku(_dosya(kok)), *cagrilar);
}

// A name from a backup file is data: only a regular kept file directly in "yedekler" goes.
namespace {

// The id of the school file whose bytes a set-aside file "<why>--<name>.json[.yeni][~n].saklanan" holds;
// none for any other, a journal among them.
std::optional<QString> kenaraKonaninKoku(const QString& ad) {
    static const QRegularExpression bicim(
        QStringLiteral("^.+?--(.+)\\.json(?:\\.yeni)?(?:~\\d+)?\\.saklanan$"));
    const QRegularExpressionMatch eslesme = bicim.match(ad);
    if (!eslesme.hasMatch() || !duzDosyaAdi(eslesme.captured(1))) return std::nullopt;
    return eslesme.captured(1);
}

std::optional<Okul> kenaraKonanOkul(const QString& yol, const QString& ad) {
    const std::optional<QString> kok = kenaraKonaninKoku(ad);
    if (!kok) return std::nullopt;
    try {
        Okul okul = okulDosyasiOku(yol);
        okul.id = *kok;
        return okul;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

QList<KenaraKonan> DosyaDeposu::kenaraKonanlar(const YedekListesi& yedekler) {
    const QString klasor = _acilmisYedekler();
    QSet<QString> yedeklerinkiler;
    for (const Yedek& yedek : yedekler.yedekler)
        for (const QString& saklanan : yedek.saklananlar) yedeklerinkiler.insert(saklanan);
    // A backup the list could not take may still name its kept files.
    for (const OkunamayanKayit& yedek : yedekler.okunamayanlar)
        for (const QString& saklanan : yedektekiSaklananlar(klasor + u'/' + yedek.ad))
            yedeklerinkiler.insert(saklanan);
    QList<KenaraKonan> sonuc;
    for (const QFileInfo& bilgi :
         QDir(klasor).entryInfoList({QStringLiteral("*") + saklananUzantisi}, QDir::Files | QDir::Hidden)) {
        const QString ad = bilgi.fileName();
        if (yedeklerinkiler.contains(ad) || !duzenliDosyaMi(bilgi.absoluteFilePath())) continue;
        sonuc << KenaraKonan{ad, Zaman::qDateTimeden(bilgi.lastModified()),
                             kenaraKonanOkul(bilgi.absoluteFilePath(), ad)};
    }
    std::stable_sort(sonuc.begin(), sonuc.end(),
                     [](const KenaraKonan& a, const KenaraKonan& b) { return a.tarih > b.tarih; });
    return sonuc;
}

void DosyaDeposu::saklananSil(const QString& saklanan) {
    const QString yol = _acilmisYedekler() + u'/' + saklanan;
    if (!duzDosyaAdi(saklanan) || !saklanan.endsWith(saklananUzantisi) || !duzenliDosyaMi(yol)) {
        qCWarning(depoGunlugu).noquote() << QStringLiteral("Saklanan dosya olmadığı için silinmedi: ") + yol;
        return;
    }
    dosyaSil(yol, *cagrilar);
}

std::optional<QString> DosyaDeposu::ayar(const QString& anahtar) {
    const Json ayarlar = _ayarlar();
    const auto deger = ayarlar.find(utf8(anahtar));
    if (deger == ayarlar.end()) return std::nullopt;
    if (!deger->is_string()) {
        qCDebug(depoGunlugu).noquote() << QStringLiteral("Ayar metin değil: ") + anahtar;
        return std::nullopt;
    }
    return QString::fromStdString(deger->get<std::string>());
}

bool DosyaDeposu::ayarYaz(const QString& anahtar, const QString& deger) {
    Json ayarlar = _ayarlar();
    ayarlar[utf8(anahtar)] = utf8(deger);
    try {
        kendiDosyasiniYaz(_ayarDosyasi(), QByteArray::fromStdString(ayarlar.dump()), *cagrilar);
        return true;
    } catch (const std::exception& e) {
        qCDebug(depoGunlugu).noquote()
            << QStringLiteral("Ayarlar yazılamadı: ") + QString::fromUtf8(e.what());
        return false;
    }
}

QString DosyaDeposu::veriKlasoru() const { return klasorHazirla(kokKlasor); }

// Before the school files are first used, a change of many files that a crash cut is finished, and the
// temporary files of cut writes go; when the change cannot be finished, those it waits for are kept for
// it (all of them when it cannot be read), and the listing tells why.
QString DosyaDeposu::_acilmisOkullar() {
    if (!okulKlasoru) {
        const QString kok = veriKlasoru();
        const QString klasor = klasorHazirla(kok + QStringLiteral("/okullar"));
        _gunluguYokla(klasor);
        const std::optional<QStringList> korunanlar = yarimKalan
                                                          ? gunlugunBekledigiGeciciler(_gunluk(), klasor)
                                                          : std::optional<QStringList>(QStringList{});
        if (korunanlar) {
            acilistaSaklananlar_ = artikGecicileriSil(klasor, *korunanlar, *cagrilar, _yedekKlasoruVarsa(),
                                                      [](const QString& yol) {
                                                          try {
                                                              okulDosyasiOku(yol);
                                                              return true;
                                                          } catch (const std::exception&) {
                                                              return false;
                                                          }
                                                      });
        }
        // Of the data folder itself only the journal's: the settings' temporary file is written on
        // another thread.
        artikGunlukGecicisiniSil(_gunluk(), *cagrilar);
        okulKlasoru = klasor;
    }
    return *okulKlasoru;
}

// A backups folder that cannot be made keeps nothing, but stops no save either.
QString DosyaDeposu::_yedekKlasoruVarsa() {
    try {
        return _acilmisYedekler();
    } catch (const VeriHatasi& hata) {
        qCWarning(depoGunlugu).noquote() << hata.mesaj();
        return {};
    }
}

QString DosyaDeposu::_acilmisYedekler() {
    if (!yedekKlasoru) {
        const QString klasor = klasorHazirla(veriKlasoru() + QStringLiteral("/yedekler"));
        artikGecicileriSil(klasor, {}, *cagrilar);
        yedekKlasoru = klasor;
    }
    return *yedekKlasoru;
}

QString DosyaDeposu::_gunluk() const { return veriKlasoru() + QStringLiteral("/toplu-yazma.gunluk"); }

QString DosyaDeposu::_dosya(const QString& kok) {
    duzDosyaAdiOlmali(kok);
    return _acilmisOkullar() + u'/' + kayitDosyasiAdi(kok);
}

QString DosyaDeposu::_yedekDosyasi(const QString& ad) {
    duzDosyaAdiOlmali(ad);
    return _acilmisYedekler() + u'/' + kayitDosyasiAdi(ad);
}

QString DosyaDeposu::_ayarDosyasi() const { return veriKlasoru() + QStringLiteral("/ayarlar.json"); }

Json DosyaDeposu::_ayarlar() {
    try {
        const QString yol = _ayarDosyasi();
        if (sonundakiTur(yol) == GirdiTuru::yok) return Json::object();
        Json ayarlar = jsonOku(utf8(metinOku(yol)));
        if (!ayarlar.is_object()) throw VeriHatasi(QStringLiteral("JSON nesnesi değil"));
        return ayarlar;
    } catch (const std::exception& e) {
        qCDebug(depoGunlugu).noquote() << QStringLiteral("Ayarlar okunamadı: ") + QString::fromUtf8(e.what());
        return Json::object();
    }
}
