#pragma once

#include <QString>

// The head of a text that one line can ever show: the text itself up to `enFazla` characters, else
// that many and "…". Measuring and eliding a stored name of thousands of characters, on every cell
// and every paint, is what would cost; its head looks the same once cut.
inline constexpr qsizetype enUzunGorunen = 400;
QString gorunurBas(const QString& metin, qsizetype enFazla = enUzunGorunen);
