// The code fields of the labels tab: descriptions, warnings, pick-lists and F3.
#include "screen_fixture.h"

#include "engines.h"
#include "lineedits.h"
#include "shared_search.h"
#include "suite_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using quality_test::ScreenTest;

namespace {

// Both names are handed to findChild, which matches a widget's object name, so a row works only if
// the strings spell those names exactly. A misspelt one gives a null pointer that the test then
// dereferences.
struct Lookup {
    const char *field;
    const char *caption;
    const char *company; // typed into the company field first, when not empty
    const char *code;
    const char *description;
    const char *emptyCaption; // after typing "0"
};

// The rows share one screen and run in order, so what one leaves in the company field is there for
// the next. The first row ends with 0 in it, the warehouse row then types 1, and no later row
// types a company, so the loop leaves that 1 in place to the end.
const Lookup lookups[] = {
    {"edtEmpresa", "lblEmpresa", "", "1", "Frigorífico Boa Carne Ltda", "<Todas>"},
    {"edtAlmoxarifado", "lblAlmoxarifado", "1", "10", "Câmara Fria Central", "<Todos>"},
    {"edtLinhaProd", "lblLinhaProd", "", "7", "Abate", "<Todas>"},
    {"edtOrdemProducao", "txtOrdemProducao", "", "301", "OP Picanha Março", "<Todas>"},
    {"edtProduto", "txtProduto", "", "100", "Picanha Bovina", "<Todos>"},
    {"edtCamara", "txtCamara", "", "31", "Estocagem - 31", "<Todas>"},
    {"edtPallet", "txtPallet", "", "900", "05/03/2024", "<Todas>"},
    {"edtEndereco", "txtEndereco", "", "501", "Rua A - 01", "<Todos>"},
    {"edtOrdemVenda", "txtOrdemVenda", "", "42", "OV Mercado Interno", "<Todas>"},
    {"edtDestino", "txtDestino", "", "61", "(CL) Chile", "<Todos>"},
    {"edtRecepcao", "txtRecepcao", "", "71", "Fazenda Boa Vista", "<Todas>"},
    {"edtBO", "txtBO", "", "91", "04/03/2024", "<Todos>"},
    // Starts as "<Todas>", empties to "<Todos>".
    {"edtOrdemRecebimento", "txtOrdemRecebimento", "", "71", "Fazenda Boa Vista", "<Todos>"},
};

TEST_P(ScreenTest, LeavingACodeFieldShowsItsDescriptionAndZeroShowsAll)
{
    auto &s = showScreen();
    s.TbS_Etiquetas->lblMostrarMenosMaisClick();
    s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
    for (const Lookup &c : lookups) {
        SCOPED_TRACE(c.field);
        auto *field = s.findChild<QLineEdit *>(c.field);
        auto *caption = s.findChild<QLabel *>(c.caption);
        // An empty string leaves the company field as it stands; it does not clear it.
        if (*c.company)
            typeAndLeave(s.edtEmpresa, c.company);
        typeAndLeave(field, c.code);
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.description));
        typeAndLeave(field, "0");
        EXPECT_EQ(caption->text(), c.emptyCaption);
        // Nothing clears the messages in this loop, so a message raised by a found code, by zero
        // or by typing the company fails this row and the ones after it.
        EXPECT_EQ(messages.transcript(), "");
    }
}

// A row describes the state once the warning has been given: what the caption shows, what is left
// in the field and where the focus is. With focusBack false the focus is simply not checked; it
// does not claim that the focus went elsewhere.
struct NotFound {
    const char *field;
    const char *caption;
    const char *company;
    const char *typed;
    const char *warning;
    const char *captionAfter;
    const char *fieldAfter;
    bool focusBack;
};

