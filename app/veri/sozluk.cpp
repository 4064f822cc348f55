/*
 * Maps lesson names to short codes through one fixed table of name and code pairs. The lookup and
 * the list of names both read that table, so a pair added to it gains a code and a listed name
 * together. A name the table lacks gets its code from kisaAdUret instead.
 */
#include "veri/sozluk.h"

#include <utility>

#include "veri/metin.h"

namespace {

using Girdi = std::pair<QString, QString>;

const QList<Girdi>& sozluk() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The codes are all different; an elective whose plain lesson is also here puts S
    // before that lesson's code, as MAT and SMAT.
    static const QList<Girdi> girdiler = {
        {QStringLiteral("Türk Dili ve Edebiyatı"), QStringLiteral("TDE")},
        {QStringLiteral("Matematik"), QStringLiteral("MAT")},
        {QStringLiteral("Fizik"), QStringLiteral("FİZ")},
        {QStringLiteral("Kimya"), QStringLiteral("KİM")},
        {QStringLiteral("Biyoloji"), QStringLiteral("BİY")},
        {QStringLiteral("Tarih"), QStringLiteral("TAR")},
        {inkilapTarihiAdi, QStringLiteral("İNK")},
        {QStringLiteral("Coğrafya"), QStringLiteral("COĞ")},
        {QStringLiteral("Felsefe"), QStringLiteral("FEL")},
        {QStringLiteral("Din Kültürü ve Ahlak Bilgisi"), QStringLiteral("DİN")},
        {QStringLiteral("İngilizce"), QStringLiteral("İNG")},
        {QStringLiteral("Almanca"), QStringLiteral("ALM")},
        {QStringLiteral("Fransızca"), QStringLiteral("FRA")},
        {QStringLiteral("Arapça"), QStringLiteral("ARP")},
        {QStringLiteral("Beden Eğitimi ve Spor"), QStringLiteral("BED")},
        {QStringLiteral("Görsel Sanatlar"), QStringLiteral("GÖR")},
        {QStringLiteral("Müzik"), QStringLiteral("MÜZ")},
        {QStringLiteral("İkinci Yabancı Dil"), QStringLiteral("YD2")},
        {QStringLiteral("Bilişim Teknolojileri ve Yazılım"), QStringLiteral("BİL")},
        {QStringLiteral("Rehberlik ve Yönlendirme"), QStringLiteral("REH")},
        {QStringLiteral("Sağlık Bilgisi ve Trafik Kültürü"), QStringLiteral("SAĞ")},
        {QStringLiteral("Mesleki Gelişim Atölyesi"), QStringLiteral("MGA")},
        {QStringLiteral("Meslek Esasları ve Tarihi"), QStringLiteral("MET")},
        {QStringLiteral("Atölye"), QStringLiteral("ATL")},
        {QStringLiteral("Meslek Teorisi"), QStringLiteral("MTE")},
        {QStringLiteral("Seçmeli Peygamberimizin Hayatı"), QStringLiteral("PEY")},
        {QStringLiteral("Seçmeli Temel Dini Bilgiler"), QStringLiteral("TDB")},
        {QStringLiteral("Seçmeli Kur'an-ı Kerim"), QStringLiteral("KUR")},
        {QStringLiteral("Seçmeli Matematik"), QStringLiteral("SMAT")},
        {QStringLiteral("Seçmeli Fizik"), QStringLiteral("SFİZ")},
        {QStringLiteral("Seçmeli Kimya"), QStringLiteral("SKİM")},
        {QStringLiteral("Seçmeli Biyoloji"), QStringLiteral("SBİY")},
        {QStringLiteral("Seçmeli Türk Dili ve Edebiyatı"), QStringLiteral("STDE")},
        {QStringLiteral("Seçmeli Tarih"), QStringLiteral("STAR")},
        {QStringLiteral("Seçmeli Coğrafya"), QStringLiteral("SCOĞ")},
    };
    return girdiler;
}

}  // namespace

QString dersKisaAdi(const QString& ad) {
    const QString aranan = ad.trimmed();
    for (const auto& [tamAd, kisa] : sozluk()) {
        // The whole name must match, case included: " Matematik " gives MAT and "Seçmeli
        // Matematik" gives SMAT, but "matematik" matches no pair.
        if (tamAd == aranan) return kisa;
    }
    // An empty or blank name ends up here too, since no pair has an empty name.
    return kisaAdUret(ad);
}

QStringList sozluktekiDersAdlari() {
    QStringList adlar;
    // Keeps the table's order, so moving a pair there moves its name in this list.
    for (const auto& girdi : sozluk()) adlar << girdi.first;
    return adlar;
}
