// The screen's frame: start state, the returns tab, the tab change and clearing the filters.
#include "screen_fixture.h"

#include "choices.h"
#include "data_grid.h"
#include "engines.h"
#include "grid_model.h"
#include "lineedits.h"
#include "marked_language.h"
#include "painel_bloqueios.h"
#include "recolhimentos.h"
#include "pictures.h"
#include "translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using quality_test::ScreenTest;

namespace {

// Walks the tabs by index and keeps the captions of the visible ones in tab order. A hidden tab
// still counts in count(), so it has to be skipped here; comparing the list then checks captions,
// order and visibility at once.
QStringList visibleTabs(const QTabWidget *tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            captions << tabs->tabText(i);
    return captions;
}

// The colour comes from the widget's own palette in its current colour group, so a disabled field
// answers with its Disabled colour and an enabled one with its Active or Inactive colour.
QColor fieldColor(const QWidget *field)
{
    return field->palette().color(QPalette::Base);
}

TEST_P(ScreenTest, FreshlyShownScreenStartsEmptyOnTheLabelsTab)
{
    auto &s = showScreen();
    EXPECT_EQ(s.windowTitle(), "Controle de Qualidade");
    EXPECT_TRUE(s.windowState() & Qt::WindowMaximized);

    // Each tool button becomes one string of object name, caption, tooltip and state, such as
    // "B_Sair|&Sair|Fechar a tela|on". The cast yields null for separators and other widgets,
    // which drop out. One list comparison then covers the order of the buttons as well.
    QStringList toolbar;
    for (QAction *action : s.toolBar()->actions())
        if (auto *button = qobject_cast<QToolButton *>(s.toolBar()->widgetForAction(action)))
            toolbar << button->objectName() + "|" + button->text() + "|" + button->toolTip() + "|"
                           + (button->isEnabled() ? "on" : "off");
    // The comparison is exact, so the '&' marks and the blank at the end of "Localizar " count as
    // part of the expected text.
    EXPECT_EQ(toolbar, (QStringList{"B_Sair|&Sair|Fechar a tela|on", "B_Localizar|&Localizar|Localizar |on",
                                    "B_Bloquear|&Bloquear|Bloquear Registros Selecionados|off",
                                    "B_Desbloquear|&Desbloquear|Desbloquear Registros Selecionados|off",
                                    "B_ConsultaEtiqueta|&Consulta Etiqueta|Consulta Etiqueta Selecionada|off",
                                    "B_PainelBloqueios|&Painel de Bloqueios|Painel de Bloqueios|on",
                                    "B_Recolhimentos|Rec&olhimentos|Recolhimentos gravados|on",
                                    "B_LimparFiltro|&Limpar Filtros|Limpar Filtros da Tela|on"}));

    EXPECT_EQ(s.edtEmpresa->text(), "");
    EXPECT_EQ(s.lblEmpresa->text(), "<Todas>");
    EXPECT_EQ(s.PgC_ControleQualidade->currentWidget(), s.TbS_Etiquetas);
    // "Devoluções" belongs here only while the current company has its returns switch at 1, so
    // this line also relies on the company the fixture starts with.
    EXPECT_EQ(visibleTabs(s.PgC_ControleQualidade),
              (QStringList{"Etiquetas", "Documentos Bloqueados", "Devoluções"}));
    EXPECT_EQ(s.TbS_Etiquetas->lblMostrarMenosMais->text(), "Mostar Mais");
    EXPECT_EQ(s.TbS_Etiquetas->lblMostrarRastreioOrigem->text(), "Mostrar Rastreio Origem");
    EXPECT_FALSE(s.TbS_Etiquetas->pnlFiltros2->isVisible());
    EXPECT_FALSE(s.TbS_Etiquetas->pnlFiltrosRastreioOrigem->isVisible());
    EXPECT_FALSE(s.TbS_Etiquetas->Spb_DetalhesBloqueio->isEnabled());
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->Spb_DetalhesDocumentosBloqueio->isEnabled());
    EXPECT_FALSE(s.TbS_Devolucoes->Spb_DetalhesDevolucaoBloqueio->isEnabled());
    EXPECT_FALSE(s.TbS_Etiquetas->Q_LoteEntrada.isActive());
    // This number does not come from edtEmpresa, which is empty here, but from the production
    // lines; with no active line it is 0, as LookupCompanyIsZeroWithoutAnActiveLine checks.
    EXPECT_EQ(s.empresaCorrente, 2) << "company of the lowest active line of a granted company";
    EXPECT_FALSE(s.TbS_Etiquetas->vExecutandoOnExit);

