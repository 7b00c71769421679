/*
 * Runs db::withoutPassword over key=value strings, URIs and a plain path, and checks that the
 * password turns into **** while the rest stays as given.
 */
#include "conninfo.h"

#include <gtest/gtest.h>

namespace {

TEST(Conninfo, EveryPasswordIsMaskedAndNothingElse)
{
    // Look-alikes stay untouched: passwordfile is another keyword, and in dbname=password the word
    // is a value. A quoted password is masked whole, past its escaped quote.
    const struct {
        const char *given;
        const char *shown;
    } cases[] = {
        {"host=db dbname=suite password=segredo", "host=db dbname=suite password=****"},
        {"password=segredo host=db", "password=**** host=db"},
        {"host=db password = 'com espaço \\' e aspas' user=app", "host=db password = **** user=app"},
        {"host=db PASSWORD=segredo", "host=db PASSWORD=****"},
        {"host=db passwordfile=/x user=app", "host=db passwordfile=/x user=app"},
        {"host=db dbname=password", "host=db dbname=password"},
        {"postgresql://app:segredo@db:5432/suite", "postgresql://app:****@db:5432/suite"},
        {"postgres://app@db/suite?password=segredo&sslmode=require", "postgres://app@db/suite?password=****&sslmode=require"},
        {"postgresql://db/suite", "postgresql://db/suite"},
        {"/home/qualidade/velda", "/home/qualidade/velda"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::withoutPassword(QString::fromUtf8(c.given)).toStdString(), c.shown) << c.given;
}

} // namespace
