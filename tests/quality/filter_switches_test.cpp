// The switches of the labels tab, the label-number field and the extra filter panels.
#include "screen_fixture.h"

#include "choices.h"
#include "formats.h"
#include "lineedits.h"
#include "routines.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using quality_test::ScreenTest;

namespace {

// The three cases go through the same clicks and differ in the text expected after switching on:
// production and block ranges get the server's day at both ends, the slaughter range stays empty.
TEST_P(ScreenTest, DateSwitchesFillTheServerDateExceptForSlaughter)
{
    auto &s = showScreen();
    // The expected day comes from the database server, not from the clock of the machine running
    // the test, because the two may disagree.
    const QString today = toolkit::formatDate(shell::serverDateTime(database).date());
    struct Case {
        QCheckBox *box;
        toolkit::DateEdit *first, *last;
        // The text both ends must show once the switch is on; an empty string stands for a date
        // field that holds no valid date.
        QString filled;
    };
    const Case cases[] = {
        {s.TbS_Etiquetas->ckbDataProducao, s.TbS_Etiquetas->edtDataProducaoIni, s.TbS_Etiquetas->edtDataProducaoFim, today},
        {s.TbS_Etiquetas->ckbDataBloqueio, s.TbS_Etiquetas->edtDataBloqueioIni, s.TbS_Etiquetas->edtDataBloqueioFim, today},
        {s.TbS_Etiquetas->ckbDataAbate, s.TbS_Etiquetas->edtDataAbateIni, s.TbS_Etiquetas->edtDataAbateFim, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        c.box->click();
        EXPECT_TRUE(c.first->isEnabled());
        EXPECT_TRUE(c.last->isEnabled());
        // An invalid date is turned into an empty string first, so that one comparison serves both
        // the filled ranges and the slaughter range.
        EXPECT_EQ(c.first->date().isValid() ? toolkit::formatDate(c.first->date()) : QString(), c.filled);
        EXPECT_EQ(c.last->date().isValid() ? toolkit::formatDate(c.last->date()) : QString(), c.filled);
        EXPECT_TRUE(c.first->hasFocus());
        // The colours are read from the application's palette instead of being written out, so the
        // check holds under whatever theme the tests run with. An enabled field has the Base
        // colour, a disabled one the Button colour.
        EXPECT_EQ(c.first->palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::Active, QPalette::Base));
        // The second click must disable and empty the range again. It also leaves the switch off,
        // which the click on the slaughter caption after the loop depends on.
        c.box->click();
        EXPECT_FALSE(c.first->isEnabled());
        EXPECT_TRUE(c.first->isEmpty());
        EXPECT_TRUE(c.last->isEmpty());
        EXPECT_EQ(c.first->palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::Active, QPalette::Button));
    }

    // Clicking a date's caption toggles its switch.
    QTest::mouseClick(s.TbS_Etiquetas->lblDataAbate, Qt::LeftButton);
    // The loop left this switch off, so a single click on the caption has to turn it on and enable
    // the range with it.
    EXPECT_TRUE(s.TbS_Etiquetas->ckbDataAbate->isChecked());
    EXPECT_TRUE(s.TbS_Etiquetas->edtDataAbateIni->isEnabled());
}

// The exclusion is checked in both directions: the label switch turns three active date switches
// off, then one date switch turns the label switch off and empties its field.
TEST_P(ScreenTest, LabelNumberAndDateRangesExcludeEachOther)
{
    auto &s = showScreen();
    s.TbS_Etiquetas->ckbDataProducao->click();
    s.TbS_Etiquetas->ckbDataAbate->click();
    s.TbS_Etiquetas->ckbDataBloqueio->click();
    s.TbS_Etiquetas->ckbEtiqueta->click();
    for (QCheckBox *box : {s.TbS_Etiquetas->ckbDataProducao, s.TbS_Etiquetas->ckbDataAbate, s.TbS_Etiquetas->ckbDataBloqueio})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // One end of each range stands for the pair here; the previous test looks at both ends.
    for (toolkit::DateEdit *date : {s.TbS_Etiquetas->edtDataProducaoIni, s.TbS_Etiquetas->edtDataAbateFim, s.TbS_Etiquetas->edtDataBloqueioIni}) {
        EXPECT_FALSE(date->isEnabled());
        EXPECT_TRUE(date->isEmpty());
    }
    EXPECT_TRUE(s.TbS_Etiquetas->edtEtiqueta->isEnabled());
    // Here the focus stays on the switch, whereas a date switch passes it on to the first date of
    // its range.
    EXPECT_TRUE(s.TbS_Etiquetas->ckbEtiqueta->hasFocus());

    // The number is set directly instead of through typeAndLeave, since this part needs no more
    // than some text for the date switch to clear.
    s.TbS_Etiquetas->edtEtiqueta->setText("000123");
    s.TbS_Etiquetas->ckbDataAbate->click();
    EXPECT_FALSE(s.TbS_Etiquetas->ckbEtiqueta->isChecked());
    EXPECT_EQ(s.TbS_Etiquetas->edtEtiqueta->text(), "");
    EXPECT_FALSE(s.TbS_Etiquetas->edtEtiqueta->isEnabled());
    EXPECT_EQ(s.TbS_Etiquetas->edtEtiqueta->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Active, QPalette::Button));
}