    EXPECT_EQ(s.TbS_Etiquetas->RdG_Situacao->items(), (QStringList{"Desbloqueados", "Bloqueados", "Todos"}));
    EXPECT_EQ(s.TbS_Etiquetas->RdG_Situacao->itemIndex(), 0);
    EXPECT_EQ(s.TbS_Etiquetas->RdG_SituacaoEtiquetas->items(), (QStringList{"Etiquetas Ativas", "Todas"}));
    EXPECT_EQ(s.TbS_Etiquetas->RdG_SituacaoEtiquetas->itemIndex(), 0);
    // Totals with nothing selected are still formatted: two decimals for the quantity, three for
    // the weight, with a decimal comma.
    EXPECT_EQ(s.TbS_Etiquetas->Lbl_QtdeSelecionado->text(), "0,00");
    EXPECT_EQ(s.TbS_Etiquetas->Lbl_PesoSelecionado->text(), "0,000");

    // Date fields, the label field and the operator lists are off and painted as such.
    const QColor buttonFace = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // The fields are of different widget classes from all three tabs, so the list type is spelled
    // out; a bare braced list of differing pointer types would not compile.
    for (QWidget *field : std::initializer_list<QWidget *>{
             s.TbS_Etiquetas->edtDataBloqueioIni, s.TbS_Etiquetas->edtDataProducaoFim, s.TbS_Etiquetas->edtDataAbateIni, s.TbS_DocumentosBloqueados->Edt_DataBloqueioInicio,
             s.TbS_Devolucoes->Edt_PeriodoFinal, s.TbS_Etiquetas->edtEtiqueta, s.TbS_DocumentosBloqueados->ComboOperador, s.TbS_DocumentosBloqueados->Edt_Documento, s.TbS_Devolucoes->Edt_DocumentoDevolucao}) {
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        // The field is disabled, so fieldColor reads its Disabled group, while buttonFace was
        // taken from the Active group. The two agree only if the screen has painted the field in
        // that colour.
        EXPECT_EQ(fieldColor(field), buttonFace) << field->objectName().toStdString();
    }
    // In a QComboBox -1 means that nothing is chosen, which differs from resting on the first
    // operator at index 0.
    EXPECT_EQ(s.TbS_DocumentosBloqueados->ComboOperador->currentIndex(), -1);
}

// Every description caption starts empty-valued, in the gender of its field's noun.
// The dashboard opens for the strip's company, or for every granted one when it is empty.
TEST_P(ScreenTest, PainelDeBloqueiosOpensForTheStripsCompany)
{
    auto &s = showScreen();
    // Puts the company in the strip, presses Alt+P and returns the caption that the timer read
    // from the dashboard. The caption stays empty if the window never came up, and then both the
    // wait and the caller's comparison fail.
    const auto openedFor = [&s](qint64 company) {
        s.edtEmpresa->setValue(company);
        QString caption;
        // Alt+P clicks the button after a short animation; the window opens modal.
        QTimer poll;
        // The timer has to do the reading because a modal window runs its own event loop, in which
        // timers go on firing. Ticks that come before the dashboard is up find another widget or
        // none, and the cast turns them into no-ops.
        QObject::connect(&poll, &QTimer::timeout, [&caption] {
            if (auto *painel = qobject_cast<quality::TF_PainelBloqueios *>(QApplication::activeModalWidget())) {
                caption = painel->Lbl_Empresa->text();
                // Closing the window here is what lets the test go on: left open, it would keep
                // the screen blocked for the second call.
                painel->reject();
            }
        });
        // Started before the key is pressed, so that polling is already under way when the window
        // opens.
        poll.start(10);
        // Qt matches a shortcut only in the active window, so without the activation and the wait
        // Alt+P could go unheard.
        s.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
        QTest::keyClick(s.edtEmpresa, Qt::Key_P, Qt::AltModifier);
        // A filled caption doubles as the sign that the window was seen; the wait ends at once
        // then, or fails after five seconds.
        EXPECT_TRUE(QTest::qWaitFor([&caption] { return !caption.isEmpty(); }, 5000));
        return caption;
    };
    EXPECT_EQ(openedFor(1), "Empresa: 1 - FRIGORÍFICO BOA CARNE LTDA");
    EXPECT_EQ(openedFor(0), "Todas as empresas permitidas");
}

