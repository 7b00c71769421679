#include "database.h"
#include "engines.h"
#include "error.h"
#include "query.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

using db::Engine;

namespace {

qint64 scalar(db::Connection &c, const QString &sql, std::vector<db::Value> params = {})
{
    return c.run(sql, params).rows.at(0).at(0).toInt();
}

class SessionPrivacy : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        mine = testing_support::openFreshSuite(GetParam());
        theirs = testing_support::openSameSuite(GetParam());
    }
    std::unique_ptr<db::Connection> mine, theirs;
};

TEST_P(SessionPrivacy, StagedKeysAreSeenOnlyByTheirSessionAndOutliveCommits)
{
    for (int key : {101, 102, 103})
        mine->run(QStringLiteral("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, %1)").arg(key), {});
    theirs->run("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, 900)", {});

    mine->runScript("BEGIN");
    mine->run("INSERT INTO velda.clausula_in (chave, numero) VALUES (9, 5)", {});
    mine->runScript("ROLLBACK");
    mine->runScript("BEGIN; COMMIT;");

    EXPECT_EQ(scalar(*mine, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1"), 3);
    EXPECT_EQ(scalar(*mine, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 9"), 0);
    EXPECT_EQ(scalar(*theirs, "SELECT SUM(numero) FROM velda.clausula_in WHERE chave = 1"), 900);

    // Clearing a list in one session leaves the other's list of the same number alone.
    theirs->run("DELETE FROM velda.clausula_in WHERE chave = 1", {});
    EXPECT_EQ(scalar(*mine, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1"), 3);
}

TEST_P(SessionPrivacy, PendingAccountingInconsistenciesArePerSession)
{
    mine->run("INSERT INTO velda_fis.inconsistencia_contabilizacao "
              "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
              "VALUES (1, '2024-05-01 10:00:00', 7, 'NF', '123', 'Conta sem contrapartida')", {});
    EXPECT_EQ(scalar(*theirs, "SELECT COUNT(*) FROM velda_fis.inconsistencia_contabilizacao"), 0);
    theirs->run("DELETE FROM velda_fis.inconsistencia_contabilizacao", {});
    EXPECT_EQ(scalar(*mine, "SELECT COUNT(*) FROM velda_fis.inconsistencia_contabilizacao"), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, SessionPrivacy, testing_support::kEngines, testing_support::engineName);

TEST(SessionPrivacyPostgres, RowsOfAnEndedSessionNeverReachANewOne)
{
    auto first = testing_support::openFreshSuite(Engine::Postgres);
    first->run("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, 42)", {});
    first.reset();
    for (int i = 0; i < 3; ++i) {
        auto next = testing_support::openSameSuite(Engine::Postgres);
        EXPECT_EQ(scalar(*next, "SELECT COUNT(*) FROM velda.clausula_in"), 0);
    }
}

class CompanyPermission : public ::testing::Test {
protected:
    void SetUp() override
    {
        admin = testing_support::openFreshSuite(Engine::Postgres);
        admin->runScript(R"(
            DO $$ BEGIN
              IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'qc_ana') THEN CREATE ROLE qc_ana; END IF;
              IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'qc_bia') THEN CREATE ROLE qc_bia; END IF;
            EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
            END $$;
            GRANT velda_user TO qc_ana, qc_bia;
            INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (2, 'Dois'), (3, 'Tres');
            INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario)
              VALUES (1, 'qc_ana'), (2, 'qc_ana'), (3, 'qc_bia');)");
    }

    std::unique_ptr<db::Connection> as(const QString &role)
    {
        auto c = testing_support::openSameSuite(Engine::Postgres);
        c->runScript(QStringLiteral("SET SESSION AUTHORIZATION %1").arg(role));
        return c;
    }

    std::unique_ptr<db::Connection> admin;
};

TEST_F(CompanyPermission, EachUserSeesAndUsesOnlyItsCompanies)
{
    auto ana = as("qc_ana"), bia = as("qc_bia");
    EXPECT_EQ(scalar(*ana, "SELECT SUM(codigo_empresa) FROM velda.empresas_permitidas"), 3);
    EXPECT_EQ(scalar(*bia, "SELECT SUM(codigo_empresa) FROM velda.empresas_permitidas"), 3);
    EXPECT_EQ(scalar(*ana, "SELECT COUNT(*) FROM velda.empresas_permitidas"), 2);
    EXPECT_EQ(scalar(*ana, "SELECT velda_permissao_empresa(3)"), 0);
    EXPECT_EQ(scalar(*bia, "SELECT velda_permissao_empresa(3)"), 1);

    EXPECT_THROW(ana->run("SELECT velda_set_empresa(3)", {}), db::Error);
    EXPECT_EQ(ana->run("SELECT velda_get_empresa()", {}).rows.at(0).at(0).isNull(), true);
    ana->run("SELECT velda_set_empresa(2)", {});
    EXPECT_EQ(scalar(*ana, "SELECT velda_get_empresa()"), 2);
}

TEST(CompanyPermissionSqlite, TheSessionUserDecidesTheCompanies)
{
    auto setup = testing_support::openFreshSuite(Engine::Sqlite, "ana");
    setup->runScript("INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (3, 'Tres');"
                     "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, 'ana'), (3, 'bia');");
    auto ana = testing_support::openSameSuite(Engine::Sqlite, "ana");
    auto bia = testing_support::openSameSuite(Engine::Sqlite, "bia");
    EXPECT_EQ(scalar(*ana, "SELECT SUM(codigo_empresa) FROM velda.empresas_permitidas"), 1);
    EXPECT_EQ(scalar(*bia, "SELECT SUM(codigo_empresa) FROM velda.empresas_permitidas"), 3);
    EXPECT_EQ(scalar(*ana, "SELECT velda_permissao_empresa(3)"), 0);
    EXPECT_THROW(ana->run("SELECT velda_set_empresa(3)", {}), db::Error);
    EXPECT_EQ(ana->run("SELECT db_user()", {}).rows.at(0).at(0).toText(), "ana");
}

} // namespace
