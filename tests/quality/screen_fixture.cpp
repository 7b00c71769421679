/*
 * Gives each test a fresh database with a small plant, the shared search dialog and, on request, a
 * shown screen. SetUp fills the database before it creates the dialog, and showScreen builds the
 * screen on that same database. The remaining methods act as the user: they type into fields, or
 * open the search dialog and read or choose its rows while it is up. The reading and choosing
 * methods work on the one dialog held here, so they belong inside the second function given to
 * withSearch. TearDown fails a test that left a message box unchecked.
 */
#include "screen_fixture.h"

#include "engines.h"
#include "query.h"
#include "shared_search.h"
#include "suite_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace quality_test {

namespace {

// The rows refer to each other by literal keys, and a row comes after those it names: labels 2 and
// 3, for example, follow pallet 900, the products and the warehouses.
const char *const Plant[] = {
    "INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES "
    "(1, 'Frigorífico Boa Carne Ltda', '1234'), (2, 'Carnes do Sul S.A.', '5678'), "
    "(3, 'Frigorífico Vizinho', '9999'), (4, 'Charqueada Norte', '4321')",
    "INSERT INTO velda_ven.parametros (codigo_empresa, ativa_bloqueio_devolucao) VALUES (1, 1), (2, 0)",
    "INSERT INTO velda_fis.pais (id_pais, nome) VALUES (1, 'Chile')",
    "INSERT INTO velda_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES "
    "(51, 'Supermercado Central Ltda', 'Central')",
    "INSERT INTO velda_ven.entidade (id_entidade, codigo_entidade, nome, cidade, uf) VALUES "
    "(81, 81, 'Fazenda Boa Vista', 'Lages', 'SC')",
    "INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES "
    "(10, 1, 'Câmara Fria Central'), (20, 2, 'Expedição Sul')",
    "INSERT INTO velda_mat.camara (id_camara, descricao, codigo_camara, numero_camara) VALUES (1, 'Estocagem', 31, 3)",
    "INSERT INTO velda_mat.endereco_almoxarifado (id_endereco_almoxarifado, descricao, codigo_almoxarifado, "
    "id_camara) VALUES (501, 'Rua A - 01', 10, 1), (502, 'Rua B - 07', 20, 1)",
    "INSERT INTO velda_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, ativo) VALUES "
    "(61, 'CL', 'Chile', 'D', 1), (62, 'UE', 'União Europeia', 'D', 0)",
    "INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES "
    "(1, 100, 'Picanha Bovina'), (2, 200, 'Costela Bovina')",
    "INSERT INTO velda_ven.ordem_venda (id_ordem_venda, descricao, id_destino_abate, pais_destino, codigo_empresa, "
    "data_criacao) VALUES (41, 'OV Exportação Chile', 61, 1, 1, '2024-03-01 00:00:00'), "
    "(42, 'OV Mercado Interno', NULL, 1, 2, '2024-03-02 00:00:00')",
    "INSERT INTO velda_ven.recepcao_produto (id_recepcao_produto, data_recepcao, numero_nota_entrada, id_entidade, "
    "codigo_empresa) VALUES (71, '2024-02-20 00:00:00', 5001, 81, 1), (72, '2024-02-21 00:00:00', 5002, NULL, 2)",
    "INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, operacao, "
    "gera_recepcao_fisica, data) VALUES (91, 51, 'I', 1, '2024-03-04 00:00:00')",
    "INSERT INTO velda_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, ativa) VALUES "
    "(3, 'Antiga', 1, 0), (5, 'Desossa', 2, 1), (7, 'Abate', 1, 1)",
    "INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, id_linha_producao, "
    "codigo_empresa) VALUES (301, 'OP Picanha Março', '2024-03-05 00:00:00', 7, 1)",
    "INSERT INTO velda_pcp.pallet (id_pallet, data_abertura) VALUES (900, '2024-03-05 00:00:00')",
    "INSERT INTO velda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, documento, "
    "lote, sif) VALUES (401, 71, 'NF-1001', 'L-77', '1111'), (402, 72, 'NF-2002', 'L-88', '2222')",
    "INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, "
    "id_pallet, data_producao, cancelado, expedido) VALUES "
    "(1, '000123', 1, 10, NULL, '2024-03-05 00:00:00', 0, 0), "
    "(2, '000124', 2, 20, 900, '2024-03-05 00:00:00', 0, 0), "
    "(3, '000125', 1, 20, 900, '2024-03-05 00:00:00', 0, 0), "
    "(4, '000999', 1, 10, NULL, '2024-03-05 00:00:00', 1, 0), "
    "(5, '000555', 1, 10, NULL, '2024-03-05 00:00:00', 0, 1), "
    "(6, 'p12', 2, 10, NULL, '2024-03-05 00:00:00', 0, 0)",
};

} // namespace

