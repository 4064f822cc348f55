/*
 * Window for saving the schools to a file, loading them from one, taking a backup and returning to
 * an earlier one. Store work runs as jobs through DosyaDeposu::arkada, and bitince brings each
 * result back to the window. Actions run inside calis(), which disables the buttons until the job
 * calls the `bitti` it was given. Loading and restoring both end in okullariDegistir(), which
 * makes the change, records that schools changed and reads the list again. The list is redrawn
 * whole by ciz() from the members that yukle() fills, and the window closes with whether any
 * schools changed.
 */
#include "ekranlar/yedekler_penceresi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/iki_satirlik.h"
#include "bilesenler/ilerleme_cemberi.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/onay.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "platform/platform.h"
#include "tema/stil_sayfasi.h"
#include "veri/acik_okullar.h"
#include "veri/bitince.h"
#include "veri/dosya_deposu.h"
#include "veri/gorunur_bas.h"
#include "veri/okul.h"
#include "veri/toplu_degisim.h"

namespace {

// The rows scroll inside a list of one height, so the window is as tall at every opening and its
// buttons stay put; under the list a band keeps the room of a notice of two lines, clear of the rows.
constexpr int listeYuksekligi = 200;
constexpr int bildirimPayi = 56;

// The message after a prefix that says what failed, unless the message names that failure itself, as
// the errors of the file layer do ("Dosya okunamadı: <file>: <reason>").
QString onEkli(const QString& onEk, const QString& mesaj) {
    // With the prefix "Dosya okunamadı: ", the message "Dosya okunamadı: a.json" is kept as it is,
    // while "erişim yok" becomes "Dosya okunamadı: erişim yok".
    return mesaj.startsWith(onEk) ? mesaj : onEk + mesaj;
}

// The dot belongs to it, because kayitYeriSor() compares and appends it as it stands.
const QString uzanti = QStringLiteral(".tevrine");

// The moment is turned to local time before the day is taken, so a backup made shortly after
// midnight carries the day the user saw. Day and month are padded to two digits: day 5 of month 3
// starts "05.03.".
QString _tarih(const Zaman& an) {
    const QDate gun = an.qDateTime().toLocalTime().date();
    return QStringLiteral("%1.%2.%3")
        .arg(gun.day(), 2, 10, QChar(u'0'))
        .arg(gun.month(), 2, 10, QChar(u'0'))
        .arg(gun.year());
}

// Local time as well, so that it belongs to the day _tarih() shows; five past nine gives "09:05".
QString _saat(const Zaman& an) {
    const QTime saat = an.qDateTime().toLocalTime().time();
    return QStringLiteral("%1:%2")
        .arg(saat.hour(), 2, 10, QChar(u'0'))
        .arg(saat.minute(), 2, 10, QChar(u'0'));
}

// Year, month and day in this order with padded digits, so that files saved on different days sort
// by date in a folder. It ends in the same extension as `uzanti`.
QString onerilenAd() {
    const QDate bugun = QDate::currentDate();
    return QStringLiteral("Tevrine-okullar-%1-%2-%3.tevrine")
        .arg(bugun.year())
        .arg(bugun.month(), 2, 10, QChar(u'0'))
        .arg(bugun.day(), 2, 10, QChar(u'0'));
}

// "Okunamayan 1 okul dosyası yedeğe girmedi: bozuk.json", where `nereye` is "yedeğe" or the like.
QString girmeyenler(const QStringList& girmeyen, const QString& nereye) {
    // The target word and the file names are filled in by one call, so a file name that contains
    // something like "%3" is not taken for a placeholder.
    return QStringLiteral("Okunamayan %1 okul dosyası %2 girmedi: %3")
        .arg(girmeyen.size())
        .arg(nereye, girmeyen.join(QStringLiteral(", ")));
}

// The result ("Yedek alındı.", "… okul yok."), then the files left out, if any.
QString girmeyenlerle(const QString& sonuc, const QStringList& girmeyen, const QString& nereye) {
    return girmeyen.isEmpty() ? sonuc : sonuc + u' ' + girmeyenler(girmeyen, nereye);
}

// The result, then the school files that could not be read, kept as they were beside the safety backup.
// An import keeps only those it replaced, so the files the backup left out may be more.
QString saklananlarla(const QString& sonuc, const std::optional<Yedek>& guvenlik) {
    // Without a safety backup, or with one that kept no files aside, the result stands alone.
    if (!guvenlik || guvenlik->saklananlar.isEmpty()) return sonuc;
    return sonuc + QStringLiteral(" Okunamayan %1 okul dosyası olduğu gibi yedekler klasörüne saklandı: %2")
                       .arg(guvenlik->saklananlar.size())
                       .arg(guvenlik->saklananlar.join(QStringLiteral(", ")));
}

// The pointer is tested first because answers and job results can arrive after the window is gone;
// a window that still exists but is no longer shown counts as not visible too.
bool gorunur(const QPointer<YedeklerPenceresi>& p) { return p && Gezgin::gosteriliyor(p); }

// A message for a window that is gone or hidden is dropped, so callers can report without checking
// first.
void gorunurseBildir(const QPointer<YedeklerPenceresi>& p, const QString& mesaj) {
    if (gorunur(p)) bildir(p, mesaj);
}

QStringList adlar(const QList<Okul>& okullar) {
    QStringList sonuc;
    for (const Okul& okul : okullar) sonuc << okul.ad;
    return sonuc;
}

// The names as a sentence lists them, each cut to what a line can show.
QString adDizisi(const QStringList& adlar) {
    QStringList baslar;
    for (const QString& ad : adlar) baslar << gorunurBas(ad);
    return baslar.join(QStringLiteral(", "));
}

// "ad (neden), ad (neden)" for a row that has a line or two.
QString tekSatirda(const QList<OkunamayanKayit>& kayitlar) {
    QStringList parcalar;
    for (const OkunamayanKayit& kayit : kayitlar)
        parcalar << gorunurBas(kayit.ad) + QStringLiteral(" (") + gorunurBas(kayit.neden) + u')';
    return parcalar.join(QStringLiteral(", "));
}

// What the question of a change says of the school files that are links (by id): the change cannot
// write them, and what to do.
QString baglantiUyarisi(const QStringList& baglantilar, const QString& sonuc) {
    // Returns nothing when there are no links, so the callers append the result without a test.
    // Otherwise it brings its own blank line.
    if (baglantilar.isEmpty()) return {};
    QStringList dosyalar;
    // The store gives the ids; the user sees file names, which is what has to be replaced by a
    // copy.
    for (const QString& kok : baglantilar) dosyalar << kayitDosyasiAdi(kok);
    return QStringLiteral("\n\nŞu okul dosyaları başka bir dosyaya bağlantı: ") +
           dosyalar.join(QStringLiteral(", ")) +
           QStringLiteral(". Tevrine bir okulu bağlantının gösterdiği dosyaya yazmaz; ") + sonuc +
           QStringLiteral(
               " Önce her bağlantının yerine gösterdiği dosyanın bir kopyasını koyun, sonra yeniden "
               "deneyin.");
}

// `okulVar`: the store holds schools now, so that a backup of them is taken first.
QString yuklemeSorusu(const AktarimDosyasi& dosya, const QStringList& degisecekler,
                      const QStringList& baglantilar, bool okulVar) {
    // The paragraphs after the first appear only when they apply: schools that cannot be read,
    // schools that will be overwritten, linked files and the backup taken beforehand. Names are
    // shortened in the lists, but the reasons for unreadable schools come from okunamayanlarMetni.
    QString metin = QStringLiteral("Dosyadaki okullar: ") + adDizisi(adlar(dosya.okullar)) + u'.';
    if (!dosya.okunamayanlar.isEmpty())
        metin += QStringLiteral("\n\nŞu okullar okunamadığı için yüklenmeyecek:\n") +
                 okunamayanlarMetni(dosya.okunamayanlar);
    if (!degisecekler.isEmpty())
        metin += QStringLiteral("\n\nBu bilgisayarda zaten olan okullar dosyadaki hâliyle değişecek: ") +
                 adDizisi(degisecekler) + u'.';
    metin += baglantiUyarisi(baglantilar,
                             QStringLiteral("bu okullar değiştirilemediği için yükleme yapılmaz, hiçbir okul "
                                            "değişmez."));
    if (okulVar) metin += QStringLiteral("\n\nYüklemeden önce şu anki okullarınızın yedeği alınır.");
    return metin;
}

}  // namespace

