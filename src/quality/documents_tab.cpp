// The blocked-documents tab: the list of open block documents, its filters, the grid with its
// selection, totals and export. Releasing the selected documents is the screen's release action
// (block_actions.cpp).
#include "bloqueio_producao.h"
#include "code_field_texts.h"

#include "grid_columns.h"

#include "codefield.h"
#include "data_grid.h"
#include "grid_export.h"
#include "grid_sheet.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "pesquisa_global.h"
#include "shared_search.h"
#include "routines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace quality {

namespace {

using toolkit::guarded;

// The open block documents of a company. A filter code of 0 means no filter; the document
// number is compared by :OPERACAO (0 contains, 1 starts with, 2 ends with, 3 equal, above 3
// none, below 0 nothing); with returns blocking on, documents of a return belong to the
// returns tab.
const QStringList kDocumentListSql = {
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
    QStringLiteral("   AND (:OPERACAO > 3"),
    QStringLiteral("        OR (:OPERACAO = 0 AND B.NUMERO_DOCUMENTO LIKE '%' || CAST(:NUMERO_DOCUMENTO AS VARCHAR(100)) || '%')"),
    QStringLiteral("        OR (:OPERACAO = 1 AND B.NUMERO_DOCUMENTO LIKE CAST(:NUMERO_DOCUMENTO AS VARCHAR(100)) || '%')"),
    QStringLiteral("        OR (:OPERACAO = 2 AND B.NUMERO_DOCUMENTO LIKE '%' || CAST(:NUMERO_DOCUMENTO AS VARCHAR(100)))"),
    QStringLiteral("        OR (:OPERACAO = 3 AND B.NUMERO_DOCUMENTO = CAST(:NUMERO_DOCUMENTO AS VARCHAR(100))))"),
    // The end of the range is bound as the last second of its day.
    QStringLiteral("   /*P_DATA_BLOQUEIO(I)*/ AND B.DATA_BLOQUEIO BETWEEN :DATA_BLOQUEIO_INI AND :DATA_BLOQUEIO_FIM"),
    QStringLiteral("   /*P_DATA_BLOQUEIO(F)*/"),
    QStringLiteral("   AND B.DATA_DESBLOQUEIO IS NULL"),
    QStringLiteral(") TMP"),
    QStringLiteral("WHERE 1 = 1"),
    // The id only makes the order of documents of the same second stable.
    QStringLiteral("ORDER BY TMP.DATA_BLOQUEIO, TMP.CODIGO_EMPRESA, TMP.ID_BLOQUEIO_LOTE_ENTRADA"),
};

const QString kSectorLookup = QStringLiteral(
    "SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, COALESCE(ATIVO, 0) ATIVO\n"
    "  FROM VELDA_PCP.SETOR_INDUSTRIA\n"
    " WHERE CODIGO_SETOR = :CODIGO");

const QString kReasonLookup = QStringLiteral(
    "SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, COALESCE(ATIVO, 0) ATIVO\n"
    "  FROM VELDA_PCP.MOTIVO_BLOQUEIO\n"
    " WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO");

const QString kSectorPickList = QStringLiteral(
    "SELECT S.CODIGO_SETOR AS \"Código\", S.DESCRICAO AS \"Descrição\"\n"
    "  FROM VELDA_PCP.SETOR_INDUSTRIA S\n"
    " WHERE S.ATIVO = 1\n"
    " ORDER BY S.CODIGO_SETOR");

const QString kReasonPickList = QStringLiteral(
    "SELECT M.CODIGO_MOTIVO_BLOQUEIO AS \"Código\", M.DESCRICAO AS \"Descrição\"\n"
    "  FROM VELDA_PCP.MOTIVO_BLOQUEIO M\n"
    " WHERE M.ATIVO = 1 AND M.TIPO = 'B'\n"
    " ORDER BY M.CODIGO_MOTIVO_BLOQUEIO");

const QStringList kDocumentOperations = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                         QStringLiteral("Finalizado"), QStringLiteral("=")};
constexpr int kNoDocumentFilter = 4;

