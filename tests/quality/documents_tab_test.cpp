// The blocked-documents tab end to end: the list's filters and warnings, the selection with its
// totals, and releasing the selected documents through the block dialog.
#include "screen_fixture.h"

#include "block_dialog_driver.h"
#include "grid_driver.h"

#include "block_dialog.h"
#include "document_block_detail.h"
#include "choices.h"
#include "codefield.h"
#include "data_grid.h"
#include "engines.h"
#include "suite_fixture.h"
#include "guard.h"
#include "lineedits.h"
#include "pictures.h"
#include "query.h"
#include "routines.h"
#include "services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace quality_test {

namespace {

using testing_support::scalar;
using Screen = quality::TF_BloqueioProducao;


// Sectors 1 (active) and 2 (inactive); reasons 1 and 3 of type B, 2 of type D, 4 inactive.
// History rows take their ids from the engine, as the release inserts more.
// Open documents of company 1 in block order: "12" (label 1), "123" (labels 2 and 3, blocked
// late on 02/03), "312" (label 6), "AB" (sector 2, reason 3, label 1), "BO-1" (label 4, return report
// 91). Left out always: "120" released, "129" of company 2, "128" without history.
const char *const kDocuments[] = {
    "INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) VALUES "
    "(11, 1, 'Qualidade', 1), (12, 2, 'Expedição', 0)",
    "INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo, ativo) VALUES "
    "(21, 1, 'Temperatura', 'B', 1), (22, 2, 'Liberado', 'D', 1), (23, 3, 'Umidade', 'B', 1), (24, 4, 'Antigo', 'B', 0)",
    "UPDATE velda_pcp.lote_entrada SET peso = CASE id_lote_entrada WHEN 1 THEN 10.5 WHEN 2 THEN 20.25 "
    "WHEN 3 THEN 5 WHEN 6 THEN 1 END, bloqueado = 1 WHERE id_lote_entrada IN (1, 2, 3, 6)",
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
    "id_motivo_bloqueio, numero_documento, data_bloqueio, data_desbloqueio, id_boletim_ocorrencia_dev) VALUES "
    "(1, 1, 11, 21, '12', '2024-03-01 08:00:00', NULL, NULL), "
    "(2, 1, 11, 21, '123', '2024-03-02 23:59:30', NULL, NULL), "
    "(3, 1, 11, 21, '312', '2024-03-03 00:00:00', NULL, NULL), "
    "(4, 1, 12, 23, 'AB', '2024-03-04 12:00:00', NULL, NULL), "
    "(5, 1, 11, 21, 'BO-1', '2024-03-05 09:00:00', NULL, 91), "
    "(6, 1, 11, 21, '120', '2024-03-01 09:00:00', '2024-03-06 10:00:00', NULL), "
    "(7, 2, 11, 21, '129', '2024-03-01 10:00:00', NULL, NULL), "
    "(8, 1, 11, 21, '128', '2024-03-01 11:00:00', NULL, NULL)",
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, "
    "id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, id_bloqueio_lote_entrada, numero_documento) "
    "VALUES (1, 11, 21, 1, '2024-03-01 08:00:00', 1, '12'), (2, 11, 21, 1, '2024-03-02 23:59:30', 2, '123'), "
    "(3, 11, 21, 1, '2024-03-02 23:59:30', 2, '123'), (6, 11, 21, 1, '2024-03-03 00:00:00', 3, '312'), "
    "(1, 12, 23, 1, '2024-03-04 12:00:00', 4, 'AB'), (4, 11, 21, 1, '2024-03-05 09:00:00', 5, 'BO-1'), "
    "(3, 11, 21, 1, '2024-03-01 09:00:00', 6, '120'), (3, 11, 21, 1, '2024-03-01 10:00:00', 7, '129')",
};

// Adds the documents planted above to the common screen fixture and gives the tests short ways to
// search, tick and read the list. Most tests set filters on the tab, click B_Localizar and compare
// the document numbers listed; the later ones open the document's detail window, some without the
// screen.
class DocumentsTab : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base class comes first, since the statements need its database. They also run in
        // array order: sectors and reasons, then the documents that refer to them, then the
        // history that refers to the documents.
        ScreenTest::SetUp();
        for (const char *statement : kDocuments)
            run(QString::fromUtf8(statement));
    }

    // The screen on the documents tab of `company`, with the returns switch as given.
    Screen &screenOn(qint64 company, int returnsBlocking = 0)
    {
        auto &s = showScreen();
        s.PgC_ControleQualidade->setCurrentWidget(s.TbS_DocumentosBloqueados);
        s.edtEmpresa->setValue(company);
        // With 1 the list leaves out documents that come from a return ("BO-1"); with 0 it shows
        // them.
        s.V_AtivaBloqueioDevolucao = returnsBlocking;
        return s;
    }

    // Numbers come in the order shown, so each comparison checks the sorting as well as the
    // filter.
    QStringList listed() { return shownValues(*screen->TbS_DocumentosBloqueados->Grid_DocumentosBloqueados, "NUMERO_DOCUMENTO"); }

    // Finds the row by its document number, so a test does not depend on row positions.
    void tick(const QString &document) { tickWhere(*screen->TbS_DocumentosBloqueados->Grid_DocumentosBloqueados, "NUMERO_DOCUMENTO", document); }

    // Reads the ticks from the grid's own SELECIONADO field, in shown order, to tell which rows a
    // selection button changed.
    QStringList ticked()
    {
        QStringList documents;
        for (int record : screen->TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->model().displayedRecords())
            if (screen->TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->value(record, "SELECIONADO").toInt() == 1)
                documents << screen->TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->value(record, "NUMERO_DOCUMENTO").toText();
        return documents;
    }

    // Joins the label count and the weight, so one comparison covers both: "3,00|35,750" is three
    // labels weighing 35.750.
    QString totals() const
    {
        return screen->TbS_DocumentosBloqueados->Lbl_QtdeDocumentoSelecionado->text() + u'|' + screen->TbS_DocumentosBloqueados->Lbl_PesoDocumentoSelecionado->text();
    }
};

