#pragma once

#include <QString>
#include <optional>

// The head of a text that one line can ever show: the text itself up to `enFazla` characters, else
// that many and "…". Measuring and eliding a stored name of thousands of characters, on every cell
// and every paint, is what would cost; its head looks the same once cut.
inline constexpr qsizetype enUzunGorunen = 400;
QString gorunurBas(const QString& metin, qsizetype enFazla = enUzunGorunen);

// A name's key for the Turkish name order that lowers only the head a line can show: names sort by
// what the user reads, and only names whose heads tie are compared whole, lowered when first asked.
class GorunurSiraAnahtari {
public:
    explicit GorunurSiraAnahtari(const QString& metin);

    // As `trKarsilastir` does: negative when this one sorts first, 0 on a tie.
    int karsilastir(const GorunurSiraAnahtari& diger) const;

private:
    const QString& tami() const;

    QString metin_;
    QString bas_;  // the head, lowered
    mutable std::optional<QString> tam_;
};
