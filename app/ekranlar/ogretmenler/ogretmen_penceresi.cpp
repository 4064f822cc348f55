/*
 * Runs the dialog that adds or edits a teacher on a working copy, _o, so that no edit reaches the
 * school before _kaydet() writes it. Branch, free-day switch, daily limit and closed hours go into
 * _o as they change, while the name stays in its field until saving. adDegisti() attaches the save
 * action only while the name is not blank. _sil() ignores the pending edits and asks first; like
 * _kaydet(), it changes the school through durum_ and then closes the dialog with true.
 */
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/ad_siniri.h"
#include "bilesenler/anahtar_satiri.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/kapali_izgara.h"
#include "bilesenler/onay.h"
#include "bilesenler/oneri_listesi.h"
#include "bilesenler/salter.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// The order here does not show: _branslar() merges this list with the school's own branches and
// sorts the result.
const QStringList varsayilanBranslar = {QStringLiteral("Türk Dili ve Edebiyatı"),
                                        QStringLiteral("Matematik"),
                                        QStringLiteral("Fizik"),
                                        QStringLiteral("Kimya"),
                                        QStringLiteral("Biyoloji"),
                                        QStringLiteral("Tarih"),
                                        QStringLiteral("Coğrafya"),
                                        QStringLiteral("Felsefe"),
                                        QStringLiteral("Din Kültürü"),
                                        QStringLiteral("İngilizce"),
                                        QStringLiteral("Almanca"),
                                        QStringLiteral("Fransızca"),
                                        QStringLiteral("Arapça"),
                                        QStringLiteral("Beden Eğitimi"),
                                        QStringLiteral("Görsel Sanatlar"),
                                        QStringLiteral("Müzik"),
                                        QStringLiteral("Rehberlik"),
                                        QStringLiteral("Bilişim Teknolojileri"),
                                        QStringLiteral("Sağlık Bilgisi")};

QString baslik(const std::optional<Ogretmen>& ogretmen) {
    return ogretmen ? ogretmen->ad : QStringLiteral("Öğretmen ekle");
}

// Made before the dialog's own members exist, because it is an argument to the base class; the
// constructor finds it again by object name to connect it. A new teacher has nothing to delete,
// hence nullptr.
QPushButton* silDugmesi(const std::optional<Ogretmen>& ogretmen) {
    if (!ogretmen) return nullptr;
    QPushButton* d = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Öğretmeni sil"), Simge::sil);
    d->setObjectName(QStringLiteral("ogretmeniSil"));
    return d;
}

Ogretmen yeniOgretmen() {
    Ogretmen o;
    o.id = yeniKimlik(QStringLiteral("o"));
    return o;
}

// Rich text is used for the line height, which a plain-text label cannot set; the text is
// therefore escaped, so a name with < or & shows as typed. 1.35 becomes line-height:135%.
QLabel* solukSatir(const QString& metin, double satirYuksekligi) {
    auto* l = new QLabel;
    l->setTextFormat(Qt::RichText);
    l->setText(QStringLiteral("<div style=\"line-height:%1%\">%2</div>")
                   .arg(qRound(satirYuksekligi * 100))
                   .arg(metin.toHtmlEscaped()));
    l->setWordWrap(true);
    QFont f;
    f.setPixelSize(13);
    l->setFont(f);
    rolVer(l, "soluk");
    return l;
}

// Each lesson is its kisa and its classes joined by a plus: "MAT" with classes 9A and 9B gives
// "MAT 9A+9B".
QString dersleriYaz(const Okul& okul, const QString& id) {
    QStringList parcalar;
    for (const Ders& ders : okul.ogretmenDersleri(id)) {
        QStringList siniflar;
        for (const QString& s : ders.siniflar) {
            const Sinif* sinif = okul.sinif(s);
            siniflar << (sinif ? sinif->ad : QString());
        }
        parcalar << ders.kisa + u' ' + siniflar.join(u'+');
    }
    return QStringLiteral("Girdiği dersler: %1 — toplam %2 saat")
        .arg(parcalar.join(QStringLiteral(", ")))
        .arg(okul.ogretmenSaati(id));
}

}  // namespace