TEST_P(DocumentsTab, DocumentNumberOperationsBindTheTypedText)
{
    // The operations are, in order, contains, starts with, ends with and equals. For "12" against
    // "12", "123" and "312", 0 finds all three, 1 drops "312", 2 drops "123" and 3 keeps only
    // "12". Under equals, "1_" is compared literally and finds nothing. The text with quotes also
    // finds nothing; pasted into the statement instead of bound, it would change the condition.
    const struct {
        int operation; // -1: switch off
        const char *text;
        QStringList expected;
    } cases[] = {
        {-1, "", {"12", "123", "312", "AB", "BO-1"}},
        {0, "12", {"12", "123", "312"}},
        {1, "12", {"12", "123"}},
        {2, "12", {"12", "312"}},
        {3, "12", {"12"}},
        {1, "1_", {"12", "123"}}, // the wildcard keeps its meaning
        {0, "1\\2", {}},          // a backslash is a character like any other
        {3, "1_", {}},
        {0, "b", {}},             // case-sensitive
        {0, "1' OR '1'='1", {}},
    };
    auto &s = screenOn(1);
    for (const auto &c : cases) {
        // The switch comes before the operator and the text, because turning it on selects
        // "Contendo" by itself and turning it off clears both fields.
        s.TbS_DocumentosBloqueados->CkB_Documentos->setChecked(c.operation >= 0);
        if (c.operation >= 0) {
            s.TbS_DocumentosBloqueados->ComboOperador->setCurrentIndex(c.operation);
            s.TbS_DocumentosBloqueados->Edt_Documento->setText(QString::fromUtf8(c.text));
        }
        // One screen serves all cases, so each search must replace the previous case's list.
        s.B_Localizar->click();
        EXPECT_EQ(listed(), c.expected) << c.operation << " " << c.text;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Only "%" and "_" are wildcards: a typed backslash finds itself, also at the end of the text.
TEST_P(DocumentsTab, ABackslashInTheDocumentNumberIsAnOrdinaryCharacter)
{
    // "\\" in these literals is one backslash in the database. "NF01" has none and is there to be
    // left out, which shows that a backslash is never skipped over.
    run("INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
        "id_motivo_bloqueio, numero_documento, data_bloqueio) VALUES "
        "(9, 1, 11, 21, 'NF\\01', '2024-03-06 08:00:00'), (10, 1, 11, 21, 'NF\\', '2024-03-06 09:00:00'), "
        "(11, 1, 11, 21, 'NF01', '2024-03-06 10:00:00')");
    // A document without history is not listed, so each new one needs a row. All three share label
    // 6: a document stays in the list even after its label was blocked again under a later one.
    run("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
        "bloqueado, data_operacao, id_bloqueio_lote_entrada, numero_documento) VALUES "
        "(6, 11, 21, 1, '2024-03-06 08:00:00', 9, 'NF\\01'), (6, 11, 21, 1, '2024-03-06 09:00:00', 10, 'NF\\'), "
        "(6, 11, 21, 1, '2024-03-06 10:00:00', 11, 'NF01')");
    // "NF\" as a beginning finds "NF\01" and "NF\" but not "NF01". "F_0" needs exactly one
    // character between F and 0, so it finds "NF\01" and not "NF01", where the 0 follows the F
    // directly.
    const struct {
        int operation;
        const char *text;
        QStringList expected;
    } cases[] = {
        {0, "NF\\01", {"NF\\01"}},
        {1, "NF\\", {"NF\\01", "NF\\"}},
        {2, "\\", {"NF\\"}},
        {2, "F\\", {"NF\\"}},
        {3, "NF\\01", {"NF\\01"}},
        {0, "\\0", {"NF\\01"}},
        {0, "F_0", {"NF\\01"}}, // the wildcard still stands for the backslash
    };
    auto &s = screenOn(1);
    auto &tab = *s.TbS_DocumentosBloqueados;
    // Turned on once, since every case here filters by number; only the operator and the text
    // change between cases.
    tab.CkB_Documentos->setChecked(true);
    for (const auto &c : cases) {
        tab.ComboOperador->setCurrentIndex(c.operation);
        tab.Edt_Documento->setText(QString::fromUtf8(c.text));
        s.B_Localizar->click();
        EXPECT_EQ(listed(), c.expected) << c.operation << " " << c.text;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(DocumentsTab, CompanyReturnsSectorReasonAndDateFilters)
{
    // A sector or reason of 0 filters nothing, and a null start leaves the date switch off. The
    // numbers are the codes a user types (1, 2, 3), not the row ids (11, 12, 21 and so on). For
    // 02/03 alone, "123" at 23:59:30 is in and "312" at 00:00:00 on 03/03 is out, so the range
    // ends just before the next midnight.
    const struct {
        qint64 company;
        int returnsBlocking;
        qint64 sector, reason;
        const char *start, *end;
        QStringList expected;
    } cases[] = {
        {1, 1, 0, 0, nullptr, nullptr, {"12", "123", "312", "AB"}},
        {1, 0, 0, 0, nullptr, nullptr, {"12", "123", "312", "AB", "BO-1"}},
        {2, 0, 0, 0, nullptr, nullptr, {"129"}},
        {1, 0, 2, 0, nullptr, nullptr, {"AB"}},
        {1, 0, 0, 3, nullptr, nullptr, {"AB"}},
        {1, 0, 1, 1, nullptr, nullptr, {"12", "123", "312", "BO-1"}},
        {1, 0, 0, 0, "02/03/2024", "02/03/2024", {"123"}}, // the whole end day
        {1, 0, 0, 0, "01/03/2024", "03/03/2024", {"12", "123", "312"}},
    };
    for (const auto &c : cases) {
        auto &s = screenOn(c.company, c.returnsBlocking);
        s.TbS_DocumentosBloqueados->edtSetorResponsavel->setValue(c.sector);
        s.TbS_DocumentosBloqueados->edtMotivoBloqueio->setValue(c.reason);
        if (c.start) {
            // The switch is set first, because turning it on fills both dates with today and would
            // overwrite what was typed.
            s.TbS_DocumentosBloqueados->CkB_DataBloqueio->setChecked(true);
            s.TbS_DocumentosBloqueados->Edt_DataBloqueioInicio->setText(QString::fromUtf8(c.start));
            s.TbS_DocumentosBloqueados->Edt_DataBloqueioFinal->setText(QString::fromUtf8(c.end));
        }
        s.B_Localizar->click();
        EXPECT_EQ(listed(), c.expected) << c.company << " " << c.sector << " " << c.reason;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(DocumentsTab, SearchRefusalsLeaveTheListClosed)
{
    // The first failed check ends the search with a single message: with both dates empty, only
    // the initial one is reported.
    const struct {
        qint64 company;
        const char *start, *end; // null: date switch off
        bool documentSwitch;
        const char *warning;
    } cases[] = {
        {0, nullptr, nullptr, false, "Atenção! Informe o campo Empresa!"},
        {1, "", "", false, "ATENÇÃO! É necessário informar a Data Bloqueio Inicial. Por favor verifique."},
        {1, "01/03/2024", "", false, "ATENÇÃO! É necessário informar a Data Bloqueio Final. Por favor verifique."},
        {1, "02/03/2024", "01/03/2024", false,
         "ATENÇÃO! A Data Bloqueio Final deverá ser maior ou igual a Data Bloqueio Inicial. Por favor verifique."},
        {1, nullptr, nullptr, true, "Atenção! Favor informar o documento para a opção \"Contendo\"."},
    };
    for (const auto &c : cases) {
        // A case sets only what it needs. The last one never turns the date switch off, so it
        // counts on a screen where that switch is still off.
        auto &s = screenOn(c.company);
        if (c.start) {
            s.TbS_DocumentosBloqueados->CkB_DataBloqueio->setChecked(true);
            s.TbS_DocumentosBloqueados->Edt_DataBloqueioInicio->setText(QString::fromUtf8(c.start));
            s.TbS_DocumentosBloqueados->Edt_DataBloqueioFinal->setText(QString::fromUtf8(c.end));
        }
        // Turning the switch on also selects "Contendo", the operator named in the last case's
        // warning, while the text stays empty.
        s.TbS_DocumentosBloqueados->CkB_Documentos->setChecked(c.documentSwitch);
        s.B_Localizar->click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)});
        // The query itself must be closed, not merely return no rows: a refusal comes before
        // anything is read.
        EXPECT_FALSE(s.TbS_DocumentosBloqueados->Qr_Bloqueio_Lote_Entrada.isActive());
        EXPECT_TRUE(listed().isEmpty());
        // Keeps this case's warning out of the next case's comparison.
        messages.clear();
    }
}

TEST_P(DocumentsTab, SwitchesFillAndClearTheirFieldsAndCloseTheList)
{
    auto &s = screenOn(1);
    // The list is opened first, so that the switch can be seen closing it.
    s.B_Localizar->click();
    ASSERT_TRUE(s.TbS_DocumentosBloqueados->Qr_Bloqueio_Lote_Entrada.isActive());
    QTest::mouseClick(s.TbS_DocumentosBloqueados->Label4, Qt::LeftButton); // the caption toggles its box
    // The dates filled in are those of the database server, so the expected day is asked from it
    // and not from the local clock.
    const QDate today = shell::serverDateTime(database).date();
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->CkB_DataBloqueio->isChecked());
    EXPECT_EQ(s.TbS_DocumentosBloqueados->Edt_DataBloqueioInicio->date(), today);
    EXPECT_EQ(s.TbS_DocumentosBloqueados->Edt_DataBloqueioFinal->date(), today);
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->Edt_DataBloqueioFinal->isEnabled());
    // Changing a filter switch closes the list, so the rows shown never belong to filters other
    // than those set.
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->Qr_Bloqueio_Lote_Entrada.isActive());
    s.TbS_DocumentosBloqueados->CkB_DataBloqueio->setChecked(false);
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->Edt_DataBloqueioInicio->isEmpty());
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->Edt_DataBloqueioInicio->isEnabled());

    QTest::mouseClick(s.TbS_DocumentosBloqueados->Label13, Qt::LeftButton);
    // The operator is set by the switch alone; the test chose nothing in the combo box.
    EXPECT_EQ(s.TbS_DocumentosBloqueados->ComboOperador->currentText(), "Contendo");
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->Edt_Documento->isEnabled());
    s.TbS_DocumentosBloqueados->Edt_Documento->setText("123");
    s.TbS_DocumentosBloqueados->CkB_Documentos->setChecked(false);
    EXPECT_EQ(s.TbS_DocumentosBloqueados->Edt_Documento->text(), "");
    // -1 means no operator is selected, so the next time the switch is turned on it starts from
    // "Contendo" again.
    EXPECT_EQ(s.TbS_DocumentosBloqueados->ComboOperador->currentIndex(), -1);
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->ComboOperador->isEnabled());
}

