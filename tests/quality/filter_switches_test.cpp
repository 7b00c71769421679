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

TEST_P(ScreenTest, DateSwitchesFillTheServerDateExceptForSlaughter)
{
    auto &s = showScreen();
    const QString today = toolkit::formatDate(shell::serverDateTime(database).date());
    struct Case {
        QCheckBox *box;
        toolkit::DateEdit *first, *last;
        QString filled;
    };
    const Case cases[] = {
        {s.ckbDataProducao, s.edtDataProducaoIni, s.edtDataProducaoFim, today},
        {s.ckbDataBloqueio, s.edtDataBloqueioIni, s.edtDataBloqueioFim, today},
        {s.ckbDataAbate, s.edtDataAbateIni, s.edtDataAbateFim, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        c.box->click();
        EXPECT_TRUE(c.first->isEnabled());
        EXPECT_TRUE(c.last->isEnabled());
        EXPECT_EQ(c.first->date().isValid() ? toolkit::formatDate(c.first->date()) : QString(), c.filled);
        EXPECT_EQ(c.last->date().isValid() ? toolkit::formatDate(c.last->date()) : QString(), c.filled);
        EXPECT_TRUE(c.first->hasFocus());
        EXPECT_EQ(c.first->palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::Active, QPalette::Base));
        c.box->click();
        EXPECT_FALSE(c.first->isEnabled());
        EXPECT_TRUE(c.first->isEmpty());
        EXPECT_TRUE(c.last->isEmpty());
        EXPECT_EQ(c.first->palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::Active, QPalette::Button));
    }

    // Clicking a date's caption toggles its switch.
    QTest::mouseClick(s.lblDataAbate, Qt::LeftButton);
    EXPECT_TRUE(s.ckbDataAbate->isChecked());
    EXPECT_TRUE(s.edtDataAbateIni->isEnabled());
}

TEST_P(ScreenTest, LabelNumberAndDateRangesExcludeEachOther)
{
    auto &s = showScreen();
    s.ckbDataProducao->click();
    s.ckbDataAbate->click();
    s.ckbDataBloqueio->click();
    s.ckbEtiqueta->click();
    for (QCheckBox *box : {s.ckbDataProducao, s.ckbDataAbate, s.ckbDataBloqueio})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    for (toolkit::DateEdit *date : {s.edtDataProducaoIni, s.edtDataAbateFim, s.edtDataBloqueioIni}) {
        EXPECT_FALSE(date->isEnabled());
        EXPECT_TRUE(date->isEmpty());
    }
    EXPECT_TRUE(s.edtEtiqueta->isEnabled());
    EXPECT_TRUE(s.ckbEtiqueta->hasFocus());

    s.edtEtiqueta->setText("000123");
    s.ckbDataAbate->click();
    EXPECT_FALSE(s.ckbEtiqueta->isChecked());
    EXPECT_EQ(s.edtEtiqueta->text(), "");
    EXPECT_FALSE(s.edtEtiqueta->isEnabled());
    EXPECT_EQ(s.edtEtiqueta->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Active, QPalette::Button));
}

struct LabelCase {
    const char *typed;
    const char *company, *companyName, *warehouse, *warehouseName, *product, *productName;
    const char *labelAfter;
};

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
    s.ckbEtiqueta->click();
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndLeave(s.edtEtiqueta, c.typed);
        EXPECT_EQ(messages.transcript(), "");
        EXPECT_EQ(s.edtEmpresa->value(), QString(c.company).toLongLong());
        EXPECT_EQ(s.lblEmpresa->text(), QString::fromUtf8(c.companyName));
        EXPECT_EQ(s.edtAlmoxarifado->text(), c.warehouse);
        EXPECT_EQ(s.lblAlmoxarifado->text(), QString::fromUtf8(c.warehouseName));
        EXPECT_EQ(s.edtProduto->text(), c.product);
        EXPECT_EQ(s.txtProduto->text(), QString::fromUtf8(c.productName));
        EXPECT_EQ(s.edtEtiqueta->text(), c.labelAfter);
        EXPECT_EQ(s.edtPallet->text(), "");
        EXPECT_EQ(s.txtPallet->text(), "<Todas>");
        EXPECT_FALSE(s.vExecutandoOnExit);
    }
}