// Alt+O opens the saved recall cases.
TEST_P(ScreenTest, RecolhimentosOpensFromTheToolbarByItsKey)
{
    auto &s = showScreen();
    bool opened = false;
    QTimer poll;
    // The same polling as for the dashboard, but a flag is enough here, since nothing is read from
    // the window before it is closed.
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
        if (auto *cases = qobject_cast<quality::recall::TF_Recolhimentos *>(QApplication::activeModalWidget())) {
            opened = true;
            cases->reject();
        }
    });
    poll.start(10);
    s.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
    // The key is sent to the company field, not to the button, so the accelerator in
    // "Rec&olhimentos" is what has to find its way to the toolbar.
    QTest::keyClick(s.edtEmpresa, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened; }, 5000));
}

TEST_P(ScreenTest, DescriptionCaptionsStartAsTodasOrTodos)
{
    auto &s = showScreen();
    const QStringList todas = {"lblEmpresa", "lblLinhaProd", "txtOrdemProducao", "txtCamara", "txtPallet",
                               "txtOrdemVenda", "txtRecepcao", "txtOrdemRecebimento"};
    const QStringList todos = {"lblAlmoxarifado", "txtProduto", "txtEndereco", "txtDestino", "txtBO",
                               "txtDocumento", "txtRastreioOrigem", "txtSIFOrigem", "txtLoteOrigem",
                               "Lbl_SetorResponsavel", "Lbl_MotivoBloqueio", "Lbl_DescricaoPedido", "Lbl_DescricaoBO"};
    // The labels are found by object name, and the pointer is used at once. A name that no QLabel
    // of the screen carries gives null and crashes the test instead of failing it, so a renamed
    // label has to be renamed here too.
    for (const QString &name : todas)
        EXPECT_EQ(s.findChild<QLabel *>(name)->text(), "<Todas>") << name.toStdString();
    for (const QString &name : todos)
        EXPECT_EQ(s.findChild<QLabel *>(name)->text(), "<Todos>") << name.toStdString();
}