// One typed label number with the texts that the company, warehouse and product fields and their
// captions must show after the field is left.
struct LabelCase {
    const char *typed;
    const char *company, *companyName, *warehouse, *warehouseName, *product, *productName;
    // What remains in the label field: a box number stays as typed, while a pallet reference such
    // as " P900 " is cleared.
    const char *labelAfter;
};

// The rows run on one screen without a reset between them, so each also has to replace what the
// row before filled in. From "p12" to " P900 " the company goes from 1 to 2 and the warehouse from
// 10 to 20.
TEST_P(ScreenTest, LabelNumberFillsCompanyWarehouseAndProduct)
{
    const LabelCase cases[] = {
        {"000123", "1", "Frigorífico Boa Carne Ltda", "10", "Câmara Fria Central", "100", "Picanha Bovina", "000123"},
        // A lower-case "p" is part of a box number.
        {"p12", "1", "Frigorífico Boa Carne Ltda", "10", "Câmara Fria Central", "200", "Costela Bovina", "p12"},
        // A pallet: its first label's company, warehouse and product; the pallet field empties again.
        {" P900 ", "2", "Carnes do Sul S.A.", "20", "Expedição Sul", "200", "Costela Bovina", ""},
    };
    auto &s = showScreen();
    s.TbS_Etiquetas->ckbEtiqueta->click();
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndLeave(s.TbS_Etiquetas->edtEtiqueta, c.typed);
        // An empty transcript means that the lookup raised no message, which separates a found
        // label from the warning that the next test expects.
        EXPECT_EQ(messages.transcript(), "");
        EXPECT_EQ(s.edtEmpresa->value(), QString(c.company).toLongLong());
        EXPECT_EQ(s.lblEmpresa->text(), QString::fromUtf8(c.companyName));
        EXPECT_EQ(s.TbS_Etiquetas->edtAlmoxarifado->text(), c.warehouse);
        EXPECT_EQ(s.TbS_Etiquetas->lblAlmoxarifado->text(), QString::fromUtf8(c.warehouseName));
        EXPECT_EQ(s.TbS_Etiquetas->edtProduto->text(), c.product);
        EXPECT_EQ(s.TbS_Etiquetas->txtProduto->text(), QString::fromUtf8(c.productName));
        EXPECT_EQ(s.TbS_Etiquetas->edtEtiqueta->text(), c.labelAfter);
        EXPECT_EQ(s.TbS_Etiquetas->edtPallet->text(), "");
        EXPECT_EQ(s.TbS_Etiquetas->txtPallet->text(), "<Todas>");
        EXPECT_FALSE(s.TbS_Etiquetas->vExecutandoOnExit);
    }
}

// Five numbers that lead to no usable label must give the same single warning and empty the same
// fields.
TEST_P(ScreenTest, LabelNotFoundClearsTheFieldsItFills)
{
    auto &s = showScreen();
    s.TbS_Etiquetas->ckbEtiqueta->click();
    // Cancelled, shipped, unknown, a pallet with no live label, a pallet reference with no number.
    for (const char *typed : {"000999", "000555", "424242", "P901", "PX9"}) {
        SCOPED_TRACE(typed);
        // Company, warehouse and product are filled again on each pass because the pass before
        // emptied them. Without values to lose, the checks for empty fields would hold even if
        // nothing was cleared.
        typeAndLeave(s.edtEmpresa, "1");
        typeAndLeave(s.TbS_Etiquetas->edtAlmoxarifado, "10");
        typeAndLeave(s.TbS_Etiquetas->edtProduto, "100");
        typeAndLeave(s.TbS_Etiquetas->edtEtiqueta, typed);
        EXPECT_EQ(messages.transcript(),
                  QString::fromUtf8("Warning: ATENÇÃO! Etiqueta não localizada. Por favor verifique."));
        // The transcript is cleared after each number so that the next one is compared with one
        // warning and not with a growing list.
        messages.clear();
        EXPECT_EQ(s.TbS_Etiquetas->edtEtiqueta->text(), "");
        EXPECT_EQ(s.edtEmpresa->text(), "");
        EXPECT_EQ(s.lblEmpresa->text(), "<Todas>");
        EXPECT_EQ(s.TbS_Etiquetas->edtAlmoxarifado->text(), "");
        EXPECT_EQ(s.TbS_Etiquetas->lblAlmoxarifado->text(), "<Todos>");
        EXPECT_EQ(s.TbS_Etiquetas->edtProduto->text(), "");
        EXPECT_EQ(s.TbS_Etiquetas->txtProduto->text(), "<Todos>");
    }
}

