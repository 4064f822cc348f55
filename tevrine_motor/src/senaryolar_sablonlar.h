#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Course templates of the sample schools; internal to the generator.
namespace tevrine_motor::ic {

struct Sablon {
    std::string kod;
    std::string ad;
    std::string brans;  // a branch code, or "ALAN" for the class's vocational field
    std::vector<int> bloklar;
    std::optional<std::string> derslik;  // a room group, or "atolye" for the field's workshop
    int ogretmenSayisi = 1;
};

Sablon _s(std::string kod, std::string ad, std::string brans, int saat,
          std::optional<std::string> derslik = std::nullopt, int ogretmenSayisi = 1);
Sablon _s(std::string kod, std::string ad, std::string brans, std::vector<int> bloklar,
          std::optional<std::string> derslik = std::nullopt, int ogretmenSayisi = 1);

// Weekly hours as double lessons, a single hour last when odd.
std::vector<int> _bol(int n);

// Built once on first use; read-only afterwards.
const std::map<std::string, std::vector<Sablon>>& _anadolu();
const std::map<int, std::vector<Sablon>>& _fen();
const std::map<int, std::vector<Sablon>>& _mtal();

}  // namespace tevrine_motor::ic
