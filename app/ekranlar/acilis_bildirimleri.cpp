/*
 * Decides at start which notices are due and words them in Turkish for the user. surumDenetle and
 * tanitimSorusuKaydet keep their memory in text settings of the Depo, written through yaz, which
 * logs a failure and hands it to its caller as false. The two message functions touch no storage
 * and build their text from the result they are given.
 */
#include "ekranlar/acilis_bildirimleri.h"

#include <QLocale>
#include <QLoggingCategory>

#include "veri/depo.h"
#include "veri/surum.h"

namespace {

Q_LOGGING_CATEGORY(acilisGunlugu, "tevrine.acilis")

const QString sonSurumAnahtari = QStringLiteral("sonSurum");
const QString hatirlatAnahtari = QStringLiteral("guncellemeHatirlat");
const QString tanitimAnahtari = QStringLiteral("tanitim");

bool yaz(Depo& depo, const QString& anahtar, const QString& deger) {
    if (depo.ayarYaz(anahtar, deger)) return true;
    qCDebug(acilisGunlugu).noquote() << "Ayar yazılamadı:" << anahtar;
    return false;
}

}  // namespace

std::optional<bool> surumDenetle(Depo& depo) {
    const QString surum = calisanSurum;
    const std::optional<QString> son = depo.ayar(sonSurumAnahtari);
    // An absent setting also differs from the running version, so a first start enters here too.
    // When an older version is stored, both keys take the running one and the banner is due; the
    // next start skips this block, yet the reminder still matches until hatirlatmaTamam empties
    // it.
    if (son != surum) {
        // A user of an old build that recorded no version still answered the tour question.
        const bool eskiKullanici = son.has_value() || depo.ayar(tanitimAnahtari).has_value();
        if (!yaz(depo, sonSurumAnahtari, surum)) return std::nullopt;
        if (eskiKullanici && !yaz(depo, hatirlatAnahtari, surum)) return std::nullopt;
    }
    return depo.ayar(hatirlatAnahtari) == surum;
}

bool tanitimSorusuKaydet(Depo& depo) {
    return !depo.ayar(tanitimAnahtari) && yaz(depo, tanitimAnahtari, QStringLiteral("soruldu"));
}

void hatirlatmaTamam(Depo& depo) { yaz(depo, hatirlatAnahtari, QString()); }

QString yarimKalanCozumBildirimi(const YarimKalanCozumu& cozum) {
    if (!cozum.gunlukVardi) return QStringLiteral("Yarım kalan bir değişiklik yok; okullarınız olduğu gibi.");
    // A journal with nothing set aside and no backup returned to means that the change was carried
    // through after all.
    if (cozum.kenaraKonanlar.isEmpty() && !cozum.donulen)
        return QStringLiteral("Yarım kalan değişiklik tamamlandı.");
    const QString kenarda = QStringLiteral("Yarım kalan değişiklik yedekler klasörüne kaldırıldı (") +
                            cozum.kenaraKonanlar.join(QStringLiteral(", ")) + QStringLiteral("). ");
    if (!cozum.donulen)
        return kenarda + QStringLiteral(
                             "Değişiklikten önce alınmış bir yedek olmadığı için okullarınız olduğu gibi "
                             "bırakıldı; bir okul eksik ya da eski görünürse \"Yedekler ve taşıma\" "
                             "bölümünden bir yedeğe dönebilirsiniz.");
    // The month is named in Turkish and the time is local, whatever language the system runs in.
    const QString an =
        QLocale(QLocale::Turkish, QLocale::Turkey)
            .toString(cozum.donulen->tarih.qDateTime().toLocalTime(), QStringLiteral("d MMMM yyyy HH:mm"));
    return kenarda +
           QStringLiteral("Değişikliğin dokunduğu %1 okul dosyası değişiklikten önceki hâline (")
               .arg(cozum.donulenler.size()) +
           an +
           QStringLiteral(
               " yedeğine) döndü, öbür okullar olduğu gibi kaldı; şu anki hâlin de, kaydedilmeyi bekleyen "
               "değişikliklerle birlikte, yedeği alındı.");
}

QString denetimBildirimi(const std::optional<Guncelleme>& yeni) {
    if (!yeni) return QStringLiteral("Programınız güncel (sürüm ") + calisanSurum + QStringLiteral(").");
    return QStringLiteral("Yeni sürüm var: Tevrine ") + yeni->surum + QStringLiteral(".");
}