OgretmenPenceresi::OgretmenPenceresi(std::shared_ptr<OkulDurumu> durum, std::optional<Ogretmen> ogretmen,
                                     QWidget* ebeveyn)
    : DuzenlemePenceresi(baslik(ogretmen), new QWidget, {}, QStringLiteral("Kaydet"), genislik,
                         silDugmesi(ogretmen), ebeveyn),
      durum_(std::move(durum)),
      _o(ogretmen ? ogretmen->kopya() : yeniOgretmen()) {
    setObjectName(QStringLiteral("ogretmenPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(govde());
    if (auto* sil = findChild<QPushButton*>(QStringLiteral("ogretmeniSil")))
        connect(sil, &QPushButton::clicked, this, &OgretmenPenceresi::_sil);
    // govde() creates _ad, so this comes after it. The field's initial text sends no signal to
    // adDegisti(), hence the direct call that sets the save action for the first time.
    adDegisti();
    if (!ogretmen) _ad->setFocus();
}

// Teachers' own branches go in first, then the defaults, then the school's alanlar. Repeats are
// dropped by exact match, so "fizik" and "Fizik" both stay; a teacher's branch is trimmed
// beforehand, and empty names are left out. The sort is stable: names that compare equal keep this
// order.
QStringList OgretmenPenceresi::_branslar() const {
    const Okul& okul = durum_->okul();
    QSet<QString> gorulen;
    QStringList liste;
    const auto ekle = [&](const QString& metin) {
        if (metin.isEmpty() || gorulen.contains(metin)) return;
        gorulen.insert(metin);
        liste << metin;
    };
    for (const Ogretmen& o : okul.ogretmenler) ekle(o.brans.trimmed());
    for (const QString& b : varsayilanBranslar) ekle(b);
    for (const Alan& a : okul.alanlar) ekle(a.ad);
    std::stable_sort(liste.begin(), liste.end(),
                     [](const QString& a, const QString& b) { return trKarsilastir(a, b) < 0; });
    return liste;
}

QWidget* OgretmenPenceresi::govde() {
    const Okul& okul = durum_->okul();
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(14);
    _ad = new QLineEdit(_o.ad, govde);
    _ad->setObjectName(QStringLiteral("ogretmenAdi"));
    adSiniriKoy(_ad);
    _ad->setPlaceholderText(QStringLiteral("Ör. Ayşe Yılmaz"));
    connect(_ad, &QLineEdit::textChanged, this, &OgretmenPenceresi::adDegisti);
    ust->addWidget(new FormSatiri(QStringLiteral("Adı soyadı"), std::nullopt, _ad), 1, Qt::AlignTop);
    ust->addWidget(new FormSatiri(QStringLiteral("Branşı"), std::nullopt, bransAlani()), 1, Qt::AlignTop);
    duzen->addLayout(ust);
    duzen->addSpacing(formAraligi);

    if (!okul.ogretmenDersleri(_o.id).isEmpty()) {
        QLabel* dersler = solukSatir(dersleriYaz(okul, _o.id), 1.35);
        dersler->setObjectName(QStringLiteral("girdigiDersler"));
        duzen->addWidget(dersler);
        duzen->addSpacing(16);
    }

    duzen->addWidget(tercihKarti());
    duzen->addSpacing(18);

    // The grid reports the changed set, which is stored in the copy and handed back through
    // goster() to be drawn. The callback reaches the grid through izgara_, which is set only once
    // the grid's constructor has returned, so it relies on not being called before that.
    izgara_ = new KapaliIzgara(
        okul.gunSayisi, okul.saatSayisi, _o.kapali,
        [this](std::set<int> kapali) {
            _o.kapali = std::move(kapali);
            izgara_->goster(_o.kapali, {});
        },
        {}, QStringLiteral("İşletmede"), govde);
    duzen->addWidget(
        new FormSatiri(QStringLiteral("Gelemeyeceği saatler"),
                       QStringLiteral("Öğretmenin derse giremeyeceği saatleri işaretleyin (ör. başka "
                                      "okulda derse girdiği gün, ücretsiz izin)."),
                       izgara_));
    return govde;
}

QWidget* OgretmenPenceresi::bransAlani() {
    brans_ = new QLineEdit(_o.brans);
    brans_->setObjectName(QStringLiteral("ogretmenBransi"));
    adSiniriKoy(brans_);
    brans_->setPlaceholderText(QStringLiteral("Ör. Matematik"));
    auto* oneriler = new OneriListesi(
        brans_, [this](const QString& metin) { return metinOnerileri(uyanlar(_branslar(), metin).liste()); });
    oneriler->setObjectName(QStringLiteral("bransOnerileri"));
    // Enter in the empty field is the suggestions' (it takes nothing); once it holds a branch, it saves.
    const auto enteri = [this] { brans_->setProperty("kendiEnteri", brans_->text().isEmpty()); };
    enteri();
    connect(brans_, &QLineEdit::textChanged, this, enteri);
    // textEdited comes only from the user's typing, so picking a suggestion needs the secildi
    // connection below to reach _o. Outer spaces stay in the copy until _kaydet() trims them.
    connect(brans_, &QLineEdit::textEdited, this, [this](const QString& metin) { _o.brans = metin; });
    connect(oneriler, &OneriListesi::secildi, this, [this](const Oneri& oneri) { _o.brans = oneri.metin; });
    return brans_;
}

QWidget* OgretmenPenceresi::tercihKarti() {
    QFrame* k = kart();
    auto* duzen = new QVBoxLayout(k);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    auto* bosGun = new AnahtarSatiri(QStringLiteral("Haftada bir boş gün istiyor"),
                                     QStringLiteral("Mümkünse bir gün hiç dersi olmaz."), _o.bosGunIster, k);
    bosGun->setObjectName(QStringLiteral("bosGunIster"));
    connect(bosGun->dugme(), &QAbstractButton::toggled, this, [this](bool acik) { _o.bosGunIster = acik; });
    duzen->addWidget(bosGun);
    auto* cizgi = new QHBoxLayout;
    cizgi->setContentsMargins(16, 0, 16, 0);
    cizgi->addWidget(ayirici(Qt::Horizontal, k));
    duzen->addLayout(cizgi);

    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(16, 10, 16, 10);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(yaziEtiketi(QStringLiteral("Günde en fazla kaç ders"), YaziTuru::govde, k));
    yazilar->addWidget(yaziEtiketi(QStringLiteral("Aşılmaması tercih edilir."), YaziTuru::soluk, k));
    satir->addLayout(yazilar, 1);
    auto* secici = new AcilirListe(k);
    secici->setObjectName(QStringLiteral("gunlukEnFazla"));
    secici->addItem(QStringLiteral("Sınır yok"));
    const int saat = durum_->okul().saatSayisi;
    // In a day of 8 hours this offers 2 to 7: a limit of 8 would limit nothing. With 2 hours or
    // fewer only "Sınır yok" is left. That first row carries no data and stands for an empty
    // limit.
    for (int n = 2; n <= saat - 1; ++n) secici->addItem(QStringLiteral("%1 ders").arg(n), n);
    // A stored limit the day cannot reach shows as none, and stays until another is chosen.
    const int sira = _o.gunlukEnFazla ? secici->findData(*_o.gunlukEnFazla) : 0;
    // findData() answers -1 for a value not in the list, which becomes row 0.
    secici->setCurrentIndex(std::max(0, sira));
    // activated is sent for the user's choice only, not for setCurrentIndex(), so merely opening
    // the dialog does not overwrite the stored limit.
    connect(secici, &QComboBox::activated, this, [this, secici](int i) {
        if (i <= 0)
            _o.gunlukEnFazla.reset();
        else
            _o.gunlukEnFazla = secici->itemData(i).toInt();
    });
    satir->addWidget(secici, 0, Qt::AlignVCenter);
    duzen->addLayout(satir);
    return k;
}

// A name of spaces alone counts as empty and takes the save action away.
void OgretmenPenceresi::adDegisti() {
    if (_ad->text().trimmed().isEmpty())
        setOnayla({});
    else
        setOnayla([this] { _kaydet(); });
}

// Both texts are trimmed before the check, so what is stored has no outer spaces. The change gets
// its own copy of _o, and the dialog closes only after the school is changed; a blank name leaves
// both undone.
void OgretmenPenceresi::_kaydet() {
    _o.ad = _ad->text().trimmed();
    _o.brans = _o.brans.trimmed();
    if (_o.ad.isEmpty()) return;
    durum_->degistir([o = _o](Okul& okul) { kayitYaz(okul.ogretmenler, o); });
    rotayiKapat(this, true);
}

// The number of lessons decides whether the warning gets its second sentence. The name shown is
// the one in _o, not an unsaved text in the field.
void OgretmenPenceresi::_sil() {
    const auto n = durum_->okul().ogretmenDersleri(_o.id).size();
    QString metin = QStringLiteral("\"%1\" silinecek.").arg(_o.ad);
    if (n >= 1) metin += QStringLiteral(" Girdiği %1 ders öğretmensiz kalacak.").arg(n);
    // The answer comes later, so the dialog must still be showing by then: otherwise nothing is
    // deleted and no route is closed.
    onayIste(this, QStringLiteral("Öğretmen silinsin mi?"), metin, [this, id = _o.id](bool evet) {
        if (!evet || !Gezgin::gosteriliyor(this)) return;
        durum_->degistir([id](Okul& okul) { okul.ogretmenSil(id); });
        rotayiKapat(this, true);
    });
}