const QString kView = QStringLiteral("View_DocumentosBloqueados");

std::vector<toolkit::GridColumn> documentColumns()
{
    using namespace columns;
    using toolkit::Summary;
    toolkit::GridColumn weight = summed(plain(kView, "PESO_ETIQUETAS", "Peso Etiquetas", 100), Summary::Sum, ",0.000");
    weight.displayFormat = QStringLiteral(",0.000");
    toolkit::GridColumn remark = plain(kView, "OBSERVACAO", "Observação", 200);
    remark.kind = toolkit::ColumnKind::Memo;
    return {
        selection(kView),
        hidden(plain(kView, "ID_BLOQUEIO_LOTE_ENTRADA", ""), false),
        plain(kView, "CODIGO_SETOR", "Setor", 60),
        plain(kView, "DESCRICAO_SETOR", "Descrição Setor", 150),
        plain(kView, "CODIGO_MOTIVO_BLOQUEIO", "Motivo", 60),
        plain(kView, "DESCRICAO_MOTIVO", "Descrição Motivo", 150),
        plain(kView, "NUMERO_DOCUMENTO", "Documento", 120),
        summed(plain(kView, "QTDE_ETIQUETAS", "Quantidade Etiquetas", 100), Summary::Sum, ",0"),
        weight,
        plain(kView, "DATA_BLOQUEIO", "Data", 130),
        plain(kView, "USUARIO_BLOQUEIO", "Usuário", 100),
        remark,
    };
}

bool canFocus(const QWidget *control)
{
    return control->isVisible() && control->isEnabled();
}

// Resolves a code of the tab's two code fields: the first row of `statement` for the code, or
// a warning (invalid, inactive, or what `extraCheck` returns) that clears the caption, keeps
// the focus in the field and stops. 0 shows "<Todos>".
void resolveCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &statement,
                 const QString &name, const std::function<QString(const db::Query &)> &extraCheck = {})
{
    if (field->value() == 0) {
        caption->setText(toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos));
        return;
    }
    db::Query query(database);
    query.setSql({statement});
    query.declareFieldType(QStringLiteral("ATIVO"), db::FieldType::Integer);
    query.setParam(QStringLiteral("CODIGO"), field->value());
    query.open();
    QString warning;
    const QString description = query.recordCount() > 0 ? query.field(QStringLiteral("DESCRICAO")).toText() : QString();
    if (query.recordCount() == 0)
        warning = name + QStringLiteral(" inválido ou não cadastrado.");
    else if (query.field(QStringLiteral("ATIVO")).toInt() == 0)
        warning = name + u' ' + description + QStringLiteral(" inativo no sistema.");
    else if (extraCheck)
        warning = extraCheck(query);
    if (!warning.isEmpty()) {
        toolkit::warning(warning);
        caption->clear();
        if (canFocus(field))
            field->setFocus(Qt::OtherFocusReason);
        toolkit::silentAbort();
    }
    caption->setText(description);
}

// The shared search dialog on `statement`; a chosen code goes into the field and is resolved.
void pickCode(toolkit::NumEdit *field, const QString &statement, const std::function<void()> &exit)
{
    field->setFocus(Qt::OtherFocusReason);
    const db::Value chosen =
        search::F_PesquisaGlobal5().Open(statement, 1, 2, search::opContendo, search::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    field->setText(chosen.toText());
    exit();
}

} // namespace

