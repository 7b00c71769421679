/*
 * Runs each SQL text through parseStatement twice, once per placeholder style, and compares the
 * rewritten SQL and the collected parameter names. The two styles must differ only in the
 * placeholder's prefix, ?1 against $1, so both runs share one list of names. Colons inside quotes,
 * or with no name after them, must come through unchanged.
 */
#include "statement.h"

#include <gtest/gtest.h>

using db::parseStatement;
using db::PlaceholderStyle;

namespace {

struct Case {
    const char *text;
    const char *sqlite;
    const char *postgres;
    // Upper-cased, one entry per distinct name, in order of first use, so entry i belongs to
    // placeholder i + 1: :Emp, :EMP, :x give EMP, X and the numbers 1, 1, 2.
    QStringList names;
};

class StatementText : public ::testing::TestWithParam<Case> {};

TEST_P(StatementText, BecomesPlaceholdersAndNames)
{
    const Case &c = GetParam();
    // The texts are UTF-8 literals; the :ÇÃO case needs them decoded as such to be read as one
    // three-letter name.
    const auto lite = parseStatement(QString::fromUtf8(c.text), PlaceholderStyle::Sqlite);
    const auto pg = parseStatement(QString::fromUtf8(c.text), PlaceholderStyle::Postgres);
    EXPECT_EQ(lite.sql, QString::fromUtf8(c.sqlite));
    EXPECT_EQ(pg.sql, QString::fromUtf8(c.postgres));
    EXPECT_EQ(lite.parameterNames, c.names);
    EXPECT_EQ(pg.parameterNames, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StatementText,
    ::testing::Values(
        Case{"SELECT * FROM t WHERE a = :CODIGO_EMPRESA", "SELECT * FROM t WHERE a = ?1",
             "SELECT * FROM t WHERE a = $1", {"CODIGO_EMPRESA"}},
        Case{"SELECT mensagem_erro(:1)", "SELECT mensagem_erro(?1)", "SELECT mensagem_erro($1)", {"1"}},
        // one name, one value, whatever the case it is written in
        Case{"WHERE (:Emp = 0 OR e = :EMP) AND f = :x", "WHERE (?1 = 0 OR e = ?1) AND f = ?2",
             "WHERE ($1 = 0 OR e = $1) AND f = $2", {"EMP", "X"}},
        Case{"SELECT '10::30', 'a:b' || :P", "SELECT '10::30', 'a:b' || ?1", "SELECT '10::30', 'a:b' || $1", {"P"}},
        Case{"SELECT 'it''s :NOT' , :YES", "SELECT 'it''s :NOT' , ?1", "SELECT 'it''s :NOT' , $1", {"YES"}},
        Case{"SELECT \"a:b\" FROM t", "SELECT \"a:b\" FROM t", "SELECT \"a:b\" FROM t", {}},
        // a switched-off block: doubled colons are sent as one
        Case{"SELECT 1 /*P_X(I)* / AND x = ::X /*P_X(F)*/", "SELECT 1 /*P_X(I)* / AND x = :X /*P_X(F)*/",
             "SELECT 1 /*P_X(I)* / AND x = :X /*P_X(F)*/", {}},
        Case{"SELECT 'x' || : || 'y'", "SELECT 'x' || : || 'y'", "SELECT 'x' || : || 'y'", {}},
        Case{"SELECT 'unterminated :A", "SELECT 'unterminated :A", "SELECT 'unterminated :A", {}},
        Case{"SELECT :ÇÃO", "SELECT ?1", "SELECT $1", {"ÇÃO"}}));

} // namespace
