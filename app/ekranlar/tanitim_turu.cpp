/*
 * Supplies the content of the guided tour: the ordered steps, the sample school it runs on and the
 * question that offers it. The steps are plain data that name their targets by string and either
 * wait for a button or for a press on the target itself. The school is taken from the store under
 * its own id when it can be read there, and otherwise built from a sample profile. The question
 * only closes with the user's answer; what follows is up to the caller.
 */
#include "ekranlar/tanitim_turu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "tema/stil_sayfasi.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dosya_deposu.h"
#include "veri/okul.h"
#include "veri/ornek_okul.h"

namespace {

// Room around a highlighted target that needs no extra space for a label; dugmeli() uses it for
// its steps and the "geriDon" step asks for it.
const QMarginsF dar(6, 6, 6, 6);
const QMarginsF bolumPayi(30, 8, 30, 30);  // a section symbol with its label under it

// A step that is passed with the button in its own bubble; the `false` marks that the target need
// not be pressed. Without a target, as in the welcome step, there is nothing to highlight. The
// action is left empty for the caller to set.
TanitimAdimi dugmeli(std::optional<QString> hedef, const QString& baslik, const QString& metin,
                     std::optional<QString> dugme = std::nullopt) {
    return {std::move(hedef), baslik, metin, false, std::move(dugme), {}, dar};
}

// A step that goes on when the user presses the target itself, marked by the `true`; it has no
// button, and so its text must say what to press.
TanitimAdimi dokunmali(const QString& hedef, const QString& baslik, const QString& metin,
                       const QMarginsF& pay = bolumPayi) {
    return {hedef, baslik, metin, true, std::nullopt, {}, pay};
}

// The reference points into the list that ornekProfiller() gives, not to a copy. The profile is
// looked up by its id, and a missing one is a mistake in the program rather than in the user's
// data, hence the logic_error.
const tevrine_motor::OkulProfili& kucukMeslekLisesi() {
    const auto& profiller = tevrine_motor::ornekProfiller();
    const auto yer = std::find_if(profiller.begin(), profiller.end(),
                                  [](const tevrine_motor::OkulProfili& p) { return p.kimlik == "mtal-kucuk"; });
    if (yer == profiller.end()) throw std::logic_error("mtal-kucuk örnek profili yok");
    return *yer;
}

}  // namespace

