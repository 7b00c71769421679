// Every write path keeps to the companies granted to the session's user in its statements: a
// staged label or document of another company is left as it is and reported, whatever the
// screen let through. Company 2 is not granted; its rows are forged by plain SQL.
#include "block_execution.h"
#include "block_plant.h"
#include "database.h"
#include "engines.h"
#include "error.h"
#include "query.h"
#include "routines.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <tuple>

using db::Engine;
using quality::BlockOperation;
using quality::ReleaseScope;
using quality::WriteOutcome;
using testing_support::exec;
using testing_support::scalar;

namespace {

// A neighbour's warehouse with two free labels; only company 1 is granted (kBlockPlant).
const char *const kNeighbour = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Vizinha');
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (20, 2, 'Vizinha');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, data_producao, bloqueado)
  VALUES (6, '06', 1, 20, '2024-05-01 08:00:00', 0), (7, '07', 1, 20, '2024-05-01 08:00:00', 0);
)";

// The writes and forgeries the cases below run, on the engine of the derived fixture.
class CompanyGrantWrites : public ::testing::Test {
public:
    // SetUp reads the engine through this virtual because the two fixtures below carry different
    // parameter types: one a pair of engine and case index, the other a bare engine.
    virtual Engine engine() const = 0;

    // gtest calls SetUp on the finished object, so engine() reaches the derived override here;
    // called from this class's constructor it would not.
    void SetUp() override
    {
        // The order matters: kNeighbour adds labels of product 1, which it does not insert itself,
        // so the common plant has to be loaded first.
        database.adopt(testing_support::openFreshSuite(engine()));
        database.connection().runScript(QString::fromUtf8(quality_test::kBlockPlant));
        database.connection().runScript(QString::fromUtf8(kNeighbour));
    }

    // Replaces the content of the list rather than adding to it, so a second call in one test
    // starts afresh. The cases stage labels in list 1, documents in list 9 and the labels of a
    // partial return in list 10.
    void stage(int list, std::initializer_list<qint64> keys)
    {
        shell::clearKeyList(database, list);
        for (qint64 key : keys)
            shell::addKeyToList(database, list, key);
    }

    // A block made elsewhere in the suite: the document, a block row per label and the flags.
    void forgeDocument(qint64 id, int company, std::initializer_list<qint64> labels)
    {
        // The row carries no release user or date, so the document counts as open. Its number
        // follows from its id: 60 becomes D-60, which is what the cases expect in their reports.
        exec(database,
             "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
             "id_motivo_bloqueio, numero_documento, usuario_bloqueio, data_bloqueio) "
             "VALUES (:ID, :E, 1, 1, :N, 'outro', '2024-05-02 08:00:00')",
             {{"ID", id}, {"E", company}, {"N", QStringLiteral("D-%1").arg(id)}});
        // The document must exist before its holds, because forgeHold copies id and number from
        // the document's row and would store nulls if it found none.
        for (qint64 label : labels)
            forgeHold(label, id);
    }

    // A label held with a block row of the document (null: a hold with no document).
    void forgeHold(qint64 label, const db::Value &document = {})
    {
        // The one-row table on the left of the join guarantees exactly one history row. A null
        // document matches nothing in the join, so the row is still written, with null document id
        // and number.
        exec(database,
             "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
             "bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada, numero_documento) "
             "SELECT :L, 1, 1, 1, '2024-05-02 08:00:00', 'outro', D.id_bloqueio_lote_entrada, D.numero_documento "
             "FROM (SELECT 1 X) ONE LEFT JOIN velda_pcp.bloqueio_lote_entrada D ON D.id_bloqueio_lote_entrada = :D",
             {{"L", label}, {"D", document}});
        // The flag on the label is set together with the history row, so that a forged hold looks
        // the same in both places a write might consult.
        exec(database, "UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = :L", {{"L", label}});
    }

    // Joins the first column of the result with commas, in the query's order. A null shows as "-",
    // and a query with no rows gives an empty string, which is how a case states that no document
    // is open.
    QString column(const QString &sql)
    {
        db::Query q(database);
        q.sql() << sql;
        q.open();
        QStringList values;
        for (int row = 0; row < q.recordCount(); ++row)
            values << (q.value(row, 0).isNull() ? QStringLiteral("-") : q.value(row, 0).toText());
        return values.join(u',');
    }

