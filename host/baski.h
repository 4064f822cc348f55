#pragma once

#include <QString>
#include <optional>

class QPdfDocument;
class QPrinter;

// Finishes a print job the print dialog has set up. A job printed to a PDF file gets the document's
// own bytes (vector, exact and small); a printer gets the chosen pages as images of at most
// `enFazlaDpi`, whatever resolution it reports: a whole page at a printer's 1200 dpi is half a
// gigabyte of pixels.
inline constexpr int enFazlaDpi = 300;

std::optional<QString> baskiyiBitir(const QByteArray& pdf, QPdfDocument& belge, QPrinter& yazici);
