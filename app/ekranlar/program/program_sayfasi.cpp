/*
 * Builds the timetable page and keeps it in step with the stored school and a running
 * distribution. The constructor lays out the regions, the progress card and the views once; after
 * that yenile() reads the state and hands each region a key made from that state together with a
 * builder for its content. Clicks change either the school data or a small flag of the page such
 * as hepsiniGoster_, and the flags take effect through another yenile(). While a distribution
 * runs, a timer updates only the progress card. The helpers at the top draw the cards and finding
 * rows and make the keys.
 */
#include "ekranlar/program/program_sayfasi.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/ilerleme_cemberi.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/serit_kutusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/program/program_gorunumleri.h"
#include "ekranlar/program/yeniden_dagitma_penceresi.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// Four ticks a second keep the seconds in the text from lagging visibly. With a budget of 20
// seconds each tick moves the bar by 1.25 percent.
constexpr int ilerlemeAraligiMs = 250;
// Reasons beyond this many are left out of the failure card.
constexpr int gosterilenSebepler = 8;

// Whether a block of a lesson that needs a room was left without one.
bool odaVerilemeyenVar(const Okul& okul, const KayitliProgram& program) {
    return std::any_of(program.yerlesim.begin(), program.yerlesim.end(),
                       [&](const tevrine_motor::Yerlesim& y) {
                           // The timetable keeps lesson ids, so a lesson may have been removed
                           // since it was made. An id that finds no lesson does not count as a
                           // missing room.
                           const Ders* ders = okul.ders(QString::fromStdString(y.ders));
                           return ders && ders->derslik && !y.oda;
                       });
}
// In pixels. A shorter list takes only the height of its rows, a longer one scrolls.
constexpr int sorunListesiYuksekligi = 220;

// A card on a colour of the palette (looked up when it paints), or the ordinary card surface.
class ProgramKarti : public QFrame {
public:
    explicit ProgramKarti(std::optional<RenkKaynagi> renk) : renk_(std::move(renk)) {
        auto* duzen = new QVBoxLayout(this);
        duzen->setContentsMargins(18, 14, 18, 14);
        duzen->setSpacing(8);
    }

    // The cast holds because the constructor installs a QVBoxLayout. Giving the card another kind
    // of layout would make it invalid.
    QVBoxLayout* duzen() const { return static_cast<QVBoxLayout*>(layout()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        // Only the ordinary surface gets an outline; a coloured card stands out by its fill.
        ressam.setPen(QPen(renk_ ? Qt::transparent : palet().cizgi, 1));
        ressam.setBrush(renk_ ? (*renk_)() : palet().yuzey);
        // The half pixel inset centres the one pixel outline on whole pixels: on a card 100 wide
        // it runs from 0.5 to 99.5. Without it the line would be smeared over two pixels or cut at
        // the edge.
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }

private:
    std::optional<RenkKaynagi> renk_;
};

// One pre-check finding; pressing it leads to the section where it is fixed.
class SorunSatiri : public QAbstractButton {
public:
    explicit SorunSatiri(const Sorun& sorun) {
        setObjectName(QStringLiteral("sorunSatiri"));
        setCursor(Qt::PointingHandCursor);
        // This text is not painted, as paintEvent() draws no text. It gives the button a name for
        // screen readers, while the label below shows the same words wrapped.
        setText(sorun.mesaj);
        auto* duzen = new QHBoxLayout(this);
        duzen->setContentsMargins(8, 6, 8, 6);
        duzen->setSpacing(10);
        const bool engel = sorun.turu == SorunTuru::engel;
        // The icons take a function for their colour, not a colour, so the palette is asked
        // through it instead of being fixed here.
        duzen->addWidget(new SimgeGorunumu(engel ? Simge::kapat : Simge::unlem,
                                           engel ? RenkKaynagi([] { return palet().hata; })
                                                 : RenkKaynagi([] { return palet().dikkat; }),
                                           18, this),
                         0, Qt::AlignTop);
        QLabel* mesaj = yaziEtiketi(sorun.mesaj, YaziTuru::normal, this);
        mesaj->setWordWrap(true);
        duzen->addWidget(mesaj, 1);
        duzen->addWidget(new SimgeGorunumu(
                             Simge::sagOk, [] { return palet().silikYazi; }, 18, this),
                         0, Qt::AlignVCenter);
    }