    // One digit per label in id order, a null flag read as 0: "1,0,0,0,0,0,0" means that label 1
    // alone is held.
    QString flags() { return column("SELECT COALESCE(bloqueado, 0) FROM velda_pcp.lote_entrada ORDER BY id_lote_entrada"); }

    // The neighbour's labels, their history and its documents, read by plain SQL.
    QString neighbourRecords()
    {
        // Three parts split by "|": label flags, number of history rows, documents with their
        // releasing user. With label 7 held under document 60 it reads "6:0,7:1|1|60:aberto". A
        // changed flag, an added history row or a closed document each alter the string.
        return column("SELECT l.id_lote_entrada || ':' || COALESCE(l.bloqueado, 0) FROM velda_pcp.lote_entrada l "
                      "WHERE l.codigo_almoxarifado = 20 ORDER BY 1")
             + u'|'
             + column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada h "
                      "JOIN velda_pcp.lote_entrada l ON l.id_lote_entrada = h.id_lote_entrada WHERE l.codigo_almoxarifado = 20")
             + u'|'
             + column("SELECT d.id_bloqueio_lote_entrada || ':' || COALESCE(d.usuario_desbloqueio, 'aberto') "
                      "FROM velda_pcp.bloqueio_lote_entrada d WHERE d.codigo_empresa = 2 ORDER BY 1");
    }

    // Blocks what stage(1, ...) left in the list; the operation itself names no labels. The
    // company is the one the new document is to be filed under: 1 is granted, 2 is not, and 0
    // leaves the choice to the labels.
    WriteOutcome block(const db::Value &company)
    {
        BlockOperation op;
        op.idSetorIndustria = 1;
        op.idMotivoBloqueio = 1;
        op.numeroDocumento = QStringLiteral("RNC-1");
        op.codigoEmpresa = company;
        return quality::executeBlockOperation(database, op);
    }

    // Type "D" turns the same entry point into a release. Kind 0 works on the labels staged in
    // list 1, kind 1 on the documents staged in list 9.
    WriteOutcome release(int kind)
    {
        BlockOperation op;
        op.tipoOperacao = QStringLiteral("D");
        op.idSetorIndustria = 2;
        op.idMotivoBloqueio = 2;
        op.observacaoParecer = QStringLiteral("Análise concluída");
        op.tipoOperacaoDocumento = kind;
        return quality::executeBlockOperation(database, op);
    }

    // Releases through the other entry point, which takes the document by id. With OpenDocument
    // nothing needs staging; with StagedLabelsOfBlock the labels to free are those in list 10.
    WriteOutcome releaseOne(ReleaseScope scope, qint64 document)
    {
        return quality::releaseBlockDocument(database, scope,
                                             {.idBloqueioLoteEntrada = document, .idSetorIndustria = 2,
                                              .idMotivoBloqueio = 2, .parecerDesbloqueio = QStringLiteral("Laudo conforme")});
    }

    db::Database database;
};

// One write path: what it forges by plain SQL, then the write, and what must hold afterwards.
struct WriteCase {
    // Also becomes part of the test name through writeCaseName, so it must stay distinct from the
    // other rows after its punctuation and spaces turn into underscores.
    const char *path;
    std::function<void(CompanyGrantWrites &)> forge;
    std::function<WriteOutcome(CompanyGrantWrites &)> write;
    const char *flags; // labels 1 to 7 afterwards
    // Box numbers, not ids: label 6 is reported as "06".
    QStringList ungrantedLabels;
    QStringList ungrantedDocuments;
    const char *openDocuments; // numbers of the documents still open, in id order
};

