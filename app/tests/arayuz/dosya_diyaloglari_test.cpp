/*
 * Feeds diyalogKlasoru a documents path and a home path: the documents path comes back only when
 * it is an existing folder, otherwise the home path does.
 */
#include "platform/dosya_diyaloglari.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(DiyalogKlasoru, BelgelerKlasoruYoksaEvKlasoru) {
    QTemporaryDir ev;
    QTemporaryDir belgeler;
    ASSERT_TRUE(ev.isValid() && belgeler.isValid());
    // A plain file stands at this path, so a check that the path merely exists would wrongly
    // accept it.
    const QString dosya = belgeler.filePath(QStringLiteral("Belgeler"));
    QFile yazilan(dosya);
    ASSERT_TRUE(yazilan.open(QIODevice::WriteOnly));
    yazilan.close();
    const struct {
        const char* ad;
        QString belgeler;
        QString beklenen;
    } durumlar[] = {
        {"belgeler var", belgeler.path(), belgeler.path()},
        {"belgeler klasörü yok", belgeler.filePath(QStringLiteral("yok")), ev.path()},
        {"belgeler bilinmiyor", QString(), ev.path()},
        {"aynı adda bir dosya", dosya, ev.path()},
    };
    for (const auto& d : durumlar) EXPECT_EQ(diyalogKlasoru(d.belgeler, ev.path()), d.beklenen) << d.ad;
}
