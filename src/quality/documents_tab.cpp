// The blocked-documents tab: the list of open block documents, its filters, the grid with its
// selection, totals and export. Releasing the selected documents is the screen's release action
// (block_actions.cpp).
#include "bloqueio_producao.h"
#include "document_filter_sql.h"
#include "sector_reason_fields.h"

#include "grid_columns.h"

#include "codefield.h"
#include "data_grid.h"
#include "grid_export.h"
#include "grid_sheet.h"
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

// The open block documents of a company. A filter code of 0 means no filter; with returns
// blocking on, documents of a return belong to the returns tab.
const QStringList kDocumentListSql = QStringList{
    QStringLiteral("SELECT TMP.* FROM ("),
    QStringLiteral("SELECT 0 SELECIONADO, B.ID_BLOQUEIO_LOTE_ENTRADA, B.CODIGO_EMPRESA,"),
    QStringLiteral("       B.ID_SETOR_INDUSTRIA, SETOR.CODIGO_SETOR, SETOR.DESCRICAO DESCRICAO_SETOR,"),
    QStringLiteral("       B.ID_MOTIVO_BLOQUEIO, MOTIVO.CODIGO_MOTIVO_BLOQUEIO, MOTIVO.DESCRICAO DESCRICAO_MOTIVO,"),
    QStringLiteral("       B.ID_BOLETIM_OCORRENCIA_DEV, B.NUMERO_DOCUMENTO, B.OBSERVACAO, B.USUARIO_BLOQUEIO,"),
    QStringLiteral("       B.DATA_BLOQUEIO, B.PARECER_DESBLOQUEIO, B.USUARIO_DESBLOQUEIO, B.DATA_DESBLOQUEIO,"),
    QStringLiteral("       (SELECT COUNT(*) FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA HQ"),
    QStringLiteral("         WHERE HQ.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA) QTDE_ETIQUETAS,"),
    QStringLiteral("       (SELECT SUM(LE.PESO) FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA HP"),
    QStringLiteral("          JOIN VELDA_PCP.LOTE_ENTRADA LE ON HP.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA"),
    QStringLiteral("         WHERE HP.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA) PESO_ETIQUETAS"),
    QStringLiteral("  FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
    QStringLiteral("  JOIN VELDA_PCP.MOTIVO_BLOQUEIO MOTIVO ON B.ID_MOTIVO_BLOQUEIO = MOTIVO.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("  JOIN VELDA_PCP.SETOR_INDUSTRIA SETOR ON B.ID_SETOR_INDUSTRIA = SETOR.ID_SETOR_INDUSTRIA"),
    QStringLiteral(" WHERE (COALESCE(:CODIGO_MOTIVO_BLOQUEIO, 0) = 0"),
    QStringLiteral("        OR MOTIVO.CODIGO_MOTIVO_BLOQUEIO = :CODIGO_MOTIVO_BLOQUEIO)"),
    QStringLiteral("   AND (COALESCE(:CODIGO_SETOR, 0) = 0 OR SETOR.CODIGO_SETOR = :CODIGO_SETOR)"),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA H"),
    QStringLiteral("                WHERE H.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA)"),
    QStringLiteral("   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral("   AND (:ATIVA_BLOQUEIO_DEVOLUCAO <> 1 OR B.ID_BOLETIM_OCORRENCIA_DEV IS NULL)"),
} + sql::DocumentNumberCondition + sql::BlockPeriodCondition + QStringList{
    QStringLiteral("   AND B.DATA_DESBLOQUEIO IS NULL"),
    QStringLiteral(") TMP"),
    QStringLiteral("WHERE 1 = 1"),
    // The id only makes the order of documents of the same second stable.
    QStringLiteral("ORDER BY TMP.DATA_BLOQUEIO, TMP.CODIGO_EMPRESA, TMP.ID_BLOQUEIO_LOTE_ENTRADA"),
};

// Each column builder below receives this view name, so the columns of the grid share one prefix.
const QString kView = QStringLiteral("View_DocumentosBloqueados");

// The field names must match the column aliases of kDocumentListSql; renaming an alias there means
// renaming it here and in setUpDocumentsTab, where the selection and the field types use the same
// names.
std::vector<toolkit::GridColumn> documentColumns()
{
    using namespace columns;
    using toolkit::Summary;
    // The document id travels as a hidden column. The count column carries a footer sum, so two
    // documents with 3 and 5 labels add up to 8 there.
    return {
        selection(kView),
        hidden(plain(kView, "ID_BLOQUEIO_LOTE_ENTRADA", ""), false),
        plain(kView, "CODIGO_SETOR", "Setor", 60),
        plain(kView, "DESCRICAO_SETOR", "Descrição Setor", 150),
        plain(kView, "CODIGO_MOTIVO_BLOQUEIO", "Motivo", 60),
        plain(kView, "DESCRICAO_MOTIVO", "Descrição Motivo", 150),
        plain(kView, "NUMERO_DOCUMENTO", "Documento", 120),
        summed(plain(kView, "QTDE_ETIQUETAS", "Quantidade Etiquetas", 100), Summary::Sum, ",0"),
        weight(kView, "PESO_ETIQUETAS", "Peso Etiquetas", 100),
        plain(kView, "DATA_BLOQUEIO", "Data", 130),
        plain(kView, "USUARIO_BLOQUEIO", "Usuário", 100),
        memo(kView, "OBSERVACAO", "Observação", 200),
    };
}

} // namespace

// Joins the grid, the query, the selection and the buttons of the tab. Nothing is opened here: the
// list stays empty until a search opens the query, and the handlers set below then do the binding
// and the button states.
void TF_BloqueioProducao::setUpDocumentsTab()
{
    Grid_DocumentosBloqueados->setColumns(documentColumns());
    Grid_DocumentosBloqueados->setColumnsFitToWidth(true);
    Grid_DocumentosBloqueados->setQuery(&Qr_Bloqueio_Lote_Entrada);
    // The values go in by position: grid, mark field, key field, count field, weight field, then
    // the labels for the selected count and weight. Swapping two names of the same type still
    // compiles but mixes up the totals.
    documentSelection_ = {Grid_DocumentosBloqueados, QStringLiteral("SELECIONADO"),
                          QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"), QStringLiteral("QTDE_ETIQUETAS"),
                          QStringLiteral("PESO_ETIQUETAS"), Lbl_QtdeDocumentoSelecionado, Lbl_PesoDocumentoSelecionado};

    Qr_Bloqueio_Lote_Entrada.setSql(kDocumentListSql);
    // SELECIONADO is the constant 0 in the statement, so each open brings its documents back
    // unmarked. The count and the weight are subqueries, and the weight is NULL when no label row
    // joins to a lot.
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("SELECIONADO"), db::FieldType::Integer);
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("QTDE_ETIQUETAS"), db::FieldType::Integer);
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("PESO_ETIQUETAS"), db::FieldType::Decimal);
    for (const char *date : {"DATA_BLOQUEIO", "DATA_DESBLOQUEIO"})
        Qr_Bloqueio_Lote_Entrada.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    // The filters are bound in beforeOpen, so an open uses what the fields hold at that moment and
    // a caller need not set parameters itself.
    Qr_Bloqueio_Lote_Entrada.beforeOpen = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaBeforeOpen(); };
    Qr_Bloqueio_Lote_Entrada.afterOpen = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaAfterOpen(); };
    Qr_Bloqueio_Lote_Entrada.afterClose = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaAfterClose(); };

    // The lambda reads documentSelection_ when the signal arrives, not now, so a later change to
    // that member also reaches this handler.
    connect(Grid_DocumentosBloqueados, &toolkit::DataGrid::checkChanged, this,
            guarded([this] { toolkit::recalcSelectionTotals(documentSelection_); }));
    // The second argument is the value given to the mark: 1 selects the documents and 0 clears
    // them, while the third button inverts each mark.
    connect(SpeedButton3, &QToolButton::clicked, this, guarded([this] { toolkit::setSelection(documentSelection_, 1); }));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this] { toolkit::setSelection(documentSelection_, 0); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { toolkit::invertSelection(documentSelection_); }));
    connect(SpeedButton4, &QToolButton::clicked, this, guarded([this] { SpeedButton4Click(); }));
    connect(Spb_DetalhesDocumentosBloqueio, &QToolButton::clicked, this,
            guarded([this] { Spb_DetalhesDocumentosBloqueioClick(); }));

    connect(Edt_Documento, &toolkit::LineEdit::exited, this, guarded([this] { Edt_DocumentoExit(); }));
    // These two buttons are bound with bindButton instead of a plain connect; pickOnF3 later
    // passes the same buttons to runButtonHandler.
    bindButton(btnSetorResponsavel, [this] { btnSetorResponsavelClick(); });
    bindButton(btnMotivoBloqueio, [this] { btnMotivoBloqueioClick(); });
    connect(edtSetorResponsavel, &toolkit::LineEdit::keyDown, this,
            guarded([this](QKeyEvent *event) { edtSetorResponsavelKeyDown(event); }));
    connect(edtMotivoBloqueio, &toolkit::LineEdit::keyDown, this,
            guarded([this](QKeyEvent *event) { edtMotivoBloqueioKeyDown(event); }));
}