const WriteCase kCases[] = {
    {"block of labels of both companies", [](CompanyGrantWrites &t) { t.stage(1, {1, 6}); },
     [](CompanyGrantWrites &t) { return t.block(1); }, "1,0,0,0,0,0,0", {"06"}, {}, "RNC-1"},
    {"block of the neighbours labels only", [](CompanyGrantWrites &t) { t.stage(1, {6, 7}); },
     [](CompanyGrantWrites &t) { return t.block(1); }, "0,0,0,0,0,0,0", {"06", "07"}, {}, ""},
    {"label release",
     [](CompanyGrantWrites &t) {
         // Both holds are made without a document, so no document is open afterwards. Label 3 is
         // freed, while label 6 keeps its flag.
         t.forgeHold(3);
         t.forgeHold(6);
         t.stage(1, {3, 6});
     },
     [](CompanyGrantWrites &t) { return t.release(0); }, "0,0,0,0,0,1,0", {"06"}, {}, ""},
    {"release of staged documents",
     [](CompanyGrantWrites &t) {
         // One document of each company in the same list: document 50 closes and frees label 4,
         // while D-60 stays open with label 7 held. An ungranted key must not stop the granted
         // ones.
         t.forgeDocument(50, 1, {4});
         t.forgeDocument(60, 2, {7});
         t.stage(9, {50, 60});
     },
     [](CompanyGrantWrites &t) { return t.release(1); }, "0,0,0,0,0,0,1", {}, {"D-60"}, "D-60"},
    {"release of the neighbours document that blocks a label of the users company",
     [](CompanyGrantWrites &t) {
         // The label is the user's but the document is not, and the document's company decides:
         // label 3 stays held and D-61 stays open.
         t.forgeDocument(61, 2, {3});
         t.stage(9, {61});
     },
     [](CompanyGrantWrites &t) { return t.release(1); }, "0,0,1,0,0,0,0", {}, {"D-61"}, "D-61"},
    // Freeing the user's labels and closing it would leave the neighbour's label held under a
    // closed document that no one could release any more.
    {"release of a document of the users company that holds a neighbours label",
     [](CompanyGrantWrites &t) { t.forgeDocument(70, 1, {5, 6}); },
     [](CompanyGrantWrites &t) { return t.releaseOne(ReleaseScope::OpenDocument, 70); }, "0,0,0,0,1,1,0", {},
     {"D-70"}, "D-70"},
    {"release of the neighbours document from its window", [](CompanyGrantWrites &t) { t.forgeDocument(60, 2, {6, 7}); },
     [](CompanyGrantWrites &t) { return t.releaseOne(ReleaseScope::OpenDocument, 60); }, "0,0,0,0,0,1,1", {},
     {"D-60"}, "D-60"},
    {"return part of labels of both companies",
     [](CompanyGrantWrites &t) {
         // Three labels, three outcomes: 1 is staged and granted, so it is freed; 2 is not staged
         // and stays held; 7 is staged but belongs to the neighbour, so it stays held and is
         // reported by box number.
         t.forgeDocument(80, 1, {1, 2, 7});
         t.stage(10, {1, 7});
     },
     [](CompanyGrantWrites &t) { return t.releaseOne(ReleaseScope::StagedLabelsOfBlock, 80); }, "0,1,0,0,0,0,1",
     {"07"}, {}, ""},
    {"return part of the neighbours block",
     [](CompanyGrantWrites &t) {
         // Here the document itself is ungranted, so the write stops at it: D-60 is reported, and
         // its staged labels 06 and 07 are not listed one by one.
         t.forgeDocument(60, 2, {6, 7});
         t.stage(10, {6, 7});
     },
     [](CompanyGrantWrites &t) { return t.releaseOne(ReleaseScope::StagedLabelsOfBlock, 60); }, "0,0,0,0,0,1,1", {},
     {"D-60"}, "D-60"},
};

// The parameter pairs an engine with an index into kCases, so a failing combination shows up as a
// test of its own.
class CompanyGrantWritePaths : public CompanyGrantWrites,
                               public ::testing::WithParamInterface<std::tuple<Engine, int>> {
protected:
    Engine engine() const override { return std::get<0>(GetParam()); }
};