TEST_P(ScreenTest, ReturnsTabShowsOnlyWhenTheCurrentCompanysSwitchIsOne)
{
    // The text in setting is the trace shown on a failure and also the key that picks the extra
    // step of the last case, so the two places that spell "switch empty" must agree.
    struct Case {
        const char *setting;
        int company;
        bool shown;
    };
    // The order counts: the last case empties the switch of company 1 in the same database, and
    // the first case needs that switch still at 1.
    const Case cases[] = {
        {"switch 1", 1, true},
        {"switch 0", 2, false},
        {"no parameters row", 4, false},
        {"switch empty", 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        // Both sides are wrapped because comparing two bare char pointers would compare addresses,
        // not letters.
        if (QLatin1String(c.setting) == QLatin1String("switch empty"))
            run("UPDATE velda_ven.parametros SET ativa_bloqueio_devolucao = NULL WHERE codigo_empresa = 1");
        // The company is set before the screen is shown, and every pass calls showScreen again, so
        // the tab is decided for the new company and not left over from the pass before.
        testing_support::exec(database, "SELECT velda_set_empresa(:E)", {{"E", c.company}});
        auto &s = showScreen();
        // A hidden page keeps its index in the tab widget, so indexOf still finds it. Had the page
        // been taken out, the index would be -1 and isTabVisible would answer false as well.
        EXPECT_EQ(s.PgC_ControleQualidade->isTabVisible(s.PgC_ControleQualidade->indexOf(s.TbS_Devolucoes)), c.shown);
        // The switch reads as a plain 1 or 0: a missing parameters row and an empty value both
        // come out as 0, in the field as in the function.
        EXPECT_EQ(s.V_AtivaBloqueioDevolucao, c.shown ? 1 : 0);
        EXPECT_EQ(s.ReturnBlockingEnabled(c.company), c.shown ? 1 : 0);
    }
}

TEST_P(ScreenTest, LookupCompanyIsZeroWithoutAnActiveLine)
{
    // With no WHERE clause this switches off the lines of all companies, and it runs before the
    // screen is shown, so no active line is left to take a company from.
    run("UPDATE velda_pcp.linha_producao SET ativa = 0");
    EXPECT_EQ(showScreen().empresaCorrente, 0);
}

TEST_P(ScreenTest, TabChangeSwitchesTheLabelActionsOff)
{
    auto &s = showScreen();
    // A fresh screen has these buttons off. Without turning them on by hand the checks below would
    // pass even if the tab change did nothing.
    for (QToolButton *button : {s.B_Bloquear, s.B_Desbloquear, s.B_ConsultaEtiqueta, s.TbS_Etiquetas->Spb_DetalhesBloqueio})
        button->setEnabled(true);
    // Moving to another page this way fires QTabWidget's currentChanged, as a click on the tab
    // does, so a handler on that signal runs before the next line.
    s.PgC_ControleQualidade->setCurrentWidget(s.TbS_DocumentosBloqueados);
    EXPECT_FALSE(s.B_Bloquear->isEnabled());
    EXPECT_FALSE(s.B_ConsultaEtiqueta->isEnabled());
    EXPECT_FALSE(s.TbS_Etiquetas->Spb_DetalhesBloqueio->isEnabled());
    EXPECT_TRUE(s.B_Desbloquear->isEnabled()) << "the other tab's search decides";
    EXPECT_TRUE(s.B_Localizar->isEnabled());

    s.PgC_ControleQualidade->setCurrentWidget(s.TbS_Etiquetas);
    // B_Desbloquear is still on from the loop, since the first change left it alone; its going off
    // is the work of the change back to the labels tab.
    EXPECT_FALSE(s.B_Desbloquear->isEnabled());
    EXPECT_TRUE(s.B_LimparFiltro->isEnabled());
}

TEST_P(ScreenTest, GridMenuShowsTheFilterRowOfTheGridItWasOpenedOn)
{
    auto &s = showScreen();
    ASSERT_EQ(s.PopupMenuGrid->actions(), QList<QAction *>{s.AtivarFiltrosDinamicos});
    EXPECT_EQ(s.AtivarFiltrosDinamicos->text(), QString::fromUtf8("Ativar Filtros Dinâmicos"));
    // The signal is emitted by hand in place of a right click and carries a global position, hence
    // mapToGlobal. The next line runs with the menu still open, so the menu must be opened without
    // waiting for a choice.
    Q_EMIT s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->contextMenuRequested(s.mapToGlobal(QPoint(50, 50)));
    EXPECT_TRUE(s.PopupMenuGrid->isVisible());
    EXPECT_FALSE(s.AtivarFiltrosDinamicos->isChecked());
    s.AtivarFiltrosDinamicos->trigger();
    // Triggering an action from code does not close its menu, as a click on the item would, so the
    // test closes it itself before opening it again.
    s.PopupMenuGrid->hide();
    EXPECT_TRUE(s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->isFilterRowVisible());
    // One menu and one action serve several grids, so this checks that the choice went to the grid
    // that asked for the menu and not to the labels grid.
    EXPECT_FALSE(s.TbS_Etiquetas->cxGridLoteEntrada->isFilterRowVisible());

    // The second round starts with the filter row showing: the item must come up ticked, and
    // triggering it must take the row away again.
    Q_EMIT s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->contextMenuRequested(s.mapToGlobal(QPoint(50, 50)));
    EXPECT_TRUE(s.AtivarFiltrosDinamicos->isChecked()) << "the item shows the grid's state";
    s.AtivarFiltrosDinamicos->trigger();
    s.PopupMenuGrid->hide();
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->isFilterRowVisible());
}