TEST_P(DocumentsTab, SectorAndReasonExitsWarnAndResolve)
{
    const struct {
        toolkit::NumEdit *quality::DocumentsTab::*field;
        QLabel *quality::DocumentsTab::*caption;
        qint64 code;
        const char *warning; // empty: resolved into `shown`
        const char *shown;
    } cases[] = {
        {&quality::DocumentsTab::edtSetorResponsavel, &quality::DocumentsTab::Lbl_SetorResponsavel, 9, "Setor Responsável inválido ou não cadastrado.", ""},
        {&quality::DocumentsTab::edtSetorResponsavel, &quality::DocumentsTab::Lbl_SetorResponsavel, 2, "Setor Responsável Expedição inativo no sistema.", ""},
        {&quality::DocumentsTab::edtSetorResponsavel, &quality::DocumentsTab::Lbl_SetorResponsavel, 1, "", "Qualidade"},
        {&quality::DocumentsTab::edtSetorResponsavel, &quality::DocumentsTab::Lbl_SetorResponsavel, 0, "", "<Todos>"},
        {&quality::DocumentsTab::edtMotivoBloqueio, &quality::DocumentsTab::Lbl_MotivoBloqueio, 9, "Motivo Bloqueio inválido ou não cadastrado.", ""},
        {&quality::DocumentsTab::edtMotivoBloqueio, &quality::DocumentsTab::Lbl_MotivoBloqueio, 4, "Motivo Bloqueio Antigo inativo no sistema.", ""},
        {&quality::DocumentsTab::edtMotivoBloqueio, &quality::DocumentsTab::Lbl_MotivoBloqueio, 2, "Motivo Bloqueio Liberado não é do tipo de Bloqueio.", ""},
        {&quality::DocumentsTab::edtMotivoBloqueio, &quality::DocumentsTab::Lbl_MotivoBloqueio, 3, "", "Umidade"},
    };
    auto &s = screenOn(1);
    auto &tab = *s.TbS_DocumentosBloqueados;
    // Opened before the loop, so the last check can show that none of the exits closed it.
    s.B_Localizar->click();
    for (const auto &c : cases) {
        (tab.*c.field)->setValue(c.code);
        (tab.*c.caption)->setText("antes");
        // The exit handlers are called directly instead of by moving the focus. The caption holds
        // "antes" beforehand, so an exit that left it untouched would fail: a refused code must
        // empty it.
        toolkit::guarded([&] {
            if (c.field == &quality::DocumentsTab::edtSetorResponsavel)
                s.TbS_DocumentosBloqueados->edtSetorResponsavelExit();
            else
                s.TbS_DocumentosBloqueados->edtMotivoBloqueioExit();
        })();
        const QString warning = QString::fromUtf8(c.warning);
        EXPECT_EQ(messages.texts(), warning.isEmpty() ? QStringList{} : QStringList{warning}) << c.code;
        EXPECT_EQ((tab.*c.caption)->text(), QString::fromUtf8(c.shown)) << c.code;
        messages.clear();
    }
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->Qr_Bloqueio_Lote_Entrada.isActive()) << "the exits leave the list as it was";
}