// Three behaviours are covered. The company field is emptied together with its caption. Warehouse,
// production line and production order keep the typed code, go back to the caption for all and
// take the focus again. The remaining fields keep the code but show a blank caption.
const NotFound notFound[] = {
    {"edtEmpresa", "lblEmpresa", "", "77", "Empresa não Encontrada!", "", "", false},
    {"edtEmpresa", "lblEmpresa", "", "3", "Empresa não Encontrada!", "", "", false}, // not granted
    // Nine digits at most: the tenth and later never reach the statement.
    {"edtEmpresa", "lblEmpresa", "", "1234567890123", "Empresa não Encontrada!", "", "", false},
    {"edtAlmoxarifado", "lblAlmoxarifado", "1", "20", "Almoxarifado inválido ou não cadastrado no Sistema!", "<Todos>",
     "20", true},
    {"edtLinhaProd", "lblLinhaProd", "", "99", "Linha de produção inválida ou não cadastrada no Sistema!", "<Todas>",
     "99", true},
    {"edtOrdemProducao", "txtOrdemProducao", "", "999", "Ordem de produção inválida ou não cadastrada no Sistema!",
     "<Todas>", "999", true},
    {"edtProduto", "txtProduto", "", "999", "ATENÇÃO! Produto não localizada.Por favor verifique.", "", "999", false},
    {"edtCamara", "txtCamara", "", "77", "ATENÇÃO! Camara não localizada.Por favor verifique.", "", "77", false},
    {"edtPallet", "txtPallet", "", "901", "ATENÇÃO! Pallet não localizada.Por favor verifique.", "", "901", false},
    {"edtEndereco", "txtEndereco", "", "599", "ATENÇÃO! Endereco não localizada.Por favor verifique.", "", "599", false},
    // Sales order 41 is company 1's; the lookup company is 2.
    {"edtOrdemVenda", "txtOrdemVenda", "", "41", "ATENÇÃO! OrdemVenda não localizada.Por favor verifique.", "", "41",
     false},
    {"edtDestino", "txtDestino", "", "62", "ATENÇÃO! Destino não localizada.Por favor verifique.", "", "62", false},
    {"edtRecepcao", "txtRecepcao", "", "79", "ATENÇÃO! Recepcao não localizada.Por favor verifique.", "", "79", false},
    {"edtBO", "txtBO", "", "99", "ATENÇÃO! BO não localizada.Por favor verifique.", "", "99", false},
    {"edtOrdemRecebimento", "txtOrdemRecebimento", "", "79",
     "ATENÇÃO! OrdemRecebimento não localizada.Por favor verifique.", "", "79", false},
};

TEST_P(ScreenTest, UnknownCodesWarnToTheLetter)
{
    auto &s = showScreen();
    s.TbS_Etiquetas->lblMostrarMenosMaisClick();
    s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
    for (const NotFound &c : notFound) {
        // The company field has several rows, so the field name alone would not tell which of them
        // failed; the typed code is traced too.
        SCOPED_TRACE(c.typed);
        SCOPED_TRACE(c.field);
        auto *field = s.findChild<QLineEdit *>(c.field);
        auto *caption = s.findChild<QLabel *>(c.caption);
        if (*c.company)
            typeAndLeave(s.edtEmpresa, c.company);
        typeAndLeave(field, c.typed);
        // The whole transcript is compared, so the warning must appear exactly once and typing the
        // company beforehand must stay silent.
        EXPECT_EQ(messages.transcript(), QStringLiteral("Warning: ") + QString::fromUtf8(c.warning));
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.captionAfter));
        EXPECT_EQ(field->text(), c.fieldAfter);
        if (c.focusBack) {
            EXPECT_TRUE(field->hasFocus());
        }
        // The next row must start from an empty transcript, without the rejected code still in the
        // field and without the company typed for the warehouse row. The clearing comes last
        // because the checks above read the same messages and field.
        messages.clear();
        field->clear();
        s.edtEmpresa->clear();
    }
}

// Nine digits fit the company field whatever its separators add when it is left.
TEST_P(ScreenTest, CompanyCodeOfEightOrNineDigitsIsLookedUpWhole)
{
    run("INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (12345678, 'Oito'), (123456789, 'Nove')");
    // A row in the company table is not enough: company 3 in the table above counts as not found
    // because it is not granted. Both new codes are therefore granted to the user of the current
    // test parameter, and this is done before the screen is shown.
    testing_support::exec(database,
                          "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (12345678, :U), "
                          "(123456789, :U)",
                          {{"U", testing_support::suiteUser(GetParam())}});
    auto &s = showScreen();
    const struct {
        const char *typed, *shown, *name;
    } cases[] = {{"12345678", "12.345.678", "Oito"}, {"123456789", "123.456.789", "Nove"}};
    // Once left, the field shows 12345678 as 12.345.678, which is ten characters, and 123456789 as
    // 123.456.789, which is eleven. The limit of nine must therefore count digits and not
    // characters, or the end of the code would be lost. The second code is typed over the already
    // formatted first one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndLeave(s.edtEmpresa, c.typed);
        EXPECT_EQ(s.edtEmpresa->text(), c.shown);
        EXPECT_EQ(s.lblEmpresa->text(), c.name);
    }
}