TEST_P(ScreenTest, ClearingKeepsTheCompanyAndTheOriginFields)
{
    auto &s = showScreen();
    typeAndLeave(s.edtEmpresa, "1");
    typeAndLeave(s.TbS_Etiquetas->edtAlmoxarifado, "10");
    typeAndLeave(s.TbS_Etiquetas->edtProduto, "100");
    typeAndLeave(s.TbS_Etiquetas->edtOrdemProducao, "301");
    // Both bands are folded on a fresh screen, so one click each opens them; the checks after the
    // clearing expect them still open.
    s.TbS_Etiquetas->lblMostrarMenosMaisClick();
    s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
    typeAndLeave(s.TbS_Etiquetas->edtPallet, "900");
    typeAndLeave(s.TbS_Etiquetas->edtOrdemRecebimento, "71");
    typeAndLeave(s.TbS_Etiquetas->edtDocumento, "NF-1001");
    typeAndLeave(s.TbS_Etiquetas->edtLoteOrigem, "L-77");
    typeAndLeave(s.TbS_Etiquetas->edtRastreioOrigem, "401");
    typeAndLeave(s.TbS_Etiquetas->edtSIFOrigem, "1111");
    typeAndLeave(s.TbS_Etiquetas->edtRastreabilidade, "ABC");
    typeAndLeave(s.TbS_Etiquetas->edtSIF, "1234");
    // Both groups are moved off index 0, the value they go back to; left alone, they would pass
    // the checks below without having been cleared.
    s.TbS_Etiquetas->RdG_Situacao->setItemIndex(2);
    s.TbS_Etiquetas->RdG_SituacaoEtiquetas->setItemIndex(1);
    s.TbS_Etiquetas->ckbDataProducao->click();
    s.TbS_Etiquetas->ckbxListarSomenteProdSemLinha->click();
    // The other two tabs are filled while the labels tab is in front, to show that clearing
    // reaches all three tabs and not just the current one.
    s.TbS_DocumentosBloqueados->CkB_Documentos->setChecked(true);
    s.TbS_DocumentosBloqueados->edtSetorResponsavel->setText("3");
    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    s.TbS_Devolucoes->Edt_BO->setText("91");

    s.B_LimparFiltro->click();

    // What has to survive comes first: the company with its name, and the fields on the origin of
    // the goods, where receipt order 71 keeps its caption too.
    EXPECT_EQ(s.edtEmpresa->value(), 1);
    EXPECT_EQ(s.lblEmpresa->text(), QString::fromUtf8("Frigorífico Boa Carne Ltda"));
    EXPECT_EQ(s.TbS_Etiquetas->edtOrdemRecebimento->text(), "71");
    EXPECT_EQ(s.TbS_Etiquetas->txtOrdemRecebimento->text(), "Fazenda Boa Vista");
    EXPECT_EQ(s.TbS_Etiquetas->edtDocumento->text(), "NF-1001");
    EXPECT_EQ(s.TbS_Etiquetas->edtLoteOrigem->text(), "L-77");
    EXPECT_EQ(s.TbS_Etiquetas->edtRastreioOrigem->text(), "401");
    EXPECT_EQ(s.TbS_Etiquetas->edtSIFOrigem->text(), "1111");
    EXPECT_TRUE(s.TbS_Etiquetas->pnlFiltros2->isVisible()) << "the panels stay as they were";
    EXPECT_TRUE(s.TbS_Etiquetas->pnlFiltrosRastreioOrigem->isVisible());

    // An emptied numeric field reads as 0, so value() is checked here and text() only for the
    // plain text fields below.
    for (toolkit::NumEdit *field : {s.TbS_Etiquetas->edtAlmoxarifado, s.TbS_Etiquetas->edtProduto, s.TbS_Etiquetas->edtOrdemProducao, s.TbS_Etiquetas->edtPallet, s.TbS_Etiquetas->edtLinhaProd})
        EXPECT_EQ(field->value(), 0) << field->objectName().toStdString();
    EXPECT_EQ(s.TbS_Etiquetas->edtRastreabilidade->text(), "");
    EXPECT_EQ(s.TbS_Etiquetas->edtSIF->text(), "");
    EXPECT_EQ(s.TbS_Etiquetas->lblAlmoxarifado->text(), "<Todos>");
    EXPECT_EQ(s.TbS_Etiquetas->txtProduto->text(), "<Todos>");
    EXPECT_EQ(s.TbS_Etiquetas->txtOrdemProducao->text(), "<Todas>");
    EXPECT_EQ(s.TbS_Etiquetas->txtPallet->text(), "<Todas>");
    EXPECT_EQ(s.TbS_Etiquetas->RdG_Situacao->itemIndex(), 0);
    EXPECT_EQ(s.TbS_Etiquetas->RdG_SituacaoEtiquetas->itemIndex(), 0);
    EXPECT_FALSE(s.TbS_Etiquetas->ckbDataProducao->isChecked());
    // Clearing must undo all that the tick brought: the box is off, the date field is disabled as
    // at the start, and no date is left in it.
    EXPECT_FALSE(s.TbS_Etiquetas->edtDataProducaoIni->isEnabled());
    EXPECT_TRUE(s.TbS_Etiquetas->edtDataProducaoIni->isEmpty());
    EXPECT_FALSE(s.TbS_Etiquetas->ckbxListarSomenteProdSemLinha->isChecked());
    // The production line must be open for input again once the box that lists only products
    // without a line is off.
    EXPECT_TRUE(s.TbS_Etiquetas->edtLinhaProd->isEnabled());
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->CkB_Documentos->isChecked());
    EXPECT_EQ(s.TbS_DocumentosBloqueados->edtSetorResponsavel->text(), "");
    EXPECT_EQ(s.TbS_Devolucoes->RdG_SituacaoDevolucao->itemIndex(), 0);
    EXPECT_EQ(s.TbS_Devolucoes->Edt_BO->text(), "");
    // No search was run in this test, so these three checks show that clearing does not open a
    // query on any tab.
    EXPECT_FALSE(s.TbS_Etiquetas->Q_LoteEntrada.isActive());
    EXPECT_FALSE(s.TbS_DocumentosBloqueados->Qr_Bloqueio_Lote_Entrada.isActive());
    EXPECT_FALSE(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.isActive());
}