    QSize sizeHint() const override { return layout()->sizeHint(); }
    // The height depends on the width because the message wraps: a narrower list makes a taller
    // row. SinirliListe adds up these heights through the layout of the rows.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return layout()->heightForWidth(genislik); }

protected:
    void paintEvent(QPaintEvent*) override {
        // A row at rest shows the card behind it. The tint is also the only mark of keyboard
        // focus, so it has to appear for focus as well as for the mouse.
        if (!underMouse() && !hasFocus()) return;
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(saydam(palet().yazi, 0.06));
        ressam.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    bool event(QEvent* olay) override {
        // paintEvent() depends on underMouse(), so entering and leaving must ask for a repaint.
        // Focus changes already do so in QWidget.
        if (olay->type() == QEvent::Enter || olay->type() == QEvent::Leave) update();
        return QAbstractButton::event(olay);
    }
};

// The rows of a bounded list. Its height is that of its rows at the given width: the minimum of
// wrapping texts would be measured at a narrow width and make the list scroll for nothing.
class ListeIcerigi : public QWidget {
public:
    // With a minimum of zero, QScrollArea takes the needed height from heightForWidth() at the
    // width the rows really get.
    QSize minimumSizeHint() const override { return {0, 0}; }
};

// A list that is as tall as its rows up to a limit and scrolls beyond it.
class SinirliListe : public QScrollArea {
public:
    SinirliListe(QWidget* icerik, int sinir) : sinir_(sinir) {
        // Hands the rows over to the scroll area, which deletes them with itself. It must come
        // before boyutla(), which reads widget().
        setWidget(icerik);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Only the rows decide its height; the page's spare room goes elsewhere.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Its rows are the Tab stops, scrolled into view as they take the focus; the list itself is
        // only named, for a screen reader.
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QStringLiteral("Sorunlar"));
        rolVer(this, "saydam");
        // A first height from the width the list has before it is laid out; resizeEvent() corrects
        // it once the real width is known.
        boyutla();
    }

protected:
    void resizeEvent(QResizeEvent* olay) override {
        QScrollArea::resizeEvent(olay);
        // Setting the height here can cause one more resize, but at the same width it gives the
        // same height, so it ends there.
        boyutla();
    }

private:
    // The height follows the rows at the present width; a new height leaves the width as it is.
    void boyutla() {
        // A negative answer means the rows have no height that depends on the width; then their
        // size hint is used. Rows of 150 pixels give a list of 150, rows of 400 one of 220.
        const int yukseklik = widget()->heightForWidth(width() > 0 ? width() : sizeHint().width());
        setFixedHeight(std::min(sinir_, yukseklik >= 0 ? yukseklik : widget()->sizeHint().height()));
    }

    int sinir_;
};

// Counts of zero are left out together with the separator: 2 and 3 give "2 sorun düzeltilmeli · 3
// uyarı", 0 and 3 only "3 uyarı", 0 and 0 an empty text.
QString engelYazisi(int b, int w) {
    QStringList parcalar;
    if (b > 0) parcalar << QStringLiteral("%1 sorun düzeltilmeli").arg(b);
    if (w > 0) parcalar << QStringLiteral("%1 uyarı").arg(w);
    return parcalar.join(QStringLiteral(" · "));
}

// Two digits for the flags, then a line for each finding. The section is included because a row
// leads there: two findings with the same words but different sections make different keys.
QString sorunAnahtari(const QList<Sorun>& sorunlar, bool hepsi, bool katli) {
    QString anahtar = QStringLiteral("%1%2").arg(hepsi).arg(katli);
    for (const Sorun& s : sorunlar)
        anahtar += QLatin1Char('\n') + QString::number(int(s.turu)) + QString::number(bolumSirasi(s.bolum)) +
                   s.mesaj;
    return anahtar;
}

// The time is taken in microseconds, so two runs with equal figures still differ. The errors enter
// only by their number. The signature is filled in last, so that no later arg() can replace a
// percent mark inside it.
QString programAnahtari(const KayitliProgram& p) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(p.tarih.mikrosaniye())
        .arg(p.sureMs)
        .arg(p.kesinIhlal)
        .arg(p.hatalar.size())
        .arg(p.ogretmenBasinaBosluk)
        .arg(p.bosGunIsteyen)
        .arg(p.bosGunVerilen)
        .arg(p.elle)
        .arg(p.imza);
}