// --- The list

void TF_BloqueioProducao::Qr_Bloqueio_Lote_EntradaBeforeOpen()
{
    // Turns the filter fields into query parameters just before the statement runs. The checks
    // that can stop the open, for a missing company, a bad period or a ticked box without a
    // number, sit between the bindings, so parameters may be only partly renewed when one of them
    // fires.
    db::Query &list = Qr_Bloqueio_Lote_Entrada;
    if (edtEmpresa->value() == 0)
        toolkit::refuse(edtEmpresa, QStringLiteral("Atenção! Informe o campo Empresa!"));
    // This one goes beyond parameters: it switches the period condition in the SQL text on or off,
    // so it has to run before each open.
    bindBlockPeriod(list, CkB_DataBloqueio, Edt_DataBloqueioInicio, Edt_DataBloqueioFinal);
    list.setParam(QStringLiteral("CODIGO_EMPRESA"), edtEmpresa->value());
    // Sector 12 keeps only rows with CODIGO_SETOR = 12, while 0 makes the COALESCE test true for
    // each row. The reason code below works the same way.
    list.setParam(QStringLiteral("CODIGO_SETOR"), edtSetorResponsavel->value());
    list.setParam(QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"), edtMotivoBloqueio->value());
    bindDocumentFilter(list, CkB_Documentos, ComboOperador, Edt_Documento);
    // Only the value 1 narrows the list; with 0 the test "<> 1" holds, and documents that came
    // from a return stay in.
    list.setParam(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO"), V_AtivaBloqueioDevolucao);
}

void TF_BloqueioProducao::Qr_Bloqueio_Lote_EntradaAfterOpen()
{
    db::Query &list = Qr_Bloqueio_Lote_Entrada;
    Grid_DocumentosBloqueados->refresh();
    // The row count is tested before a field is read, so an empty list disables the buttons
    // without asking for a value of a record that is not there.
    const bool rows = list.recordCount() > 0;
    B_ConsultaEtiqueta->setEnabled(false);
    // An open document has no release date, so blocking stays off on this tab.
    B_Bloquear->setEnabled(rows && !list.field(QStringLiteral("DATA_DESBLOQUEIO")).isNull());
    // The date is read from the current record alone, not from each listed document.
    B_Desbloquear->setEnabled(rows && !list.field(QStringLiteral("DATA_BLOQUEIO")).isNull());
    Spb_DetalhesDocumentosBloqueio->setEnabled(rows);
}

void TF_BloqueioProducao::Qr_Bloqueio_Lote_EntradaAfterClose()
{
    // The grid is refreshed after the close so that it no longer shows the old rows. The buttons
    // that act on a document go off with them, until the next open decides again.
    Grid_DocumentosBloqueados->refresh();
    for (QToolButton *button : {B_ConsultaEtiqueta, B_Bloquear, B_Desbloquear, Spb_DetalhesDocumentosBloqueio})
        button->setEnabled(false);
    // The marks lived in the closed rows, so the totals would otherwise go on counting documents
    // that are gone.
    toolkit::resetSelectionTotals(documentSelection_);
}

void TF_BloqueioProducao::SpeedButton4Click()
{
    // An empty list ends the export silently, with no message.
    if (Qr_Bloqueio_Lote_Entrada.recordCount() == 0)
        return;
    // The mark column is hidden for as long as this object lives. It needs a name: an unnamed
    // temporary would be destroyed before the export on the next line starts.
    toolkit::HiddenColumn selection(*Grid_DocumentosBloqueados, QStringLiteral("SELECIONADO"));
    shell::exportGridToExcel(*Grid_DocumentosBloqueados);
}

// --- Filters

void TF_BloqueioProducao::CkB_DataBloqueioClick()
{
    // Both filter boxes close the list on a toggle, which also runs the afterClose handler and
    // disables the document buttons until the next search.
    switchBlockPeriod(Qr_Bloqueio_Lote_Entrada, CkB_DataBloqueio, Edt_DataBloqueioInicio, Edt_DataBloqueioFinal);
}

void TF_BloqueioProducao::CkB_DocumentosClick()
{
    switchDocumentFilter(Qr_Bloqueio_Lote_Entrada, CkB_Documentos, ComboOperador, Edt_Documento);
}

void TF_BloqueioProducao::Edt_DocumentoExit()
{
    // Leaving the field with a number in it searches at once; blanks alone count as empty and do
    // nothing.
    if (!Edt_Documento->text().trimmed().isEmpty())
        B_LocalizarClick();
}

// Neither exit touches the list: a changed code counts at the next search.
void TF_BloqueioProducao::edtSetorResponsavelExit()
{
    resolveSectorCode(database_, edtSetorResponsavel, Lbl_SetorResponsavel,
                      toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos));
}

void TF_BloqueioProducao::edtMotivoBloqueioExit()
{
    // The kind here must be the one btnMotivoBloqueioClick passes to the picker, or a picked code
    // could fail to resolve.
    resolveReasonCode(database_, edtMotivoBloqueio, Lbl_MotivoBloqueio,
                      toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos), ReasonKind::Block);
}

void TF_BloqueioProducao::btnSetorResponsavelClick()
{
    // The exit handler goes along as a callback, so a picked code gets its caption the same way as
    // a typed one.
    pickSectorCode(edtSetorResponsavel, [this] { edtSetorResponsavelExit(); });
}

void TF_BloqueioProducao::btnMotivoBloqueioClick()
{
    pickReasonCode(edtMotivoBloqueio, ReasonKind::Block, [this] { edtMotivoBloqueioExit(); });
}

void TF_BloqueioProducao::edtSetorResponsavelKeyDown(QKeyEvent *event)
{
    // F3 in the field has the effect of its search button; pickOnF3 ignores the other keys.
    pickOnF3(event, btnSetorResponsavel);
}

void TF_BloqueioProducao::edtMotivoBloqueioKeyDown(QKeyEvent *event)
{
    pickOnF3(event, btnMotivoBloqueio);
}

} // namespace quality
