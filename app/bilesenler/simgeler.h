#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>
#include <functional>

class QFrame;

// The application's symbols: Material icons kept as SVG files in the resources, outlined, and filled
// for those shown selected. They are tinted at paint time, so a symbol follows a change of theme
// without being rebuilt.
enum class Simge {
    kapat,
    ileri,
    geri,
    geriAl,
    yinele,
    kaydet,
    yukle,
    indir,
    gecmis,
    onay,
    esitle,
    bulutYok,
    bilgi,
    uyari,
    ekle,
    sil,
    duzenle,
    sagOk,
    asagiOk,
    okul,
    kisiler,
    kisi,
    oda,
    kitap,
    takvim,
    kalkan,
    yazdir,
    paylas,
    arama,
    buyut,
    kucult,
    ampul,
    isilti,
    makine,
    dokunma,
    kopyala,
    dahaFazla,
    sistemTemasi,
    acikTema,
    koyuTema,
    bilgisayar,
    yardim,
    yeniSurum,
    guncelleme,
    cihazaIndir,
    listeyeEkle,
    kisiEkle,
    kisiAra,
    eksi,
    sihirliDegnek,
    gunes,
    kumSaati,
    gun,
    doluGun,
    bina,
    surukle,
    baglanti,
    elKaldir,
    el,
    kisiYok,
    saat,
    yerEkle,
    sirala,
    kapi,
    denetimListesi,
    raptiye,
    unlem,
    izgara,
    karolar,
    solOk,
    dikkat,
};

inline constexpr int simgeSayisi = static_cast<int>(Simge::dikkat) + 1;

using RenkKaynagi = std::function<QColor()>;

// `dolu` draws the filled form (for a selected section); the others are outlined.
QIcon simge(Simge s, RenkKaynagi renk, bool dolu = false);
QIcon simge(Simge s, const QColor& renk, bool dolu = false);

// Paints a symbol into `alan` directly, for widgets that draw themselves.
void simgeCiz(QPainter& ressam, const QRectF& alan, Simge s, const QColor& renk, bool dolu = false);

// A symbol centred on a square tile `kenar` pixels wide; a tile with a role is named by it too, and
// the style sheet paints it by that role.
QFrame* simgeKarosu(Simge s, RenkKaynagi renk, int simgeBoyutu, int kenar, const char* rol, QWidget* ebeveyn);

// A symbol on its own, in a colour looked up when it paints.
class SimgeGorunumu : public QWidget {
public:
    SimgeGorunumu(Simge s, RenkKaynagi renk, int boyut = 20, QWidget* ebeveyn = nullptr);

    void setSimge(Simge s, bool dolu = false);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    Simge simge_;
    RenkKaynagi renk_;
    bool dolu_ = false;
};