TEST_P(DocumentsTab, PickListsOfferActiveSectorsAndBlockReasons)
{
    auto &s = screenOn(1);
    // The first function opens the search dialog and the second works in it while it is open; the
    // result tells whether both could happen. Sector 2 is missing from the list because it is
    // inactive.
    EXPECT_TRUE(withSearch([&] { s.TbS_DocumentosBloqueados->btnSetorResponsavel->click(); }, [&] {
        EXPECT_EQ(searchTitles(), (QStringList{"Código", "Descrição"}));
        EXPECT_EQ(searchFirstColumn(), QStringList{"1"});
        chooseInSearch("1");
    }));
    EXPECT_EQ(s.TbS_DocumentosBloqueados->Lbl_SetorResponsavel->text(), "Qualidade");
    // F3 in the field opens its pick list, as the button beside a field does. Reason 2 is left out
    // for its type and reason 4 for being inactive.
    EXPECT_TRUE(withSearch([&] { QTest::keyClick(s.TbS_DocumentosBloqueados->edtMotivoBloqueio, Qt::Key_F3); }, [&] {
        EXPECT_EQ(searchFirstColumn(), (QStringList{"1", "3"}));
        chooseInSearch("3");
    }));
    // Choosing a row fills both the code and its description, with no need to leave the field.
    EXPECT_EQ(s.TbS_DocumentosBloqueados->edtMotivoBloqueio->value(), 3);
    EXPECT_EQ(s.TbS_DocumentosBloqueados->Lbl_MotivoBloqueio->text(), "Umidade");
}

