// The returns tab end to end: which return blocks are listed and how, its filters and warnings,
// the order and report fields, the buttons that follow the current row, the selection with its
// totals, and releasing whole blocks through the block dialog.
#include "screen_fixture.h"

#include "block_dialog_driver.h"
#include "grid_driver.h"

#include "block_dialog.h"
#include "choices.h"
#include "codefield.h"
#include "data_grid.h"
#include "engines.h"
#include "guard.h"
#include "lineedits.h"
#include "marked_language.h"
#include "pictures.h"
#include "query.h"
#include "routines.h"
#include "services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace quality_test {

namespace {

using testing_support::scalar;
using Screen = quality::TF_BloqueioProducao;

// Customers 51 (plant) and 52; orders 7001 (01/03), 7002 (02/03), 7003 (03/03, no report) and
// 7004 (04/03, reports 93 and 94). Reports: 91 (plant, no order), 92 (order 7001, integral,
// invoice 1234), 93 and 94 (order 7004; 93 without returned lots), 95 (order 7002, not a
// physical return). Return blocks of company 1 in block order: 13 (report 94, no document,
// released: label 4), "DEV-10" (report 92, labels 1 and 6), "DEV-11" (report 93, labels 2 and 3,
// label 2 already released, blocked late on 11/03). Never listed for company 1: "DEV-91" (report
// without order), "X-1" (no report), "DEV-20" (company 2).
const char *const kReturns[] = {
    "INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) VALUES "
    "(11, 1, 'Qualidade', 1)",
    "INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo, ativo) VALUES "
    "(21, 1, 'Devolução', 'B', 1), (22, 2, 'Liberado', 'D', 1)",
    "INSERT INTO velda_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES "
    "(52, 'Açougue Bom Preço', 'Bom Preço')",
    "INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente) VALUES "
    "(7001, '2024-03-01 10:00:00', 51), (7002, '2024-03-02 00:00:00', 52), (7003, '2024-03-03 00:00:00', 51), "
    "(7004, '2024-03-04 00:00:00', 52)",
    "INSERT INTO velda_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_cliente) VALUES "
    "(8001, 1234, '1', 'NFE', 51)",
    "INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_pedido, "
    "sequencial_nota_entrada, operacao, gera_recepcao_fisica, data) VALUES "
    "(92, 51, 7001, 8001, 'I', 1, '2024-03-05 00:00:00'), (93, 52, 7004, NULL, 'P', 1, '2024-03-06 00:00:00'), "
    "(94, 52, 7004, NULL, 'I', 1, '2024-03-07 00:00:00'), (95, 52, 7002, NULL, 'P', 0, '2024-03-08 00:00:00')",
    "INSERT INTO velda_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES "
    "(1, 91), (2, 92), (3, 94), (4, 95)",
    "UPDATE velda_pcp.lote_entrada SET peso = CASE id_lote_entrada WHEN 1 THEN 10.5 WHEN 2 THEN 20.25 "
    "WHEN 3 THEN 5 WHEN 4 THEN 2 WHEN 6 THEN 1 END, bloqueado = CASE WHEN id_lote_entrada IN (1, 3, 6) THEN 1 ELSE 0 END",
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
    "id_motivo_bloqueio, numero_documento, data_bloqueio, data_desbloqueio, id_boletim_ocorrencia_dev) VALUES "
    "(11, 1, 11, 21, 'DEV-10', '2024-03-10 08:00:00', NULL, 92), "
    "(12, 1, 11, 21, 'DEV-11', '2024-03-11 23:59:30', NULL, 93), "
    "(13, 1, 11, 22, NULL, '2024-03-08 09:00:00', '2024-03-09 10:00:00', 94), "
    "(14, 1, 11, 21, 'DEV-91', '2024-03-09 08:00:00', NULL, 91), "
    "(15, 1, 11, 21, 'X-1', '2024-03-09 08:00:00', NULL, NULL), "
    "(16, 2, 11, 21, 'DEV-20', '2024-03-10 08:00:00', NULL, 92)",
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
    "bloqueado, data_operacao, id_bloqueio_lote_entrada, numero_documento) VALUES "
    "(1, 11, 21, 1, '2024-03-10 08:00:00', 11, 'DEV-10'), (6, 11, 21, 1, '2024-03-10 08:00:00', 11, 'DEV-10'), "
    "(2, 11, 21, 1, '2024-03-11 23:59:30', 12, 'DEV-11'), (3, 11, 21, 1, '2024-03-11 23:59:30', 12, 'DEV-11'), "
    "(2, 11, 22, 0, '2024-03-12 10:00:00', 12, 'DEV-11'), (4, 11, 21, 1, '2024-03-08 09:00:00', 13, NULL), "
    "(4, 11, 22, 0, '2024-03-09 10:00:00', 13, NULL), (5, 11, 21, 1, '2024-03-09 08:00:00', 14, 'DEV-91'), "
    "(5, 11, 21, 1, '2024-03-09 08:00:00', 15, 'X-1'), (3, 11, 21, 1, '2024-03-10 08:00:00', 16, 'DEV-20')",
};

// Adds the return rows to the plant of ScreenTest and holds the helpers that the tests share.
// Apart from screenOn, the helpers dereference `screen`, which is null until screenOn has built
// it, so a test calls screenOn first.
class ReturnsTab : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base class goes first because it opens the database and inserts the plant. The rows
        // below refer to its customer 51, report 91 and labels 1 to 6, and the UPDATE of the label
        // weights would match no row without them.
        ScreenTest::SetUp();
        for (const char *statement : kReturns)
            run(QString::fromUtf8(statement));
    }

    // The screen on the returns tab with the company typed first, so arriving there searches.
    Screen &screenOn(qint64 company)
    {
        // showScreen replaces the screen held by the fixture, so a reference kept from an earlier
        // call dangles after this one.
        auto &s = showScreen();
        s.edtEmpresa->setValue(company);
        s.PgC_ControleQualidade->setCurrentWidget(s.TbS_Devolucoes);
        return s;
    }

    // Types both codes and leaves the report field (else the order field); returns its caption.
    QLabel *leaveCodeField(bool reportField, qint64 order, qint64 report)
    {
        // The qualifier is needed, since a bare ReturnsTab in here names this fixture and not the
        // tab.
        quality::ReturnsTab &tab = *screen->TbS_Devolucoes;
        tab.Edt_Pedido->setValue(order);
        tab.Edt_BO->setValue(report);
        QLabel *caption = reportField ? tab.Lbl_DescricaoBO : tab.Lbl_DescricaoPedido;
        // The marker text tells a caption that the exit has emptied from one it never touched: a
        // refusal must leave "", not "antes".
        caption->setText("antes");
        // The handler is called directly instead of moving the focus, so just the one chosen exit
        // is exercised even though both fields were typed. guarded gives back a callable, and the
        // trailing parentheses run it.
        toolkit::guarded([&] {
            if (reportField)
                tab.Edt_BOExit();
            else
                tab.Edt_PedidoExit();
        })();
        return caption;
    }

    // Gives one text per listed row, in row order, so the lists of several columns can be compared
    // position by position.
    QStringList column(const char *field) { return shownValues(*screen->TbS_Devolucoes->Grid_Devolucao, field); }
    QStringList listed() { return column("NUMERO_DOCUMENTO"); }
    // Block 13 has a NULL document, which the grid shows as an empty text, so recordOf("") finds
    // that block.
    int recordOf(const QString &document) { return recordWhere(*screen->TbS_Devolucoes->Grid_Devolucao, "NUMERO_DOCUMENTO", document); }
    void tick(const QString &document) { tickWhere(*screen->TbS_Devolucoes->Grid_Devolucao, "NUMERO_DOCUMENTO", document); }

    // Joins the selected quantity and weight with a bar, so that one comparison checks both
    // captions, as in "2,00|11,500".
    QString totals() const
    {
        return screen->TbS_Devolucoes->Lbl_QtdeDevolucaoSelecionado->text() + u'|' + screen->TbS_Devolucoes->Lbl_PesoDevolucaoSelecionado->text();
    }

    // The screen's release button and the tab's own one must agree at every call. A mismatch is
    // recorded as a failure, but the test goes on with the state of the screen's button.
    bool releaseButtonsEnabled() const
    {
        EXPECT_EQ(screen->B_Desbloquear->isEnabled(), screen->TbS_Devolucoes->Spb_DetalhesDevolucaoBloqueio->isEnabled());
        return screen->B_Desbloquear->isEnabled();
    }
};

