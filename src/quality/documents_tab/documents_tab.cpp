// The blocked-documents tab: its list and grid, what the frame asks of it, and its filters.
#include "documents_tab.h"
#include "documents_statements.h"

#include "document_block_detail.h"
#include "form_parts.h"
#include "grid_columns.h"
#include "list_filters.h"
#include "picking_list.h"
#include "release_window.h"
#include "sector_reason_fields.h"

#include "choices.h"
#include "codefield.h"
#include "data_grid.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace quality {

namespace {

using toolkit::guarded;

// The name is passed to each column builder below, which ties the columns to this one view.
const QString kDocumentsView = QStringLiteral("View_DocumentosBloqueados");

// Builds the columns afresh on each call, so the titles go through tr() when the tab is set up
// rather than at program start. The field names must match the aliases in sql::DocumentList.
std::vector<toolkit::GridColumn> documentColumns()
{
    using namespace columns;
    using toolkit::Summary;
    // The id is kept as a hidden column, while the label count gets a footer sum: rows of 4 and 6
    // labels show 10.
    std::vector<toolkit::GridColumn> list = {
        selection(kDocumentsView),
        hidden(plain(kDocumentsView, "ID_BLOQUEIO_LOTE_ENTRADA"), false),
        plain(kDocumentsView, "CODIGO_SETOR", DocumentsTab::tr("Setor"), 60),
        plain(kDocumentsView, "DESCRICAO_SETOR", DocumentsTab::tr("Descrição Setor"), 150),
        plain(kDocumentsView, "CODIGO_MOTIVO_BLOQUEIO", DocumentsTab::tr("Motivo"), 60),
        plain(kDocumentsView, "DESCRICAO_MOTIVO", DocumentsTab::tr("Descrição Motivo"), 150),
        plain(kDocumentsView, "NUMERO_DOCUMENTO", DocumentsTab::tr("Documento"), 120),
        summed(plain(kDocumentsView, "QTDE_ETIQUETAS", DocumentsTab::tr("Quantidade Etiquetas"), 100),
               Summary::Sum, ",0"),
        weight(kDocumentsView, "PESO_ETIQUETAS", DocumentsTab::tr("Peso Etiquetas"), 100),
        plain(kDocumentsView, "DATA_BLOQUEIO", DocumentsTab::tr("Data"), 130),
        plain(kDocumentsView, "USUARIO_BLOQUEIO", DocumentsTab::tr("Usuário"), 100),
        memo(kDocumentsView, "OBSERVACAO", DocumentsTab::tr("Observação"), 200),
    };
    return list;
}

} // namespace

// The three steps depend on their order. buildLayout creates the widgets that setUpList hands to
// the grid and to selection_, and connectHandlers then passes the filled selection_ to the
// selection bar. Run earlier, a step would use widget pointers that are not set yet.
DocumentsTab::DocumentsTab(db::Database &database, TabHost &host, QWidget *parent)
    : BlockListTab(database, host, parent)
    , Qr_Bloqueio_Lote_Entrada(database)
{
    setObjectName(QStringLiteral("TbS_DocumentosBloqueados"));
    buildLayout();
    setUpList();
    connectHandlers();
}

void DocumentsTab::setUpList()
{
    Grid_DocumentosBloqueados->setColumns(documentColumns());
    Grid_DocumentosBloqueados->setColumnsFitToWidth(true);
    Grid_DocumentosBloqueados->setQuery(&Qr_Bloqueio_Lote_Entrada);
    // The fields go in by position: mark, key, count, weight, then the two total labels. The names
    // must be aliases of the statement set below.
    selection_ = {Grid_DocumentosBloqueados, QStringLiteral("SELECIONADO"),
                          QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"), QStringLiteral("QTDE_ETIQUETAS"),
                          QStringLiteral("PESO_ETIQUETAS"), Lbl_QtdeDocumentoSelecionado, Lbl_PesoDocumentoSelecionado};

    Qr_Bloqueio_Lote_Entrada.setSql(sql::DocumentList);
    Qr_Bloqueio_Lote_Entrada.setReadsFromStandby(true);
    Qr_Bloqueio_Lote_Entrada.setActivity(tr("Localizando documentos bloqueados..."));
    // The mark is the constant 0 in the statement, so a new search starts with nothing selected,
    // even for documents marked before.
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("SELECIONADO"), db::FieldType::Integer);
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("QTDE_ETIQUETAS"), db::FieldType::Integer);
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("PESO_ETIQUETAS"), db::FieldType::Decimal);
    // DATA_DESBLOQUEIO is NULL in each listed row, since the statement asks for that, yet it needs
    // its type because the afterOpen handler reads it.
    for (const char *date : {"DATA_BLOQUEIO", "DATA_DESBLOQUEIO"})
        Qr_Bloqueio_Lote_Entrada.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    // These hooks make the query look after itself: whoever opens it through list() gets the
    // current filters bound first and the button states updated afterwards.
    Qr_Bloqueio_Lote_Entrada.beforeOpen = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaBeforeOpen(); };
    Qr_Bloqueio_Lote_Entrada.afterOpen = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaAfterOpen(); };
    Qr_Bloqueio_Lote_Entrada.afterClose = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaAfterClose(); };
}