TEST_P(DocumentsTab, SelectionWalksAndTheirTotals)
{
    // The returns switch is on, so "BO-1" is left out and four documents remain.
    auto &s = screenOn(1, 1);
    s.B_Localizar->click();
    ASSERT_EQ(listed(), (QStringList{"12", "123", "312", "AB"}));
    // On this tab an open list allows releasing only; blocking and the label query stay off.
    EXPECT_TRUE(s.B_Desbloquear->isEnabled());
    EXPECT_FALSE(s.B_Bloquear->isEnabled());
    EXPECT_FALSE(s.B_ConsultaEtiqueta->isEnabled());
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->Spb_DetalhesDocumentosBloqueio->isEnabled());

    // "12" holds nothing now: its label 1 was blocked again under "AB". It is listed, plainly empty.
    const auto &grid = *s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados;
    const int weight = grid.model().columnIndex("PESO_ETIQUETAS");
    // A label counts for the document that blocked it last. Label 1 moved from "12" to "AB" with
    // its 10.500, and "123" weighs 20.250 + 5.000 = 25.250.
    EXPECT_EQ(shownValues(grid, "QTDE_ETIQUETAS"), (QStringList{"0", "2", "1", "1"}));
    QStringList weights;
    for (int record : grid.model().displayedRecords())
        weights << grid.model().displayText(record, weight);
    EXPECT_EQ(weights, (QStringList{"0,000", "25,250", "1,000", "10,500"}));
    tick("12");
    tick("312");
    // The total counts labels, not documents: two documents are ticked, but "12" has no label and
    // "312" has one.
    EXPECT_EQ(totals(), "1,00|1,000");
    // SpeedButton1 inverts the ticks, leaving "123" and "AB": 2 + 1 labels and 25.250 + 10.500 =
    // 35.750.
    s.TbS_DocumentosBloqueados->SpeedButton1->click();
    EXPECT_EQ(ticked(), (QStringList{"123", "AB"}));
    EXPECT_EQ(totals(), "3,00|35,750");
    // SpeedButton3 ticks every row: 0 + 2 + 1 + 1 = 4 labels and 36.750.
    s.TbS_DocumentosBloqueados->SpeedButton3->click();
    EXPECT_EQ(totals(), "4,00|36,750");
    // SpeedButton2 clears every tick, and the totals go back to zero.
    s.TbS_DocumentosBloqueados->SpeedButton2->click();
    EXPECT_EQ(totals(), "0,00|0,000");
    // Ticked again so that the totals are above zero when the list closes; otherwise the reset
    // checked below would not show.
    s.TbS_DocumentosBloqueados->SpeedButton3->click();
    if (GetParam() == db::Engine::Sqlite)
        testing_support::keepPicture(s, "TF_BloqueioProducao_documentos");

    s.TbS_DocumentosBloqueados->CkB_Documentos->setChecked(true); // closes the list
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(totals(), "0,00|0,000");
    EXPECT_FALSE(s.B_Desbloquear->isEnabled());
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->Spb_DetalhesDocumentosBloqueio->isEnabled());
}

TEST_P(DocumentsTab, ExportOfAnEmptyListAsksNothingAndTheIdColumnIsHidden)
{
    auto &s = screenOn(1);
    // The click comes before any search. With no save file name queued and no message expected,
    // the export must end before asking for either.
    s.TbS_DocumentosBloqueados->SpeedButton4->click(); // nothing listed: nothing asked
    EXPECT_TRUE(messages.texts().isEmpty());
    s.B_Localizar->click();
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->isColumnVisible("SELECIONADO"));
    // The document's id is a column of the grid that users do not see; the check-box column is
    // visible.
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->isColumnVisible("ID_BLOQUEIO_LOTE_ENTRADA"));
}

TEST_P(DocumentsTab, ExportWritesTheShownColumnsWithoutTheCheckBoxes)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("documentos.xlsx");
    // Answers the save dialog with the queued name, so it has to exist, and have its answer,
    // before the export button is clicked.
    toolkit::ScriptedSaveFiles files;
    files.answerNext(file);
    auto &s = screenOn(1, 1);
    s.B_Localizar->click();
    s.TbS_DocumentosBloqueados->SpeedButton4->click();
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("Exportação do grid concluída.")});
    messages.clear();
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->isColumnVisible("SELECIONADO")) << "shown again";
    if (GetParam() == db::Engine::Sqlite)
        testing_support::keepFile(file, "documentos.xlsx");

    // An .xlsx file is a zip archive. "unzip -p" writes one entry to standard output, so the
    // sheet's XML can be read without unpacking the rest.
    const auto entry = [&file](const char *name) {
        QProcess unzip;
        unzip.start("unzip", {"-p", file, QString::fromLatin1(name)});
        unzip.waitForFinished(60000);
        return QString::fromUtf8(unzip.readAllStandardOutput());
    };
    const QString sheet = entry("xl/worksheets/sheet1.xml");
    for (const char *text : {"<t>Setor</t>", "<t>Descrição Motivo</t>", "<t>Observação</t>", "<t>123</t>", "<t>AB</t>"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(text))) << text;
    // Cell references show the sheet's size: J is the tenth column, and row 5 is the last one,
    // after a title row and four documents. A K1 or an A6 would mean a column or a row too many.
    EXPECT_TRUE(sheet.contains("r=\"J1\"")) << "ten shown columns";
    EXPECT_FALSE(sheet.contains("r=\"K1\"")) << "no check-box column";
    EXPECT_TRUE(sheet.contains("r=\"A5\"")) << "a title row and four documents";
    EXPECT_FALSE(sheet.contains("r=\"A6\""));
}

