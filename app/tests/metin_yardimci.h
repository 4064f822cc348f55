#pragma once

#include <QString>

// The tests write their Turkish texts as UTF-8 literals.
inline QString q(const char* metin) { return QString::fromUtf8(metin); }
