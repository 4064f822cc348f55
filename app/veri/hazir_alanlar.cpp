/*
 * Holds the built-in areas as one constant table and turns a user's choice into records to add.
 * hazirAlan searches the table that hazirAlanGruplari hands out, and eklenecekAlanlar copies what
 * it finds before it appends the free name. Nothing here stores the result: the caller passes in
 * the codes already taken and gets a list back.
 */
#include "veri/hazir_alanlar.h"

#include <algorithm>

#include "veri/metin.h"

namespace {

Alan alan(const char* kod, const char* ad) { return Alan{QString::fromUtf8(kod), QString::fromUtf8(ad)}; }

}  // namespace

const QList<HazirAlanGrubu>& hazirAlanGruplari() {
    // Built on the first call and kept until the program ends, so the pointers hazirAlan returns
    // into it stay valid; a list made anew per call would leave them dangling.
    static const QList<HazirAlanGrubu> gruplar = {
        {QStringLiteral("Anadolu, fen ve sosyal bilimler lisesi (11–12. sınıflar)"),
         {alan("SAY", "Sayısal"), alan("EA", "Eşit Ağırlık"), alan("SÖZ", "Sözel"), alan("DİL", "Dil")}},
        {QStringLiteral("İmam hatip lisesi"),
         {alan("FSB", "Fen ve Sosyal Bilimler Programı"), alan("YDA", "Yabancı Dil Ağırlıklı Program"),
          alan("HAF", "Hafızlık Programı")}},
        {QStringLiteral("Meslek lisesi"),
         {alan("EE", "Elektrik-Elektronik Teknolojisi"),
          alan("BT", "Bilişim Teknolojileri"),
          alan("MT", "Makine ve Tasarım Teknolojisi"),
          alan("MA", "Motorlu Araçlar Teknolojisi"),
          alan("MET", "Metal Teknolojisi"),
          alan("EOT", "Endüstriyel Otomasyon Teknolojileri"),
          alan("TES", "Tesisat Teknolojisi ve İklimlendirme"),
          alan("İNŞ", "İnşaat Teknolojisi"),
          alan("MOB", "Mobilya ve İç Mekân Tasarımı"),
          alan("KİM", "Kimya Teknolojisi"),
          alan("YEN", "Yenilenebilir Enerji Teknolojileri"),
          alan("RAY", "Raylı Sistemler Teknolojisi"),
          alan("UÇK", "Uçak Bakım"),
          alan("MUH", "Muhasebe ve Finansman"),
          alan("BÜR", "Büro Yönetimi ve Yönetici Asistanlığı"),
          alan("PAZ", "Pazarlama ve Perakende"),
          alan("SAĞ", "Sağlık Hizmetleri"),
          alan("ÇGE", "Çocuk Gelişimi ve Eğitimi"),
          alan("YİH", "Yiyecek İçecek Hizmetleri"),
          alan("KON", "Konaklama ve Seyahat Hizmetleri"),
          alan("GRF", "Grafik ve Fotoğraf"),
          alan("MTT", "Moda Tasarım Teknolojileri"),
          alan("GSB", "Güzellik ve Saç Bakım Hizmetleri"),
          alan("HTK", "Harita-Tapu-Kadastro")}},
    };
    return gruplar;
}

const Alan* hazirAlan(const QString& kod) {
    for (const HazirAlanGrubu& grup : hazirAlanGruplari())
        for (const Alan& a : grup.alanlar)
            if (a.kod == kod) return &a;
    return nullptr;
}

QList<Alan> eklenecekAlanlar(const QStringList& seciliKodlar, const QString& serbestAd,
                             const QSet<QString>& mevcut) {
    QList<Alan> liste;
    // A code the table doesn't know is skipped without an error, so the result may be shorter than
    // the selection.
    for (const QString& kod : seciliKodlar)
        if (const Alan* a = hazirAlan(kod)) liste.append(*a);
    const QString ad = serbestAd.trimmed();
    if (ad.isEmpty()) return liste;
    QString kod = kisaAdUret(ad);
    if (kod.isEmpty()) kod = QStringLiteral("AL");
    // Looks at both the caller's codes and those just put in the list. With "AL" in `mevcut` and
    // "AL1" in the list, the loop below goes from "AL" to "AL1" to "AL11" and stops there.
    const auto alinmis = [&](const QString& k) {
        return mevcut.contains(k) ||
               std::any_of(liste.begin(), liste.end(), [&k](const Alan& a) { return a.kod == k; });
    };
    while (alinmis(kod)) kod += QLatin1Char('1');
    liste.append(Alan{kod, ad});
    return liste;
}