// Returns a strip without a parent; the caller has to put it into a layout, which then owns it.
SeritKutusu* serit(Simge simgesi, RenkKaynagi vurgu, RenkKaynagi zemin, const QString& metin,
                   const QString& ad) {
    auto* kutu = new SeritKutusu(simgesi, std::move(vurgu), std::move(zemin));
    kutu->setObjectName(ad);
    QLabel* yazi = yaziEtiketi(metin);
    yazi->setWordWrap(true);
    kutu->metinler()->addWidget(yazi);
    // These strips only inform, so the area for buttons is hidden instead of standing there empty.
    kutu->dugmeler()->parentWidget()->hide();
    return kutu;
}

}  // namespace

// A start that lies after the present counts as no time passed. 15400 ms of a 20 second budget
// give 0.77 and "15 / 20 sn". At 25000 ms the ratio stays at 1 while the text goes on to "25 / 20
// sn". A budget of zero or less gives no ratio.
IlerlemeGorunumu ilerlemeGorunumu(qint64 gecenMs, int butce) {
    const qint64 gecen = std::max<qint64>(0, gecenMs);
    std::optional<double> oran;
    if (butce > 0) oran = std::clamp(double(gecen) / 1000.0 / butce, 0.0, 1.0);
    return {oran, QStringLiteral("%1 / %2 sn · Önce çakışmasız bir program bulunur, kalan sürede boş saatler "
                                 "azaltılır.")
                      .arg(gecen / 1000)
                      .arg(butce)};
}

ProgramSayfasi::ProgramSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn)
    // The page scrolls as one: what stands above the table goes up out of the way of hand editing.
    : BolumSayfasi(Bolum::program, std::move(durum), std::move(git), true, ebeveyn) {
    // The order in which the parts are added here is their order on the page, from top to bottom.
    baslikBolgesi_ = bolgeEkle();

    // The progress card is built once and then shown or hidden, so that the timer can change its
    // bar and text in place.
    auto* ilerleme = new ProgramKarti(std::nullopt);
    ilerleme->setObjectName(QStringLiteral("ilerlemeKarti"));
    auto* satir = new QHBoxLayout;
    satir->setSpacing(16);
    satir->addWidget(new IlerlemeCemberi(36, ilerleme), 0, Qt::AlignVCenter);
    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(6);
    sutun->addWidget(yaziEtiketi(QStringLiteral("Program hazırlanıyor…"), YaziTuru::kalin, ilerleme));
    ilerlemeCubugu_ = new QProgressBar(ilerleme);
    ilerlemeCubugu_->setObjectName(QStringLiteral("ilerlemeCubugu"));
    ilerlemeCubugu_->setTextVisible(false);
    ilerlemeCubugu_->setFixedHeight(6);
    sutun->addWidget(ilerlemeCubugu_);
    ilerlemeSatiri_ = yaziEtiketi(QString(), YaziTuru::soluk, ilerleme);
    ilerlemeSatiri_->setObjectName(QStringLiteral("ilerlemeSatiri"));
    ilerlemeSatiri_->setWordWrap(true);
    sutun->addWidget(ilerlemeSatiri_);
    satir->addLayout(sutun, 1);
    ilerleme->duzen()->addLayout(satir);
    ilerlemeKarti_ = ilerleme;
    ilerlemeKarti_->hide();
    govde()->addWidget(ilerlemeKarti_);

    sebepBolgesi_ = bolgeEkle();
    sorunBolgesi_ = bolgeEkle();
    ozetBolgesi_ = bolgeEkle();
    gorunumler_ = new ProgramGorunumleri(ortakDurum(), this);
    govde()->addWidget(gorunumler_, 1);
    bosBolge_ = bolgeEkle(nullptr, 1);
    // Takes the spare room when neither the views nor the empty state is visible, as during a
    // first distribution, so that the cards stay at the top.
    govde()->addStretch(0);

    zamanlayici_.setInterval(ilerlemeAraligiMs);
    connect(&zamanlayici_, &QTimer::timeout, this, &ProgramSayfasi::ilerlemeyiGuncelle);
    sonGenislik_ = genis();
    // Has to stay last: yenile() uses the regions, the progress card and the views without
    // checking them for null, and sonGenislik_ must be set before widths are compared.
    ilkYenileme();
}

