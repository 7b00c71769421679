/*
 * Checks two text routines of the shell: replaceAll, and switchSqlTags, which turns tagged blocks
 * of a statement off and on again. The fixture passes text through a db::Query and compares what
 * comes back; as nothing is executed there, it needs no connection. Only the last test opens a
 * database.
 */
#include "database.h"
#include "query.h"
#include "routines.h"
#include "sqlite_connection.h"

#include <gtest/gtest.h>

using shell::replaceAll;

namespace {

TEST(ReplaceAll, ScansLeftToRightWithoutRescanningReplacements)
{
    EXPECT_EQ(replaceAll("a:b:c:", ":", "::"), "a::b::c::");
    // Two matches, each replaced by one colon. Scanning the result again would shrink it to a
    // single colon, and in the next case, where a becomes aa, would find new matches without end.
    EXPECT_EQ(replaceAll("::::", "::", ":"), "::");
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("Abc", "a", "x"), "Abc") << "case-sensitive";
    EXPECT_EQ(replaceAll("", "a", "x"), "");
}

class SwitchSqlTags : public ::testing::Test {
protected:
    QString switched(const QString &text, const QStringList &tags, bool include)
    {
        db::Query query(database);
        query.setSql(text.split(u'\n'));
        shell::switchSqlTags(query, tags, include);
        return query.sql().join(u'\n');
    }

    db::Database database;
    // Holds the awkward cases together: P_SIF is the beginning of P_SIF_ORIGEM, a literal contains
    // a colon, and P_DATA has two blocks on one line.
    const QString statement = QStringLiteral(
        "SELECT * FROM velda_pcp.lote_entrada LE\n"
        "WHERE 1 = 1\n"
        "/*P_EMPRESA(I)*/ AND AL.CODIGO_EMPRESA = :CODIGO_EMPRESA /*P_EMPRESA(F)*/\n"
        "/*P_SIF(I)*/ AND LE.CODIGO_SIF = :SIF /*P_SIF(F)*/\n"
        "/*P_SIF_ORIGEM(I)*/ AND IR.SIF = :SIF_ORIGEM AND x = '10:30' /*P_SIF_ORIGEM(F)*/\n"
        "/*P_DATA(I)*/ AND LE.DATA >= :INI /*P_DATA(F)*/ OR /*P_DATA(I)*/ LE.DATA2 >= :INI /*P_DATA(F)*/");
};

TEST_F(SwitchSqlTags, OffTurnsEachBlockIntoOneCommentWithDoubledColons)
{
    const QString off = switched(statement, {"P_EMPRESA"}, false);
    // The inner comment ends disappear and (I) and (F) both become (R), so the block is a single
    // comment. The doubled colon keeps :CODIGO_EMPRESA from being read as a parameter.
    EXPECT_TRUE(off.contains("/*P_EMPRESA(R) AND AL.CODIGO_EMPRESA = ::CODIGO_EMPRESA P_EMPRESA(R)*/"))
        << off.toStdString();
    EXPECT_TRUE(off.contains("/*P_SIF(I)*/ AND LE.CODIGO_SIF = :SIF /*P_SIF(F)*/")) << "other tags untouched";
}

TEST_F(SwitchSqlTags, PrefixTagsDoNotMatchEachOther)
{
    const QString off = switched(statement, {"P_SIF"}, false);
    EXPECT_TRUE(off.contains("/*P_SIF(R) AND LE.CODIGO_SIF = ::SIF P_SIF(R)*/"));
    EXPECT_TRUE(off.contains("/*P_SIF_ORIGEM(I)*/ AND IR.SIF = :SIF_ORIGEM"));
}

TEST_F(SwitchSqlTags, EveryBlockOfARepeatedTagIsSwitched)
{
    const QString off = switched(statement, {"P_DATA"}, false);
    EXPECT_EQ(off.count("/*P_DATA(R)"), 2);
    EXPECT_FALSE(off.contains("/*P_DATA(I)*/"));
}

TEST_F(SwitchSqlTags, OffThenOnRestoresTheTextCharacterForCharacter)
{
    const QStringList all = {"P_EMPRESA", "P_SIF", "P_SIF_ORIGEM", "P_DATA"};
    const QString off = switched(statement, all, false);
    // Colons inside literals are doubled too, so switching on has to halve them again to give back
    // 10:30.
    EXPECT_TRUE(off.contains("'10::30'"));
    EXPECT_EQ(switched(off, all, true), statement);
}

TEST_F(SwitchSqlTags, AlreadyInTheRequestedStateOrAbsentChangesNothing)
{
    EXPECT_EQ(switched(statement, {"P_EMPRESA", "P_NAO_EXISTE"}, true), statement);
    EXPECT_EQ(switched(statement, {"P_NAO_EXISTE"}, false), statement);
}

TEST_F(SwitchSqlTags, ClosingMarkerBeforeOpeningIsLeftAlone)
{
    const QString odd = QStringLiteral("SELECT 1 /*P_X(F)*/ x /*P_X(I)*/");
    EXPECT_EQ(switched(odd, {"P_X"}, false), odd);
}

TEST_F(SwitchSqlTags, SwitchingClosesAnOpenQuery)
{
    // The statement text changes under the dataset, so its rows are no longer what it says.
    database.adopt(db::SqliteConnection::open(QStringLiteral(":memory:")));
    db::Query query(database);
    query.sql() << "SELECT 1 X /*P_A(I)*/ WHERE 1 = :A /*P_A(F)*/";
    query.setParam("A", 1);
    query.open();
    // Puts the WHERE clause inside a comment while A still has its value; the query must open
    // again without it.
    shell::switchSqlTags(query, {"P_A"}, false);
    EXPECT_FALSE(query.isActive());
    query.open();
    EXPECT_EQ(query.recordCount(), 1) << "the removed block carries no parameter";
}

} // namespace
