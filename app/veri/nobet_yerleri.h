#pragma once

#include <QList>
#include <QString>

#include "veri/nobet.h"

struct Okul;

// Posts of a block are kept in floor order: entrance, basement, ground floor, the numbered floors, roof.

// Floor rank of a post name: 0 entrance, 1 basement, 2 ground floor, N + 10 for floor N, 500 roof or
// terrace, 1000 for anything else. A floor number too large for 64 bits ranks as the largest value, so
// such a post counts as unranked and never breaks the arithmetic.
qint64 nobetYeriSirasi(const QString& ad);

// Ranks below this are floor ranks; other posts keep the place the user gave them.
constexpr qint64 katDisiSira = 1000;

// True when, within every block (posts without a block being one more), the floor-ranked posts appear
// in rank order.
bool katlarSirali(const QList<NobetYeri>& yerler);

// Sorts each block's floor-ranked posts by rank (ties keep their order) into the positions that those
// posts held; unranked posts and the other blocks stay where they are.
void katlariSirala(QList<NobetYeri>& yerler);

// Inserts a new post at its floor place within its block: after the last post that ranks no higher, and
// after the block's last post when it is unranked. A post whose block has no posts yet goes at the end.
void nobetYeriEkle(QList<NobetYeri>& yerler, const NobetYeri& yeni);

// Edits of a school's posts and blocks, each the whole of one change.

// Puts posts returned by the post dialog into the school, in order. A post whose id is in the list
// replaces it: in its place when its block stayed the same, otherwise placed by `nobetYeriEkle`, as
// a new post is. Roster cells, requests and exemptions are left alone.
void nobetYerleriniYaz(Okul& okul, const QList<NobetYeri>& yeniler);

// Appends a block. The school's first block takes every post, so that no post is left outside.
void nobetBloguEkle(Okul& okul, const NobetBlogu& blok);

// Removes a block; its posts stay, without a block. Once no block is left, no post names one.
void nobetBloguKaldir(Okul& okul, const QString& id);

// Removes a post with its roster cells on every day; a request for it keeps its day, at any post.
void nobetYeriSil(Okul& okul, const QString& id);