// The letter after '&' in a caption, lower-cased; none when it carries no accelerator.
QChar acceleratorOf(const QString &caption)
{
    // Only the first '&' counts. In "Rec&olhimentos" it stands at 3, so the letter at 4, 'o', is
    // returned. A caption without '&', or with one as its last character, gives a null QChar, and
    // the size check keeps at() inside the text.
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

// The screen in each language from the catalogues the build compiles: Portuguese is the source.
TEST_P(ScreenTest, SpeaksTheLanguageOfTheActiveCatalogue)
{
    const struct {
        int language;
        const char *title;
        const char *search;
        QStringList tabs;
        const char *warning;
    } cases[] = {
        {1, "Controle de Qualidade", "&Localizar", {"Etiquetas", "Documentos Bloqueados", "Devoluções"},
         "Empresa não Encontrada!"},
        {2, "Control de calidad", "B&uscar", {"Etiquetas", "Documentos bloqueados", "Devoluciones"},
         "¡Empresa no encontrada!"},
        {3, "Quality control", "&Search", {"Labels", "Blocked documents", "Returns"}, "Company not found!"},
    };
    for (const auto &c : cases) {
        // A new catalogue set is made on each pass and activated before showScreen, so that the
        // captions of the screen are set in that language. It lives until the end of the pass,
        // because the warning further down needs it as well.
        toolkit::LanguageCatalogues catalogues;
        ASSERT_TRUE(catalogues.activate(c.language));
        auto &s = showScreen();
        EXPECT_EQ(s.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(s.B_Localizar->text(), QString::fromUtf8(c.search));
        EXPECT_EQ(visibleTabs(s.PgC_ControleQualidade), c.tabs);

        // The Portuguese captions carry L twice (Localizar, Limpar Filtros) and the toolkit gives
        // it to the first; the translations were given a letter each.
        QList<QChar> letters;
        // For Portuguese the list is empty and the check is skipped, as the repeated L would fail
        // it; the other languages go through all their buttons.
        for (QAction *action : c.language == 1 ? QList<QAction *>{} : s.toolBar()->actions())
            if (auto *button = qobject_cast<QToolButton *>(s.toolBar()->widgetForAction(action))) {
                const QChar letter = acceleratorOf(button->text());
                // Fails on a button without an accelerator as well as on a letter already taken.
                // "B&uscar", for example, claims 'u', and no later Spanish button may use it.
                EXPECT_FALSE(letter.isNull() || letters.contains(letter))
                    << c.language << ": " << button->text().toStdString();
                letters << letter;
            }

        // Company 3 is refused, which brings up the warning of the active language.
        typeAndLeave(s.edtEmpresa, "3");
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)}) << c.language;
        // Without this the next pass would find two texts in the list and fail its comparison with
        // one.
        messages.clear();
    }
}