const DosyaTuru& okulDosyasiTuru() {
    // Built at the first call and kept, so the reference stays valid for the life of the program.
    static const DosyaTuru tur{QStringLiteral("Tevrine okul dosyası"), {QStringLiteral("tevrine")}};
    return tur;
}

const DosyaTuru& jsonDosyasiTuru() {
    static const DosyaTuru tur{QStringLiteral("Yedek (JSON)"), {QStringLiteral("json")}};
    return tur;
}

// Returns a reference to the stored function, so the chooser can be replaced by assignment and
// dosyadanYukle() then uses the new one. The default offers both file types and calls
// dosyaDiyaloglari() at each use.
OkulDosyasiSecici& okulDosyasiSec() {
    static OkulDosyasiSecici kanca = [](QWidget* yer, YolCevabi cevap) {
        dosyaDiyaloglari().acilacakDosyaSec(yer, {okulDosyasiTuru(), jsonDosyasiTuru()}, std::move(cevap));
    };
    return kanca;
}

// Replaceable in the same way as okulDosyasiSec(), but only the school file type is offered, since
// saving writes no other kind.
KayitYeriSecici& kayitYeriSec() {
    static KayitYeriSecici kanca = [](QWidget* yer, const QString& ad, YolCevabi cevap) {
        dosyaDiyaloglari().kayitYeriSec(yer, ad, {okulDosyasiTuru()}, std::move(cevap));
    };
    return kanca;
}