TEST_P(ScreenTest, OriginFieldsWithoutDescriptionShowAllOrNothing)
{
    auto &s = showScreen();
    s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
    const struct {
        const char *field, *caption, *typed, *shown;
    } cases[] = {
        {"edtRastreioOrigem", "txtRastreioOrigem", "401", ""}, {"edtRastreioOrigem", "txtRastreioOrigem", "0", "<Todos>"},
        {"edtSIFOrigem", "txtSIFOrigem", "1111", ""},          {"edtSIFOrigem", "txtSIFOrigem", "", "<Todos>"},
        {"edtDocumento", "txtDocumento", "NF-1001", ""},       {"edtDocumento", "txtDocumento", "", "<Todos>"},
        {"edtLoteOrigem", "txtLoteOrigem", "L-77", ""},        {"edtLoteOrigem", "txtLoteOrigem", "  ", "<Todos>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        typeAndLeave(s.findChild<QLineEdit *>(c.field), c.typed);
        EXPECT_EQ(s.findChild<QLabel *>(c.caption)->text(), c.shown);
    }
}

TEST_P(ScreenTest, CompanyPickListOffersTheGrantedCompaniesAndTodas)
{
    auto &s = showScreen();
    QStringList listed;
    // The first callable opens the search, the second works in it while it is open, and the result
    // tells whether it opened. The list is read before a row is chosen, since choosing ends the
    // search.
    EXPECT_TRUE(withSearch([&] { s.btnEmpresa->click(); },
                           [&] {
                               listed = searchFirstColumn();
                               chooseInSearch("2");
                           }));
    // Company 3 is absent because it is not granted, and 0 is offered as the row for all
    // companies.
    EXPECT_EQ(listed, (QStringList{"0", "1", "2", "4"}));
    EXPECT_EQ(s.edtEmpresa->value(), 2);
    EXPECT_EQ(s.lblEmpresa->text(), "Carnes do Sul S.A.");

    // Picking row 0 must end in the same state as typing 0 and leaving the field: value 0 and the
    // caption for all.
    withSearch([&] { s.btnEmpresa->click(); }, [&] { chooseInSearch("0"); });
    EXPECT_EQ(s.edtEmpresa->value(), 0);
    EXPECT_EQ(s.lblEmpresa->text(), "<Todas>");
}

TEST_P(ScreenTest, WarehousePickListNeedsACompany)
{
    auto &s = showScreen();
    // With no company typed the search must not open at all, so there is no second callable. The
    // user gets a warning and is put in the company field instead.
    EXPECT_FALSE(withSearch([&] { s.TbS_Etiquetas->btnAlmoxarifado->click(); }));
    EXPECT_EQ(messages.transcript(), "Warning: A empresa deve ser informada para realizar esta pesquisa.");
    EXPECT_TRUE(s.edtEmpresa->hasFocus());
    messages.clear();

    typeAndLeave(s.edtEmpresa, "1");
    QStringList listed;
    EXPECT_TRUE(withSearch([&] { s.TbS_Etiquetas->btnAlmoxarifado->click(); },
                           [&] {
                               listed = searchFirstColumn();
                               chooseInSearch("10");
                           }));
    // Warehouse 20, which is refused under company 1 in the table of unknown codes, must not be
    // offered here either.
    EXPECT_EQ(listed, QStringList{"10"}) << "only the company's warehouses";
    EXPECT_EQ(s.TbS_Etiquetas->edtAlmoxarifado->value(), 10);
    EXPECT_EQ(s.TbS_Etiquetas->lblAlmoxarifado->text(), QString::fromUtf8("Câmara Fria Central"));
}

TEST_P(ScreenTest, LineAndOrderPickListsFollowTheCompanyField)
{
    auto &s = showScreen();
    // Opens the search and reads it without choosing a row, so the fields keep their values from
    // one call to the next.
    const auto listedBy = [&](QToolButton *button) {
        QStringList listed;
        withSearch([&] { button->click(); }, [&] { listed = searchFirstColumn(); });
        return listed;
    };
    EXPECT_EQ(listedBy(s.TbS_Etiquetas->btnLinhaProd), (QStringList{"5", "7"})) << "active lines of every granted company";
    EXPECT_EQ(listedBy(s.TbS_Etiquetas->btnOrdemProducao), QStringList{"301"});
    typeAndLeave(s.edtEmpresa, "2");
    // Company 2 narrows the lines from 5 and 7 to 5 alone, and order 301 drops out. The lists must
    // be built from the company field each time the button is clicked, not kept from the first
    // opening.
    EXPECT_EQ(listedBy(s.TbS_Etiquetas->btnLinhaProd), QStringList{"5"});
    EXPECT_EQ(listedBy(s.TbS_Etiquetas->btnOrdemProducao), QStringList{});
}

TEST_P(ScreenTest, PickListsOfTheLookupCompanyListEveryCompanyWhenItIsZero)
{
    // The lists are compared element by element, so the order of the rows is part of the
    // expectation: addresses come as 501, 502 but sales orders as 42, 41.
    struct Case {
        const char *button;
        QStringList company2;
        QStringList everyCompany;
    };
    const Case cases[] = {
        {"btnEndereco", {"502"}, {"501", "502"}},
        {"btnOrdemVenda", {"42"}, {"42", "41"}},
        {"btnRecepcao", {"72"}, {"72", "71"}},
        {"btnOrdemRecebimento", {"72"}, {"72", "71"}},
        {"btnRastreioOrigem", {"402"}, {"402", "401"}},
        {"btnDocumento", {"NF-2002"}, {"NF-2002", "NF-1001"}},
        {"btnSIFOrigem", {"2222"}, {"2222", "1111"}},
        {"btnLoteOrigem", {"L-88"}, {"L-88", "L-77"}},
        // Not restricted by company.
        {"btnProduto", {"200", "100"}, {"200", "100"}},
        {"btnDestino", {"61"}, {"61"}},
    };
    auto &s = showScreen();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "lookup company 2" : "lookup company 0");
        // The second round reaches lookup company 0 by switching off every production line and
        // running FormShow again. The assertion ends the test if that did not work, because the
        // lists for every company would then be compared under the wrong company.
        if (round == 1) {
            run("UPDATE velda_pcp.linha_producao SET ativa = 0");
            s.FormShow();
            ASSERT_EQ(s.empresaCorrente, 0);
        }
        s.TbS_Etiquetas->lblMostrarMenosMaisClick();
        s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.button);
            QStringList listed;
            EXPECT_TRUE(withSearch([&] { s.findChild<QToolButton *>(c.button)->click(); },
                                   [&] { listed = searchFirstColumn(); }));
            EXPECT_EQ(listed, round == 0 ? c.company2 : c.everyCompany);
        }
        // Pairs with the same call at the start of the round, so the next round and the check
        // after the loop begin alike.
        s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
    }

    // The origin lists keep to the receiving order when one is given.
    s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
    // The lookup company is still 0 here, so without a receiving order the list would be 402 and
    // 401, as in the second round. Order 71 cuts it down to 401.
    typeAndLeave(s.TbS_Etiquetas->edtOrdemRecebimento, "71");
    QStringList titles, listed;
    withSearch([&] { s.TbS_Etiquetas->btnRastreioOrigem->click(); },
               [&] {
                   titles = searchTitles();
                   listed = searchFirstColumn();
               });
    EXPECT_EQ(listed, QStringList{"401"});
    EXPECT_EQ(titles, (QStringList{"ID Rastreio Origem", "ID Ordem Recebimento", "Documento", "SIF", "Lote",
                                   "Fornecedor", "Razão Social", "Cidade"}));
}

