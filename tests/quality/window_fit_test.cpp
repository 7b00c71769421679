// Every window of the module in each language: small enough for the screens plants use, every
// grid's column titles and every chart's captions shown whole.
#include "dashboard_plant.h"

#include "balanco_massa.h"
#include "block_dialog.h"
#include "bloqueio_producao.h"
#include "consulta_etiqueta.h"
#include "consulta_etiqueta_detalhe.h"
#include "consulta_etiqueta_enderecamento.h"
#include "data_grid.h"
#include "database.h"
#include "document_block_detail.h"
#include "engines.h"
#include "error_dialog.h"
#include "gridstyles.h"
#include "impressao_etiquetas_mensagem.h"
#include "label_block_detail.h"
#include "messages.h"
#include "painel_bloqueios.h"
#include "pictures.h"
#include "pesquisa_global.h"
#include "processar_contabilizacao_inconsistencia.h"
#include "encerrar_recolhimento.h"
#include "etapa_recolhimento.h"
#include "recolhimento_caso.h"
#include "recolhimento_produto.h"
#include "recolhimentos.h"
#include "salvar_recolhimento.h"
#include "return_block_detail.h"
#include "signature_dialog.h"
#include "shared_search.h"
#include "suite_fixture.h"
#include "translation.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The smallest screens plants use, less a title bar and borders the window manager adds.
constexpr int kScreenWidth = 1280, kScreenHeight = 768;
// Left, top, right and bottom: the frame adds 16 px of width and 40 px of height. A window alone
// may therefore need at most 1264 x 728. The test applies it both ways, growing a window's minimum
// before comparing it with the screen and shrinking the screen before sizing the window.
const QMargins kFrame(8, 32, 8, 8);

using Opener = std::function<std::unique_ptr<QWidget>(db::Database &)>;

// Serves the windows whose constructor needs nothing but the database; those with other arguments
// get a lambda of their own in windows(). The window comes back owned by the caller as a plain
// QWidget, which is all the test needs to show and search it.
template <typename Window>
Opener opener()
{
    return [](db::Database &database) { return std::unique_ptr<QWidget>(std::make_unique<Window>(database)); };
}

// A recall case with one box shipped to a customer whose name is as long as a plant's.
qint64 recallCase(db::Database &database)
{
    // The NOT EXISTS guard makes a second call on the same database add nothing. It looks at the
    // whole table rather than at id 1, so the id returned below holds only while no other case is
    // inserted first.
    testing_support::exec(database, "INSERT INTO velda_pcp.recolhimento (id_recolhimento, codigo_empresa, numero, tipo,"
                                    " motivo, chave, valor_chave, id_lote_entrada_inicial, numero_caixa_inicial)"
                                    " SELECT 1, 1, 1, 'S', 'Teste anual de rastreabilidade', 'lote', 'L-2024-05-01 - id 1',"
                                    " 1, '000001' WHERE NOT EXISTS (SELECT 1 FROM velda_pcp.recolhimento)");
    // Points at case 1, so it follows the case. Customer code and name are those of
    // caseCustomer().
    testing_support::exec(database, "INSERT INTO velda_pcp.recolhimento_caixa (id_recolhimento, id_lote_entrada, numero_caixa,"
                                    " status, peso, bloqueada, codigo_cliente, cliente, numero_nota)"
                                    " SELECT 1, 1, '000001', 'Expedida', 20, 0, 101, 'Supermercados Reunidos do Vale Ltda', 901"
                                    " WHERE NOT EXISTS (SELECT 1 FROM velda_pcp.recolhimento_caixa)");
    return 1;
}

// The same customer for the dialogs that are handed one instead of reading it from the database.
// The totals agree with the box in recallCase(): 1200 boxes of 20 make 24000.
quality::recall::CaseCustomer caseCustomer()
{
    quality::recall::CaseCustomer customer;
    customer.codigoCliente = 101;
    customer.cliente = QStringLiteral("Supermercados Reunidos do Vale Ltda");
    customer.boxes = 1200;
    customer.weight = 24000;
    return customer;
}