// The start time itself is the sign of a running distribution; the page keeps no flag of its own
// that could fall out of step.
bool ProgramSayfasi::dagitiliyor() const { return durum().dagitimBaslangici().has_value(); }

// Measures the window, not the page, against the threshold of the page header.
bool ProgramSayfasi::genis() const { return window()->width() >= SayfaBasligi::genisEsik; }

void ProgramSayfasi::resizeEvent(QResizeEvent* olay) {
    BolumSayfasi::resizeEvent(olay);
    // Only crossing the threshold matters, since the width enters yenile() as wide or narrow. The
    // new value is stored before the refresh, so a resize caused by the refresh itself does not
    // start another.
    if (genis() == sonGenislik_) return;
    sonGenislik_ = genis();
    yenile();
}

void ProgramSayfasi::yenile() {
    _durumDegisti();
    const QList<Sorun>& sorunlar = onDenetimBellegi_.sorunlar(okul());
    // Findings that are not blockers count as warnings; a single blocker is enough to disable
    // distributing.
    const int b = int(std::count_if(sorunlar.begin(), sorunlar.end(),
                                    [](const Sorun& s) { return s.turu == SorunTuru::engel; }));
    const bool calisiyor = dagitiliyor();
    const bool programli = okul().program.has_value();

    // The header needs to know only whether there are blockers, so going from 3 to 2 leaves the
    // key as it was. A stored timetable, no run, no blockers and a wide window give "1011".
    baslikBolgesi_->yenile(QStringLiteral("%1%2%3%4").arg(programli).arg(calisiyor).arg(b == 0).arg(genis()),
                           [this, b] { return baslik(b); });

    ilerlemeKarti_->setVisible(calisiyor);
    // Fills the card at once; otherwise it would show the values of the last run until the first
    // tick.
    if (calisiyor) ilerlemeyiGuncelle();

    const QStringList& sebepler = durum().dagitimMesajlari();
    sebepBolgesi_->yenile(sebepler.join(QLatin1Char('\n')),
                          [this, &sebepler] { return sebepler.isEmpty() ? nullptr : _sebepKarti(); });

    // Under a timetable the warnings fold to their count: hand editing needs the room more.
    const bool katli = programli && b == 0 && !sorunlarAcik_;
    // The builder gives null when there are no findings, which hides the region at the end of this
    // method.
    sorunBolgesi_->yenile(sorunAnahtari(sorunlar, hepsiniGoster_, katli), [this, &sorunlar, b, katli] {
        return sorunlar.isEmpty() ? nullptr : _sorunKarti(sorunlar, b, katli);
    });

    const bool ozetli = programli && !calisiyor;
    // The previous timetable is part of the key because the button for going back depends on it,
    // and the number of pinned lessons because a label shows it.
    const QString ozetAnahtari =
        ozetli ? QStringLiteral("%1|%2|%3|%4")
                     .arg(programAnahtari(*okul().program))
                     .arg(okul().sabitler.boyut())
                     .arg(okul().oncekiProgram ? programAnahtari(*okul().oncekiProgram) : QString())
                     .arg(durum().programEski())
               : QString();
    ozetBolgesi_->yenile(ozetAnahtari, [this, ozetli] { return ozetli ? _ozet() : nullptr; });

    // The views are hidden rather than destroyed, so their choices survive a time without a
    // timetable.
    gorunumler_->setVisible(programli);
    if (programli) gorunumler_->yenile();

    const bool bos = !programli && !calisiyor;
    // The key holds whether there are blockers, not how many, since the text names no number. The
    // header region is missing from the loop below because baslik() returns a widget in every
    // case.
    bosBolge_->yenile(bos ? QString::number(b > 0) : QString(),
                      [this, bos, b] { return bos ? bosDurum(b) : nullptr; });

    // An empty region takes no room, not even the spacing around it.
    for (YenilenenBolge* bolge : {sebepBolgesi_, sorunBolgesi_, ozetBolgesi_, bosBolge_})
        bolge->setVisible(bolge->icerik() != nullptr);
}

