// A company typed into the strip and never left is resolved before any action that the company
// bears on: the action's key, pressed with the focus still in the field, is refused with the
// field's own warning; nothing of the company is listed and nothing is written.
#include "screen_fixture.h"

#include "grid_driver.h"

#include "block_dialog.h"
#include "choices.h"
#include "codefield.h"
#include "data_grid.h"
#include "engines.h"
#include "lineedits.h"
#include "query.h"
#include "services.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace quality_test {

namespace {

using Screen = quality::TF_BloqueioProducao;

// Company 3, not granted, with a warehouse, labels, an open document and a return block; a
// document of company 1 and a hold without document on label 000123.
const char *const kNeighbour[] = {
    "INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) VALUES "
    "(11, 1, 'Qualidade', 1)",
    "INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo, ativo) VALUES "
    "(21, 1, 'Temperatura', 'B', 1), (22, 2, 'Liberado', 'D', 1)",
    "INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (30, 3, 'Depósito Vizinho')",
    "INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente) VALUES "
    "(7001, '2024-03-01 00:00:00', 51)",
    "INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_pedido, "
    "operacao, gera_recepcao_fisica, data) VALUES (95, 51, 7001, 'I', 1, '2024-03-06 00:00:00')",
    "INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, "
    "data_producao, cancelado, expedido, bloqueado) VALUES "
    "(31, '003001', 1, 30, '2024-03-05 00:00:00', 0, 0, 0), (32, '003002', 1, 30, '2024-03-05 00:00:00', 0, 0, 1), "
    "(33, '003003', 1, 30, '2024-03-05 00:00:00', 0, 0, 1)",
    "UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada IN (1, 2)",
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
    "id_motivo_bloqueio, numero_documento, data_bloqueio, id_boletim_ocorrencia_dev) VALUES "
    "(40, 3, 11, 21, 'VZ-1', '2024-03-06 08:00:00', NULL), (41, 3, 11, 21, 'VZ-DEV', '2024-03-06 09:00:00', 95), "
    "(42, 1, 11, 21, 'BC-1', '2024-03-06 10:00:00', NULL)",
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
    "bloqueado, data_operacao, id_bloqueio_lote_entrada, numero_documento) VALUES "
    "(32, 11, 21, 1, '2024-03-06 08:00:00', 40, 'VZ-1'), (33, 11, 21, 1, '2024-03-06 09:00:00', 41, 'VZ-DEV'), "
    "(2, 11, 21, 1, '2024-03-06 10:00:00', 42, 'BC-1'), (1, 11, 21, 1, '2024-03-06 11:00:00', NULL, NULL)",
};

// One path: the tab it starts on, what the user listed before typing the company (company 1),
// the row ticked, and the action, run with the focus in the company field.
struct Path {
    const char *name;
    int tab;                  // 0 labels, 1 documents, 2 returns
    int situation;            // labels tab: -1 lists nothing first, else the situation listed
    const char *ticked;       // the box or document ticked before typing; null for none
    const char *company;      // what is typed
    std::function<void(Screen &)> act;
};

void altKey(Screen &s, Qt::Key key)
{
    QTest::keyClick(s.edtEmpresa, key, Qt::AltModifier);
}

// Every window an action opens, by name. The block dialog is answered as a user would, so that
// a missed check writes; any other window is closed, so that nothing waits for a person.
class WindowsOpened : public QObject {
public:
    WindowsOpened() { qApp->installEventFilter(this); }
    ~WindowsOpened() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow() || event->type() != QEvent::Show)
            return false;
        names << dialog->objectName();
        QTimer::singleShot(0, dialog, [dialog] {
            if (auto *block = qobject_cast<quality::TF_BloqueioProducaoDetalhe *>(dialog)) {
                const bool release = block->tipoOperacao != u"B";
                block->SetorResponsavel->edit()->setText("1");
                block->MotivoBloqueio->edit()->setText(release ? "2" : "1");
                block->Edt_NumeroDocumento->setText("RNC-X");
                block->Memo_Observacao->setPlainText("Liberado após nova análise");
                block->B_Bloquear->click();
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        return false;
    }
};

class CompanyGrantScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        for (const char *statement : kNeighbour)
            run(QString::fromUtf8(statement));
    }

    // Every row the module writes, as plain SQL reads it.
    QString records()
    {
        db::Query q(database);
        q.sql() << "SELECT (SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada) || '/' "
                   "|| (SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL) || '/' "
                   "|| (SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada) || '/' "
                   "|| (SELECT SUM(COALESCE(bloqueado, 0) * id_lote_entrada) FROM velda_pcp.lote_entrada)";
        q.open();
        return q.value(0, 0).toText();
    }

    // Rows of company 3 in any of the three lists.
    int neighbourRowsListed()
    {
        int rows = 0;
        const quality::LabelsTab &labels = *screen->TbS_Etiquetas;
        for (const QString &id : shownValues(*labels.cxGridLoteEntrada, "ID_LOTE_ENTRADA"))
            rows += id.toInt() >= 31 && id.toInt() <= 33;
        for (toolkit::DataGrid *grid : {screen->TbS_DocumentosBloqueados->Grid_DocumentosBloqueados,
                                        screen->TbS_Devolucoes->Grid_Devolucao})
            rows += int(shownValues(*grid, "CODIGO_EMPRESA").count("3"));
        return rows;
    }