Opener stepDialog(quality::recall::Step step)
{
    // The step is captured by value because the opener is kept in the static list, long after this
    // call has returned. The save callback gives back a default outcome and writes nothing.
    return [step](db::Database &) {
        return std::unique_ptr<QWidget>(std::make_unique<quality::recall::TF_EtapaRecolhimento>(
            step, caseCustomer(), QDateTime::currentDateTime(),
            [](const quality::recall::StepRecord &) { return quality::recall::StepOutcome(); }));
    };
}

const std::vector<std::pair<const char *, Opener>> &windows()
{
    // Built on the first call and kept, so the reference returned stays valid while the test loops
    // over it. The entries hold only openers, not windows or a database, so one list serves the
    // fresh database of each language. The name ends up in failure messages and in the picture's
    // file name.
    static const std::vector<std::pair<const char *, Opener>> list = {
        {"main screen", opener<quality::TF_BloqueioProducao>()},
        {"block dialog", opener<quality::TF_BloqueioProducaoDetalhe>()},
        {"label block detail", opener<quality::TF_BloqueioProducaoDetalheEtiqueta>()},
        {"document block detail", opener<quality::TF_BloqueioProducaoDetalheDocumento>()},
        {"return block detail", opener<quality::TF_BloqueioProducaoDetalheDevolucao>()},
        {"recall", opener<quality::recall::TF_RecolhimentoProduto>()},
        {"mass balance", opener<quality::recall::TF_BalancoMassa>()},
        {"saving a recall", [](db::Database &) { return std::unique_ptr<QWidget>(
                                 std::make_unique<quality::recall::TF_SalvarRecolhimento>()); }},
        {"recall cases", opener<quality::recall::TF_Recolhimentos>()},
        {"recall case",
         [](db::Database &database) {
             // The argument is evaluated before the constructor runs, so the case is already
             // stored when the window receives its id.
             return std::unique_ptr<QWidget>(
                 std::make_unique<quality::recall::TF_RecolhimentoCaso>(database, recallCase(database)));
         }},
        {"notification", stepDialog(quality::recall::Step::Notified)},
        {"disposition", stepDialog(quality::recall::Step::Disposition)},
        {"closing a case", [](db::Database &) { return std::unique_ptr<QWidget>(
                                std::make_unique<quality::recall::TF_EncerrarRecolhimento>(
                                    1, QStringList{caseCustomer().cliente, QStringLiteral("Açougue Sul")})); }},
        {"signature",
         [](db::Database &database) {
             // Held by its own type first, since setOperation() is not a member of QWidget; the
             // pointer is converted to the base type only on return.
             auto dialog = std::make_unique<quality::TF_AssinaturaEletronica>(database);
             // A release of several documents, as long as the operation gets.
             dialog->setOperation(QStringLiteral("Documento(s) RNC-2024-000101, RNC-2024-000102, RNC-2024-000103, "
                                                 "RNC-2024-000104, RNC-2024-000105 — 1.250 caixa(s), 31.456,750 kg"));
             return std::unique_ptr<QWidget>(std::move(dialog));
         }},
        {"dashboard",
         [](db::Database &database) {
             return std::unique_ptr<QWidget>(
                 std::make_unique<quality::TF_PainelBloqueios>(database, 0, nullptr, quality_test::kDashboardNow));
         }},
        {"label inquiry", opener<inquiry::TF_ConsultaEtiqueta>()},
        {"inquiry detail", opener<inquiry::TF_ConsultaEtiquetaDetalhe>()},
        {"inquiry addressing", opener<inquiry::TF_ConsultaEtiquetaEnderecamento>()},
        {"label print message", [](db::Database &) { return std::unique_ptr<QWidget>(
                                    std::make_unique<inquiry::TF_ImpressaoEtiquetasMensagem>()); }},
        {"pick list", opener<search::TF_PesquisaGlobal5>()},
        {"inconsistency list", opener<accounting::TF_ProcessarContabilizacaoInconsistencia>()},
        {"error dialog",
         [](db::Database &database) {
             // The second argument is a factory for the inconsistency list; this one yields an
             // empty pointer, so no list window is built here.
             return std::unique_ptr<QWidget>(std::make_unique<shell::TF_Erro>(
                 database, [] { return std::unique_ptr<shell::InconsistencyList>(); }));
         }},
    };
    return list;
}

