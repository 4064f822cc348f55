/*
 * Turns typed or pasted lines into (name, branch) pairs, previews them and appends them to the
 * school on confirmation. Each edit goes to degisti, which restarts a short timer; the timer, an
 * accepted paste and the confirm button all end in guncelle, which asks sorun for an error and
 * reads _liste only when there is none. A refused paste never reaches the document, so its reason
 * waits in reddedilen_, ahead of sorun's, until the next edit clears it.
 */
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextBlock>
#include <QVBoxLayout>

#include "bilesenler/ad_siniri.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/iki_satirlik.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"
#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// Between `en az` and `en çok` lines of the field's font, longer text scrolls inside it.
void satirSiniriKoy(QPlainTextEdit* alan, int enAz, int enCok) {
    const int satir = alan->fontMetrics().lineSpacing();
    // The height that is not text: the widget's margins plus the document margin and the frame,
    // each counted for both top and bottom. Left out, fewer whole lines than asked would show.
    // With 17 px lines and 10 px of edge, 8 lines need 146 px.
    const int kenar = alan->contentsMargins().top() + alan->contentsMargins().bottom() +
                      2 * int(alan->document()->documentMargin()) + 2 * alan->frameWidth();
    alan->setMinimumHeight(enAz * satir + kenar);
    alan->setMaximumHeight(enCok * satir + kenar);
}

// The list field: a paste beyond the dialog's limits is refused as a whole, before any of it is laid
// out, and a paste that is taken is read at once rather than after a pause.
class ListeAlani : public QPlainTextEdit {
public:
    // Both callbacks are called without a test, so neither may be empty. The first receives the
    // message to show, the second runs once the pasted text is in the document.
    ListeAlani(std::function<void(const QString&)> reddedildi, std::function<void()> yapistirildi,
               QWidget* ebeveyn)
        : QPlainTextEdit(ebeveyn),
          reddedildi_(std::move(reddedildi)),
          yapistirildi_(std::move(yapistirildi)) {
        // A name list holds no tabs; Tab goes on to the next field.
        setTabChangesFocus(true);
    }

protected:
    void insertFromMimeData(const QMimeData* kaynak) override {
        // Data without text skips the check and is left to the base class. A refusal returns
        // before the base insert, so the document stays as it was.
        if (kaynak->hasText() && !sigar(kaynak->text())) {
            reddedildi_(QStringLiteral("Liste yapıştırılmadı: en çok %1 satır ve satır başına en çok %2 "
                                       "karakter alınır.")
                            .arg(TopluOgretmenPenceresi::enCokSatir)
                            .arg(TopluOgretmenPenceresi::enUzunSatir));
            return;
        }
        QPlainTextEdit::insertFromMimeData(kaynak);
        // Comes after the insert: the callback has to read the new text, and it stops the pause
        // that the insert's textChanged has just started.
        yapistirildi_();
    }

private:
    // Carriage returns do not count towards a line's length, so Windows line ends cost nothing;
    // the scan stops at the first line that is too long.
    bool sigar(const QString& metin) const {
        qsizetype satir = 1;
        qsizetype uzunluk = 0;
        for (const QChar c : metin) {
            if (c == u'\n') {
                ++satir;
                uzunluk = 0;
            } else if (c != u'\r' && ++uzunluk > TopluOgretmenPenceresi::enUzunSatir) {
                return false;
            }
        }
        if (metin.endsWith(u'\n')) --satir;  // a copied column ends with a line break
        // The first pasted line joins the block the cursor is in, hence the minus one. An empty
        // document has one block, so 1000 lines give 0 + 1000 and fit; with 10 lines present, 991
        // more give 9 + 991 and fit, 992 do not.
        return document()->blockCount() - 1 + satir <= TopluOgretmenPenceresi::enCokSatir;
    }

    std::function<void(const QString&)> reddedildi_;
    std::function<void()> yapistirildi_;
};

}  // namespace