TEST_P(DocumentsTab, OneTickedDocumentShowsItsOwnNumberInTheReleaseDialog)
{
    auto &s = screenOn(1, 1);
    s.B_Localizar->click();
    tick("312");
    s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->setCurrentRecord(0); // "12" is current, "312" is ticked
    // Answers the confirmation that B_Desbloquear asks before the release dialog; it must be
    // queued before the click.
    messages.answerNext(toolkit::Answer::Yes);
    QString shown;
    // Only reads the number and fills in nothing. It is copied out for the comparison made after
    // the click has returned.
    OnBlockDialog releasing([&](quality::TF_BloqueioProducaoDetalhe &d) { shown = d.Edt_NumeroDocumento->text(); });
    s.B_Desbloquear->click();
    ASSERT_TRUE(releasing.shown);
    messages.clear();
    EXPECT_EQ(shown, "312");
}

TEST_P(DocumentsTab, ReleasingTheSelectedDocumentsFreesTheirLabels)
{
    auto &s = screenOn(1, 1);
    s.B_Localizar->click();
    // "123" holds labels 2 and 3, "312" holds label 6: two documents and three labels to check at
    // the end.
    tick("123");
    tick("312");
    messages.answerNext(toolkit::Answer::Yes);
    OnBlockDialog releasing([](quality::TF_BloqueioProducaoDetalhe &d) {
        EXPECT_EQ(d.Edt_NumeroDocumento->text(), "") << "two documents: no number shown";
        // Tells the shared block dialog that it works on whole documents here.
        EXPECT_EQ(d.V_TipoOperacaoDocumento, 1);
        d.SetorResponsavel->edit()->setText("1");
        // Code 2 is the only planted reason of the release type; the codes of the blocking type
        // are not meant for this step.
        d.MotivoBloqueio->edit()->setText("2");
        d.Memo_Observacao->setPlainText("Liberado após nova análise");
        // The dialog serves blocking and releasing alike, so its B_Bloquear button confirms the
        // release as well.
        d.B_Bloquear->click();
    });
    s.B_Desbloquear->click();
    ASSERT_TRUE(releasing.shown);
    // The one question asked is the confirmation; the release itself adds no message.
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("Confirma o Desbloqueio do(s) Documento(s) selecionado(s)?")});
    messages.clear();
    EXPECT_EQ(listed(), (QStringList{"12", "AB"})) << "searched again: the released documents left the list";
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada "
                               "WHERE id_bloqueio_lote_entrada IN (2, 3) AND data_desbloqueio IS NOT NULL")
                  .toInt(),
              2);
    // The documents' release dates and the labels' flags are stored in different tables, so each
    // is checked on its own.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada "
                               "WHERE id_lote_entrada IN (2, 3, 6) AND bloqueado = 0")
                  .toInt(),
              3);
}

// --- The document's detail window

using DocumentWindow = quality::TF_BloqueioProducaoDetalheDocumento;

// Box numbers in the order the window shows them: "000124" is label 2 and "000125" is label 3.
QStringList labelsOf(const DocumentWindow &w)
{
    return shownValues(*w.Grid_LoteEntrada, "NUMERO_CAIXA");
}