// Each page of each tab set shown in turn, so every grid gets the size it has on screen.
void forEachPage(QWidget &window, const std::function<void()> &check)
{
    // Checks the window as it opened, which is also the only check for a window without tabs. One
    // set of three pages gives four checks: this one and one per page.
    check();
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>())
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // The layout of a page just shown is brought up to date through posted events. Without
            // this the check could measure the grids at the size they had while hidden.
            QCoreApplication::processEvents();
            check();
        }
}

// Where the header paints a title, by the style's own measure, against the title's width in
// the widget's font and in the grid style's header font.
void expectWholeTitles(const toolkit::DataGrid &grid, const std::string &where)
{
    QHeaderView *header = grid.view()->header();
    // The two fonts may differ, so the wider of the two measures decides how much room a title
    // needs.
    const QFontMetrics styled(toolkit::defaultGridStyle().header.font), own(header->font());
    const auto &columns = grid.model().columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        const toolkit::GridColumn &column = columns[size_t(c)];
        // Comes before the skip below, so it covers hidden and untitled columns too.
        EXPECT_EQ(header->sectionResizeMode(c), QHeaderView::Interactive) << where << ": the user sizes columns";
        if (!column.visible || column.caption.isEmpty() || column.widthGiven)
            continue;
        // Filled in by hand with what the style needs to lay out one header section, so the
        // measure includes its margins without painting anything.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(c), header->height());
        option.text = column.caption;
        option.section = c;
        option.orientation = Qt::Horizontal;
        // Reserves room for the sort arrow in every column, whether sorted or not, so a title must
        // still fit once the user sorts by it.
        option.sortIndicator = QStyleOptionHeader::SortDown;
        // The part of the section left for text. If a 100 px section leaves 76 px here, a title 76
        // px wide passes and one of 77 px fails.
        const int room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        const int needed = std::max(styled.horizontalAdvance(column.caption), own.horizontalAdvance(column.caption));
        EXPECT_GE(room, needed) << where << ", " << grid.objectName().toStdString() << ": \""
                                << column.caption.toStdString() << "\" in " << header->sectionSize(c) << " px";
    }
}

// Every category caption of a chart is drawn whole inside the chart's view.
void expectWholeCaptions(QChartView &view, const std::string &where)
{
    // The visible area in scene coordinates, the same ones sceneBoundingRect() uses, widened by
    // one unit on each side so that rounding does not fail a caption that touches the edge.
    const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect().adjusted(-1, -1, 1, 1);
    QStringList drawn;
    for (QGraphicsItem *item : view.scene()->items())
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible()) {
            drawn << text->toPlainText();
            EXPECT_TRUE(shown.contains(text->sceneBoundingRect()))
                << where << ", " << view.objectName().toStdString() << ": \"" << text->toPlainText().toStdString()
                << "\" is drawn past the chart's edge";
        }
    // The edge check above cannot notice a caption the chart has shortened to make it fit, because
    // the shortened text lies inside the view. Here the full category text must be among the texts
    // drawn: "Temperatura fora..." does not match "Temperatura fora do padrão exigido". Both sides
    // are compared as plain text, since a caption may carry HTML.
    for (QAbstractAxis *axis : view.chart()->axes())
        if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis))
            for (const QString &caption : categories->categories())
                EXPECT_TRUE(drawn.contains(QTextDocumentFragment::fromHtml(caption).toPlainText())) << where << ": \"" << caption.toStdString() << "\" is not drawn whole";
}