void DocumentsTab::connectHandlers()
{
    // toggled also fires when code changes the box, but not when the state stays the same. An
    // already clear box therefore sends nothing on a reset.
    connect(CkB_DataBloqueio, &QCheckBox::toggled, this, guarded([this] { CkB_DataBloqueioClick(); }));
    connect(CkB_Documentos, &QCheckBox::toggled, this, guarded([this] { CkB_DocumentosClick(); }));
    connect(edtSetorResponsavel, &toolkit::LineEdit::exited, this, guarded([this] { edtSetorResponsavelExit(); }));
    connect(edtMotivoBloqueio, &toolkit::LineEdit::exited, this, guarded([this] { edtMotivoBloqueioExit(); }));
    toolkit::linkCaption(Label4, CkB_DataBloqueio);
    toolkit::linkCaption(Label13, CkB_Documentos);

    // The three buttons have the same type and are told apart only by position, so swapping them
    // compiles but changes what each one does.
    connectSelectionBar(this, selection_, SpeedButton3, SpeedButton2, SpeedButton1);
    connect(SpeedButton4, &QToolButton::clicked, this, guarded([this] { SpeedButton4Click(); }));
    connect(Spb_DetalhesDocumentosBloqueio, &QToolButton::clicked, this,
            guarded([this] { Spb_DetalhesDocumentosBloqueioClick(); }));

    connect(Edt_Documento, &toolkit::LineEdit::exited, this, guarded([this] { Edt_DocumentoExit(); }));
    // The buttons are registered in pickButtons_, and the key handlers name the same buttons in
    // runOnF3, so a picker needs its entry here to be reached by F3.
    pickButtons_.bind(this, btnSetorResponsavel, [this] { btnSetorResponsavelClick(); });
    pickButtons_.bind(this, btnMotivoBloqueio, [this] { btnMotivoBloqueioClick(); });
    connect(edtSetorResponsavel, &toolkit::LineEdit::keyDown, this,
            guarded([this](QKeyEvent *event) { edtSetorResponsavelKeyDown(event); }));
    connect(edtMotivoBloqueio, &toolkit::LineEdit::keyDown, this,
            guarded([this](QKeyEvent *event) { edtMotivoBloqueioKeyDown(event); }));
}

// --- What the frame asks

void DocumentsTab::clearFilters()
{
    // The handler is passed along with the new state, and running it closes the list, empties the
    // fields of the filter and disables them.
    parts::setCheckedAndRun(CkB_DataBloqueio, false, [this] { CkB_DataBloqueioClick(); });
    parts::setCheckedAndRun(CkB_Documentos, false, [this] { CkB_DocumentosClick(); });
    // Clearing a field by code does not make the focus leave it, so the exit handler is called by
    // hand to bring its caption back to the empty text.
    edtSetorResponsavel->clear();
    edtSetorResponsavelExit();
    edtMotivoBloqueio->clear();
    edtMotivoBloqueioExit();
}

void DocumentsTab::prepareShow()
{
    // Repaints the controls that the two boxes enable and disable, so their look agrees with their
    // state when the tab is shown.
    for (QWidget *control : std::initializer_list<QWidget *>{Edt_DataBloqueioInicio, Edt_DataBloqueioFinal,
                                                             ComboOperador, Edt_Documento})
        parts::paintByEnabled(control);
    // The same rule as after an open: without rows there is no document whose details could be
    // shown.
    Spb_DetalhesDocumentosBloqueio->setEnabled(Qr_Bloqueio_Lote_Entrada.recordCount() > 0);
}

// --- The list