void TF_BloqueioProducao::setUpDocumentsTab()
{
    Grid_DocumentosBloqueados->setColumns(documentColumns());
    Grid_DocumentosBloqueados->setColumnsFitToWidth(true);
    Grid_DocumentosBloqueados->setQuery(&Qr_Bloqueio_Lote_Entrada);
    documentSelection_ = {Grid_DocumentosBloqueados, QStringLiteral("SELECIONADO"),
                          QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"), QStringLiteral("QTDE_ETIQUETAS"),
                          QStringLiteral("PESO_ETIQUETAS"), Lbl_QtdeDocumentoSelecionado, Lbl_PesoDocumentoSelecionado};

    Qr_Bloqueio_Lote_Entrada.setSql(kDocumentListSql);
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("SELECIONADO"), db::FieldType::Integer);
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("QTDE_ETIQUETAS"), db::FieldType::Integer);
    Qr_Bloqueio_Lote_Entrada.declareFieldType(QStringLiteral("PESO_ETIQUETAS"), db::FieldType::Decimal);
    for (const char *date : {"DATA_BLOQUEIO", "DATA_DESBLOQUEIO"})
        Qr_Bloqueio_Lote_Entrada.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    Qr_Bloqueio_Lote_Entrada.beforeOpen = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaBeforeOpen(); };
    Qr_Bloqueio_Lote_Entrada.afterOpen = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaAfterOpen(); };
    Qr_Bloqueio_Lote_Entrada.afterClose = [this](db::Query &) { Qr_Bloqueio_Lote_EntradaAfterClose(); };

    connect(Grid_DocumentosBloqueados, &toolkit::DataGrid::checkChanged, this,
            guarded([this] { toolkit::recalcSelectionTotals(documentSelection_); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guarded([this] { toolkit::setSelection(documentSelection_, 1); }));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this] { toolkit::setSelection(documentSelection_, 0); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { toolkit::invertSelection(documentSelection_); }));
    connect(SpeedButton4, &QToolButton::clicked, this, guarded([this] { SpeedButton4Click(); }));

    connect(Edt_Documento, &toolkit::LineEdit::exited, this, guarded([this] { Edt_DocumentoExit(); }));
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
    db::Query &list = Qr_Bloqueio_Lote_Entrada;
    if (edtEmpresa->value() == 0)
        refuse(edtEmpresa, QStringLiteral("Atenção! Informe o campo Empresa!"));
    shell::switchSqlTags(list, {QStringLiteral("P_DATA_BLOQUEIO")}, false);
    if (const auto range =
            checkedRange(CkB_DataBloqueio, Edt_DataBloqueioInicio, Edt_DataBloqueioFinal, QStringLiteral("Data Bloqueio"))) {
        shell::switchSqlTags(list, {QStringLiteral("P_DATA_BLOQUEIO")}, true);
        list.setParam(QStringLiteral("DATA_BLOQUEIO_INI"), QDateTime(range->start, QTime(0, 0), Qt::UTC));
        list.setParam(QStringLiteral("DATA_BLOQUEIO_FIM"), QDateTime(range->end, QTime(23, 59, 59), Qt::UTC));
    }
    list.setParam(QStringLiteral("CODIGO_EMPRESA"), edtEmpresa->value());
    list.setParam(QStringLiteral("CODIGO_SETOR"), edtSetorResponsavel->value());
    list.setParam(QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"), edtMotivoBloqueio->value());

    const bool typed = !Edt_Documento->text().trimmed().isEmpty();
    const int operation = typed ? int(kDocumentOperations.indexOf(ComboOperador->currentText())) : kNoDocumentFilter;
    if (CkB_Documentos->isChecked() && !typed) {
        toolkit::warning(QStringLiteral("Atenção! Favor informar o documento para a opção \"") + ComboOperador->currentText()
                         + QStringLiteral("\"."));
        toolkit::silentAbort();
    }
    list.setParam(QStringLiteral("OPERACAO"), operation);
    list.setParam(QStringLiteral("NUMERO_DOCUMENTO"), Edt_Documento->text());
    list.setParam(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO"), V_AtivaBloqueioDevolucao);
}

void TF_BloqueioProducao::Qr_Bloqueio_Lote_EntradaAfterOpen()
{
    db::Query &list = Qr_Bloqueio_Lote_Entrada;
    Grid_DocumentosBloqueados->refresh();
    const bool rows = list.recordCount() > 0;
    B_ConsultaEtiqueta->setEnabled(false);
    // An open document has no release date, so blocking stays off on this tab.
    B_Bloquear->setEnabled(rows && !list.field(QStringLiteral("DATA_DESBLOQUEIO")).isNull());
    B_Desbloquear->setEnabled(rows && !list.field(QStringLiteral("DATA_BLOQUEIO")).isNull());
    Spb_DetalhesDocumentosBloqueio->setEnabled(rows);
}

void TF_BloqueioProducao::Qr_Bloqueio_Lote_EntradaAfterClose()
{
    Grid_DocumentosBloqueados->refresh();
    for (QToolButton *button : {B_ConsultaEtiqueta, B_Bloquear, B_Desbloquear, Spb_DetalhesDocumentosBloqueio})
        button->setEnabled(false);
    toolkit::resetSelectionTotals(documentSelection_);
}

void TF_BloqueioProducao::SpeedButton4Click()
{
    if (Qr_Bloqueio_Lote_Entrada.recordCount() == 0)
        return;
    toolkit::HiddenColumn selection(*Grid_DocumentosBloqueados, QStringLiteral("SELECIONADO"));
    shell::exportGridToExcel(*Grid_DocumentosBloqueados);
}

// --- Filters

void TF_BloqueioProducao::CkB_DataBloqueioClick()
{
    Qr_Bloqueio_Lote_Entrada.close();
    const bool on = CkB_DataBloqueio->isChecked();
    const QDate today = on ? shell::serverDateTime(database_).date() : QDate();
    for (toolkit::DateEdit *date : {Edt_DataBloqueioInicio, Edt_DataBloqueioFinal}) {
        date->setDate(today);
        date->setEnabled(on);
        paintByEnabled(date);
    }
    if (on && canFocus(Edt_DataBloqueioInicio))
        Edt_DataBloqueioInicio->setFocus(Qt::OtherFocusReason);
}

void TF_BloqueioProducao::CkB_DocumentosClick()
{
    Qr_Bloqueio_Lote_Entrada.close();
    const bool on = CkB_Documentos->isChecked();
    Edt_Documento->clear();
    ComboOperador->setCurrentIndex(on ? 0 : -1);
    for (QWidget *control : std::initializer_list<QWidget *>{ComboOperador, Edt_Documento}) {
        control->setEnabled(on);
        paintByEnabled(control);
    }
}

void TF_BloqueioProducao::Edt_DocumentoExit()
{
    if (!Edt_Documento->text().trimmed().isEmpty())
        B_LocalizarClick();
}

// Neither exit touches the list: a changed code counts at the next search.
void TF_BloqueioProducao::edtSetorResponsavelExit()
{
    resolveCode(database_, edtSetorResponsavel, Lbl_SetorResponsavel, kSectorLookup,
                QStringLiteral("Setor Responsável"));
}

void TF_BloqueioProducao::edtMotivoBloqueioExit()
{
    resolveCode(database_, edtMotivoBloqueio, Lbl_MotivoBloqueio, kReasonLookup, QStringLiteral("Motivo Bloqueio"),
                [](const db::Query &reason) {
                    if (reason.field(QStringLiteral("TIPO")).toText() == u"B")
                        return QString();
                    return QStringLiteral("Motivo Bloqueio ") + reason.field(QStringLiteral("DESCRICAO")).toText()
                         + QStringLiteral(" não é do tipo de Bloqueio.");
                });
}

void TF_BloqueioProducao::btnSetorResponsavelClick()
{
    pickCode(edtSetorResponsavel, kSectorPickList, [this] { edtSetorResponsavelExit(); });
}

void TF_BloqueioProducao::btnMotivoBloqueioClick()
{
    pickCode(edtMotivoBloqueio, kReasonPickList, [this] { edtMotivoBloqueioExit(); });
}

void TF_BloqueioProducao::edtSetorResponsavelKeyDown(QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    runButtonHandler(btnSetorResponsavel);
}

void TF_BloqueioProducao::edtMotivoBloqueioKeyDown(QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    runButtonHandler(btnMotivoBloqueio);
}

} // namespace quality