// The order is the route through the program: a section's "bolum-N" press comes before the steps
// that point at things inside that section, such as "bolum-0" before "zilKarti" and "bolum-5"
// before "dagit". Moving a step past its section's press would leave its target on a page that is
// not open. The target strings must match the names the screens use.
std::vector<TanitimAdimi> tanitimAdimlari(TanitimEylemi okuluAc) {
    TanitimAdimi okulAdimi = dugmeli(
        QStringLiteral("ornekOkul"), QStringLiteral("Örnek okul"),
        QStringLiteral("Turu, bilgileri hazır bir örnek okulla sürdürelim. Sizin okullarınıza dokunulmaz."),
        QStringLiteral("Örnek okulu aç"));
    // Set separately because dugmeli() leaves the action empty; this is the step that gets one, as
    // the later steps need the sample school open.
    okulAdimi.eylem = std::move(okuluAc);
    return {
        dugmeli(std::nullopt, QStringLiteral("Tevrine'ye hoş geldiniz"),
                QStringLiteral("Kısa bir turla programı tanıtacağım. Vurgulanan yerlere basarak "
                               "ilerleyeceksiniz; istediğiniz an \"Turu bitir\" ile çıkabilirsiniz."),
                QStringLiteral("Başla")),
        dugmeli(QStringLiteral("yeniOkul"), QStringLiteral("Yeni okul"),
                QStringLiteral("Kendi okulunuzu buradan eklersiniz: önce okulun adını yazarsınız, sonra "
                               "bilgileri adım adım girersiniz."),
                QStringLiteral("İleri")),
        std::move(okulAdimi),
        dokunmali(QStringLiteral("bolum-0"), QStringLiteral("Okul bilgileri"),
                  QStringLiteral("Soldaki bölümlerle okulunuzu adım adım girersiniz. Önce okulun adı, "
                                 "müdürü, günlük ders sayısı ve zil saatleri. \"Okul\"a basın.")),
        dugmeli(QStringLiteral("zilKarti"), QStringLiteral("Zil saatleri"),
                QStringLiteral("Açarsanız ders, teneffüs ve öğle arası sürelerini yazarsınız; uzun "
                               "teneffüs ekleyebilir, cuma için ayrı düzen kurabilirsiniz. Saatler "
                               "programda ve çıktılarda yazar."),
                QStringLiteral("İleri")),
        dokunmali(QStringLiteral("bolum-1"), QStringLiteral("Sınıflar"),
                  QStringLiteral("Şubeleri tek tek ya da toplu eklersiniz; kapalı saatleri ve meslek "
                                 "liselerinde işletme günlerini işaretlersiniz. \"Sınıflar\"a basın.")),
        dokunmali(QStringLiteral("bolum-2"), QStringLiteral("Öğretmenler"),
                  QStringLiteral("Öğretmenleri branşlarıyla eklersiniz; gelemeyecekleri saatleri ve boş "
                                 "gün isteklerini işaretlersiniz. \"Öğretmenler\"e basın.")),
        dokunmali(QStringLiteral("bolum-3"), QStringLiteral("Derslikler"),
                  QStringLiteral("Laboratuvar, atölye, spor salonu gibi ortak yerler. Bir derslikte aynı "
                                 "saatte iki ders olmaz. \"Derslikler\"e basın.")),
        dokunmali(QStringLiteral("bolum-4"), QStringLiteral("Dersler"),
                  QStringLiteral("Her sınıfın derslerini, haftalık saatlerini ve öğretmenlerini "
                                 "girersiniz. \"Dersler\"e basın.")),
        dugmeli(QStringLiteral("mebEkle"), QStringLiteral("MEB tevrinesinden ekle"),
                QStringLiteral("Ortak dersleri MEB haftalık ders tevrinesindeki saatleriyle tek seferde "
                               "ekler. Bir sınıfı bitirince derslerini diğer şubelere kopyalayabilirsiniz."),
                QStringLiteral("İleri")),
        dokunmali(QStringLiteral("bolum-5"), QStringLiteral("Program"),
                  QStringLiteral("Bilgiler tamamsa program tek düğmeyle hazırlanır. \"Program\"a basın.")),
        dugmeli(QStringLiteral("dagit"), QStringLiteral("Programı dağıt"),
                QStringLiteral("Program bu düğmeyle birkaç saniyede hazırlanır; öğretmen, sınıf ve "
                               "derslik çakışması olmaz. Örnek okulun programı hazır."),
                QStringLiteral("İleri")),
        dugmeli(QStringLiteral("gorunumler"), QStringLiteral("Görünümler"),
                QStringLiteral("Sınıf ve öğretmen programları ile bütün okulun çarşafı arasında geçiş "
                               "yaparsınız."),
                QStringLiteral("İleri")),
        dugmeli(QStringLiteral("elleDuzenle"), QStringLiteral("Elle düzenle"),
                QStringLiteral("Açınca dersleri sürükleyip başka saate taşırsınız. Uygun yerler yeşil "
                               "görünür; taşıdığınız ders yerinde sabitlenir."),
                QStringLiteral("İleri")),
        dugmeli(QStringLiteral("ciktiAl"), QStringLiteral("Çıktı al"),
                QStringLiteral("Sınıf ve öğretmen programlarını, çarşafları ve nöbet tevrinesini PDF "
                               "olarak yazdırır ya da kaydedersiniz."),
                QStringLiteral("İleri")),
        dokunmali(QStringLiteral("bolum-6"), QStringLiteral("Nöbet"),
                  QStringLiteral("Nöbet tevrinesi de programla birlikte hazırlanır. \"Nöbet\"e basın.")),
        dugmeli(QStringLiteral("nobetKurali"), QStringLiteral("Nöbet"),
                QStringLiteral("Nöbet yerlerini ekleyin, nöbetin hangi güne verileceğini seçin ve "
                               "\"Nöbeti dağıt\"a basın. Nöbet isteyenler ve muaf öğretmenler de bu "
                               "sayfada."),
                QStringLiteral("İleri")),
        dugmeli(QStringLiteral("geriAl"), QStringLiteral("Geri al"),
                QStringLiteral("Yaptığınız her değişikliği bu düğmeyle ya da ") + geriAlKisayolu +
                    QStringLiteral(" ile geri alırsınız. Her şey kendiliğinden kaydedilir."),
                QStringLiteral("İleri")),
        dokunmali(QStringLiteral("geriDon"), QStringLiteral("Ana ekran"),
                  QStringLiteral("Ana ekrana dönmek için buraya basın."), dar),
        dugmeli(QStringLiteral("tanitimDugmesi"), QStringLiteral("Tur bitti"),
                QStringLiteral("Eğitime tekrar girmek için bu \"Tanıtım turu\" düğmesine (ampul simgesi) "
                               "tıklayın. Kolay gelsin!"),
                QStringLiteral("Bitir")),
    };
}