TEST_P(DocumentsTab, DetailWindowReleasesTheDocumentAndOnlyTheLabelsItStillBlocks)
{
    // Label 3 was blocked again under "312" after "123": it stays blocked.
    run("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
        "bloqueado, data_operacao, id_bloqueio_lote_entrada, numero_documento) "
        "VALUES (3, 11, 21, 1, '2024-03-06 08:00:00', 3, '312')");
    auto &s = screenOn(1, 1);
    s.B_Localizar->click();
    // Record 1 is the second row. The check after it reads the query's current row, which must
    // have followed the grid, since the detail window opens for that row.
    s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->setCurrentRecord(1);
    ASSERT_EQ(s.TbS_DocumentosBloqueados->Qr_Bloqueio_Lote_Entrada.field("NUMERO_DOCUMENTO").toText(), "123");

    OnDialog<DocumentWindow> releasing([&](DocumentWindow &w) {
        EXPECT_EQ(w.windowTitle(), "Detalhes Bloqueio");
        EXPECT_TRUE(w.isMaximized());
        EXPECT_EQ(w.DBText6->text(), "1 Temperatura");
        EXPECT_EQ(w.DBText4->text(), "1 Qualidade");
        EXPECT_EQ(w.DBText1->text(), "02/03/2024 23:59:30");
        EXPECT_EQ(w.Edt_NumeroDocumento->text(), "123");
        EXPECT_FALSE(w.Edt_NumeroDocumento->isEnabled());
        EXPECT_TRUE(w.DBMemo1->isReadOnly());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.B_Novo->isEnabled());
        EXPECT_TRUE(w.B_Desbloqueio->isVisible());
        // Only label 2 is listed: label 3's latest block belongs to "312", although it also has
        // history under "123".
        EXPECT_EQ(labelsOf(w), QStringList{"000124"});
        EXPECT_EQ(w.Grid_LoteEntrada->value(0, "STATUS").toText(), "Bloqueada");
        EXPECT_EQ(w.Grid_LoteEntrada->value(0, "SIF").toText(), "5678") << "the company's SIF";
        EXPECT_FALSE(w.Grid_LoteEntrada->isColumnVisible("OBSERVACAO_PARECER"));
        // There is no check-box column at all: releasing a document covers every label listed,
        // with no choice among them.
        EXPECT_EQ(w.Grid_LoteEntrada->model().columnIndex("SELECIONADO"), -1);
        w.Edt_SetorResponsavel->setText("1");
        w.Edt_MotivoBloqueio->setText("2");
        // The spaces count for nothing in the length check, yet they are stored as typed, as the
        // queries below show.
        w.DBMemo2->setPlainText("  0123456789  "); // ten characters once trimmed
        if (GetParam() == db::Engine::Sqlite)
            testing_support::keepPicture(w, "TF_BloqueioProducaoDetalheDocumento");
        w.B_Desbloqueio->click();
        // A successful release closes the window by itself, already within the click.
        EXPECT_FALSE(w.isVisible());
    });
    s.TbS_DocumentosBloqueados->Spb_DetalhesDocumentosBloqueio->click();
    ASSERT_TRUE(releasing.shown);
    EXPECT_EQ(listed(), (QStringList{"12", "312", "AB"})) << "searched again";
    // Joins the columns into one text so that a single comparison covers them. The codes typed, 1
    // and 2, are stored as the row ids 11 and 22.
    EXPECT_EQ(scalar(database, "SELECT id_setor_industria || '/' || id_motivo_bloqueio || '/' || parecer_desbloqueio || "
                               "'/' || usuario_desbloqueio FROM velda_pcp.bloqueio_lote_entrada "
                               "WHERE id_bloqueio_lote_entrada = 2 AND data_desbloqueio IS NOT NULL")
                  .toText(),
              "11/22/  0123456789  /" + testing_support::suiteUser(GetParam()));
    // The release adds a history row of its own, with bloqueado 0, the document's id and number,
    // and the same opinion. The count after it shows that this is the only one, so label 3 got
    // none.
    EXPECT_EQ(scalar(database, "SELECT id_lote_entrada || ':' || id_bloqueio_lote_entrada || ':' || numero_documento "
                               "|| ':' || observacao_parecer FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0")
                  .toText(),
              "2:2:123:  0123456789  ");
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0").toInt(), 1);
    // Label 3 keeps its flag, because "312" still blocks it.
    EXPECT_EQ(scalar(database, "SELECT bloqueado FROM velda_pcp.lote_entrada WHERE id_lote_entrada = 3").toInt(), 1);
    EXPECT_EQ(scalar(database, "SELECT bloqueado FROM velda_pcp.lote_entrada WHERE id_lote_entrada = 2").toInt(), 0);
}

// Enter goes from field to field, never to a pick button: one Enter from the sector reaches
// the reason, and what is typed next lands there.
TEST_P(DocumentsTab, DetailWindowEnterGoesFromFieldToField)
{
    // The window is opened directly, without the screen or its list; loadBlock takes the
    // document's id, here that of "123".
    DocumentWindow w(database);
    w.loadBlock(2);
    w.show();
    // Keyboard focus is only reported for an active window, so the checks below depend on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Edt_SetorResponsavel->setFocus();
    QTest::keyClicks(w.Edt_SetorResponsavel, "1");
    QTest::keyClick(w.Edt_SetorResponsavel, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.Edt_MotivoBloqueio);
    // Typed into whatever has the focus, not into a named field. If Enter had stopped at a pick
    // button, the text would be missing from the reason further down.
    QTest::keyClicks(QApplication::focusWidget(), "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.DBMemo2);
    QTest::keyClicks(QApplication::focusWidget(), "Parecer ok");
    EXPECT_EQ(w.Edt_MotivoBloqueio->text(), "2");
    EXPECT_EQ(w.Lbl_SetorResponsavel->text(), "Qualidade") << "leaving the field resolved it";
    EXPECT_EQ(w.DBMemo2->toPlainText(), "Parecer ok");
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(DocumentsTab, DetailWindowRefusesMissingOrUncheckedInput)
{
    // A reason of 0 counts as missing, and so does an opinion of blanks and line breaks. "
    // 123456789 " has nine characters once trimmed, one fewer than the ten accepted in the release
    // test above. Each refusal also puts the focus on the field to correct.
    const struct {
        const char *sector, *reason, *opinion;
        const char *warning;
        const char *focus;
    } cases[] = {
        {"", "2", "Parecer completo", "OPERAÇÃO NÃO PERMITIDA! É necessário informar o campo \"Setor Responsável\".",
         "Edt_SetorResponsavel"},
        {"1", "0", "Parecer completo", "OPERAÇÃO NÃO PERMITIDA! É necessário informar o campo \"Motivo Desbloqueio\".",
         "Edt_MotivoBloqueio"},
        {"1", "2", "  \n ", "OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer!.",
         "DBMemo2"},
        {"1", "2", " 123456789 ",
         "OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer com valor maior que 10 "
         "caracteres!.",
         "DBMemo2"},
        // Typed and never left: the exit checks run before anything is written.
        {"2", "2", "Parecer completo", "Setor Responsável Expedição inativo no sistema.", "Edt_SetorResponsavel"},
        {"1", "1", "Parecer completo", "Motivo Bloqueio Temperatura não é do tipo de Desbloqueio.", "Edt_MotivoBloqueio"},
        {"1", "9", "Parecer completo", "Motivo Desbloqueio inválido ou não cadastrado.", "Edt_MotivoBloqueio"},
    };
    for (const auto &c : cases) {
        // A new window for each case, so that no text or focus is carried over from the one
        // before.
        DocumentWindow w(database);
        w.loadBlock(2);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.Edt_SetorResponsavel->setText(QString::fromUtf8(c.sector));
        w.Edt_MotivoBloqueio->setText(QString::fromUtf8(c.reason));
        w.DBMemo2->setPlainText(QString::fromUtf8(c.opinion));
        // The fields were filled by code and never left, so the click has to run their exit checks
        // itself; the last three cases depend on it.
        w.B_Desbloqueio->click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)});
        EXPECT_TRUE(w.isVisible());
        // Without any focused widget the name is empty, so the comparison fails instead of
        // crashing.
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), c.focus)
            << c.warning;
        messages.clear();
    }
    // Of the eight planted documents only "120" was released, so seven open ones mean that no
    // refused case wrote anything.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL")
                  .toInt(),
              7);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0").toInt(), 0);
}