void DocumentsTab::Qr_Bloqueio_Lote_EntradaBeforeOpen()
{
    db::Query &list = Qr_Bloqueio_Lote_Entrada;
    // The company is demanded before anything is bound, because company() below supplies the value
    // that limits the list.
    host_.requireCompany();
    // Switches the period condition in the statement as well as binding its dates, so it must run
    // for an unticked box too; otherwise the condition of the last search would remain.
    bindBlockPeriod(list, CkB_DataBloqueio, Edt_DataBloqueioInicio, Edt_DataBloqueioFinal);
    list.setParam(QStringLiteral("CODIGO_EMPRESA"), host_.company());
    list.setParam(QStringLiteral("CODIGO_SETOR"), edtSetorResponsavel->value());
    list.setParam(QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"), edtMotivoBloqueio->value());
    // Aborts the open when the box is ticked but no number is typed. It is also called for a clear
    // box, since OPERACAO then needs the value for no filter.
    bindDocumentFilter(list, CkB_Documentos, ComboOperador, Edt_Documento);
    list.setParam(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO"), host_.returnBlocking());
}

void DocumentsTab::Qr_Bloqueio_Lote_EntradaAfterOpen()
{
    db::Query &list = Qr_Bloqueio_Lote_Entrada;
    Grid_DocumentosBloqueados->refresh();
    // Guards the two field reads below: with no rows, && stops before the record is asked for a
    // date.
    const bool rows = list.recordCount() > 0;
    // The tab does not touch the action buttons itself; it reports through signals what its list
    // allows, and the label inquiry is reported as off with or without rows.
    emit labelInquiryEnabled(false);
    // An open document has no release date, so blocking stays off on this tab.
    emit blockEnabled(rows && !list.field(QStringLiteral("DATA_DESBLOQUEIO")).isNull());
    // Looks at the current record only. A listed document has a block date, so in practice this
    // follows whether there are rows.
    emit releaseEnabled(rows && !list.field(QStringLiteral("DATA_BLOQUEIO")).isNull());
    Spb_DetalhesDocumentosBloqueio->setEnabled(rows);
}

void DocumentsTab::Qr_Bloqueio_Lote_EntradaAfterClose()
{
    // Puts the tab back to the state without a list: the actions go off, and the selected totals
    // are reset because the marks went with the rows.
    Grid_DocumentosBloqueados->refresh();
    emit labelInquiryEnabled(false);
    emit blockEnabled(false);
    emit releaseEnabled(false);
    Spb_DetalhesDocumentosBloqueio->setEnabled(false);
    toolkit::resetSelectionTotals(selection_);
}

void DocumentsTab::Spb_DetalhesDocumentosBloqueioClick()
{
    // The company check comes before the window is built, so nothing is shown if it stops the
    // action.
    host_.checkCompany();
    TF_BloqueioProducaoDetalheDocumento window(database_, this);
    // The window works on the current document, whatever is marked in the grid. A true result
    // repeats the search, so the list shows the state after the window's work; otherwise rows and
    // marks stay as they are.
    if (runReleaseWindow(window, Qr_Bloqueio_Lote_Entrada.field(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"))))
        host_.search();
}

void DocumentsTab::SpeedButton4Click()
{
    // The export checks the company like the detail window does, then passes both the query and
    // the grid to the shared export.
    host_.checkCompany();
    exportPickingGrid(Qr_Bloqueio_Lote_Entrada, *Grid_DocumentosBloqueados);
}

// --- Filters

void DocumentsTab::CkB_DataBloqueioClick()
{
    // Closes the list, so the rows found for the old period vanish at the toggle and not at the
    // next search. The database is passed because switching on needs the server date.
    switchBlockPeriod(database_, Qr_Bloqueio_Lote_Entrada, CkB_DataBloqueio, Edt_DataBloqueioInicio, Edt_DataBloqueioFinal);
}

void DocumentsTab::CkB_DocumentosClick()
{
    switchDocumentFilter(Qr_Bloqueio_Lote_Entrada, CkB_Documentos, ComboOperador, Edt_Documento);
}

void DocumentsTab::Edt_DocumentoExit()
{
    // The search goes through the host, not straight to the query. A number of blanks only is
    // taken as empty and starts nothing.
    if (!Edt_Documento->text().trimmed().isEmpty())
        host_.search();
}

// Neither exit touches the list: a changed code counts at the next search.
void DocumentsTab::edtSetorResponsavelExit()
{
    resolveSectorCode(database_, edtSetorResponsavel, Lbl_SetorResponsavel,
                      toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos));
}

void DocumentsTab::edtMotivoBloqueioExit()
{
    // Uses the same reason kind as the picker below, so typed and picked codes are judged alike.
    resolveReasonCode(database_, edtMotivoBloqueio, Lbl_MotivoBloqueio,
                      toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos), ReasonKind::Block);
}

void DocumentsTab::btnSetorResponsavelClick()
{
    // Picking does not leave the field, so the exit handler is handed over to update the caption
    // for the picked code.
    pickSectorCode(edtSetorResponsavel, [this] { edtSetorResponsavelExit(); });
}

void DocumentsTab::btnMotivoBloqueioClick()
{
    pickReasonCode(edtMotivoBloqueio, ReasonKind::Block, [this] { edtMotivoBloqueioExit(); });
}

void DocumentsTab::edtSetorResponsavelKeyDown(QKeyEvent *event)
{
    // Passes the key on with the button that belongs to this field; naming the wrong button would
    // open the other field's picker.
    pickButtons_.runOnF3(event, btnSetorResponsavel);
}

void DocumentsTab::edtMotivoBloqueioKeyDown(QKeyEvent *event)
{
    pickButtons_.runOnF3(event, btnMotivoBloqueio);
}

} // namespace quality