TEST_P(ScreenTest, LabelNotFoundClearsTheFieldsItFills)
{
    auto &s = showScreen();
    s.ckbEtiqueta->click();
    // Cancelled, shipped, unknown, a pallet with no live label, a pallet reference with no number.
    for (const char *typed : {"000999", "000555", "424242", "P901", "PX9"}) {
        SCOPED_TRACE(typed);
        typeAndLeave(s.edtEmpresa, "1");
        typeAndLeave(s.edtAlmoxarifado, "10");
        typeAndLeave(s.edtProduto, "100");
        typeAndLeave(s.edtEtiqueta, typed);
        EXPECT_EQ(messages.transcript(),
                  QString::fromUtf8("Warning: ATENÇÃO! Etiqueta não localizada. Por favor verifique."));
        messages.clear();
        EXPECT_EQ(s.edtEtiqueta->text(), "");
        EXPECT_EQ(s.edtEmpresa->text(), "");
        EXPECT_EQ(s.lblEmpresa->text(), "<Todas>");
        EXPECT_EQ(s.edtAlmoxarifado->text(), "");
        EXPECT_EQ(s.lblAlmoxarifado->text(), "<Todos>");
        EXPECT_EQ(s.edtProduto->text(), "");
        EXPECT_EQ(s.txtProduto->text(), "<Todos>");
    }
}

TEST_P(ScreenTest, ProductsWithoutLineSwitchTheLineFieldOff)
{
    auto &s = showScreen();
    typeAndLeave(s.edtLinhaProd, "7");
    ASSERT_EQ(s.lblLinhaProd->text(), "Abate");
    s.ckbxListarSomenteProdSemLinha->click();
    EXPECT_EQ(s.edtLinhaProd->value(), 0);
    EXPECT_EQ(s.lblLinhaProd->text(), "<Todas>");
    EXPECT_FALSE(s.edtLinhaProd->isEnabled());
    EXPECT_FALSE(s.btnLinhaProd->isEnabled());
    s.ckbxListarSomenteProdSemLinha->click();
    EXPECT_TRUE(s.edtLinhaProd->isEnabled());
    EXPECT_TRUE(s.btnLinhaProd->isEnabled());
}

TEST_P(ScreenTest, LinksShowAndHideTheExtraPanels)
{
    auto &s = showScreen();
    typeAndLeave(s.edtEmpresa, "1");
    QTest::mouseClick(s.lblMostrarMenosMais, Qt::LeftButton);
    EXPECT_TRUE(s.pnlFiltros2->isVisible());
    EXPECT_EQ(s.lblMostrarMenosMais->text(), "Mostar Menos");
    typeAndLeave(s.edtCamara, "31");
    QTest::mouseClick(s.lblMostrarMenosMais, Qt::LeftButton);
    EXPECT_FALSE(s.pnlFiltros2->isVisible());
    EXPECT_EQ(s.lblMostrarMenosMais->text(), "Mostar Mais");
    EXPECT_EQ(s.edtCamara->value(), 31) << "a hidden panel keeps its values";

    QTest::mouseClick(s.lblMostrarRastreioOrigem, Qt::LeftButton);
    EXPECT_TRUE(s.pnlFiltrosRastreioOrigem->isVisible());
    EXPECT_EQ(s.lblMostrarRastreioOrigem->text(), "Ocultar Rastreio Origem");
    QTest::mouseClick(s.lblMostrarRastreioOrigem, Qt::LeftButton);
    EXPECT_FALSE(s.pnlFiltrosRastreioOrigem->isVisible());
    EXPECT_EQ(s.lblMostrarRastreioOrigem->text(), "Mostrar Rastreio Origem");
}

TEST_P(ScreenTest, LinksLookPressedAndHovered)
{
    auto &s = showScreen();
    for (toolkit::ClickLabel *link : {s.lblMostrarMenosMais, s.lblMostrarRastreioOrigem}) {
        SCOPED_TRACE(link->objectName().toStdString());
        const auto color = [link] { return link->palette().color(QPalette::WindowText); };
        EXPECT_EQ(color(), QColor(0, 0, 128));
        EXPECT_TRUE(link->font().underline());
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
        EXPECT_FALSE(link->font().bold());
        EXPECT_TRUE(link->font().underline());
    }
}

} // namespace