void ProgramSayfasi::_durumDegisti() {
    // start() on a running timer begins its interval anew, so without the check frequent refreshes
    // could keep putting off the next tick.
    if (dagitiliyor() && !zamanlayici_.isActive())
        zamanlayici_.start();
    else if (!dagitiliyor() && zamanlayici_.isActive())
        zamanlayici_.stop();
}

void ProgramSayfasi::ilerlemeyiGuncelle() {
    const std::optional<Zaman>& baslangic = durum().dagitimBaslangici();
    // A tick can still arrive after the distribution has ended and before a refresh stops the
    // timer.
    if (!baslangic) return;
    const qint64 gecenMs = (Zaman::simdi().mikrosaniye() - baslangic->mikrosaniye()) / 1000;
    const IlerlemeGorunumu gorunum = ilerlemeGorunumu(gecenMs, durum().dagitimSuresi());
    if (gorunum.oran) {
        ilerlemeCubugu_->setRange(0, 1000);
        // The bar counts in thousandths, so a ratio of 0.77 becomes 770.
        ilerlemeCubugu_->setValue(int(std::lround(*gorunum.oran * 1000)));
    } else {
        // An empty range makes QProgressBar show a busy bar, for a search without a time budget.
        ilerlemeCubugu_->setRange(0, 0);
    }
    ilerlemeSatiri_->setText(gorunum.satir);
}

QWidget* ProgramSayfasi::baslik(int engelSayisi) {
    const bool calisiyor = dagitiliyor();
    const bool programli = okul().program.has_value();

    QStringList etiketler;
    for (const auto& secenek : aramaSuresiSecenekleri) etiketler << QString::fromUtf8(secenek.etiket);
    auto* sure = new BolumluDugme(etiketler);
    sure->setObjectName(QStringLiteral("aramaSuresi"));
    // The position of a segment is also the index into aramaSuresiSecenekleri; the handler below
    // relies on that. The choice lives in aramaSuresi_, so a header built anew selects it again.
    for (int i = 0; i < int(aramaSuresiSecenekleri.size()); ++i) {
        const auto& secenek = aramaSuresiSecenekleri[i];
        sure->setIpucu(i, QString::fromUtf8(secenek.etiket) + QStringLiteral(": ") +
                              QString::fromUtf8(secenek.aciklama));
        if (secenek.saniye == aramaSuresi_) sure->setSecili(i);
    }
    sure->setEnabled(!calisiyor);
    // Needs no refresh: the value is read only when a distribution starts or a header is built.
    connect(sure, &BolumluDugme::secildi, this,
            [this](int sira) { aramaSuresi_ = aramaSuresiSecenekleri[sira].saniye; });

    QList<QWidget*> eylemler{sure};
    if (programli && !calisiyor) {
        QPushButton* cikti = dugme(DugmeTuru::cizgili, QStringLiteral("Çıktı al"), Simge::yazdir);
        cikti->setObjectName(QStringLiteral("ciktiAl"));
        connect(cikti, &QPushButton::clicked, this, [this] { ciktiAl(this, durum()); });
        eylemler << new TanitimHedefi(QStringLiteral("ciktiAl"), cikti);
    }
    QPushButton* dagit =
        dugme(DugmeTuru::dolu, programli ? QStringLiteral("Yeniden dağıt") : QStringLiteral("Programı dağıt"),
              Simge::sihirliDegnek);
    dagit->setObjectName(QStringLiteral("dagit"));
    dagit->setEnabled(engelSayisi == 0 && !calisiyor);
    connect(dagit, &QPushButton::clicked, this, &ProgramSayfasi::_dagitmayiOnayla);
    eylemler << new TanitimHedefi(QStringLiteral("dagit"), dagit);

    // The durations in the long text are written out by hand, so a change in
    // aramaSuresiSecenekleri has to be repeated here.
    QString aciklama;
    if (programli)
        aciklama =
            QStringLiteral("Program hazır. Sınıf, öğretmen ya da bütün okul (çarşaf) olarak bakabilirsiniz.");
    else if (genis())
        aciklama = QStringLiteral(
            "Bilgiler tamamsa \"Programı dağıt\" düğmesine basın. Program, sağdan seçtiğiniz süre boyunca en "
            "iyi yerleşimi arar: \"Hızlı\" 20 saniye, \"Normal\" 1 dakika, \"En iyi\" 3 dakika. Uzun "
            "arayınca "
            "öğretmenlerin iki dersi arasında boş bekledikleri saatler azalır.");
    else
        aciklama = QStringLiteral(
            "Bilgiler tamamsa \"Programı dağıt\"a basın. \"En iyi\" seçilirse program daha uzun arar, "
            "öğretmenlerin ders arası boş saatleri azalır.");
    return new SayfaBasligi(QStringLiteral("Program"), aciklama, eylemler);
}