TEST_P(ReturnsTab, SituationsListOnlyBlocksWhoseReportHasAnOrder)
{
    auto &s = screenOn(1);
    EXPECT_TRUE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive()) << "arriving with a company searches";
    // A partly released block still counts as pending: DEV-11 is listed although its label 2 is
    // free, because label 3 is held.
    EXPECT_EQ(listed(), (QStringList{"DEV-10", "DEV-11"}));

    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(1); // searches by itself
    EXPECT_EQ(listed(), QStringList{""});

    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    // The rows agree with the block dates 08/03, 10/03 and 11/03 and not with the keys, which run
    // 13, 11, 12. The column checks that follow all expect this order.
    EXPECT_EQ(listed(), (QStringList{"", "DEV-10", "DEV-11"}));
    EXPECT_EQ(column("SITUACAO_DESCRICAO"),
              (QStringList{"Analisado", QString::fromUtf8("Pendente de análise"), QString::fromUtf8("Pendente de análise")}));
    // The three blocks cover the three outcomes: 13 has its one label released, DEV-10 has neither
    // of its two, and DEV-11 has one of two.
    EXPECT_EQ(column("RESULTADO"),
              (QStringList{"Liberado Integral", QString::fromUtf8("Não liberado"), "Liberado parcial"}));
    // The labels each block holds now: 13's label 4 and DEV-11's label 2 were released.
    EXPECT_EQ(column("QTDE_ETIQUETAS"), (QStringList{"0", "2", "1"}));
    // Held and released labels add up to the labels of the block: 0+1 for block 13, 2+0 for DEV-10
    // and 1+1 for DEV-11.
    EXPECT_EQ(column("QTDE_ETIQUETAS_DESBLOQUEADA"), (QStringList{"1", "0", "1"}));
    EXPECT_EQ(column("ID_BOLETIM_OCORRENCIA_DEV"), (QStringList{"94", "92", "93"}));
    EXPECT_EQ(column("SEQUENCIAL_PEDIDO"), (QStringList{"7004", "7001", "7004"}));
    EXPECT_EQ(column("RAZAO_CLIENTE"), (QStringList{QString::fromUtf8("Açougue Bom Preço"), "Supermercado Central Ltda",
                                                    QString::fromUtf8("Açougue Bom Preço")}));
    // Only report 92 points to an entry invoice. Reports 93 and 94 have NULL there, and their
    // blocks must stay listed with empty invoice columns.
    EXPECT_EQ(column("NOTA_ENTRADA"), (QStringList{"", "1234", ""}));
    EXPECT_EQ(column("ESPECIE"), (QStringList{"", "NFE", ""}));
    auto &model = s.TbS_Devolucoes->Grid_Devolucao->model();
    // Label 3 weighs 5 and is still held. The 20.25 of label 2 must not be counted, as it was
    // released on 12/03.
    EXPECT_EQ(model.displayText(recordOf("DEV-11"), model.columnIndex("PESO_ETIQUETAS")), "5,000")
        << "only the labels still held weigh";
    EXPECT_EQ(model.displayText(recordOf(""), model.columnIndex("PESO_ETIQUETAS")), "0,000");
    // Sums the held labels of the three rows: 0 + 2 + 1.
    EXPECT_EQ(model.footerText(model.columnIndex("QTDE_ETIQUETAS")), "3");
    // Labels 1 and 6 of DEV-10 weigh 10.5 + 1, and label 3 of DEV-11 adds 5, which makes 16.5.
    EXPECT_EQ(model.footerText(model.columnIndex("PESO_ETIQUETAS")), "16,500");
    // The block key is a column of the grid all the same; it is just not shown.
    EXPECT_FALSE(s.TbS_Devolucoes->Grid_Devolucao->isColumnVisible("ID_BLOQUEIO_LOTE_ENTRADA"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(ReturnsTab, CompanyOrderReportAndPeriodFilters)
{
    // The situation stays on pending, so block 13 is in no result. Order 7001 and report 92 also
    // belong to DEV-20, which the company keeps out. Order 7004 with report 92 finds nothing
    // because both filters must hold and report 92 is of order 7001. DEV-11 was blocked at
    // 23:59:30 on 11/03, so an end date taken as midnight would lose it. DEV-91 lies inside the
    // last period but has no order.
    const struct {
        qint64 company, order, report;
        const char *start, *end; // null: period switch off
        QStringList expected;
    } cases[] = {
        {1, 7001, 0, nullptr, nullptr, {"DEV-10"}},
        {1, 0, 93, nullptr, nullptr, {"DEV-11"}},
        {1, 7004, 92, nullptr, nullptr, {}},
        {2, 0, 0, nullptr, nullptr, {"DEV-20"}},
        {1, 0, 0, "11/03/2024", "11/03/2024", {"DEV-11"}}, // the whole end day
        {1, 0, 0, "09/03/2024", "10/03/2024", {"DEV-10"}},
    };
    for (const auto &c : cases) {
        // Each case gets a new screen, so no filter of the case before can leak into it.
        auto &s = screenOn(c.company);
        s.TbS_Devolucoes->Edt_Pedido->setValue(c.order);
        s.TbS_Devolucoes->Edt_BO->setValue(c.report);
        if (c.start) {
            // Ticking the box puts today's date into both fields, so the dates of the case have to
            // be typed afterwards.
            s.TbS_Devolucoes->CkB_Periodo->setChecked(true);
            s.TbS_Devolucoes->Edt_PeriodoInicio->setText(QString::fromUtf8(c.start));
            s.TbS_Devolucoes->Edt_PeriodoFinal->setText(QString::fromUtf8(c.end));
        }
        s.B_Localizar->click();
        EXPECT_EQ(listed(), c.expected) << c.company << " " << c.order << " " << c.report;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(ReturnsTab, DocumentNumberOperationsBindTheTypedText)
{
    // Each operation is the index in the combo box. "EV-1" is found inside the text, so operation
    // 0 accepts characters on both sides. With operation 1 the underscore of "DEV_1" stands for
    // the hyphen, and a further digit may follow, so both documents match. The last text would
    // make the condition true for every row if it were pasted into the SQL; bound as a value, it
    // is only a text that no document contains.
    const struct {
        int operation; // -1: switch off
        const char *text;
        QStringList expected;
    } cases[] = {
        {-1, "", {"", "DEV-10", "DEV-11"}}, // a block without a document too
        {0, "EV-1", {"DEV-10", "DEV-11"}},
        {2, "10", {"DEV-10"}},
        {3, "DEV-11", {"DEV-11"}},
        {1, "DEV_1", {"DEV-10", "DEV-11"}}, // the wildcard keeps its meaning
        {0, "' OR '1'='1", {}},
    };
    auto &s = screenOn(1);
    {
        // Changing the situation normally searches at once. With its signals blocked, the first
        // search over all situations is the click inside the loop. The blocker ends with this
        // scope, so later changes signal again.
        const QSignalBlocker quiet(s.TbS_Devolucoes->RdG_SituacaoDevolucao);
        s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    }
    // One screen serves all the cases, so each case sets the switch, and when it is on also the
    // operation and the text, before it searches.
    for (const auto &c : cases) {
        s.TbS_Devolucoes->CkB_DocumentoDevolucao->setChecked(c.operation >= 0);
        if (c.operation >= 0) {
            s.TbS_Devolucoes->ComboOperadorDevolucao->setCurrentIndex(c.operation);
            s.TbS_Devolucoes->Edt_DocumentoDevolucao->setText(QString::fromUtf8(c.text));
        }
        s.B_Localizar->click();
        EXPECT_EQ(listed(), c.expected) << c.operation << " " << c.text;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(ReturnsTab, SearchRefusalsLeaveTheListClosed)
{
    // With company 0, arriving on the tab must neither search nor warn: the first refusal below
    // expects its own message alone.
    auto &s = screenOn(0);
    // Searches and expects exactly one warning, a closed query and an empty grid. The message is
    // cleared at the end because the next refusal, and TearDown, expect to start from an empty
    // record.
    const auto refused = [&](const char *warning) {
        s.B_Localizar->click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(warning)});
        EXPECT_FALSE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive());
        EXPECT_TRUE(listed().isEmpty());
        messages.clear();
    };
    refused("Atenção! Informe o campo Empresa!");
    s.edtEmpresa->setValue(1);
    s.TbS_Devolucoes->CkB_Periodo->setChecked(true);
    s.TbS_Devolucoes->Edt_PeriodoInicio->setText("02/03/2024");
    s.TbS_Devolucoes->Edt_PeriodoFinal->setText("01/03/2024");
    refused("ATENÇÃO! A Data Bloqueio Final deverá ser maior ou igual a Data Bloqueio Inicial. Por favor verifique.");
    // The period is switched off again so that its wrong order cannot be the reason for the next
    // refusal.
    s.TbS_Devolucoes->CkB_Periodo->setChecked(false);
    // The box is ticked and no text is typed. Ticking it selects the operation "Contendo", which
    // is the name the warning quotes.
    s.TbS_Devolucoes->CkB_DocumentoDevolucao->setChecked(true);
    refused("Atenção! Favor informar o documento para a opção \"Contendo\".");
}

TEST_P(ReturnsTab, ReportAndOrderExitsWarnAndResolve)
{
    const struct {
        bool reportField; // else the order field
        qint64 order, report;
        const char *warning; // empty: resolved into `shown`
        const char *shown;
    } cases[] = {
        {true, 0, 99, "Boletim de Ocorrência inválido ou não cadastrado.", ""},
        {true, 7002, 92, "Boletim de Ocorrência Pedido: 7001 - Integral não pertence ao Pedido 7002.", ""},
        {true, 0, 95, "Boletim de Ocorrência Pedido: 7002 - Parcial não é do tipo de Devolução Física.", ""},
        {true, 7001, 92, "", "Pedido: 7001 - Integral"},
        {true, 0, 91, "", "Pedido:  - Integral"},
        {true, 0, 0, "", "<Todos>"},
        {false, 9999, 0, "Pedido inválido ou não cadastrado.", ""},
        {false, 7003, 0, "Pedido 7003 não pertence a um Boletim de Ocorrência.", ""},
        {false, 7001, 93, "Pedido 7001 não pertence ao Boletim de Ocorrência 93.", ""},
        {false, 7004, 0, "", "Data Emissão 04/03/2024"},
        {false, 7004, 94, "", "Data Emissão 04/03/2024"}, // its other report, 93, comes first by number
        {false, 7001, 0, "", "Data Emissão 01/03/2024"},
        {false, 0, 0, "", "<Todos>"},
    };
    auto &s = screenOn(1);
    for (const auto &c : cases) {
        QLabel *caption = leaveCodeField(c.reportField, c.order, c.report);
        const QString warning = QString::fromUtf8(c.warning);
        // A resolved code must not raise any box, and a refused one raises exactly one.
        EXPECT_EQ(messages.texts(), warning.isEmpty() ? QStringList{} : QStringList{warning}) << c.order << " " << c.report;
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.shown)) << c.order << " " << c.report;
        // A refusal empties the caption but not the field, so the user can correct the code that
        // was typed.
        EXPECT_EQ((c.reportField ? s.TbS_Devolucoes->Edt_BO : s.TbS_Devolucoes->Edt_Pedido)->value(), c.reportField ? c.report : c.order)
            << "the typed code stays";
        messages.clear();
    }
    // The list was opened by the search on arrival in screenOn, and none of the exits, refused or
    // resolved, may close it.
    EXPECT_TRUE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive()) << "the exits leave the list as it was";
}