// Builds the fixed parts once; what changes later lies inside liste_, which ciz() empties and
// fills. The store and the open schools are kept as references, so both must outlive the window.
YedeklerPenceresi::YedeklerPenceresi(DosyaDeposu& depo, AcikOkullar& acikOkullar, QWidget* ebeveyn)
    : PencereKutusu(QStringLiteral("Yedekler ve taşıma"), new QWidget, 580 + 48, {}, ebeveyn),
      depo_(depo),
      acikOkullar_(acikOkullar),
      kaydetDugmesi_(dugme(DugmeTuru::tonlu, QStringLiteral("Okullarımı dosyaya kaydet"), Simge::kaydet)),
      yukleDugmesi_(dugme(DugmeTuru::cizgili, QStringLiteral("Dosyadan yükle"), Simge::yukle)),
      simdiDugmesi_(dugme(DugmeTuru::metin, QStringLiteral("Şimdi yedek al"), Simge::kaydet)),
      kapatDugmesi_(dugme(DugmeTuru::dolu, QStringLiteral("Kapat"))),
      liste_(new QVBoxLayout) {
    setObjectName(QStringLiteral("yedeklerPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    // Adds a wrapped text and the gap that follows it, so the spacing of the layout itself can
    // stay at zero.
    const auto paragraf = [duzen](const QString& metin, YaziTuru tur, int ardindan) {
        QLabel* yazi = yaziEtiketi(metin, tur);
        yazi->setWordWrap(true);
        duzen->addWidget(yazi);
        duzen->addSpacing(ardindan);
    };
    paragraf(QStringLiteral("Başka bilgisayara geçerken"), YaziTuru::altBaslik, 6);
    paragraf(
        QStringLiteral(
            "Okullarınızı dosyaya kaydedip (ör. bir belleğe) yeni bilgisayarda \"Dosyadan yükle\" ile açın."),
        YaziTuru::soluk, 14);
    auto* dugmeler = new QWidget;
    auto* akis = new AkisDuzeni(dugmeler, 8, 8);
    kaydetDugmesi_->setObjectName(QStringLiteral("dosyayaKaydet"));
    yukleDugmesi_->setObjectName(QStringLiteral("dosyadanYukle"));
    akis->addWidget(kaydetDugmesi_);
    akis->addWidget(yukleDugmesi_);
    duzen->addWidget(dugmeler);
    duzen->addSpacing(20);
    duzen->addWidget(ayirici());
    duzen->addSpacing(20);
    paragraf(QStringLiteral("Otomatik yedekler"), YaziTuru::altBaslik, 6);
    paragraf(QStringLiteral(
                 "Program her gün ilk açılışta ve güncellemeden önce okullarınızın yedeğini kendiliğinden "
                 "alır; son 20 yedek saklanır. Bir yedeğe dönünce okullarınız o anki hâline gelir."),
             YaziTuru::soluk, 14);
    liste_->setContentsMargins(0, 0, 0, 0);
    liste_->setSpacing(8);
    auto* satirlar = new QWidget;
    auto* satirDuzeni = new QVBoxLayout(satirlar);
    satirDuzeni->setContentsMargins(0, 0, 0, 0);
    // The rows have a layout of their own inside the one with the stretch. ciz() can thus clear
    // liste_ completely while the stretch stays below it and holds a few rows at the top.
    satirDuzeni->addLayout(liste_);
    satirDuzeni->addStretch(1);
    QScrollArea* alan = kaydirmaAlani(satirlar);
    alan->setObjectName(QStringLiteral("yedekListesi"));
    alan->setFixedHeight(listeYuksekligi);
    duzen->addWidget(alan);
    duzen->addSpacing(bildirimPayi);

    altSatir()->addStretch(1);
    simdiDugmesi_->setObjectName(QStringLiteral("simdiYedekAl"));
    altSatir()->addWidget(simdiDugmesi_);
    kapatDugmesi_->setObjectName(QStringLiteral("yedeklerKapat"));
    altSatir()->addWidget(kapatDugmesi_);

    connect(kaydetDugmesi_, &QPushButton::clicked, this, &YedeklerPenceresi::dosyayaKaydet);
    connect(yukleDugmesi_, &QPushButton::clicked, this, &YedeklerPenceresi::dosyadanYukle);
    connect(simdiDugmesi_, &QPushButton::clicked, this, &YedeklerPenceresi::simdiYedekle);
    // The route's result tells the opener whether a load or a restore has succeeded since the
    // window opened.
    connect(kapatDugmesi_, &QPushButton::clicked, this, [this] { rotayiKapat(this, okullarDegisti_); });
    // yedekler_ is still empty here, so this draws the progress ring.
    ciz();
    // Started from the event loop and not from the constructor, so the window is fully built
    // before the first job begins.
    QTimer::singleShot(0, this, &YedeklerPenceresi::yukle);
}

namespace {

// Both lists are read in one job and arrive together, so the window is not drawn with a new one
// beside an old one.
struct Listeler {
    YedekListesi yedekler;
    QList<KenaraKonan> kenaraKonanlar;
};

}  // namespace

// Reads the lists and redraws. If the job cannot be started or fails, a warning is logged and the
// members keep what they held, so a failed refresh does not clear the rows on screen.
void YedeklerPenceresi::yukle() {
    const auto listelenemedi = [](const std::exception& hata) {
        qWarning().noquote() << "Yedekler listelenemedi:" << hataMetni(hata);
    };
    try {
        bitince(depo_.arkada<Listeler>(
                    [](DosyaDeposu& depo) {
                        // The backups are read first because the set-aside files are determined
                        // with that list at hand.
                        YedekListesi yedekler = depo.yedekListesi();
                        QList<KenaraKonan> kenaraKonanlar = depo.kenaraKonanlar(yedekler);
                        return Listeler{std::move(yedekler), std::move(kenaraKonanlar)};
                    },
                    DepoIsi::kesilebilir),
                this, [this, listelenemedi](DepoSonucu<Listeler> sonuc) {
                    try {
                        // al() hands over the job's result or throws the error it ended with. All
                        // three members are assigned only after it succeeds.
                        Listeler listeler = std::move(sonuc).al();
                        yedekler_ = std::move(listeler.yedekler.yedekler);
                        okunamayanYedekler_ = std::move(listeler.yedekler.okunamayanlar);
                        kenaraKonanlar_ = std::move(listeler.kenaraKonanlar);
                    } catch (const std::exception& hata) {
                        // Leaves the callback here, so that ciz() below runs only with new lists.
                        return listelenemedi(hata);
                    }
                    ciz();
                });
    } catch (const std::exception& hata) {
        listelenemedi(hata);
    }
}

// Marks the window busy, redraws it with disabled buttons and runs the job. The job must call
// `bitti` on every path, cancelled dialogs and errors included; a path that forgets it leaves the
// buttons disabled. An exception from starting the job is caught here and ends it the same way.
void YedeklerPenceresi::calis(const Is& is) {
    mesgul_ = true;
    ciz();
    const QPointer<YedeklerPenceresi> p(this);
    // Jobs copy this function and may call it after the window has closed, so it holds a guarded
    // pointer. A second call does no harm: it clears the flag again and redraws.
    const auto bitti = [p] {
        if (!p) return;
        p->mesgul_ = false;
        p->ciz();
    };
    try {
        is(bitti);
    } catch (const std::exception& hata) {
        gorunurseBildir(p, QStringLiteral("İşlem tamamlanamadı: ") + hataMetni(hata));
        bitti();
    }
}

void YedeklerPenceresi::simdiYedekle() {
    // The new backup's row scrolls into the list rather than push "Kapat" away from the pointer.
    setProperty("boyunuTutar", true);
    // The backup and the files it left out are gathered in the same job, so the message can name
    // both.
    struct Alinan {
        std::optional<Yedek> yedek;
        QStringList girmeyen;
    };
    calis([this](const std::function<void()>& bitti) {
        // Runs as `beklenir`, as does the deletion of a set-aside file; the jobs that gather data
        // for the window run as `kesilebilir`.
        bitince(depo_.arkada<Alinan>(
                    [](DosyaDeposu& depo) {
                        Alinan alinan{depo.yedekle(QStringLiteral("elle")), {}};
                        // With no school taken, every school file there is was left out.
                        alinan.girmeyen = alinan.yedek ? alinan.yedek->okunamayanlar
                                                       : dosyaAdlari(depo.okulListesi().okunamayanlar);
                        return alinan;
                    },
                    DepoIsi::beklenir),
                this, [this, bitti](DepoSonucu<Alinan> sonuc) {
                    // The error from al() is turned into a message inside korumali, so the two
                    // steps below it run after a failure too.
                    korumali(this, QStringLiteral("Yedek alınamadı"), [&] {
                        const Alinan alinan = std::move(sonuc).al();
                        bildir(this, girmeyenlerle(alinan.yedek ? QStringLiteral("Yedek alındı.")
                                                                : QStringLiteral("Yedeklenecek okul yok."),
                                                   alinan.girmeyen, QStringLiteral("yedeğe")));
                    });
                    // Only starts a new read, so bitti() redraws the old rows first and the new
                    // backup's row appears when that read returns. The list is refreshed after a
                    // failure as well.
                    yukle();
                    bitti();
                });
    });
}

// Collects the schools before asking where to put them, so the user is not asked for a place when
// the schools cannot be read or there are none. A successful read goes on in kayitYeriSor(), which
// then has to call `bitti`.
void YedeklerPenceresi::dosyayaKaydet() {
    calis([this](const std::function<void()>& bitti) {
        bitince(depo_.arkada<DisaAktarim>([](DosyaDeposu& depo) { return depo.disaAktar(); },
                                          DepoIsi::kesilebilir),
                this, [this, bitti](DepoSonucu<DisaAktarim> sonuc) {
                    DisaAktarim aktarim;
                    // korumali returns false when the step failed and has then shown the message,
                    // so only the end of the job is left to do.
                    if (!korumali(this, QStringLiteral("Okullar okunamadı"),
                                  [&] { aktarim = std::move(sonuc).al(); }))
                        return bitti();
                    // No readable school does not mean no files: those that could not be read are
                    // named in the message.
                    if (aktarim.okulSayisi == 0) {
                        bildir(this,
                               girmeyenlerle(QStringLiteral("Kaydedilecek okul yok."), aktarim.okunamayanlar,
                                             QStringLiteral("kaydedilen dosyaya")));
                        return bitti();
                    }
                    kayitYeriSor(aktarim, bitti);
                });
    });
}

// Asks for the place and writes data that was already collected, so changes made while the dialog
// is open are not in the file. The store is held by its own pointer, because the window may be
// gone when the answer comes.
void YedeklerPenceresi::kayitYeriSor(const DisaAktarim& aktarim, const std::function<void()>& bitti) {
    const QPointer<YedeklerPenceresi> p(this);
    DosyaDeposu* depo = &depo_;
    const auto basarisiz = [p, bitti](const std::exception& hata) {
        gorunurseBildir(p, QStringLiteral("Dosya kaydedilemedi: ") + hataMetni(hata));
        bitti();
    };
    try {
        kayitYeriSec()(
            this, onerilenAd(), [p, depo, aktarim, bitti, basarisiz](std::optional<QString> secilen) {
                // Nothing chosen means the user cancelled, which ends the job without a message.
                if (!secilen) return bitti();
                // "okullar" becomes "okullar.tevrine", and a name that already has the ending
                // stays as it is.
                const QString hedef = secilen->endsWith(uzanti) ? *secilen : *secilen + uzanti;
                // Written even when the window has closed meanwhile; only the notice is left out then.
                const auto yaz = [p, depo, aktarim, bitti, basarisiz, hedef] {
                    try {
                        // The write runs as a store job but touches no record. Its result goes to
                        // the application object and not to the window, so it is received even
                        // after the window has closed.
                        bitince(
                            depo->arkada([hedef, aktarim](DosyaDeposu&) { disaAktarimiYaz(hedef, aktarim); }),
                            qApp, [p, aktarim, bitti, basarisiz](const std::exception_ptr& sonuc) {
                                try {
                                    // This job returns no value, so its outcome is an exception
                                    // pointer that is null on success. Rethrowing it lets the
                                    // error take the same path as one from starting the job.
                                    if (sonuc) std::rethrow_exception(sonuc);
                                } catch (const std::exception& hata) {
                                    return basarisiz(hata);
                                }
                                gorunurseBildir(
                                    p, girmeyenlerle(
                                           QStringLiteral("Okullarınız dosyaya kaydedildi. Yeni "
                                                          "bilgisayarda \"Dosyadan yükle\" ile açın."),
                                           aktarim.okunamayanlar, QStringLiteral("kaydedilen dosyaya")));
                                bitti();
                            });
                    } catch (const std::exception& hata) {
                        basarisiz(hata);
                    }
                };
                // The save dialog asked about the name it was given; the ending added here may name a file
                // it never saw.
                if (hedef != *secilen && QFileInfo::exists(hedef)) {
                    // Asked only when the extension was added and the resulting file exists:
                    // "okullar" was chosen, but "okullar.tevrine" would be overwritten. On a yes,
                    // yaz() takes over the duty to call bitti(); a no calls it here.
                    onayIste(p, QStringLiteral("Dosya değiştirilsin mi?"),
                             QStringLiteral("\"%1\" zaten var. Yerine bu kayıt yazılsın mı?")
                                 .arg(QFileInfo(hedef).fileName()),
                             [yaz, bitti](bool evet) { evet ? yaz() : bitti(); },
                             {.evet = QStringLiteral("Değiştir")});
                    return;
                }
                yaz();
            });
    } catch (const std::exception& hata) {
        basarisiz(hata);
    }
}

namespace {

// What the import reads before it asks: the file's schools, and the ids stored, which are the names of
// their files.
struct YuklenecekDosya {
    AktarimDosyasi dosyadakiler;
    // Tells which schools a load would overwrite; when it is empty, the store holds no school
    // files and the question does not promise a backup.
    QSet<QString> mevcut;
    QStringList baglantilar;  // of the schools it replaces, as DosyaDeposu::baglantiOlanlar
};

// Runs inside a store job and completes the file's schools with what the store holds at that time.
// The loops below read the schools from `dosya`, since the parameter has been moved from.
YuklenecekDosya yuklenecek(DosyaDeposu& depo, AktarimDosyasi dosyadakiler) {
    YuklenecekDosya dosya{std::move(dosyadakiler), {}, {}};
    for (const KayitDosyasi& kayit : depo.okulDosyalari()) dosya.mevcut.insert(kayit.kok);
    // Only links that the load would write to are kept. With links for a and b and a file that
    // holds b and c, just b is listed.
    for (const QString& kok : depo.baglantiOlanlar())
        if (std::any_of(dosya.dosyadakiler.okullar.cbegin(), dosya.dosyadakiler.okullar.cend(),
                        [&kok](const Okul& okul) { return okul.id == kok; }))
            dosya.baglantilar << kok;
    return dosya;
}

}  // namespace

// Goes from choosing a file over reading it in a job to the question in yuklemeyiSor(), which
// takes over `bitti`. Nothing is changed in the store before the user agrees. Each step can end
// early, and each of those ends calls bitti().
void YedeklerPenceresi::dosyadanYukle() {
    calis([this](std::function<void()> bitti) {
        const QPointer<YedeklerPenceresi> p(this);
        DosyaDeposu* depo = &depo_;
        const auto okunamadi = [p, bitti](const std::exception& hata) {
            gorunurseBildir(p, onEkli(QStringLiteral("Dosya okunamadı: "), hataMetni(hata)));
            bitti();
        };
        try {
            okulDosyasiSec()(this, [p, depo, bitti, okunamadi](std::optional<QString> yol) {
                // Besides a cancelled choice, a window that closed while the chooser was open ends
                // the job here.
                if (!yol || !p) return bitti();
                try {
                    // The path is copied into the job, which runs after this callback has
                    // returned. The `depo` inside is the job's own parameter and not the pointer
                    // outside.
                    const auto okuma = depo->arkada<YuklenecekDosya>(
                        [yol = *yol](DosyaDeposu& depo) { return yuklenecek(depo, aktarimDosyasiOku(yol)); },
                        DepoIsi::kesilebilir);
                    bitince(okuma, p.data(), [p, bitti, okunamadi](DepoSonucu<YuklenecekDosya> sonuc) {
                        YuklenecekDosya dosya;
                        try {
                            dosya = std::move(sonuc).al();
                        } catch (const BicimHatasi& hata) {
                            // A format error carries a message written for the user and is shown
                            // without the "Dosya okunamadı" prefix. Its handler has to stand
                            // before the general one, which would otherwise take it.
                            gorunurseBildir(p, hata.mesaj());
                            return bitti();
                        } catch (const std::exception& hata) {
                            return okunamadi(hata);
                        }
                        // Without a visible window there is nobody to ask, so the load is dropped
                        // and the store stays as it was.
                        if (!gorunur(p)) return bitti();
                        p->yuklemeyiSor(dosya.dosyadakiler, dosya.mevcut, dosya.baglantilar, bitti);
                    });
                } catch (const std::exception& hata) {
                    okunamadi(hata);
                }
            });
        } catch (const std::exception& hata) {
            okunamadi(hata);
        }
    });
}

namespace {

// The school a set-aside file held is in its file now: the kept copy goes. When it cannot, the load still
// stands, and the row stays for the user to remove.
void kenaraKonaniBirak(DosyaDeposu& depo, const QString& ad) {
    try {
        depo.saklananSil(ad);
    } catch (const std::exception& hata) {
        qWarning().noquote() << "Kenara konan dosya silinemedi:" << hataMetni(hata);
    }
}

}  // namespace

// Shared by loading a file and loading a set-aside school. `kenaraKonan` is the name of the
// set-aside file to remove after a successful load and is empty for an ordinary file. `bitti` is
// called here on a refusal and is otherwise passed on to okullariDegistir().
void YedeklerPenceresi::yuklemeyiSor(const AktarimDosyasi& dosya, const QSet<QString>& mevcut,
                                     const QStringList& baglantilar, const std::function<void()>& bitti,
                                     const QString& kenaraKonan) {
    // Matched by id but listed by name. If the file holds ids a and b and the store holds b and c,
    // only the school with id b is named as changing; c is not touched.
    QStringList degisecekler;
    for (const Okul& okul : dosya.okullar)
        if (mevcut.contains(okul.id)) degisecekler << okul.ad;
    const QPointer<YedeklerPenceresi> p(this);
    onayIste(this, QString::number(dosya.okullar.size()) + QStringLiteral(" okul yüklensin mi?"),
             yuklemeSorusu(dosya, degisecekler, baglantilar, !mevcut.isEmpty()),
             [p, bitti, dosyadakiler = dosya.okullar, kenaraKonan](bool evet) {
                 if (!evet || !p) return bitti();
                 // Tells okullariDegistir() which ids this load writes. It owns a copy of the
                 // schools, because it is used after this callback has ended.
                 const auto dosyada = [dosyadakiler](const QString& id) {
                     return std::any_of(dosyadakiler.cbegin(), dosyadakiler.cend(),
                                        [&id](const Okul& o) { return o.id == id; });
                 };
                 p->okullariDegistir(
                     dosyada,
                     [dosyadakiler, kenaraKonan](DosyaDeposu& depo) {
                         // The import comes first: if it throws, the set-aside copy is not reached
                         // and stays, since it may be the only one. The result is kept aside so
                         // that it can be returned after the clean-up.
                         std::optional<Yedek> guvenlik = depo.iceAktar(dosyadakiler);
                         if (!kenaraKonan.isEmpty()) kenaraKonaniBirak(depo, kenaraKonan);
                         return guvenlik;
                     },
                     QStringLiteral("Okullar yüklenemedi: "),
                     [p, sayi = dosyadakiler.size()](const std::optional<Yedek>& guvenlik) {
                         gorunurseBildir(
                             p, saklananlarla(QString::number(sayi) + QStringLiteral(" okul yüklendi."),
                                              guvenlik));
                     },
                     bitti);
             },
             {.evet = QStringLiteral("Yükle"), .tehlikeli = false});
}

// The common path for load and restore. `dokunulur` names the ids affected, `is` does the work on
// the store and returns the safety backup if one was taken, `basarili` runs only on success and
// `bitti` at the end of either outcome. Failures are shown with `hataOneki` in front.
void YedeklerPenceresi::okullariDegistir(
    const std::function<bool(const QString& id)>& dokunulur,
    const std::function<std::optional<Yedek>(DosyaDeposu& depo)>& is, const QString& hataOneki,
    const std::function<void(const std::optional<Yedek>& guvenlik)>& basarili,
    const std::function<void()>& bitti) {
    const QPointer<YedeklerPenceresi> p(this);
    const auto basarisiz = [p, hataOneki](const std::exception& hata) {
        gorunurseBildir(p, hataOneki + hataMetni(hata));
    };
    try {
        topluDegistir<std::optional<Yedek>>(
            acikOkullar_, depo_, dokunulur,
            [is](DosyaDeposu& depo, const QList<Okul>& oncekiler) {
                // The earlier states of the open schools are handed to onceKaydet before the
                // change. If that throws, `is` does not run and the change counts as failed.
                onceKaydet(depo, oncekiler);
                return is(depo);
            },
            [p, basarisiz, basarili, bitti](DepoSonucu<std::optional<Yedek>> sonuc) {
                try {
                    const std::optional<Yedek> guvenlik = std::move(sonuc).al();
                    // Set after al() has returned without throwing, so a failed attempt does not
                    // report a change when the window closes. It is not set back to false later.
                    if (p) p->okullarDegisti_ = true;
                    basarili(guvenlik);
                } catch (const std::exception& hata) {
                    basarisiz(hata);
                }
                // After every attempt, failed or not: a failed one may still have changed a backup.
                if (p) p->yukle();
                // Called even when the window is gone; the function itself checks for that.
                bitti();
            });
    } catch (const std::exception& hata) {
        // Reached when the change could not be started. The callback above has not run then, so
        // the message and bitti() have to come from here.
        basarisiz(hata);
        bitti();
    }
}

namespace {

// What the restore question needs of the store now.
struct DonmeOncesi {
    QStringList baglantilar;
    bool okulVar = false;
};

}  // namespace

// Looks at the store first, because the question depends on linked files and on whether there are
// schools to back up. This is not a calis() job: the buttons are disabled only after the user
// agrees, in donmeyiSor().
void YedeklerPenceresi::don(const Yedek& yedek) {
    const QPointer<YedeklerPenceresi> p(this);
    bitince(depo_.arkada<DonmeOncesi>(
                [](DosyaDeposu& depo) {
                    return DonmeOncesi{depo.baglantiOlanlar(), !depo.okulDosyalari().isEmpty()};
                },
                DepoIsi::kesilebilir),
            this, [p, yedek](DepoSonucu<DonmeOncesi> sonuc) {
                // The question is asked all the same when the store cannot look: the restore itself
                // refuses a linked file, and takes its backup when there is something to keep.
                DonmeOncesi once{{}, true};
                try {
                    // On an error al() throws before the assignment, so `once` keeps the values it
                    // was created with: no links, and schools present.
                    once = std::move(sonuc).al();
                } catch (const std::exception& hata) {
                    qWarning().noquote() << "Okul dosyaları denetlenemedi:" << hataMetni(hata);
                }
                if (gorunur(p)) p->donmeyiSor(yedek, once.baglantilar, once.okulVar);
            });
}

// Puts the question together from the backup's own data and the state don() found, then starts the
// restore on a yes. The same formatted moment is used in the question and in the message
// afterwards.
void YedeklerPenceresi::donmeyiSor(const Yedek& yedek, const QStringList& baglantilar, bool okulVar) {
    const QString an = _tarih(yedek.tarih) + u' ' + _saat(yedek.tarih);
    // The parts in brackets each give a complete ending or nothing: the sentence about the safety
    // backup appears only if there are schools now, and the unreadable schools only if the backup
    // holds some.
    const QString metin =
        QStringLiteral("Okullarınız ") + an + QStringLiteral(" tarihindeki hâline döner (") +
        adDizisi(yedek.okulAdlari) +
        (okulVar
             ? QStringLiteral("). O tarihten sonraki değişiklikler gider; ama dönmeden önce şu anki hâlin "
                              "de yedeği alınır, isterseniz ona geri dönebilirsiniz.")
             : QStringLiteral(").")) +
        (yedek.okunamayanOkullar.isEmpty()
             ? QString()
             : QStringLiteral("\n\nŞu okullar okunamıyor; dosyaları olduğu gibi geri yazılır:\n") +
                   okunamayanlarMetni(yedek.okunamayanOkullar)) +
        baglantiUyarisi(baglantilar,
                        QStringLiteral("yedek bu okulları tutuyorsa yedeğe dönülemez, hiçbir okul "
                                       "değişmez."));
    const QPointer<YedeklerPenceresi> p(this);
    onayIste(this, QStringLiteral("Bu yedeğe dönülsün mü?"), metin,
             [p, yedek, an](bool evet) {
                 // The window is checked again, because it may have been closed while the question
                 // was open.
                 if (!evet || !gorunur(p)) return;
                 // calis() starts only here, so a refusal needs no bitti(). From here on
                 // okullariDegistir() is responsible for calling it.
                 p->calis([p, yedek, an](const std::function<void()>& bitti) {
                     // Every school file is replaced or deleted.
                     p->okullariDegistir([](const QString&) { return true; },
                                         [yedek](DosyaDeposu& depo) { return depo.yedektenDon(yedek); },
                                         QStringLiteral("Yedeğe dönülemedi: "),
                                         [p, an](const std::optional<Yedek>& guvenlik) {
                                             gorunurseBildir(
                                                 p, saklananlarla(QStringLiteral("Okullarınız ") + an +
                                                                      QStringLiteral(" yedeğine döndü."),
                                                                  guvenlik));
                                         },
                                         bitti);
                 });
             },
             {.evet = QStringLiteral("Yedeğe dön"), .tehlikeli = false});
}

// Redraws everything that depends on mesgul_ and the three lists, and must be called after each of
// them changes. The rows are made anew every time, so no pointer to a row or its buttons may be
// kept across a call. "Kapat" is not in the list of disabled buttons.
void YedeklerPenceresi::ciz() {
    for (QPushButton* d : {kaydetDugmesi_, yukleDugmesi_, simdiDugmesi_}) d->setEnabled(!mesgul_);
    // A row that goes with the focus (its "Bu yedeğe dön" pressed, or the next row's button holding it
    // for "Şimdi yedek al") would leave the keys nowhere, Escape included: they go to "Kapat", which a
    // job leaves working, until the button that started the job is back.
    const QWidget* odak = QApplication::focusWidget();
    // Has to run before the rows are deleted, as the focus can be traced to a row only while it
    // exists. Spacing in the layout has no widget, hence the null test.
    for (int i = 0; odak && i < liste_->count(); ++i) {
        const QWidget* satir = liste_->itemAt(i)->widget();
        if (satir && satir->isAncestorOf(odak)) {
            Gezgin::odagiTasi(kapatDugmesi_);
            break;
        }
    }
    // takeAt hands the item over to the caller, so both the widget and its layout item have to be
    // deleted here; for spacing the widget is null and that delete does nothing.
    while (QLayoutItem* oge = liste_->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    // Not set means that no list has arrived yet, which differs from a list that arrived empty and
    // gets the text below.
    if (!yedekler_) {
        liste_->addWidget(new IlerlemeCemberi(32), 0, Qt::AlignHCenter);
        return;
    }
    // All three lists must be empty: an unreadable backup or a set-aside file is still something
    // to show.
    if (yedekler_->isEmpty() && okunamayanYedekler_.isEmpty() && kenaraKonanlar_.isEmpty()) {
        QLabel* bos = yaziEtiketi(
            QStringLiteral(
                "Henüz yedek yok. Okul ekledikten sonra program her gün kendiliğinden yedek alır."),
            YaziTuru::govde);
        bos->setObjectName(QStringLiteral("yedekYok"));
        bos->setWordWrap(true);
        liste_->addWidget(bos);
        return;
    }
    // Readable backups come first, then those that could not be read, then the set-aside files
    // under their own heading.
    for (const Yedek& yedek : std::as_const(*yedekler_)) liste_->addWidget(yedekSatiri(yedek));
    for (const OkunamayanKayit& dosya : std::as_const(okunamayanYedekler_))
        liste_->addWidget(okunamayanYedekSatiri(dosya));
    // Ends here so that the heading does not stand over an empty group.
    if (kenaraKonanlar_.isEmpty()) return;
    QLabel* baslik = yaziEtiketi(QStringLiteral("Kenara konan dosyalar"), YaziTuru::kalin);
    baslik->setObjectName(QStringLiteral("kenaraKonanlarBasligi"));
    liste_->addSpacing(6);
    liste_->addWidget(baslik);
    for (const KenaraKonan& dosya : std::as_const(kenaraKonanlar_))
        liste_->addWidget(kenaraKonanSatiri(dosya));
}

namespace {

// A row of the list: a framed line that starts with its symbol.
QFrame* simgeliSatir(const QString& ad, Simge simge, RenkKaynagi renk) {
    // The layout must stay a QHBoxLayout: the three row builders fetch it with a static_cast and
    // append their texts and buttons after the symbol.
    auto* kutu = new QFrame;
    kutu->setObjectName(ad);
    kutu->setProperty("satirKutusu", true);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(14, 10, 10, 10);
    duzen->setSpacing(14);
    duzen->addWidget(new SimgeGorunumu(simge, std::move(renk), 22));
    return kutu;
}

}  // namespace

// One backup with its time, reason and school names, and up to three further lines that are added
// only when their lists have entries. The button restores this very backup.
QWidget* YedeklerPenceresi::yedekSatiri(const Yedek& yedek) {
    auto* kutu = simgeliSatir(QStringLiteral("yedekSatiri"), Simge::gecmis, [] { return palet().solukYazi; });
    auto* duzen = static_cast<QHBoxLayout*>(kutu->layout());
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    QLabel* ilk = yaziEtiketi(_tarih(yedek.tarih) + QStringLiteral("  ") + _saat(yedek.tarih) +
                                  QStringLiteral("  ·  ") + yedek.nedenYazisi(),
                              YaziTuru::kalin);
    ilk->setObjectName(QStringLiteral("yedekBasligi"));
    auto* ikinci = new IkiSatirlik(
        QString::number(yedek.okulAdlari.size()) + QStringLiteral(" okul: ") + adDizisi(yedek.okulAdlari),
        "kucuk", kutu);
    ikinci->setObjectName(QStringLiteral("yedekOkullari"));
    yazilar->addWidget(ilk);
    yazilar->addWidget(ikinci);
    // School files that did not get into the backup, so a restore cannot bring them back from it.
    if (!yedek.okunamayanlar.isEmpty()) {
        auto* girmeyen =
            new IkiSatirlik(girmeyenler(yedek.okunamayanlar, QStringLiteral("yedeğe")), "hata", kutu);
        girmeyen->setObjectName(QStringLiteral("yedegeGirmeyenler"));
        yazilar->addWidget(girmeyen);
    }
    // A different case from the line above: these schools are in the backup but cannot be read,
    // and a restore writes their files back unchanged.
    if (!yedek.okunamayanOkullar.isEmpty()) {
        auto* okunamayan =
            new IkiSatirlik(QStringLiteral("Okunamayan %1 okul (yedeğe dönülürse dosyası olduğu "
                                           "gibi geri yazılır): ")
                                    .arg(yedek.okunamayanOkullar.size()) +
                                tekSatirda(yedek.okunamayanOkullar),
                            "hata", kutu);
        okunamayan->setObjectName(QStringLiteral("okunamayanOkullar"));
        yazilar->addWidget(okunamayan);
    }
    // Files kept beside the backup in the backups folder; the line gives their names so that the
    // user can find them.
    if (!yedek.saklananlar.isEmpty()) {
        auto* saklanan = new IkiSatirlik(QStringLiteral("Olduğu gibi saklananlar (yedekler klasöründe): ") +
                                             yedek.saklananlar.join(QStringLiteral(", ")),
                                         "kucuk", kutu);
        saklanan->setObjectName(QStringLiteral("saklananlar"));
        yazilar->addWidget(saklanan);
    }
    duzen->addLayout(yazilar, 1);
    QPushButton* don = dugme(DugmeTuru::cizgili, QStringLiteral("Bu yedeğe dön"));
    don->setObjectName(QStringLiteral("yedegeDon"));
    // ciz() also builds rows while a job runs, so each new button takes the busy state itself; the
    // redraw at the end of the job creates it enabled.
    don->setEnabled(!mesgul_);
    // The backup is copied into the handler, because the list it came from is replaced at the next
    // read. `this->` is needed since the local button has the same name as the method.
    connect(don, &QPushButton::clicked, this, [this, yedek] { this->don(yedek); });
    duzen->addWidget(don, 0, Qt::AlignVCenter);
    return kutu;
}

// Shows the file name and the reason, but no button: a backup that cannot be read cannot be
// restored here, and the window leaves its file alone.
QWidget* YedeklerPenceresi::okunamayanYedekSatiri(const OkunamayanKayit& dosya) {
    auto* kutu = simgeliSatir(QStringLiteral("okunamayanYedek"), Simge::uyari, [] { return palet().hata; });
    auto* duzen = static_cast<QHBoxLayout*>(kutu->layout());
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    QLabel* ad = yaziEtiketi(dosya.ad, YaziTuru::kalin);
    ad->setObjectName(QStringLiteral("yedekDosyaAdi"));
    yazilar->addWidget(ad);
    yazilar->addWidget(
        new IkiSatirlik(QStringLiteral("Bu yedek okunamadı. Dosyaya dokunulmadı."), "kucuk", kutu));
    auto* neden = new IkiSatirlik(dosya.neden, "hata", kutu);
    neden->setObjectName(QStringLiteral("okunamamaNedeni"));
    yazilar->addWidget(neden);
    duzen->addLayout(yazilar, 1);
    return kutu;
}

namespace {

// What a set-aside school file is, by the name the store gave it.
QString kenaraKonanTuru(const KenaraKonan& dosya) {
    // The store marks the kind by the start of the name, so this text must stay in step with the
    // names it gives. A name without that prefix falls into the second kind.
    if (dosya.ad.startsWith(QStringLiteral("yarim-kayit--")))
        return QStringLiteral("Yarıda kesilen bir kaydın tek kopyası");
    return QStringLiteral("Tamamlanamayan bir değişiklikte kenara kondu");
}

}  // namespace

// A set-aside file either holds a readable school or is the record of an unfinished change. The
// first can be loaded or deleted; the second has no school, so it gets a general title and only
// the delete button.
QWidget* YedeklerPenceresi::kenaraKonanSatiri(const KenaraKonan& dosya) {
    auto* kutu =
        simgeliSatir(QStringLiteral("kenaraKonanSatiri"), Simge::uyari, [] { return palet().dikkat; });
    auto* duzen = static_cast<QHBoxLayout*>(kutu->layout());
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    QLabel* baslik =
        yaziEtiketi(dosya.okul ? dosya.okul->ad : QStringLiteral("Tamamlanamayan bir değişikliğin kaydı"),
                    YaziTuru::kalin);
    baslik->setObjectName(QStringLiteral("kenaraKonanBasligi"));
    yazilar->addWidget(baslik);
    // The kind is left out for a record without a school, because the title already says what it
    // is. The file name ends the line in both cases.
    const QString tur = dosya.okul ? kenaraKonanTuru(dosya) + QStringLiteral("  ·  ") : QString();
    auto* ayrinti = new IkiSatirlik(
        tur + _tarih(dosya.tarih) + u' ' + _saat(dosya.tarih) + QStringLiteral("  ·  ") + dosya.ad, "kucuk",
        kutu);
    ayrinti->setObjectName(QStringLiteral("kenaraKonanAyrintisi"));
    yazilar->addWidget(ayrinti);
    duzen->addLayout(yazilar, 1);
    if (dosya.okul) {
        QPushButton* yukle = dugme(DugmeTuru::cizgili, QStringLiteral("Okul olarak yükle"));
        yukle->setObjectName(QStringLiteral("kenaraKonaniYukle"));
        yukle->setEnabled(!mesgul_);
        connect(yukle, &QPushButton::clicked, this, [this, dosya] { kenaraKonaniYukle(dosya); });
        duzen->addWidget(yukle, 0, Qt::AlignVCenter);
    }
    QPushButton* sil = dugme(DugmeTuru::metin, QStringLiteral("Sil"));
    sil->setObjectName(QStringLiteral("kenaraKonaniSil"));
    // Several rows can have a button that reads just "Sil", so the file name is added for screen
    // readers.
    sil->setAccessibleName(QStringLiteral("Sil: ") + dosya.ad);
    sil->setEnabled(!mesgul_);
    connect(sil, &QPushButton::clicked, this, [this, dosya] { kenaraKonaniSil(dosya); });
    duzen->addWidget(sil, 0, Qt::AlignVCenter);
    return kutu;
}

// Loads the school of a set-aside file through the same question as a file from outside.
// `dosya.okul` must be set, which holds because the button exists only for such rows.
void YedeklerPenceresi::kenaraKonaniYukle(const KenaraKonan& dosya) {
    calis([this, dosya](const std::function<void()>& bitti) {
        const QPointer<YedeklerPenceresi> p(this);
        bitince(depo_.arkada<YuklenecekDosya>(
                    [okul = *dosya.okul](DosyaDeposu& depo) {
                        // The school is wrapped as a file with one school and no unreadable
                        // entries, so yuklenecek() can check it against the store like any other.
                        return yuklenecek(depo, {{okul}, {}});
                    },
                    DepoIsi::kesilebilir),
                this, [p, bitti, ad = dosya.ad](DepoSonucu<YuklenecekDosya> sonuc) {
                    YuklenecekDosya yuklenecekDosya;
                    try {
                        yuklenecekDosya = std::move(sonuc).al();
                    } catch (const std::exception& hata) {
                        gorunurseBildir(p, QStringLiteral("Okullar okunamadı: ") + hataMetni(hata));
                        return bitti();
                    }
                    if (!gorunur(p)) return bitti();
                    // The file's name goes along as the last argument, so the set-aside copy is
                    // deleted once the import has succeeded.
                    p->yuklemeyiSor(yuklenecekDosya.dosyadakiler, yuklenecekDosya.mevcut,
                                    yuklenecekDosya.baglantilar, bitti, ad);
                });
    });
}

// Asks first, as the deletion is final, and enters calis() only after a yes. The list is read
// again whether the deletion worked or not.
void YedeklerPenceresi::kenaraKonaniSil(const KenaraKonan& dosya) {
    const QPointer<YedeklerPenceresi> p(this);
    onayIste(this, QStringLiteral("Dosya silinsin mi?"),
             QStringLiteral("\"%1\" yedekler klasöründen kalıcı olarak silinir.").arg(dosya.ad),
             [p, ad = dosya.ad](bool evet) {
                 if (!evet || !gorunur(p)) return;
                 p->calis([p, ad](const std::function<void()>& bitti) {
                     // The pointer can be used directly here, since it was checked just before and
                     // calis() runs this function at once.
                     bitince(p->depo_.arkada<bool>(
                                 [ad](DosyaDeposu& depo) {
                                     depo.saklananSil(ad);
                                     // The value says nothing by itself; it gives the job a result
                                     // type, and a failure arrives as the exception that al()
                                     // throws.
                                     return true;
                                 },
                                 DepoIsi::beklenir),
                             p.data(), [p, bitti](DepoSonucu<bool> sonuc) {
                                 try {
                                     std::move(sonuc).al();
                                     gorunurseBildir(p, QStringLiteral("Dosya silindi."));
                                 } catch (const std::exception& hata) {
                                     gorunurseBildir(p,
                                                     QStringLiteral("Dosya silinemedi: ") + hataMetni(hata));
                                 }
                                 // After a failure the file may or may not be there still, so the
                                 // rows are taken from the store again and not edited by hand.
                                 if (p) p->yukle();
                                 bitti();
                             });
                 });
             });
}

// Opens the window over `yer` and reports to `kapandi` whether schools changed, which the caller
// may leave empty. A window that closes without a result is reported as false.
void yedeklerPenceresiAc(QWidget* yer, DosyaDeposu& depo, AcikOkullar& acikOkullar,
                         std::function<void(bool)> kapandi) {
    pencereAc<bool>(yer, new YedeklerPenceresi(depo, acikOkullar),
                    [kapandi = std::move(kapandi)](std::optional<bool> sonuc) {
                        if (kapandi) kapandi(sonuc.value_or(false));
                    });
}