// Tries the stored record first and falls through to a fresh sample when there is none, when its
// text is not JSON, or when its content is rejected with a VeriHatasi. The fresh school is only
// returned, not stored here.
Okul tanitimOkulu(DosyaDeposu& depo) {
    // Only its own file is read: the others may be large.
    const HamOkuma okuma = depo.hamKayit(tanitimOkuluKimligi);
    // bul() gives null when there is no record under this id. The read itself stands outside the
    // try block, so its errors reach the caller and are not mistaken for a missing school.
    if (const QString* metin = okuma.kayitlar.bul(tanitimOkuluKimligi)) {
        try {
            // Text that does not parse gives an empty optional and no exception, and ends in the
            // fresh sample below as well.
            if (const std::optional<Json> belge = jsonCoz(utf8(*metin))) {
                Okul okul = Okul::fromJson(*belge);
                // The id inside the record is overwritten, so the tour school keeps its own id
                // whatever the stored text says.
                okul.id = tanitimOkuluKimligi;
                return okul;
            }
        } catch (const VeriHatasi& hata) {
            // A damaged tour school holds nothing the user entered, so it is logged at debug level
            // and replaced by the sample without a message.
            qCDebug(depoGunlugu).noquote() << QStringLiteral("Tanıtım okulu okunamadı: ") + hata.mesaj();
        }
    }
    // The sample goes through JSON so that its id and name can be replaced before the school is
    // built; the id must be the tour's, as that is the one looked up above.
    Json belge = ornekOkul(kucukMeslekLisesi()).toJson();
    belge["id"] = tanitimOkuluKimligi.toStdString();
    belge["ad"] = "Tanıtım okulu (örnek)";
    return Okul::fromJson(belge);
}

// Builds the question with its symbol, text and two buttons and returns it without showing it. The
// answer is the value the route closes with.
PencereKutusu* tanitimSorusu() {
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(14);
    // The colour is handed over as a function, so sema() is read when the symbol asks for it and
    // not fixed here.
    duzen->addWidget(new SimgeGorunumu(
                         Simge::ampul, [] { return sema().birincil; }, 32, govde),
                     0, Qt::AlignHCenter);
    QLabel* metin = yaziEtiketi(
        QStringLiteral("Tevrine'yi kısa bir turla tanıtayım mı? Vurgulanan yerlere basarak programın bütün "
                       "bölümlerini görürsünüz; iki üç dakika sürer."),
        YaziTuru::govde, govde);
    metin->setObjectName(QStringLiteral("tanitimSorusuMetni"));
    metin->setWordWrap(true);
    metin->setMaximumWidth(420);
    duzen->addWidget(metin);
    auto* kutu = new PencereKutusu(QStringLiteral("Hoş geldiniz!"), govde, 468, {});
    kutu->setObjectName(QStringLiteral("tanitimSorusu"));
    QPushButton* sonra = dugme(DugmeTuru::metin, QStringLiteral("Şimdi değil"), std::nullopt, kutu);
    sonra->setObjectName(QStringLiteral("simdiDegil"));
    QPushButton* evet = dugme(DugmeTuru::dolu, QStringLiteral("Evet, tanıt"), std::nullopt, kutu);
    evet->setObjectName(QStringLiteral("evetTanit"));
    // The stretch comes first and takes the free width, which pushes both buttons to the right end
    // of the row.
    kutu->altSatir()->addStretch(1);
    kutu->altSatir()->addWidget(sonra);
    kutu->altSatir()->addWidget(evet);
    // The box is also the context of both connections, so they end with it and the captured
    // pointer is not used after its deletion.
    QObject::connect(sonra, &QPushButton::clicked, kutu, [kutu] { rotayiKapat(kutu, false); });
    QObject::connect(evet, &QPushButton::clicked, kutu, [kutu] { rotayiKapat(kutu, true); });
    return kutu;
}