    // Company 1 listed on the path's tab, and its row ticked, as a user would have it before
    // typing another company.
    void listFirst(Screen &s, const Path &path)
    {
        typeAndLeave(s.edtEmpresa, "1");
        if (path.tab == 0) {
            typeAndLeave(s.TbS_Etiquetas->edtAlmoxarifado, "10");
            s.TbS_Etiquetas->RdG_Situacao->setItemIndex(path.situation); // searches at once
            s.B_Localizar->click();
        } else {
            s.PgC_ControleQualidade->setCurrentIndex(path.tab); // searches at once
        }
        toolkit::DataGrid *grids[] = {s.TbS_Etiquetas->cxGridLoteEntrada,
                                      s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados,
                                      s.TbS_Devolucoes->Grid_Devolucao};
        if (path.ticked)
            tickWhere(*grids[path.tab], path.tab == 0 ? "NUMERO_CAIXA" : "NUMERO_DOCUMENTO",
                      QString::fromLatin1(path.ticked));
    }
};

// Without the company check, each of these either listed company 3's rows, wrote a block or a
// release (the dialogs below answer as a user would), or opened a window for company 3.
TEST_P(CompanyGrantScreen, AnUngrantedCompanyTypedAndNotLeftIsRefusedByEveryAction)
{
    const Path paths[] = {
        {"labels, Alt+L", 0, -1, nullptr, "3",
         [](Screen &s) {
             s.TbS_Etiquetas->edtAlmoxarifado->setValue(30);
             altKey(s, Qt::Key_L);
         }},
        {"labels, Alt+L, unknown company", 0, -1, nullptr, "77",
         [](Screen &s) {
             s.TbS_Etiquetas->edtAlmoxarifado->setValue(30);
             altKey(s, Qt::Key_L);
         }},
        {"documents, Alt+L", 1, -1, nullptr, "3", [](Screen &s) { altKey(s, Qt::Key_L); }},
        {"returns, Alt+L", 2, -1, nullptr, "3", [](Screen &s) { altKey(s, Qt::Key_L); }},
        {"labels, Alt+B", 0, 0, "p12", "3", [](Screen &s) { altKey(s, Qt::Key_B); }},
        {"labels, Alt+D", 0, 1, "000123", "3", [](Screen &s) { altKey(s, Qt::Key_D); }},
        {"documents, Alt+D", 1, -1, "BC-1", "3", [](Screen &s) { altKey(s, Qt::Key_D); }},
        {"dashboard, Alt+P", 0, -1, nullptr, "3", [](Screen &s) { altKey(s, Qt::Key_P); }},
        {"label inquiry, Alt+C", 0, 0, nullptr, "3", [](Screen &s) { altKey(s, Qt::Key_C); }},
        {"recall from the grid's menu", 0, 0, nullptr, "3",
         [](Screen &s) { s.TbS_Etiquetas->RecolhimentoProduto->trigger(); }},
        {"export of the labels", 0, 0, nullptr, "3", [](Screen &s) { s.TbS_Etiquetas->Spb_ExportaExcel->click(); }},
    };
    for (const Path &path : paths) {
        SCOPED_TRACE(path.name);
        auto &s = showScreen();
        if (path.situation >= 0 || path.ticked)
            listFirst(s, path);
        else if (path.tab != 0)
            s.PgC_ControleQualidade->setCurrentIndex(path.tab);
        ASSERT_EQ(messages.transcript(), "");
        const QString before = records();

        // Confirmations are answered as the user would, so that a missed check writes.
        messages.setDefaultConfirmAnswer(toolkit::Answer::Yes);
        WindowsOpened opened;
        toolkit::ScriptedSaveFiles files;

        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.edtEmpresa->setFocus(Qt::MouseFocusReason);
        s.edtEmpresa->clear();
        QTest::keyClicks(s.edtEmpresa, QString::fromLatin1(path.company));
        path.act(s);
        // The key clicks its button after a short animation.
        QTest::qWaitFor([&] { return !messages.shown().isEmpty() || !opened.names.isEmpty(); }, 2000);
        QTest::qWait(50);

        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("Empresa não Encontrada!")});
        EXPECT_EQ(s.edtEmpresa->text(), "");
        EXPECT_EQ(opened.names, QStringList{}) << "no window was opened";
        EXPECT_TRUE(files.requests().isEmpty()) << "no file was asked for";
        EXPECT_EQ(neighbourRowsListed(), 0);
        EXPECT_EQ(records(), before) << "nothing was written";
        messages.clear();
        messages.setDefaultConfirmAnswer(toolkit::Answer::No);
        screen.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanyGrantScreen, testing_support::kEngines, testing_support::engineName);

} // namespace

} // namespace quality_test