// One picture per language is enough: on SQLite only.
class ScreenPicture : public ScreenTest {};

// Not a check: pictures of the screen with both extra panels open, in each language, for people
// to look at (Spanish captions run longest).
TEST_P(ScreenPicture, WithBothPanelsOpen)
{
    // The suffix keeps the languages apart on disk names: with "_es" the pictures are
    // TF_BloqueioProducao_es and the same name followed by _documentos and _devolucoes.
    for (const auto &[language, suffix] : {std::pair{1, ""}, std::pair{2, "_es"}, std::pair{3, "_en"}}) {
        toolkit::LanguageCatalogues catalogues;
        catalogues.activate(language);
        auto &s = showScreen();
        typeAndLeave(s.edtEmpresa, "1");
        typeAndLeave(s.TbS_Etiquetas->edtAlmoxarifado, "10");
        s.TbS_Etiquetas->lblMostrarMenosMaisClick();
        s.TbS_Etiquetas->lblMostrarRastreioOrigemClick();
        s.TbS_Etiquetas->ckbDataProducao->click();
        // The screen opens maximized, so it is brought to the normal state before the resize; the
        // pictures then have one size whatever the display.
        s.setWindowState(Qt::WindowNoState);
        s.resize(1280, 800);
        // Gives the event loop time to handle the new size and repaint before the first picture is
        // taken.
        QTest::qWait(50);
        const QString name = QStringLiteral("TF_BloqueioProducao") + QLatin1String(suffix);
        testing_support::keepPicture(s, name);
        EXPECT_TRUE(s.TbS_Etiquetas->pnlFiltros2->isVisible());
        // A tab widget shows just its current page, so each further picture needs its page brought
        // to the front first.
        s.PgC_ControleQualidade->setCurrentWidget(s.TbS_DocumentosBloqueados);
        testing_support::keepPicture(s, name + QStringLiteral("_documentos"));
        s.PgC_ControleQualidade->setCurrentWidget(s.TbS_Devolucoes);
        testing_support::keepPicture(s, name + QStringLiteral("_devolucoes"));
    }
}

// Titles of a grid's columns that did not come from the catalogue.
QStringList unmarkedTitles(const toolkit::DataGrid &grid)
{
    QStringList titles;
    for (int c = 0; c < grid.model().columnCount(QModelIndex()); ++c) {
        const QString title = grid.model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Under the marked catalogue a translated title begins with '[', so any other text is kept
        // as unmarked. Columns with no title have nothing to translate and are passed over.
        if (!title.isEmpty() && !title.startsWith(u'['))
            titles << title;
    }
    return titles;
}