TEST_P(DocumentsTab, DetailWindowFailureSaysSoAndWritesNothing)
{
    // A trigger that refuses history rows makes the release fail in the database, after all input
    // checks have passed. SQLite aborts within the trigger itself, while PostgreSQL needs a
    // function for it to call.
    if (GetParam() == db::Engine::Sqlite) {
        run("CREATE TRIGGER velda_pcp.recusa_teste BEFORE INSERT ON hist_bloqueio_lote_entrada "
            "BEGIN SELECT RAISE(ABORT, 'recusado pelo teste'); END");
    } else {
        run("CREATE FUNCTION velda_pcp.recusa_teste() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN RAISE EXCEPTION 'recusado pelo teste'; END $$");
        run("CREATE TRIGGER recusa_teste BEFORE INSERT ON velda_pcp.hist_bloqueio_lote_entrada "
            "FOR EACH ROW EXECUTE FUNCTION velda_pcp.recusa_teste()");
    }
    DocumentWindow w(database);
    w.loadBlock(2);
    w.show();
    w.Edt_SetorResponsavel->setText("1");
    w.Edt_MotivoBloqueio->setText("2");
    w.DBMemo2->setPlainText("Parecer completo");
    w.B_Desbloqueio->click();
    // Fatal, since the next lines read the first message. It must carry both the program's own
    // sentence and the database's text.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().startsWith("Falha ao gravar dados do Bloqueio!\n"));
    EXPECT_TRUE(messages.texts().front().contains("recusado pelo teste"));
    // After a failure the dialog is not accepted, in contrast to the successful release and to the
    // document released meanwhile.
    EXPECT_EQ(w.result(), QDialog::Rejected);
    messages.clear();
    // The document must stay open and both labels blocked: nothing of a failed release may remain,
    // whichever statement the trigger stopped.
    EXPECT_TRUE(scalar(database, "SELECT data_desbloqueio FROM velda_pcp.bloqueio_lote_entrada "
                                 "WHERE id_bloqueio_lote_entrada = 2").isNull());
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE id_lote_entrada IN (2, 3) "
                               "AND bloqueado = 1").toInt(),
              2);
}

TEST_P(DocumentsTab, DetailWindowOnADocumentReleasedMeanwhileSaysSoAndWritesNothing)
{
    DocumentWindow w(database);
    w.loadBlock(2);
    w.show();
    // Both labels are listed here, as neither was blocked again elsewhere. The window has now
    // loaded the document as still blocked.
    ASSERT_EQ(labelsOf(w), (QStringList{"000125", "000124"}));
    // Plays the other user's session. It runs after the window has loaded its data, so only a
    // check made at the moment of releasing can notice it.
    run("UPDATE velda_pcp.bloqueio_lote_entrada SET data_desbloqueio = '2024-03-07 10:00:00', "
        "parecer_desbloqueio = 'Outra sessão' WHERE id_bloqueio_lote_entrada = 2");
    w.Edt_SetorResponsavel->setText("1");
    w.Edt_MotivoBloqueio->setText("2");
    w.DBMemo2->setPlainText("Parecer completo");
    w.B_Desbloqueio->click();
    EXPECT_EQ(w.result(), QDialog::Accepted) << "the tab searches again and shows what holds now";
    // The transcript also gives the kind of message: a warning, not an error. The document's
    // number is read from the database to complete the expected sentence.
    EXPECT_EQ(messages.transcript(),
              QString::fromUtf8("Warning: ATENÇÃO! O(s) documento(s) %1 já havia(m) sido desbloqueado(s) por outro "
                                "usuário e não foi(ram) alterado(s).")
                  .arg(scalar(database, "SELECT numero_documento FROM velda_pcp.bloqueio_lote_entrada "
                                        "WHERE id_bloqueio_lote_entrada = 2").toText()));
    messages.clear();
    // The first release wins: the other session's opinion is not overwritten, and no history row
    // is added for the labels.
    EXPECT_EQ(scalar(database, "SELECT parecer_desbloqueio FROM velda_pcp.bloqueio_lote_entrada "
                               "WHERE id_bloqueio_lote_entrada = 2").toText(),
              QString::fromUtf8("Outra sessão"));
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0").toInt(), 0);
}

// The engine's name becomes part of each test's name, so a failure shows which database it came
// from.
INSTANTIATE_TEST_SUITE_P(Engines, DocumentsTab, testing_support::kEngines, testing_support::engineName);

} // namespace

} // namespace quality_test
