/*
 * Checks the list of teachers sorted by Turkish name order, read back as ids. The school's own
 * list must keep its order.
 */
#include "veri/sirali_ogretmenler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "veri/okul.h"

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

TEST(SiraliOgretmenler, TurkceAdSirasiEsitlerOkulSirasinda) {
    Okul okul;
    for (const auto& [id, ad] :
         {std::pair{"1", u"Şule"_s}, std::pair{"2", u"Ümit"_s}, std::pair{"3", u"İsmail"_s},
          std::pair{"4", u"Irmak"_s}, std::pair{"5", u"Can"_s}, std::pair{"6", u"Çağla"_s},
          std::pair{"7", u"can"_s}})
        okul.ogretmenler.append(Ogretmen{.id = QString::fromLatin1(id), .ad = ad});
    QStringList kimlikler;
    for (const Ogretmen& o : siraliOgretmenler(okul)) kimlikler << o.id;
    EXPECT_THAT(kimlikler, ElementsAre(u"5"_s, u"7"_s, u"6"_s, u"4"_s, u"3"_s, u"1"_s, u"2"_s));
    EXPECT_EQ(okul.ogretmenler.front().id, u"1"_s);
}

TEST(SiraliOgretmenler, UzunAdlarBaslariEsitseTamAdaGore) {
    Okul okul;
    // Three names share these 455 characters, so what follows decides: nothing, then ç, then z. By
    // character code ç would come after z, and in the school's order 1 would come before 3.
    const QString bas = u"Ayşe "_s + QString(450, u'k');
    for (const auto& [id, ad] :
         {std::pair{"1", bas + u"z"_s}, std::pair{"2", u"İsmail"_s}, std::pair{"3", bas + u"ç"_s},
          std::pair{"4", bas}, std::pair{"5", u"Ayşe"_s}})
        okul.ogretmenler.append(Ogretmen{.id = QString::fromLatin1(id), .ad = ad});
    QStringList kimlikler;
    for (const Ogretmen& o : siraliOgretmenler(okul)) kimlikler << o.id;
    EXPECT_THAT(kimlikler, ElementsAre(u"5"_s, u"4"_s, u"3"_s, u"1"_s, u"2"_s));
}

}  // namespace
