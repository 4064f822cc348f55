#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <optional>
#include <vector>

#include "bilesenler/tanitim.h"
#include "ekranlar/okul_ekleme_pencereleri.h"
#include "tema/tema_modu.h"
#include "veri/acik_okullar.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_listesi_modeli.h"

class BolumluDugme;
class GuncellemeSeridi;
class QAbstractButton;
class QPushButton;
class QScrollArea;
class Rota;

// The first page, at the bottom of the stack for the whole run: the stored schools and the way to
// everything else (new and sample schools, opening, copying and deleting, backups, appearance).
// It shows the list that its OkulListesiModeli reads; an opened school is edited in place and comes
// back to the list without a file being read when its screen closes. A school whose screen closed
// while its distribution ran or its save failed stays open behind the page (AcikOkullar) until that is
// over, and its card follows it.
class AnaEkran : public QWidget {
    Q_OBJECT
public:
    static constexpr int enFazlaGenislik = 980;
    static constexpr int kartEsigi = 620;       // width the action cards need to stand side by side
    static constexpr int altSatirEsigi = 1000;  // window width for the labelled bottom row
    static constexpr int turYazisiEsigi = 620;  // window width for the tour button's label
    static constexpr int turOkulSuresi = 3;     // seconds of search for the tour school's timetable

    explicit AnaEkran(DosyaDeposu& depo, QWidget* ebeveyn = nullptr);

    // The stored schools the cards show; their first read begins once the page's first frame is out.
    OkulListesiModeli& okulListesi() { return okulListesi_; }
    bool guncellendi() const { return guncellendi_; }
    // Today's backup could not be taken: told in a banner until the user closes it.
    void gunlukYedekAlinamadi(const QString& mesaj);
    bool denetleniyor() const { return denetleniyor_; }
    AcikOkullar& acikOkullar() { return acikOkullar_; }

    void _ac(const OkulPayi& okul);
    void _kopyala(const Okul& okul);
    void _sil(const Okul& okul);
    void _okulYok();
    // The notice's way out of a change of many files that cannot be finished (DosyaDeposu::yarimKalaniBirak).
    void _yarimKalaniBirak();
    void _temaSec(TemaSecimi secim);
    void _yedekler();
    void _yeniOkul();
    void _ornekOkul();
    void _baslangic();
    void _tanitimiSor();
    void _hatirlatmaTamam();
    void _guncellemeDenetle();
    void _turuBaslat();
    std::vector<TanitimAdimi> _turAdimlari();
    void _tanitimOkuluAc(std::function<void(std::exception_ptr)> bitti);

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    struct Bicim {
        bool kartlarYanYana;
        bool genisAltSatir;
        bool turYazili;
        bool operator==(const Bicim&) const = default;
    };
    Bicim bicim() const;
    void ciz();
    // Gives the focus to the control named `ad` (on the card of the school `okul`, when given).
    void odaklan(const QString& ad, const QVariant& okul = {});
    QWidget* baslikSatiri();
    QPushButton* turDugmesi(QWidget* ebeveyn);
    QWidget* eylemKartlari(bool yanYana);
    QWidget* okulBolumu();
    QWidget* _altSatir(bool genis);
    BolumluDugme* temaAnahtari(QWidget* ebeveyn);
    QAbstractButton* denetimDugmesi(bool genis, QWidget* ebeveyn);
    void denetimBitti();
    void tanitimOkulunuKaydet(const OkulPayi& okul, std::function<void(std::exception_ptr)> bitti);
    void okulKapandi(const AcikOkullar::Acik& acik);
    void okulGitti(const QString& id, const QString& ad, const QString& neden);
    void dosyayaGecti(OkulDurumu* durum, bool yazilanVar);
    void ekraniAc(const OkulPayi& okul);
    // Says that the school `okul` waits for the store's work before it to be saved and opened.
    void ardindanAcilir(const Okul& okul);
    // Hands `is` to the store's thread, after every write before it; `sonra` runs here once it is done,
    // and a failure is told after `ne`.
    // The list hears the write by itself; `sonra` is what else follows it.
    void siradaYaz(const QString& ne, std::function<void(DosyaDeposu& depo)> is, std::function<void()> sonra = {});
    void cizimIste();
    void yarimKalaniBirakmayaBasla();

    DosyaDeposu& depo_;
    AcikOkullar acikOkullar_;
    OkulListesiModeli okulListesi_;
    // The screens of the schools opened here, by id.
    QHash<QString, QPointer<Rota>> acikRotalar_;
    QTimer cizimZamanlayicisi_;
    GuncellemeSeridi* seridi_;
    bool guncellendi_ = false;
    std::optional<QString> yedekHatasi_;
    bool denetleniyor_ = false;
    // A stale card's file is being read for it to open.
    bool aciliyor_ = false;
    // The card pressed while another one's file was read.
    OkulPayi sonrakiAcilis_;
    // The user has read which kept files the start put in "yedekler".
    bool saklananlarGoruldu_ = false;
    QScrollArea* kaydirma_ = nullptr;
    QWidget* alt_ = nullptr;
    Bicim sonBicim_{};
};