// The parameter is the language number handed to the catalogues. Each language runs as a separate
// test with its own fixture and database.
class WindowFit : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(db::Engine::Sqlite));
        database.connection().runScript(QString::fromUtf8(quality_test::kDashboardPlant));
        database.connection().runScript(QString::fromUtf8(quality_test::kDashboardHolds));
        // Descriptions as long as a plant writes them.
        testing_support::exec(database, "UPDATE velda_pcp.motivo_bloqueio SET descricao = 'Temperatura fora do padrão "
                                        "exigido' WHERE id_motivo_bloqueio = 1");
        // Runs after the scripts, because an UPDATE that matches no row changes nothing and raises
        // no error, which would leave the short description in place.
        testing_support::exec(database, "UPDATE velda_pcp.setor_industria SET descricao = 'SIF - Inspeção Federal "
                                        "Permanente' WHERE id_setor_industria = 2");
        // Links the suite's user to companies 1 and 2; the single binding of U fills both rows.
        testing_support::exec(database,
                              "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U), (2, :U)",
                              {{"U", testing_support::suiteUser(db::Engine::Sqlite)}});
        search_ = std::make_unique<search::TF_PesquisaGlobal5>(database);
        // Only a raw pointer is registered; the fixture remains the owner.
        search::setSharedSearchDialog(search_.get());
    }
    // Members are destroyed after TearDown, so the pointer is withdrawn while the dialog still
    // exists.
    void TearDown() override { search::setSharedSearchDialog(nullptr); }

    // Declared before search_, so it is destroyed after the dialog built on it.
    db::Database database;
    toolkit::ScriptedMessages messages;
    std::unique_ptr<search::TF_PesquisaGlobal5> search_;
};

TEST_P(WindowFit, EveryWindowFitsTheSmallestScreenAndShowsItsTitlesWhole)
{
    toolkit::LanguageCatalogues catalogues;
    // Activated before the first window is built, so that captions and the widths fitted to them
    // belong to this language. The catalogues object stays in scope for the whole loop.
    ASSERT_TRUE(catalogues.activate(GetParam()));
    for (const auto &[name, open] : windows()) {
        const std::string where = std::string(name) + " in language " + std::to_string(GetParam());
        std::unique_ptr<QWidget> window = open(database);
        window->show();
        // Unlike the size and caption checks, which let the loop go on to the next window, a
        // failure here ends the test for this language.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << where;
        // The larger of the layout's minimum and the one set explicitly, taken per dimension. A
        // hint of 1100 x 700 with a set minimum of 1200 x 600 gives 1200 x 700, and 1216 x 740
        // with the frame, which fits.
        const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize()).grownBy(kFrame);
        EXPECT_LE(smallest.width(), kScreenWidth) << where;
        EXPECT_LE(smallest.height(), kScreenHeight) << where;
        // At the size it asks for, as on a screen that has the room.
        window->resize(window->sizeHint().expandedTo(window->size()).boundedTo(QSize(kScreenWidth, kScreenHeight)
                                                                                   .shrunkBy(kFrame)));
        // Lets the layouts settle at the new size before the picture is taken and anything is
        // measured.
        QCoreApplication::processEvents();
        testing_support::keepPicture(*window, QString::fromStdString(where).replace(u' ', u'_'));
        // The children are looked up again for each page, and hidden ones are skipped: a grid or
        // chart on another page is measured when its own page is shown.
        forEachPage(*window, [&] {
            for (const toolkit::DataGrid *grid : window->findChildren<toolkit::DataGrid *>())
                if (grid->isVisible())
                    expectWholeTitles(*grid, where);
            for (QChartView *chart : window->findChildren<QChartView *>())
                if (chart->isVisible())
                    expectWholeCaptions(*chart, where);
        });
    }
}

// Becomes the last part of the test's name, which GoogleTest requires to be unique and made of
// letters, digits and underscores. Any number other than 1 or 2 gives "en", so a fourth language
// needs its own branch here.
std::string languageName(const ::testing::TestParamInfo<int> &info)
{
    return info.param == 1 ? "pt" : info.param == 2 ? "es" : "en";
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFit, ::testing::Values(1, 2, 3), languageName);

} // namespace