TEST_P(ScreenTest, CaptionsTitlesAndWarningsComeFromTheCatalogue)
{
    // Must exist before showScreen and stay alive to the end of the test, since the captions are
    // set when the screen is made and the warnings are looked up later. Texts are marked by
    // putting them in brackets, so "Etiquetas" becomes "[Etiquetas]".
    const testing_support::MarkedLanguage catalogue({"quality::TF_BloqueioProducao", "quality::TabHost",
                                                     "quality::LabelsTab", "quality::DocumentsTab",
                                                     "quality::ReturnsTab"});
    auto &s = showScreen();
    EXPECT_EQ(s.windowTitle(), "[Controle de Qualidade]");
    EXPECT_EQ(visibleTabs(s.PgC_ControleQualidade),
              (QStringList{"[Etiquetas]", "[Documentos Bloqueados]", QString::fromUtf8("[Devoluções]")}));
    // The brackets go round the whole source text, with its '&' and its trailing blank, so a text
    // put together from translated pieces would not match.
    EXPECT_EQ(s.B_Localizar->text() + "|" + s.B_Localizar->toolTip(), "[&Localizar]|[Localizar ]");
    EXPECT_EQ(s.lblEmp1->text(), "[Empresa]");
    EXPECT_EQ(s.TbS_Etiquetas->RdG_Situacao->items(), (QStringList{"[Desbloqueados]", "[Bloqueados]", "[Todos]"}));
    EXPECT_EQ(s.TbS_Etiquetas->lblCamara->text(), QString::fromUtf8("[Câmara]")) << "a caption of the extra band's table";
    EXPECT_EQ(s.TbS_Devolucoes->RdG_SituacaoDevolucao->items(),
              (QStringList{QString::fromUtf8("[Pendente de Análise]"), "[Analisado]", "[Todos]"}));
    // Comparing with an empty list instead of counting makes a failure print the titles that were
    // missed.
    EXPECT_EQ(unmarkedTitles(*s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados), QStringList{});
    EXPECT_EQ(unmarkedTitles(*s.TbS_Devolucoes->Grid_Devolucao), QStringList{});

    typeAndLeave(s.edtEmpresa, "3");
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("[Empresa não Encontrada!]")});
    messages.clear();
    s.PgC_ControleQualidade->setCurrentWidget(s.TbS_DocumentosBloqueados);
    // The refused company 3 does not count as a company given, so the search on the documents tab
    // stops at the request for one.
    s.B_Localizar->click();
    EXPECT_EQ(messages.texts(), QStringList{"[Atenção! Informe o campo Empresa!]"}) << "the tabs' shared warning";
    messages.clear();
}

// The links' captions are translated, so what they show cannot be read back from them.
TEST_P(ScreenTest, UnderACatalogueTheFilterLinksStillShowAndHideTheirBands)
{
    const testing_support::MarkedLanguage catalogue({"quality::LabelsTab"});
    auto &s = showScreen();
    quality::LabelsTab &tab = *s.TbS_Etiquetas;
    // Every pass clicks both links once, so the bands open, close and open again. Ending with them
    // open matters, for the FormShow below then has something to fold.
    for (const bool shown : {true, false, true}) {
        tab.lblMostrarMenosMaisClick();
        tab.lblMostrarRastreioOrigemClick();
        EXPECT_EQ(tab.pnlFiltros2->isVisible(), shown);
        EXPECT_EQ(tab.lblMostrarMenosMais->text(), shown ? "[Mostar Menos]" : "[Mostar Mais]");
        EXPECT_EQ(tab.pnlFiltrosRastreioOrigem->isVisible(), shown);
        EXPECT_EQ(tab.lblMostrarRastreioOrigem->text(), shown ? "[Ocultar Rastreio Origem]" : "[Mostrar Rastreio Origem]");
    }
    s.FormShow();
    EXPECT_FALSE(tab.pnlFiltros2->isVisible()) << "showing the screen again folds the extra band";
    EXPECT_EQ(tab.lblMostrarMenosMais->text(), "[Mostar Mais]");
    // Folding must also reset what the link goes by. If FormShow hid only the panel, this click
    // would be taken as the one that hides, and the band would stay closed.
    tab.lblMostrarMenosMaisClick();
    EXPECT_TRUE(tab.pnlFiltros2->isVisible()) << "and its link unfolds it at the next click";
}

INSTANTIATE_TEST_SUITE_P(Engines, ScreenTest, testing_support::kEngines, testing_support::engineName);
// GoogleTest picks the parameters per suite, which is why the pictures have a class of their own:
// in ScreenTest they would be taken once for each engine.
INSTANTIATE_TEST_SUITE_P(Engines, ScreenPicture, ::testing::Values(db::Engine::Sqlite), testing_support::engineName);

} // namespace