TEST_P(ScreenTest, APickedValueRunsTheFieldsExit)
{
    auto &s = showScreen();
    // One row left by the search accepts itself.
    withSearch([&] { s.TbS_Etiquetas->btnProduto->click(); },
               [&] {
                   QTest::keyClicks(dialog->Word_Search, "Costela");
                   QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
               });
    // The test never leaves the product field itself, so the description can only be there because
    // picking the row ran the field's exit.
    EXPECT_EQ(s.TbS_Etiquetas->edtProduto->text(), "200");
    EXPECT_EQ(s.TbS_Etiquetas->txtProduto->text(), "Costela Bovina");

    s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
    withSearch([&] { s.TbS_Etiquetas->btnDocumento->click(); }, [&] { chooseInSearch("NF-2002"); });
    EXPECT_EQ(s.TbS_Etiquetas->edtDocumento->text(), "NF-2002");
    EXPECT_EQ(s.TbS_Etiquetas->txtDocumento->text(), "<Todos>") << "its own exit runs when the user leaves the field";
}

TEST_P(ScreenTest, F3OpensTheFieldsPickList)
{
    // The column titles stand for the list that opened, so the test needs no particular rows in
    // it.
    struct Case {
        const char *field;
        QStringList titles;
    };
    const QStringList reception = {"Recepção Produto", "Data Recepção", "Nota Entrada", "Fornecedor", "Razão Social"};
    const Case cases[] = {
        {"edtEmpresa", {"Código", "Razão Social"}},
        {"edtAlmoxarifado", {"Código", "Almoxarifado"}},
        {"edtLinhaProd", {"Código", "Descrição"}},
        {"edtOrdemProducao", {"Código", "Descrição", "Data Programação", "Linha Produção"}},
        {"edtProduto", {"Código", "Descrição"}},
        {"edtCamara", {"Código", "Câmara", "Número Câmara"}},
        {"edtPallet", {"Código", "Data Abertura"}},
        {"edtEndereco", {"Código", "Descrição"}},
        {"edtOrdemVenda", {"Código", "Descrição"}},
        {"edtDestino", {"Código", "Sigla", "Descrição"}},
        {"edtRecepcao", reception},
        {"edtBO", {"Número", "Data", "Cliente", "Razão Social"}},
        {"edtOrdemRecebimento", reception},
    };
    auto &s = showScreen();
    // The warehouse list refuses to open without a company, so one is typed before the loop
    // reaches that field.
    typeAndLeave(s.edtEmpresa, "1");
    s.TbS_Etiquetas->lblMostrarMenosMaisClick();
    s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        auto *field = s.findChild<QLineEdit *>(c.field);
        QStringList titles;
        // Taking the focus also makes the previous field lose it, so exits run between the rows;
        // the transcript check at the end requires them to be silent as well.
        field->setFocus();
        EXPECT_TRUE(withSearch([&] { QTest::keyClick(field, Qt::Key_F3); }, [&] { titles = searchTitles(); }));
        EXPECT_EQ(titles, c.titles);
    }
    // A braced list in a range-based for needs elements of one type, hence the casts to the common
    // base class.
    for (QLineEdit *field : {static_cast<QLineEdit *>(s.TbS_Etiquetas->edtDocumento), static_cast<QLineEdit *>(s.TbS_Etiquetas->edtRastreioOrigem)}) {
        field->setFocus();
        EXPECT_FALSE(withSearch([&] { QTest::keyClick(field, Qt::Key_F3); })) << "origin fields have no F3";
    }
    EXPECT_EQ(messages.transcript(), "");
}

TEST_P(ScreenTest, F3ThatFailsSaysWhichField)
{
    auto &s = showScreen();
    // Without the shared dialog no pick-list can open, which forces the failure that F3 has to
    // report.
    search::setSharedSearchDialog(nullptr);
    QTest::keyClick(s.TbS_Etiquetas->edtProduto, Qt::Key_F3);
    QTest::keyClick(s.TbS_Etiquetas->edtOrdemProducao, Qt::Key_F3);
    // Each key press adds one line, in the order pressed, and the field is named without its edt
    // prefix: edtProduto is reported as Produto.
    EXPECT_EQ(messages.transcript(), "Error: Falha na pesquisa do Campo (Produto).\n"
                                     "Error: Falha na pesquisa do Campo (OrdemProducao).");
    messages.clear();
}

} // namespace
