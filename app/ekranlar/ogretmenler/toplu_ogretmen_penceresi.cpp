#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"
#include "tema.h"
#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

QString solukRenk() { return QStringLiteral("color: %1;").arg(palet().solukYazi.name(QColor::HexArgb)); }

// Between `en az` and `en çok` lines of the field's font, longer text scrolls inside it.
void satirYuksekligi(QPlainTextEdit* alan, int enAz, int enCok) {
    const int satir = alan->fontMetrics().lineSpacing();
    const int kenar = alan->contentsMargins().top() + alan->contentsMargins().bottom() +
                      2 * int(alan->document()->documentMargin()) + 2 * alan->frameWidth();
    alan->setMinimumHeight(enAz * satir + kenar);
    alan->setMaximumHeight(enCok * satir + kenar);
}

}  // namespace

TopluOgretmenPenceresi::TopluOgretmenPenceresi(OkulDurumu& durum, QWidget* ebeveyn)
    : DuzenlemePenceresi(QStringLiteral("Öğretmen listesi yapıştır"), new QWidget, {}, QStringLiteral("Ekle"),
                         genislik, nullptr, ebeveyn),
      durum_(durum) {
    setObjectName(QStringLiteral("topluOgretmenPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    auto* aciklama = new QLabel(icerik());
    aciklama->setTextFormat(Qt::RichText);
    aciklama->setText(
        QStringLiteral("<div style=\"line-height:140%\">%1</div>")
            .arg(QStringLiteral("Her satıra bir öğretmen yazın. Branşı da yazmak isterseniz virgülle ayırın: "
                                "\"Ayşe Yılmaz, Matematik\". Excel'de ad ve branş sütunlarını seçip "
                                "kopyalayarak da yapıştırabilirsiniz.")
                     .toHtmlEscaped()));
    aciklama->setWordWrap(true);
    aciklama->setStyleSheet(solukRenk());
    duzen->addWidget(aciklama);
    duzen->addSpacing(12);

    _yapistirilan = new QPlainTextEdit(icerik());
    _yapistirilan->setObjectName(QStringLiteral("yapistirilan"));
    _yapistirilan->setPlaceholderText(
        QStringLiteral("Ayşe Yılmaz, Matematik\nMehmet Demir, Fizik\nZeynep Kaya"));
    satirYuksekligi(_yapistirilan, 8, 14);
    connect(_yapistirilan, &QPlainTextEdit::textChanged, this, &TopluOgretmenPenceresi::guncelle);
    duzen->addWidget(_yapistirilan);
    duzen->addSpacing(14);

    _varsayilanBrans = new QLineEdit(icerik());
    _varsayilanBrans->setObjectName(QStringLiteral("varsayilanBrans"));
    _varsayilanBrans->setPlaceholderText(QStringLiteral("Ör. Matematik"));
    connect(_varsayilanBrans, &QLineEdit::textChanged, this, &TopluOgretmenPenceresi::guncelle);
    duzen->addWidget(new FormSatiri(QStringLiteral("Branşı yazılmayanlar için branş (isteğe bağlı)"),
                                    std::nullopt, _varsayilanBrans));
    duzen->addSpacing(formAraligi);

    onizleme_ = new QLabel(icerik());
    onizleme_->setObjectName(QStringLiteral("eklenecekler"));
    onizleme_->setTextFormat(Qt::PlainText);
    onizleme_->setWordWrap(true);
    QFont f;
    f.setPixelSize(13);
    onizleme_->setFont(f);
    onizleme_->setStyleSheet(solukRenk());
    duzen->addWidget(onizleme_);
    guncelle();
    _yapistirilan->setFocus();
}

QList<std::pair<QString, QString>> TopluOgretmenPenceresi::_liste() const {
    QSet<QString> olanlar;
    for (const Ogretmen& o : durum_.okul().ogretmenler) olanlar.insert(trKucuk(o.ad));
    QList<std::pair<QString, QString>> liste;
    for (const auto& cift : ogretmenListesiCoz(_yapistirilan->toPlainText(), _varsayilanBrans->text()))
        if (!olanlar.contains(trKucuk(cift.first))) liste.append(cift);
    return liste;
}

void TopluOgretmenPenceresi::guncelle() {
    const auto liste = _liste();
    const auto n = liste.size();
    onayDugmesi()->setText(n >= 1 ? QStringLiteral("%1 öğretmen ekle").arg(n) : QStringLiteral("Ekle"));
    if (n >= 1)
        setOnayla([this] { _ekle(); });
    else
        setOnayla({});
    QStringList ilkler;
    for (const auto& [ad, brans] : liste.mid(0, onizlemeSayisi))
        ilkler << (brans.isEmpty() ? ad : QStringLiteral("%1 (%2)").arg(ad, brans));
    onizleme_->setText(QStringLiteral("Eklenecek: ") + ilkler.join(QStringLiteral(", ")) +
                       (n > onizlemeSayisi ? QStringLiteral(" …") : QString()));
    onizleme_->setVisible(n >= 1);
}

void TopluOgretmenPenceresi::_ekle() {
    const auto liste = _liste();
    if (liste.isEmpty()) return;
    durum_.degistir([&liste](Okul& okul) {
        for (const auto& [ad, brans] : liste) {
            Ogretmen o;
            o.id = yeniKimlik(QStringLiteral("o"));
            o.ad = ad;
            o.brans = brans;
            okul.ogretmenler.append(o);
        }
    });
    rotayiKapat(this, true);
}