void ScreenTest::SetUp()
{
    database.adopt(testing_support::openFreshSuite(GetParam()));
    for (const char *statement : Plant)
        run(QString::fromUtf8(statement));
    // The user's name depends on the engine, so it is bound here and not written into the plant.
    // Company 3 is left out on purpose of the grants.
    testing_support::exec(database,
                          "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U), (2, :U), "
                          "(4, :U)",
                          {{"U", testing_support::suiteUser(GetParam())}});
    testing_support::exec(database, "SELECT velda_set_empresa(1)");
    dialog = std::make_unique<search::TF_PesquisaGlobal5>(database);
    search::setSharedSearchDialog(dialog.get());
}

void ScreenTest::TearDown()
{
    // Tests that expect a box compare it and then clear the messages, so whatever is left here
    // came up unnoticed.
    EXPECT_EQ(messages.transcript(), "") << "no box is expected unless a test looked at it";
    // The screen goes first, while the dialog is still registered. The registration is then
    // withdrawn before the dialog is destroyed, so that it never points to a dead object.
    screen.reset();
    search::setSharedSearchDialog(nullptr);
    dialog.reset();
}

quality::TF_BloqueioProducao &ScreenTest::showScreen()
{
    screen = std::make_unique<quality::TF_BloqueioProducao>(database);
    screen->show();
    screen->activateWindow();
    // Focus and key events need an active window, so the test waits for it before it touches a
    // field.
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    return *screen;
}

void ScreenTest::run(const QString &sql)
{
    testing_support::exec(database, sql);
}

void ScreenTest::typeAndLeave(QLineEdit *field, const QString &text)
{
    // The field must have the focus before the typing, because the exit is triggered by losing it
    // at the end.
    field->setFocus(Qt::MouseFocusReason);
    field->clear();
    QTest::keyClicks(field, text);
    // The label-switch box is always there to take the focus.
    screen->TbS_Etiquetas->ckbEtiqueta->setFocus(Qt::MouseFocusReason);
}

bool ScreenTest::withSearch(const std::function<void()> &trigger, const std::function<void()> &act)
{
    bool shown = false;
    // The timer is set before the trigger because an open dialog keeps the trigger from returning.
    // The dialog's own event loop then fires the timer, and `act` runs inside it.
    QTimer::singleShot(0, dialog.get(), [&] {
        if (!dialog->isVisible())
            return; // the trigger opened nothing
        shown = true;
        if (!QTest::qWaitForWindowActive(dialog.get()))
            ADD_FAILURE() << "the search dialog never became active";
        else if (act)
            act();
        // Closes a dialog that `act` left open, also after a failure; otherwise the trigger would
        // never return.
        if (dialog->isVisible())
            dialog->reject();
    });
    trigger();
    // The timer's function refers to local variables, so it has to run before this method returns.
    // When no dialog came up, it runs here and finds nothing visible.
    QCoreApplication::processEvents(); // the timer, when nothing opened
    return shown;
}

QStringList ScreenTest::searchTitles() const
{
    QStringList titles;
    const QAbstractItemModel *model = dialog->DBGrid1->model();
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    return titles;
}

QStringList ScreenTest::searchFirstColumn() const
{
    QStringList codes;
    const QAbstractItemModel *model = dialog->DBGrid1->model();
    for (int r = 0; r < model->rowCount(); ++r)
        codes << model->index(r, 0).data().toString();
    return codes;
}

void ScreenTest::chooseInSearch(const QString &code)
{
    const int row = int(searchFirstColumn().indexOf(code));
    // A missing code ends only this method. The dialog stays open, and withSearch then cancels it.
    ASSERT_GE(row, 0) << code.toStdString() << " is not listed";
    // The OK button takes the current row, so the row is made current before the click.
    dialog->DBGrid1->setCurrentIndex(dialog->DBGrid1->model()->index(row, 0));
    dialog->B_OK->click();
}

} // namespace quality_test