TEST_P(ScreenTest, ProductsWithoutLineSwitchTheLineFieldOff)
{
    auto &s = showScreen();
    typeAndLeave(s.TbS_Etiquetas->edtLinhaProd, "7");
    ASSERT_EQ(s.TbS_Etiquetas->lblLinhaProd->text(), "Abate");
    s.TbS_Etiquetas->ckbxListarSomenteProdSemLinha->click();
    EXPECT_EQ(s.TbS_Etiquetas->edtLinhaProd->value(), 0);
    EXPECT_EQ(s.TbS_Etiquetas->lblLinhaProd->text(), "<Todas>");
    EXPECT_FALSE(s.TbS_Etiquetas->edtLinhaProd->isEnabled());
    EXPECT_FALSE(s.TbS_Etiquetas->btnLinhaProd->isEnabled());
    s.TbS_Etiquetas->ckbxListarSomenteProdSemLinha->click();
    EXPECT_TRUE(s.TbS_Etiquetas->edtLinhaProd->isEnabled());
    EXPECT_TRUE(s.TbS_Etiquetas->btnLinhaProd->isEnabled());
}

TEST_P(ScreenTest, LinksShowAndHideTheExtraPanels)
{
    auto &s = showScreen();
    typeAndLeave(s.edtEmpresa, "1");
    QTest::mouseClick(s.TbS_Etiquetas->lblMostrarMenosMais, Qt::LeftButton);
    EXPECT_TRUE(s.TbS_Etiquetas->pnlFiltros2->isVisible());
    EXPECT_EQ(s.TbS_Etiquetas->lblMostrarMenosMais->text(), "Mostar Menos");
    // The value is typed while the panel is open and read again after it has closed.
    typeAndLeave(s.TbS_Etiquetas->edtCamara, "31");
    QTest::mouseClick(s.TbS_Etiquetas->lblMostrarMenosMais, Qt::LeftButton);
    EXPECT_FALSE(s.TbS_Etiquetas->pnlFiltros2->isVisible());
    EXPECT_EQ(s.TbS_Etiquetas->lblMostrarMenosMais->text(), "Mostar Mais");
    EXPECT_EQ(s.TbS_Etiquetas->edtCamara->value(), 31) << "a hidden panel keeps its values";

    QTest::mouseClick(s.TbS_Etiquetas->lblMostrarRastreioOrigem, Qt::LeftButton);
    EXPECT_TRUE(s.TbS_Etiquetas->pnlFiltrosRastreioOrigem->isVisible());
    EXPECT_EQ(s.TbS_Etiquetas->lblMostrarRastreioOrigem->text(), "Ocultar Rastreio Origem");
    QTest::mouseClick(s.TbS_Etiquetas->lblMostrarRastreioOrigem, Qt::LeftButton);
    EXPECT_FALSE(s.TbS_Etiquetas->pnlFiltrosRastreioOrigem->isVisible());
    EXPECT_EQ(s.TbS_Etiquetas->lblMostrarRastreioOrigem->text(), "Mostrar Rastreio Origem");
}

// Both links must go through the same looks: dark blue and underlined at rest, bold with a hand
// cursor under the mouse, red while pressed.
TEST_P(ScreenTest, LinksLookPressedAndHovered)
{
    auto &s = showScreen();
    for (toolkit::ClickLabel *link : {s.TbS_Etiquetas->lblMostrarMenosMais, s.TbS_Etiquetas->lblMostrarRastreioOrigem}) {
        SCOPED_TRACE(link->objectName().toStdString());
        // A lambda, so that each check reads the palette afresh after the signal before it has
        // changed the link.
        const auto color = [link] { return link->palette().color(QPalette::WindowText); };
        EXPECT_EQ(color(), QColor(0, 0, 128));
        EXPECT_TRUE(link->font().underline());
        // The signals are emitted directly, which keeps the test independent of where the real
        // mouse pointer is.
        emit link->mouseEntered();
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(link->font().bold());
        EXPECT_TRUE(link->font().underline());
        emit link->mousePressed();
        EXPECT_EQ(color(), QColor(Qt::red));
        emit link->mouseReleased();
        EXPECT_EQ(color(), QColor(0, 0, 128));
        emit link->mouseLeft();
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
        // Leaving takes back the bold type and the cursor but must keep the underline the link had
        // at rest.
        EXPECT_FALSE(link->font().bold());
        EXPECT_TRUE(link->font().underline());
    }
}

} // namespace