TopluOgretmenPenceresi::TopluOgretmenPenceresi(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn)
    : DuzenlemePenceresi(QStringLiteral("Öğretmen listesi yapıştır"), new QWidget, {}, QStringLiteral("Ekle"),
                         genislik, nullptr, ebeveyn),
      durum_(std::move(durum)) {
    setObjectName(QStringLiteral("topluOgretmenPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    auto* aciklama = new QLabel(icerik());
    aciklama->setTextFormat(Qt::RichText);
    // Rich text serves only the line height. The sentence is escaped so that its quotes, and any <
    // or & added later, show as written.
    aciklama->setText(
        QStringLiteral("<div style=\"line-height:140%\">%1</div>")
            .arg(QStringLiteral("Her satıra bir öğretmen yazın. Branşı da yazmak isterseniz virgülle ayırın: "
                                "\"Ayşe Yılmaz, Matematik\". Excel'de ad ve branş sütunlarını seçip "
                                "kopyalayarak da yapıştırabilirsiniz.")
                     .toHtmlEscaped()));
    aciklama->setWordWrap(true);
    rolVer(aciklama, "soluk");
    duzen->addWidget(aciklama);
    duzen->addSpacing(12);

    _yapistirilan = new ListeAlani(
        [this](const QString& neden) {
            // Kept besides being shown: a pause started by earlier typing may still run out after
            // the refusal, and guncelle would then blank the label if it had only sorun to go by.
            reddedilen_ = neden;
            hata_->setText(neden);
            hata_->show();
        },
        [this] {
            cozme_.stop();
            guncelle();
        },
        icerik());
    _yapistirilan->setObjectName(QStringLiteral("yapistirilan"));
    _yapistirilan->setAccessibleName(QStringLiteral("Öğretmenler, her satıra bir öğretmen"));
    _yapistirilan->setPlaceholderText(
        QStringLiteral("Ayşe Yılmaz, Matematik\nMehmet Demir, Fizik\nZeynep Kaya"));
    satirSiniriKoy(_yapistirilan, 8, 14);
    connect(_yapistirilan, &QPlainTextEdit::textChanged, this, &TopluOgretmenPenceresi::degisti);
    duzen->addWidget(_yapistirilan);
    hata_ = yaziEtiketi(QString(), YaziTuru::normal, icerik());
    hata_->setObjectName(QStringLiteral("yapistirilanHatasi"));
    hata_->setProperty("yazi", "hata");
    hata_->setWordWrap(true);
    yeriniTut(hata_, 1);
    hata_->hide();
    duzen->addSpacing(4);
    duzen->addWidget(hata_);
    duzen->addSpacing(10);

    _varsayilanBrans = new QLineEdit(icerik());
    _varsayilanBrans->setObjectName(QStringLiteral("varsayilanBrans"));
    _varsayilanBrans->setPlaceholderText(QStringLiteral("Ör. Matematik"));
    // This limit is the only length check on the default branch, since sorun parses the lines
    // without it.
    _varsayilanBrans->setMaxLength(enUzunAd);
    connect(_varsayilanBrans, &QLineEdit::textChanged, this, &TopluOgretmenPenceresi::degisti);
    duzen->addWidget(new FormSatiri(QStringLiteral("Branşı yazılmayanlar için branş (isteğe bağlı)"),
                                    std::nullopt, _varsayilanBrans));
    duzen->addSpacing(formAraligi);

    // Two lines at most, however long the names: the buttons below stay put as a list is typed.
    onizleme_ = new IkiSatirlik(icerik());
    onizleme_->setObjectName(QStringLiteral("eklenecekler"));
    QFont f;
    f.setPixelSize(13);
    onizleme_->setFont(f);
    rolVer(onizleme_, "soluk");
    onizleme_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    yeriniTut(onizleme_, 2);
    duzen->addWidget(onizleme_);
    // As wide as its longest words from the start, so that "Vazgeç" beside it stays put as a list is read.
    onayDugmesi()->setText(QStringLiteral("%1 öğretmen ekle").arg(enCokSatir));
    onayDugmesi()->setMinimumWidth(onayDugmesi()->sizeHint().width());
    cozme_.setSingleShot(true);
    cozme_.setInterval(duraklama);
    connect(&cozme_, &QTimer::timeout, this, [this] { guncelle(); });
    // Goes after all the widgets exist, as it writes to the error line, the preview and the
    // button. It also replaces the button text that was set only to measure the width.
    guncelle();
    _yapistirilan->setFocus();
}

// Both sides go through trKucuk, so letter case does not make a name new. The branch takes no
// part: a name the school has under Matematik is skipped even when pasted with Fizik.
QList<std::pair<QString, QString>> TopluOgretmenPenceresi::_liste() const {
    QSet<QString> olanlar;
    for (const Ogretmen& o : durum_->okul().ogretmenler) olanlar.insert(trKucuk(o.ad));
    QList<std::pair<QString, QString>> liste;
    for (const auto& cift : ogretmenListesiCoz(_yapistirilan->toPlainText(), _varsayilanBrans->text()))
        if (!olanlar.contains(trKucuk(cift.first))) liste.append(cift);
    return liste;
}

// Gives the first problem found, or an empty string, which guncelle takes as leave to read the
// list. The line count is tested first, so an overlong text is not parsed line by line.
QString TopluOgretmenPenceresi::sorun() const {
    const QTextDocument* belge = _yapistirilan->document();
    // A last empty line, as a copied column leaves, is no line of the list.
    const int satirlar = belge->blockCount() - (belge->lastBlock().text().isEmpty() ? 1 : 0);
    // Typing does not pass through the paste check, so the limit is tested here too. A thousand
    // lines and a final line break make 1001 blocks, counted as 1000 and accepted.
    if (satirlar > enCokSatir) return QStringLiteral("Liste en çok %1 satır olabilir.").arg(enCokSatir);
    int sira = 0;
    for (QTextBlock satir = belge->begin(); satir.isValid(); satir = satir.next()) {
        ++sira;
        // Parsing line by line lets the message name the line. The empty default means a branch
        // measured here was written on that line.
        const auto cift = ogretmenListesiCoz(satir.text(), {});
        if (cift.isEmpty()) continue;
        if (cift[0].first.size() > enUzunAd)
            return QStringLiteral("%1. satırdaki ad çok uzun: bir ad en çok %2 karakter olabilir.")
                .arg(sira)
                .arg(enUzunAd);
        if (cift[0].second.size() > enUzunAd)
            return QStringLiteral("%1. satırdaki branş çok uzun: bir branş en çok %2 karakter olabilir.")
                .arg(sira)
                .arg(enUzunAd);
    }
    return {};
}

void TopluOgretmenPenceresi::degisti() {
    reddedilen_.clear();
    // Starting a running timer begins the pause again, so a burst of typing costs one read: keys
    // at 0, 100 and 200 ms lead to a single read at about 450 ms.
    cozme_.start();
    // Until the pause runs out the button reads the fields itself when pressed.
    if (_yapistirilan->document()->isEmpty())
        setOnayla({});
    else
        setOnayla([this] { _ekle(); });
}

// Label, button and preview are all set from the same list that is returned, so _ekle adds what
// the window shows at that moment.
QList<std::pair<QString, QString>> TopluOgretmenPenceresi::guncelle() {
    const QString neden = sorun();
    const auto liste = neden.isEmpty() ? _liste() : QList<std::pair<QString, QString>>();
    const auto n = liste.size();
    onayDugmesi()->setText(n >= 1 ? QStringLiteral("%1 öğretmen ekle").arg(n) : QStringLiteral("Ekle"));
    if (n >= 1)
        setOnayla([this] { _ekle(); });
    else
        setOnayla({});
    // A refused paste changes only the message: lines already in the field still count in n and
    // can be added.
    const QString hata = reddedilen_.isEmpty() ? neden : reddedilen_;
    hata_->setText(hata);
    hata_->setVisible(!hata.isEmpty());
    QStringList ilkler;
    for (const auto& [ad, brans] : liste.mid(0, onizlemeSayisi))
        ilkler << (brans.isEmpty() ? ad : QStringLiteral("%1 (%2)").arg(ad, brans));
    // With 8 teachers the first 6 are named and " …" follows; with 6 or fewer all are named and
    // nothing follows.
    onizleme_->setMetin(QStringLiteral("Eklenecek: ") + ilkler.join(QStringLiteral(", ")) +
                        (n > onizlemeSayisi ? QStringLiteral(" …") : QString()));
    onizleme_->setVisible(n >= 1);
    return liste;
}

// Reads again instead of relying on the last preview, which may be up to a pause old. When that
// finds an error or nothing new, the window stays open with guncelle's result on show.
void TopluOgretmenPenceresi::_ekle() {
    cozme_.stop();
    const auto liste = guncelle();
    if (liste.isEmpty()) return;
    durum_->degistir([&liste](Okul& okul) {
        for (const auto& [ad, brans] : liste) {
            Ogretmen o;
            o.id = yeniKimlik(QStringLiteral("o"));
            o.ad = ad;
            o.brans = brans;
            okul.ogretmenler.append(o);
        }
    });
    // The true result is given only here, after the teachers have been added.
    rotayiKapat(this, true);
}