TEST_P(CompanyGrantWritePaths, StagedKeysOfAnUngrantedCompanyAreLeftAloneAndReported)
{
    const WriteCase &c = kCases[std::get<1>(GetParam())];
    c.forge(*this);
    // Taken after the forging and before the write: the forged rows belong to the baseline, and a
    // difference afterwards can come from the write alone.
    const QString neighbour = neighbourRecords();
    const WriteOutcome outcome = c.write(*this);

    EXPECT_EQ(flags(), QString::fromLatin1(c.flags));
    EXPECT_EQ(neighbourRecords(), neighbour) << "nothing of the neighbour was written";
    EXPECT_EQ(outcome.ungrantedLabels, c.ungrantedLabels);
    EXPECT_EQ(outcome.ungrantedDocuments, c.ungrantedDocuments);
    // Ungranted keys go into their own two lists and must not leak into these. The released list
    // stays empty even in the case that closes document 50, so it does not name what the write has
    // just released.
    EXPECT_TRUE(outcome.skippedLabels.isEmpty()) << outcome.skippedLabels.join(',').toStdString();
    EXPECT_TRUE(outcome.releasedDocuments.isEmpty()) << outcome.releasedDocuments.join(',').toStdString();
    EXPECT_EQ(column("SELECT numero_documento FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL "
                     "ORDER BY id_bloqueio_lote_entrada"),
              QString::fromLatin1(c.openDocuments));
}

std::string writeCaseName(const ::testing::TestParamInfo<std::tuple<Engine, int>> &info)
{
    // engineName expects the parameter info of a plain engine, so one is built here from the first
    // half of the pair.
    std::string name = testing_support::engineName({std::get<0>(info.param), info.index}) + '_'
                     + kCases[std::get<1>(info.param)].path;
    // gtest accepts letters, digits and underscores in a test name, so "label release" becomes
    // "label_release". The cast is needed because isalnum is undefined for a negative char.
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The range excludes its end and follows the size of the table, so a row added to kCases runs on
// the engines without a change here.
INSTANTIATE_TEST_SUITE_P(Paths, CompanyGrantWritePaths,
                         ::testing::Combine(testing_support::kEngines, ::testing::Range(0, int(std::size(kCases)))),
                         writeCaseName);

class CompanyGrantWriteNotices : public CompanyGrantWrites, public ::testing::WithParamInterface<Engine> {
protected:
    Engine engine() const override { return GetParam(); }
};

// The document's own company must be granted too; "all companies" (0) files it under the
// company of the labels it holds.
TEST_P(CompanyGrantWriteNotices, ABlockDocumentIsFiledOnlyUnderAGrantedCompany)
{
    // Both labels are of company 1, so the refusal can come from the document's company alone. The
    // counts below check that the error leaves no flag, document or history row behind.
    stage(1, {1, 2});
    EXPECT_THROW(block(2), db::Error);
    EXPECT_EQ(flags(), "0,0,0,0,0,0,0");
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada"), "0");
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"), "0");

    // This list replaces the first one. Label 2 is blocked and gives the document its company, 1;
    // label 7 is left free and the notice names it by box number.
    stage(1, {2, 7});
    const WriteOutcome outcome = block(0);
    EXPECT_EQ(flags(), "0,1,0,0,0,0,0");
    EXPECT_EQ(column("SELECT codigo_empresa FROM velda_pcp.bloqueio_lote_entrada"), "1");
    EXPECT_EQ(leftAloneNotice(outcome, quality::WriteKind::Block),
              QString::fromUtf8("ATENÇÃO! 1 etiqueta(s) de empresa não permitida ao usuário não foi(ram) "
                                "alterada(s): 07."));
}

TEST_P(CompanyGrantWriteNotices, TheNoticeNamesTheDocumentsLeftAlone)
{
    forgeDocument(60, 2, {6});
    forgeDocument(61, 2, {7});
    stage(9, {60, 61});
    // The wording covers both ways a document enters the ungranted list: it is of an ungranted
    // company itself, as here, or it is granted but holds a label of one, as D-70 does in kCases.
    EXPECT_EQ(leftAloneNotice(release(1), quality::WriteKind::Release),
              QString::fromUtf8("ATENÇÃO! O(s) documento(s) D-60, D-61 é(são) de empresa não permitida ao usuário, "
                                "ou bloqueia(m) etiquetas dela, e não foi(ram) alterado(s)."));
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanyGrantWriteNotices, testing_support::kEngines, testing_support::engineName);

} // namespace