// The typed codes go into whole sentences of the catalogue, wherever its language puts them.
TEST_P(ReturnsTab, ExitWarningsTakeTheirWordOrderFromTheCatalogue)
{
    // Texts of this context without an entry of their own come back in square brackets, which
    // shows that they went through the catalogue. Those given to set come back as written there.
    testing_support::MarkedLanguage catalogue({"quality::ReturnsTab"});
    // The entry puts %2 before %1, so order 7001 with report 93 must read "I.O. 93: el pedido 7001
    // no pertenece." A sentence glued together from pieces would keep the Portuguese order and
    // fail.
    catalogue.set("Pedido %1 não pertence ao Boletim de Ocorrência %2.", "I.O. %2: el pedido %1 no pertenece.");
    catalogue.set("Boletim de Ocorrência %1 não é do tipo de Devolução Física.", "Devolución física: <%1> no lo es.");
    const struct {
        bool reportField;
        qint64 order, report;
        const char *warning;
        const char *shown;
    } cases[] = {
        {false, 7003, 0, "[Pedido 7003 não pertence a um Boletim de Ocorrência.]", ""},
        {false, 7001, 93, "I.O. 93: el pedido 7001 no pertenece.", ""},
        {false, 7004, 0, "", "[Data Emissão 04/03/2024]"},
        {true, 0, 95, "Devolución física: <Pedido: 7002 - Parcial> no lo es.", ""},
    };
    // The screen is built while the catalogue is in place, and the catalogue lives until the end
    // of the test, so captions and warnings alike use it.
    screenOn(1);
    for (const auto &c : cases) {
        QLabel *caption = leaveCodeField(c.reportField, c.order, c.report);
        const QString warning = QString::fromUtf8(c.warning);
        EXPECT_EQ(messages.texts(), warning.isEmpty() ? QStringList{} : QStringList{warning}) << c.order << " " << c.report;
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.shown)) << c.order << " " << c.report;
        messages.clear();
    }
}

