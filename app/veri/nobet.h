#pragma once

#include <QString>
#include <optional>

#include "veri/json_okuma.h"

// A duty post: a place where teachers keep duty, with the number of teachers it needs each day.
struct NobetYeri {
    QString id;
    QString ad;
    int kisi = 1;
    std::optional<QString> blok;  // the duty block it belongs to

    Json toJson() const;
    static NobetYeri fromJson(const Json& nesne);

    bool operator==(const NobetYeri&) const = default;
};

// A building or section whose posts form one roster table.
struct NobetBlogu {
    QString id;
    QString ad;

    Json toJson() const;
    static NobetBlogu fromJson(const Json& nesne);

    bool operator==(const NobetBlogu&) const = default;
};

// A teacher's request for duty; neither set means any day at any post.
struct NobetIstegi {
    std::optional<int> gun;
    std::optional<QString> yer;  // post id

    Json toJson() const;
    static NobetIstegi fromJson(const Json& nesne);

    bool operator==(const NobetIstegi&) const = default;
};

// Which of a teacher's days is preferred for the teacher's duty.
enum class NobetKurali { enAz, enCok, bos };

// The value's name, its JSON form: "enAz", "enCok", "bos".
QString adi(NobetKurali kural);
// The label shown by the duty page.
QString etiket(NobetKurali kural);
// The value whose name equals the JSON value exactly; anything else is `enAz`. Never fails.
NobetKurali nobetKuraliOku(const Json* deger);