void ProgramSayfasi::_dagitmayiOnayla() {
    if (dagitiliyor()) return;
    const Okul& o = okul();
    const int sabitSayisi = int(o.sabitler.boyut());
    // Asks only when there is something to lose. An unedited timetable without pinned lessons is
    // redistributed at once; one edited by hand leads to the question even with no pins.
    if (!o.program || (!o.program->elle && sabitSayisi == 0)) {
        durum().dagit(aramaSuresi_);
        return;
    }
    // The answer may come much later. The page can be gone by then, which the QPointer shows, or
    // another distribution may be running, so both are checked again. No answer means that nothing
    // happens.
    yenidenDagitmaSor(this, sabitSayisi, [sayfa = QPointer(this)](std::optional<QString> cevap) {
        if (!sayfa || !cevap || sayfa->dagitiliyor()) return;
        // The pins have to be cleared before the run starts, or it would begin with them still
        // stored. With the other answer they stay.
        if (*cevap == sifirdanCevabi) sayfa->durum().degistir([](Okul& okul) { okul.sabitler = {}; });
        sayfa->durum().dagit(sayfa->aramaSuresi_);
    });
}

void ProgramSayfasi::_oncekineDon() {
    // A swap loses neither timetable, so a second press undoes the first. The button exists only
    // while there is a previous timetable; without one the swap would leave the school with no
    // current timetable.
    durum().degistir([](Okul& okul) { std::swap(okul.program, okul.oncekiProgram); });
    bildir(this, QStringLiteral("Önceki programa dönüldü. İsterseniz aynı düğmeyle yeniden geçebilirsiniz."));
}

QWidget* ProgramSayfasi::_sebepKarti() const {
    auto* kart = new ProgramKarti([] { return palet().hataZemini; });
    kart->setObjectName(QStringLiteral("sebepKarti"));
    QLabel* baslik = yaziEtiketi(QStringLiteral("Program dağıtılamadı"), YaziTuru::kalin, kart);
    rolVer(baslik, "hataBasligi");
    kart->duzen()->addWidget(baslik);
    const QStringList& sebepler = durum().dagitimMesajlari();
    // Stops at the shorter of the two, the reasons there are or the limit.
    for (qsizetype i = 0; i < std::min<qsizetype>(sebepler.size(), gosterilenSebepler); ++i) {
        QLabel* satir = yaziEtiketi(QStringLiteral("• ") + sebepler[i], YaziTuru::normal, kart);
        satir->setObjectName(QStringLiteral("sebep"));
        satir->setWordWrap(true);
        kart->duzen()->addWidget(satir);
    }
    return kart;
}

