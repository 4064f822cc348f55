#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tevrine_motor/model.h"

// Built-in sample-school profiles and the generator that turns one into a complete engine input.
namespace tevrine_motor {

// The vocational part of a profile.
struct MtalProfili {
    std::vector<std::string> alanlar;  // field codes, in order
    int sinifSayisi = 0;               // classes per field in each grade
    int atolyeSayisi = 0;              // workshops per field
    // School days of grade-12 vocational classes; the field at position i uses entry i modulo the size.
    std::vector<std::vector<int>> okulGunleri;
    bool operator==(const MtalProfili&) const = default;
};

struct OkulProfili {
    std::string kimlik;
    std::string ad;
    int saatSayisi = 8;                         // lesson hours per day; the week has 5 days
    std::optional<std::map<int, int>> anadolu;  // grade -> number of Anadolu classes
    std::optional<std::map<int, int>> fen;      // grade -> number of Fen classes
    int eaSayisi = 0;  // the last eaSayisi Anadolu classes of grades 11 and 12 follow the EA programme
    bool karmaYabanciDil = false;
    std::optional<MtalProfili> mtal;
    int sporSayisi = 1;  // 1 to 4
    int labSayisi = 1;
    double bosGunOrani = 0;
    int ikiGunKapali = 0;
    int yarimGunKapali = 0;
    bool operator==(const OkulProfili&) const = default;
};

// The eight built-in profiles, in display order.
const std::vector<OkulProfili>& ornekProfiller();

// Name of a vocational field ("EE" -> "Elektrik-Elektronik Teknolojisi"); none for an unknown code.
std::optional<std::string> alanAdi(std::string_view kod);

// Deterministic: the same profile always gives the same school. Throws std::invalid_argument
// with a Turkish message for a profile beyond the generator's limits.
OkulVerisi okulUret(const OkulProfili& profil);

}  // namespace tevrine_motor
