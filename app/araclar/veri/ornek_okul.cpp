// ornek_okul --profil AD [--cikti DOSYA]: writes a generated sample school as a school document, so
// that benchmarks and tests can work on real school files.

#include "veri/ornek_okul.h"

#include <QString>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "tevrine_motor/senaryolar.h"
#include "veri/dosya_islemleri.h"

using namespace Qt::StringLiterals;

namespace {

// Turns the arguments into a profile name and an optional target, finds that profile among the
// engine's samples, and writes the school generated from it as JSON to the target file, or to
// standard output when none is given. Wrong usage ends with code 2 and a message listing the
// profiles, before anything is generated; a VeriHatasi while generating or writing ends with code
// 1.
struct Secenekler {
    QString profil;
    std::optional<QString> cikti;
};

void yaz(std::FILE* akis, const QString& metin) {
    const QByteArray bayt = metin.toUtf8();
    std::fwrite(bayt.constData(), 1, std::size_t(bayt.size()), akis);
}

QString profilListesi() {
    QStringList kimlikler;
    for (const tevrine_motor::OkulProfili& p : tevrine_motor::ornekProfiller())
        kimlikler << QString::fromStdString(p.kimlik);
    return kimlikler.join(u", "_s);
}

QString kullanim() {
    return u"Kullanım: ornek_okul --profil AD [--cikti DOSYA]\nProfiller: "_s + profilListesi() + u'\n';
}

// None (after telling why) when the arguments are not usable.
std::optional<Secenekler> secenekleriOku(int argc, char** argv) {
    Secenekler secenekler;
    // Kept apart from the text, so that an empty value after --profil counts as given and goes on
    // to the lookup.
    bool profilVar = false;
    for (int i = 1; i < argc; ++i) {
        const QString ad = QString::fromLocal8Bit(argv[i]);
        // The name is checked before its value: an unknown option standing last is reported as
        // unknown, not as lacking a value.
        const QString sorun = ad != u"--profil"_s && ad != u"--cikti"_s ? u"Bilinmeyen seçenek: "_s
                              : i + 1 >= argc                           ? u"Değer eksik: "_s
                                                                        : QString();
        if (!sorun.isEmpty()) {
            yaz(stderr, sorun + ad + u'\n' + kullanim());
            return std::nullopt;
        }
        // Steps over the value, so the loop goes on at the next option. Whatever follows is taken
        // as the value, and a repeated option keeps its last one.
        const QString deger = QString::fromLocal8Bit(argv[++i]);
        if (ad == u"--profil"_s) {
            secenekler.profil = deger;
            profilVar = true;
        } else {
            secenekler.cikti = deger;
        }
    }
    if (!profilVar) {
        yaz(stderr, u"Profil verilmedi.\n"_s + kullanim());
        return std::nullopt;
    }
    return secenekler;
}

// Matches the whole name, case included. The result points into the list of ornekProfiller() and
// holds only as long as that list; null means no such profile.
const tevrine_motor::OkulProfili* profilBul(const QString& kimlik) {
    for (const tevrine_motor::OkulProfili& p : tevrine_motor::ornekProfiller())
        if (QString::fromStdString(p.kimlik) == kimlik) return &p;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit then fails the write, which is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::optional<Secenekler> secenekler = secenekleriOku(argc, argv);
    if (!secenekler) return 2;
    const tevrine_motor::OkulProfili* profil = profilBul(secenekler->profil);
    if (!profil) {
        // Both texts go in with one arg call, so a "%2" typed as the profile name is printed as it
        // stands.
        yaz(stderr, u"Bilinmeyen profil: %1\nProfiller: %2\n"_s.arg(secenekler->profil, profilListesi()));
        return 2;
    }
    try {
        const QByteArray belge = QByteArray::fromStdString(ornekOkul(*profil).toJson().dump());
        if (secenekler->cikti)
            disariYaz(*secenekler->cikti, belge);
        else
            standartCiktiyaYaz(belge);
    } catch (const VeriHatasi& e) {
        yaz(stderr, e.mesaj() + u'\n');
        return 1;
    }
    return 0;
}