QWidget* ProgramSayfasi::_sorunKarti(const QList<Sorun>& sorunlar, int engelSayisi, bool katli) {
    const bool engelli = engelSayisi > 0;
    const RenkKaynagi renk =
        engelli ? RenkKaynagi([] { return palet().hata; }) : RenkKaynagi([] { return palet().dikkat; });
    auto* kart = new ProgramKarti(engelli ? RenkKaynagi([] { return palet().hataZemini; })
                                          : RenkKaynagi([] { return palet().dikkatZemini; }));
    kart->setObjectName(QStringLiteral("sorunKarti"));

    auto* bas = new QHBoxLayout;
    bas->setSpacing(10);
    bas->addWidget(new SimgeGorunumu(engelli ? Simge::uyari : Simge::bilgi, renk, 20, kart));
    QLabel* baslik =
        yaziEtiketi(engelYazisi(engelSayisi, int(sorunlar.size()) - engelSayisi), YaziTuru::kalin, kart);
    baslik->setObjectName(QStringLiteral("sorunBasligi"));
    rolVer(baslik, engelli ? "hataBasligi" : "uyariBasligi");
    bas->addWidget(baslik, 1);
    // Unless all are wanted, up to 4 rows are shown with blockers and 2 with warnings alone. Six
    // findings with one blocker give 4 rows and "Hepsini göster (6)"; two warnings give both rows
    // and no button.
    const qsizetype gosterilen =
        hepsiniGoster_ ? sorunlar.size() : std::min<qsizetype>(sorunlar.size(), engelli ? 4 : 2);
    // The second condition keeps the button once everything is shown, as it is then the way back
    // to the short list.
    if (!katli && (gosterilen < sorunlar.size() || hepsiniGoster_)) {
        QPushButton* hepsi = dugme(
            DugmeTuru::metin, hepsiniGoster_ ? QStringLiteral("Daha az göster")
                                             : QStringLiteral("Hepsini göster (%1)").arg(sorunlar.size()));
        hepsi->setObjectName(QStringLiteral("hepsiniGoster"));
        connect(hepsi, &QPushButton::clicked, this, [this] {
            hepsiniGoster_ = !hepsiniGoster_;
            yenile();
        });
        bas->addWidget(hepsi);
    }
    // Blockers cannot be folded away, because they prevent a new distribution. Without a timetable
    // there is nothing below that would need the room.
    const bool katlanir = okul().program && !engelli;
    if (katlanir) {
        QPushButton* ac = dugme(DugmeTuru::metin, katli ? QStringLiteral("Göster") : QStringLiteral("Gizle"));
        ac->setObjectName(QStringLiteral("sorunlariAc"));
        connect(ac, &QPushButton::clicked, this, [this] {
            sorunlarAcik_ = !sorunlarAcik_;
            yenile();
        });
        bas->addWidget(ac);
    }
    kart->duzen()->addLayout(bas);
    if (katli) return kart;

    auto* satirlar = new ListeIcerigi;
    auto* liste = new QVBoxLayout(satirlar);
    // The layout must not impose its own minimum on the widget, which would defeat the zero
    // minimum of ListeIcerigi.
    liste->setSizeConstraint(QLayout::SetNoConstraint);
    liste->setContentsMargins(0, 0, 0, 0);
    liste->setSpacing(0);
    for (qsizetype i = 0; i < gosterilen; ++i) {
        auto* satir = new SorunSatiri(sorunlar[i]);
        // The section is copied into the handler, since the list of findings may have changed by
        // the time of the click.
        connect(satir, &QAbstractButton::clicked, this, [this, bolum = sorunlar[i].bolum] { git(bolum); });
        liste->addWidget(satir);
    }
    liste->addStretch(1);
    kart->duzen()->addWidget(new SinirliListe(satirlar, sorunListesiYuksekligi));
    return kart;
}