TEST_P(ReturnsTab, PickListsFollowTheOtherFilterAndResolveTheChoice)
{
    auto &s = screenOn(1);
    // The first function opens the dialog, and the second runs while it is showing. chooseInSearch
    // closes the dialog, after which the tab takes over the chosen code.
    EXPECT_TRUE(withSearch([&] { s.TbS_Devolucoes->SpB_BODevolucao->click(); }, [&] {
        EXPECT_EQ(searchTitles(),
                  (QStringList{QString::fromUtf8("Número"), "Data", "Pedido", "Cliente", QString::fromUtf8("Razão Social"),
                               "Fantasia"}));
        // Three reports are left out: 91 has no order, 93 has no returned lot and 95 is not a
        // physical return. The rest come with the highest number first.
        EXPECT_EQ(searchFirstColumn(), (QStringList{"94", "92"})) << "physical returns with returned lots and an order";
        chooseInSearch("92");
    }));
    EXPECT_EQ(s.TbS_Devolucoes->Edt_BO->value(), 92);
    EXPECT_EQ(s.TbS_Devolucoes->Lbl_DescricaoBO->text(), "Pedido: 7001 - Integral");

    // F3 in the field opens the same kind of list as the button beside it. Report 92, chosen just
    // above, now narrows the orders to its own.
    EXPECT_TRUE(withSearch([&] { QTest::keyClick(s.TbS_Devolucoes->Edt_Pedido, Qt::Key_F3); }, [&] {
        EXPECT_EQ(searchFirstColumn(), QStringList{"7001"}) << "the orders of report 92";
        chooseInSearch("7001");
    }));
    EXPECT_EQ(s.TbS_Devolucoes->Lbl_DescricaoPedido->text(), QString::fromUtf8("Data Emissão 01/03/2024"));

    // Emptying the report field lifts that filter. The order field still holds 7001, yet the order
    // list shows the others too, so a field does not narrow its own list.
    s.TbS_Devolucoes->Edt_BO->clear();
    EXPECT_TRUE(withSearch([&] { s.TbS_Devolucoes->SpB_PedidoDevolucao->click(); }, [&] {
        // Order 7004 comes twice because of reports 93 and 94, and 7003 is missing as it has none.
        // Order 7002 is listed although its report 95 is not a physical return. Nothing is chosen,
        // so withSearch cancels the dialog and 7001 stays for the next step.
        EXPECT_EQ(searchFirstColumn(), (QStringList{"7004", "7004", "7002", "7001"})) << "once per report";
    }));
    EXPECT_TRUE(withSearch([&] { QTest::keyClick(s.TbS_Devolucoes->Edt_BO, Qt::Key_F3); },
                           [&] { EXPECT_EQ(searchFirstColumn(), QStringList{"92"}) << "the reports of order 7001"; }));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(ReturnsTab, ReleaseButtonsFollowTheCurrentRow)
{
    auto &s = screenOn(1);
    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    // Stops the test here if the rows differ, as the steps below look them up by document and
    // count on block 13 being the first and current one.
    ASSERT_EQ(listed(), (QStringList{"", "DEV-10", "DEV-11"}));
    EXPECT_FALSE(releaseButtonsEnabled()) << "the first block is wholly released";
    EXPECT_FALSE(s.B_Bloquear->isEnabled());
    EXPECT_FALSE(s.B_ConsultaEtiqueta->isEnabled());
    s.TbS_Devolucoes->Grid_Devolucao->setCurrentRecord(recordOf("DEV-11"));
    EXPECT_TRUE(releaseButtonsEnabled()) << "a partly released block below it";
    // Going back to the released block checks that the buttons are also switched off by a move and
    // not just by the first load.
    s.TbS_Devolucoes->Grid_Devolucao->setCurrentRecord(recordOf(""));
    EXPECT_FALSE(releaseButtonsEnabled());
    s.TbS_Devolucoes->Grid_Devolucao->setCurrentRecord(recordOf("DEV-10"));
    EXPECT_TRUE(releaseButtonsEnabled());

    // Without a list there is no current row to release, so both buttons go off although DEV-10
    // was current.
    s.TbS_Devolucoes->CkB_Periodo->setChecked(true); // closes the list
    EXPECT_FALSE(releaseButtonsEnabled());
}

TEST_P(ReturnsTab, SelectionWalksTheirTotalsAndExport)
{
    auto &s = screenOn(1);
    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    tick("DEV-10");
    // DEV-10 holds labels 1 and 6, which weigh 10.5 + 1 = 11.5.
    EXPECT_EQ(totals(), "2,00|11,500");
    // This button inverts the selection: DEV-10 loses its tick, while block 13 and DEV-11 get one.
    s.TbS_Devolucoes->SpeedButton9->click();
    EXPECT_EQ(totals(), "1,00|5,000") << "13 holds nothing, DEV-11 its label 3";
    // This button ticks all rows, and SpeedButton8 below clears the ticks again.
    s.TbS_Devolucoes->SpeedButton7->click();
    EXPECT_EQ(totals(), "3,00|16,500");
    s.TbS_Devolucoes->SpeedButton8->click();
    EXPECT_EQ(totals(), "0,00|0,000");
    s.TbS_Devolucoes->SpeedButton7->click();
    // The picture is kept for one engine only, with all rows ticked.
    if (GetParam() == db::Engine::Sqlite)
        testing_support::keepPicture(s, "TF_BloqueioProducao_devolucoes");

    QTemporaryDir folder;
    toolkit::ScriptedSaveFiles files;
    // The file name has to be queued before the click, because the export asks for it while the
    // click is being handled.
    files.answerNext(folder.filePath("devolucoes.xlsx"));
    s.TbS_Devolucoes->SpeedButton10->click();
    EXPECT_TRUE(QFile::exists(folder.filePath("devolucoes.xlsx")));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("Exportação do grid concluída.")});
    EXPECT_TRUE(s.TbS_Devolucoes->Grid_Devolucao->isColumnVisible("SELECIONADO")) << "shown again after the export";
    messages.clear();

    // Clearing the filters empties the list, and the totals must go back to zero with it instead
    // of keeping 3 labels and 16,500.
    s.B_LimparFiltro->click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(totals(), "0,00|0,000");
    s.TbS_Devolucoes->SpeedButton10->click(); // nothing listed: nothing asked
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(ReturnsTab, SwitchesSetUpTheirFieldsAndClearingResetsThem)
{
    auto &s = screenOn(1);
    ASSERT_TRUE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive());
    EXPECT_FALSE(s.TbS_Devolucoes->Edt_PeriodoInicio->isEnabled());
    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    QTest::mouseClick(s.TbS_Devolucoes->Label10, Qt::LeftButton); // the caption toggles its box
    // The expected day is read from the database server, not from the local clock, since that is
    // the day the fields are compared with.
    const QDate today = shell::serverDateTime(database).date();
    EXPECT_TRUE(s.TbS_Devolucoes->CkB_Periodo->isChecked());
    EXPECT_EQ(s.TbS_Devolucoes->Edt_PeriodoInicio->date(), today);
    EXPECT_EQ(s.TbS_Devolucoes->Edt_PeriodoFinal->date(), today);
    EXPECT_TRUE(s.TbS_Devolucoes->Edt_PeriodoFinal->isEnabled());
    // Switching the period on changes the filter, so the list opened by the situation above is
    // closed until the next search.
    EXPECT_FALSE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive());
    // The caption of the document filter toggles its box too, which enables the fields and
    // preselects an operation.
    QTest::mouseClick(s.TbS_Devolucoes->Label16, Qt::LeftButton);
    EXPECT_EQ(s.TbS_Devolucoes->ComboOperadorDevolucao->currentText(), "Contendo");
    EXPECT_TRUE(s.TbS_Devolucoes->Edt_DocumentoDevolucao->isEnabled());
    s.TbS_Devolucoes->Edt_DocumentoDevolucao->setText("DEV");
    s.TbS_Devolucoes->Edt_DocumentoDevolucaoExit();
    EXPECT_TRUE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive()) << "leaving a typed document searches";
    s.TbS_Devolucoes->Edt_Pedido->setValue(7001);
    s.TbS_Devolucoes->Edt_PedidoExit();
    s.TbS_Devolucoes->Edt_BO->setValue(92);
    s.TbS_Devolucoes->Edt_BOExit();
    s.B_Localizar->click();
    // The list has to be open at this point, or the check after the clearing that it is closed
    // would prove nothing.
    ASSERT_TRUE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive());

    s.B_LimparFiltro->click();
    EXPECT_EQ(s.TbS_Devolucoes->RdG_SituacaoDevolucao->itemIndex(), 0);
    EXPECT_FALSE(s.TbS_Devolucoes->CkB_Periodo->isChecked());
    EXPECT_FALSE(s.TbS_Devolucoes->Edt_PeriodoInicio->isEnabled());
    EXPECT_TRUE(s.TbS_Devolucoes->Edt_PeriodoInicio->isEmpty());
    EXPECT_FALSE(s.TbS_Devolucoes->CkB_DocumentoDevolucao->isChecked());
    EXPECT_EQ(s.TbS_Devolucoes->Edt_DocumentoDevolucao->text(), "");
    EXPECT_EQ(s.TbS_Devolucoes->ComboOperadorDevolucao->currentIndex(), -1);
    EXPECT_FALSE(s.TbS_Devolucoes->ComboOperadorDevolucao->isEnabled());
    EXPECT_FALSE(s.TbS_Devolucoes->Edt_DocumentoDevolucao->isEnabled());
    EXPECT_EQ(s.TbS_Devolucoes->Edt_Pedido->text(), "");
    EXPECT_EQ(s.TbS_Devolucoes->Edt_BO->text(), "");
    EXPECT_EQ(s.TbS_Devolucoes->Lbl_DescricaoPedido->text(), "<Todos>");
    EXPECT_EQ(s.TbS_Devolucoes->Lbl_DescricaoBO->text(), "<Todos>");
    // Setting the situation back to 0 must not start a search, as a change of the situation
    // otherwise does.
    EXPECT_FALSE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive());
    EXPECT_EQ(s.edtEmpresa->value(), 1) << "the company stays";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(ReturnsTab, ReleasingSelectedBlocksBelowAReleasedFirstRow)
{
    auto &s = screenOn(1);
    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    // The buttons follow the current row, and the first row is block 13, already released. Moving
    // to DEV-11 enables the release, while the ticks decide which blocks it covers.
    s.TbS_Devolucoes->Grid_Devolucao->setCurrentRecord(recordOf("DEV-11"));
    ASSERT_TRUE(s.B_Desbloquear->isEnabled());
    tick("DEV-10");
    tick("DEV-11");
    // The answer to the confirmation and the handler for the dialog must both be ready before the
    // click, since the click runs through both before it returns.
    messages.answerNext(toolkit::Answer::Yes);
    OnBlockDialog releasing([](quality::TF_BloqueioProducaoDetalhe &d) {
        EXPECT_EQ(d.V_TipoOperacaoDocumento, 1);
        EXPECT_EQ(d.tipoOperacao, "D");
        // These are codes and not keys: sector code 1 is the row with key 11, and reason code 2 is
        // "Liberado", key 22, whose type 'D' matches the operation checked above.
        d.SetorResponsavel->edit()->setText("1");
        d.MotivoBloqueio->edit()->setText("2");
        d.Memo_Observacao->setPlainText(QString::fromUtf8("Devolução conferida"));
        d.B_Bloquear->click();
    });
    s.B_Desbloquear->click();
    // Without this check a dialog that never opened would go unnoticed here, because the
    // expectations inside the handler would simply not run.
    ASSERT_TRUE(releasing.shown);
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("Confirma o Desbloqueio do(s) Documento(s) selecionado(s)?")});
    messages.clear();

    EXPECT_EQ(listed(), (QStringList{"", "DEV-10", "DEV-11"})) << "searched again";
    EXPECT_EQ(column("RESULTADO"), (QStringList{"Liberado Integral", "Liberado Integral", "Liberado Integral"}));
    EXPECT_EQ(column("SITUACAO_DESCRICAO"), (QStringList{"Analisado", "Analisado", "Analisado"}));
    // Labels 1 and 6 come from DEV-10 and label 3 from DEV-11, so a count of 3 means that both
    // ticked blocks were released in full.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada "
                               "WHERE id_lote_entrada IN (1, 3, 6) AND bloqueado = 0")
                  .toInt(),
              3);
    // Label 2 already has one release row in block 12, from 12/03. A second row would mean that
    // the release went over all labels of the block instead of those still held.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada "
                               "WHERE id_bloqueio_lote_entrada = 12 AND id_lote_entrada = 2 AND bloqueado = 0")
                  .toInt(),
              1)
        << "a label released before is not released again";
    // Block 13 was listed but not ticked, so it must keep its release time of 09/03 and not get a
    // new one.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada "
                               "WHERE id_bloqueio_lote_entrada = 13 AND data_desbloqueio = '2024-03-09 10:00:00'")
                  .toInt(),
              1)
        << "an unticked block is left alone";
}

// Runs every test above once per engine; SetUp reads the engine through GetParam to open the
// matching database.
INSTANTIATE_TEST_SUITE_P(Engines, ReturnsTab, testing_support::kEngines, testing_support::engineName);

} // namespace

} // namespace quality_test
