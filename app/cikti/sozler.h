#pragma once

#include <QString>
#include <array>

// The quotations of the class pages' foot line, in their fixed order.
struct Soz {
    QString metin;
    QString yazar;
};

const std::array<Soz, 50>& sozler();