QWidget* ProgramSayfasi::_ozet() {
    const Okul& o = okul();
    // Requires a stored timetable; yenile() calls this only when there is one.
    const KayitliProgram& p = *o.program;
    auto* ozet = new QWidget;
    ozet->setObjectName(QStringLiteral("ozet"));
    auto* sutun = new QVBoxLayout(ozet);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(12);

    auto* etiketler = new QWidget(ozet);
    auto* akis = new AkisDuzeni(etiketler, 8, 8);
    const auto ekle = [&](const QString& metin, std::optional<QColor> renk, Simge simgesi) {
        auto* e = new Etiket(metin, renk, simgesi);
        e->setObjectName(QStringLiteral("ozetEtiketi"));
        akis->addWidget(e);
    };
    if (p.tamam())
        ekle(QStringLiteral("Çakışma yok"), palet().basari, Simge::onay);
    else
        ekle(QStringLiteral("%1 çakışma kaldı").arg(p.kesinIhlal > 0 ? p.kesinIhlal : p.hatalar.size()),
             palet().hata, Simge::uyari);
    ekle(QStringLiteral("öğretmen başına %1 boş saat").arg(ondalik(p.ogretmenBasinaBosluk)), std::nullopt,
         Simge::kumSaati);
    // Left out when nobody asked for a free day, which would read as 0/0.
    if (p.bosGunIsteyen > 0)
        ekle(QStringLiteral("boş gün isteği: %1/%2 karşılandı").arg(p.bosGunVerilen).arg(p.bosGunIsteyen),
             std::nullopt, Simge::gunes);
    // Adding 500 before the division rounds to the nearest second: 19600 ms show as 20, 1400 ms as
    // 1. The value is widened first so that the addition cannot overflow an int.
    ekle(QStringLiteral("%1 · %2 sn").arg(tarihMetni(p.tarih)).arg((qint64(p.sureMs) + 500) / 1000),
         std::nullopt, Simge::saat);
    if (p.elle) ekle(QStringLiteral("elle düzenlendi"), std::nullopt, Simge::el);
    if (!o.sabitler.bosMu())
        ekle(QStringLiteral("%1 ders sabit").arg(o.sabitler.boyut()), std::nullopt, Simge::raptiye);
    if (o.oncekiProgram) {
        auto* geri = new Cip(Cip::Tur::eylem, QStringLiteral("Önceki programa dön"));
        geri->setObjectName(QStringLiteral("oncekineDon"));
        geri->setSimge(Simge::gecmis);
        connect(geri, &Cip::clicked, this, &ProgramSayfasi::_oncekineDon);
        akis->addWidget(geri);
    }
    sutun->addWidget(etiketler);

    if (durum().programEski())
        sutun->addWidget(serit(
            Simge::guncelleme, [] { return palet().dikkat; }, [] { return palet().dikkatZemini; },
            QStringLiteral(
                "Program yapıldıktan sonra bilgiler değişti. Güncel program için \"Yeniden dağıt\" "
                "düğmesine basın."),
            QStringLiteral("eskiSeridi")));
    if (!p.tamam()) {
        QString oneri = QStringLiteral(
            "Bu sürede çakışmasız program bulunamadı (kırmızı hücreler). \"En iyi\" süreyle "
            "yeniden deneyin; olmazsa öğretmenlerin kapalı saatlerini azaltın ya da derslerin "
            "bölünüşünü değiştirin.");
        // The advice about rooms follows only if a lesson that needs a room was placed without
        // one; other conflicts are not helped by more rooms.
        if (odaVerilemeyenVar(o, p))
            oneri += QStringLiteral(
                " \"Oda verilemedi\" yazan derslerde oda çakışması var: o dersliğe oda ekleyin ya da dersi "
                "başka bir dersliğe alın.");
        sutun->addWidget(serit(
            Simge::uyari, [] { return palet().hata; }, [] { return palet().hataZemini; }, oneri,
            QStringLiteral("cakismaSeridi")));
    }
    return ozet;
}

// Shown only with neither a timetable nor a running distribution. The first text points to the
// findings card above, whose rows lead to the sections concerned.
QWidget* ProgramSayfasi::bosDurum(int engelSayisi) const {
    if (engelSayisi > 0)
        return new BosDurum(Simge::denetimListesi, QStringLiteral("Önce yukarıdaki sorunları düzeltin"),
                            QStringLiteral("Kırmızı işaretli sorunlar giderilmeden program dağıtılamaz. Bir "
                                           "soruna tıklayınca ilgili bölüme gidersiniz."),
                            {});
    return new BosDurum(
        Simge::takvim, QStringLiteral("Program henüz dağıtılmadı"),
        QStringLiteral("\"Programı dağıt\" düğmesine basın. Program siz beklerken hazırlanır; bu "
                       "sırada başka bölümlere de geçebilirsiniz."),
        {});
}
