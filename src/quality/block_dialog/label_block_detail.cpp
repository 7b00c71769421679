/*
 * Shows the block data of a single label, read from one history row, without letting the user
 * change it. The constructor builds the widgets and prepares the query but does not run it.
 * showHistoryRow then binds the row id, opens the query, disables the inputs and has showFields
 * copy the row into the widgets. The query stays open afterwards, until the next showHistoryRow
 * closes it to load another row.
 */
#include "label_block_detail.h"

#include "company_grant.h"

#include "formats.h"
#include "lineedits.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace quality {

namespace {

// One history row by its id, with the sector and reason as codes and descriptions. The label table
// is joined only to reach the warehouse code, which the last condition checks against the
// warehouses granted to the user: the id of a row outside them finds nothing. The joins are inner,
// so a row without a matching sector, reason or label is not found either.
const QStringList kHistoryRow = {
    QStringLiteral("SELECT H.id_setor_industria, S.codigo_setor, S.descricao DESCRICAO_SETOR,"),
    QStringLiteral("       H.id_motivo_bloqueio, M.codigo_motivo_bloqueio, M.descricao DESCRICAO_MOTIVO,"),
    QStringLiteral("       H.data_operacao, H.usuario, H.id_bloqueio_lote_entrada, H.numero_documento,"),
    QStringLiteral("       H.observacao_parecer, CAST(NULL AS VARCHAR(2000)) PARECER_DESBLOQUEIO,"),
    QStringLiteral("       H.id_hist_bloqueio_lote_entrada"),
    QStringLiteral("  FROM velda_pcp.hist_bloqueio_lote_entrada H"),
    QStringLiteral("  JOIN velda_pcp.motivo_bloqueio M ON M.id_motivo_bloqueio = H.id_motivo_bloqueio"),
    QStringLiteral("  JOIN velda_pcp.setor_industria S ON S.id_setor_industria = H.id_setor_industria"),
    QStringLiteral("  JOIN velda_pcp.lote_entrada L ON L.id_lote_entrada = H.id_lote_entrada"),
    QStringLiteral(" WHERE H.id_hist_bloqueio_lote_entrada = :ID_HIST_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("   AND ") + shell::sql::grantedWarehouse(QStringLiteral("L.codigo_almoxarifado")),
};

// The label belongs to the given parent, which deletes it; no member keeps a pointer to it.
QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

} // namespace

TF_BloqueioProducaoDetalheEtiqueta::TF_BloqueioProducaoDetalheEtiqueta(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent), Qr_HistBloqueioLoteEntrada(database)
{
    setObjectName(QStringLiteral("F_BloqueioProducaoDetalheEtiqueta"));
    setWindowTitle(tr("Detalhes Bloqueio"));
    Qr_HistBloqueioLoteEntrada.setSql(kHistoryRow);
    // showFields reads this column with toDateTime to format it, hence the declared type.
    Qr_HistBloqueioLoteEntrada.declareFieldType(QStringLiteral("DATA_OPERACAO"), db::FieldType::DateTime);

    // Left to right: Novo, Grava, Sair.
    B_Novo = addToolButton(QStringLiteral("B_Novo"), tr("&Novo"), QString(),
                           style()->standardIcon(QStyle::SP_FileIcon));
    B_Grava = addToolButton(QStringLiteral("B_Grava"), tr("&Grava"), QString(),
                            style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Nothing in this class enables the button again, so it stays grey for the life of the form.
    B_Novo->setEnabled(false);
    placeExitLast();

    QWidget *client = clientArea();
    // These three helpers make the form area the parent of what they create, so the member
    // pointers do not own their widgets.
    const auto numberEdit = [client](const QString &name) {
        auto *edit = new toolkit::NumEdit(client);
        edit->setObjectName(name);
        edit->setThousandsSeparator(true);
        return edit;
    };
    const auto pickButton = [client](const QString &name) {
        auto *button = new QToolButton(client);
        button->setObjectName(name);
        button->setText(QStringLiteral("..."));
        button->setFocusPolicy(Qt::NoFocus); // F3 opens the pick list; Enter goes on to the next field
        return button;
    };
    const auto text = [client](const QString &name) {
        auto *label = new QLabel(client);
        label->setObjectName(name);
        return label;
    };
    Edt_SetorResponsavel = numberEdit(QStringLiteral("Edt_SetorResponsavel"));
    btnSetorResponsavel = pickButton(QStringLiteral("btnSetorResponsavel"));
    DBText2 = text(QStringLiteral("DBText2"));
    Edt_MotivoBloqueio = numberEdit(QStringLiteral("Edt_MotivoBloqueio"));
    btnMotivoBloqueio = pickButton(QStringLiteral("btnMotivoBloqueio"));
    DBText3 = text(QStringLiteral("DBText3"));
    Edt_NumeroDocumento = new QLineEdit(client);
    Edt_NumeroDocumento->setObjectName(QStringLiteral("Edt_NumeroDocumento"));
    // QLineEdit applies the limit to text set by code as well, so a stored number of more than 100
    // characters would be shown cut to its first 100.
    Edt_NumeroDocumento->setMaxLength(100);
    DBMemo1 = new QPlainTextEdit(client);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBText1 = text(QStringLiteral("DBText1"));
    DBText5 = text(QStringLiteral("DBText5"));

    // Four columns: caption, code, pick button, description. Rows without a button start their
    // value in column 1 and span 3 columns, so they end level with the descriptions above.
    auto *layout = new QGridLayout(client);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(caption(tr("Setor Responsável"), client), 0, 0);
    layout->addWidget(Edt_SetorResponsavel, 0, 1);
    layout->addWidget(btnSetorResponsavel, 0, 2);
    layout->addWidget(DBText2, 0, 3);
    layout->addWidget(caption(tr("Motivo Bloqueio"), client), 1, 0);
    layout->addWidget(Edt_MotivoBloqueio, 1, 1);
    layout->addWidget(btnMotivoBloqueio, 1, 2);
    layout->addWidget(DBText3, 1, 3);
    layout->addWidget(caption(tr("Número Documento"), client), 2, 0);
    layout->addWidget(Edt_NumeroDocumento, 2, 1, 1, 3);
    layout->addWidget(caption(tr("Observação"), client), 3, 0, Qt::AlignTop);
    layout->addWidget(DBMemo1, 3, 1, 1, 3);
    layout->addWidget(caption(tr("Data"), client), 4, 0);
    layout->addWidget(DBText1, 4, 1, 1, 3);
    layout->addWidget(caption(tr("Usuário"), client), 5, 0);
    layout->addWidget(DBText5, 5, 1, 1, 3);
    // Extra width goes to the description column and extra height to the observation row; the
    // other rows and columns keep the size they need.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(3, 1);
    resize(560, 360);
}

// Can be called again for another row: the query is closed and reopened with the new id, and
// showFields overwrites each field, so nothing of the former row remains.
void TF_BloqueioProducaoDetalheEtiqueta::showHistoryRow(const db::Value &idHistBloqueioLoteEntrada)
{
    Qr_HistBloqueioLoteEntrada.close();
    Qr_HistBloqueioLoteEntrada.setParam(QStringLiteral("ID_HIST_BLOQUEIO_LOTE_ENTRADA"), idHistBloqueioLoteEntrada);
    Qr_HistBloqueioLoteEntrada.open();
    V_TipoOperacao = QStringLiteral("B");
    // The observation is missing from this list on purpose of use: it is made read-only further
    // down instead, because a disabled text box could not be scrolled or have its text selected.
    for (QWidget *input : std::initializer_list<QWidget *>{Edt_SetorResponsavel, Edt_MotivoBloqueio, Edt_NumeroDocumento,
                                                           btnSetorResponsavel, btnMotivoBloqueio, B_Grava})
        input->setEnabled(false);
    for (QWidget *input : std::initializer_list<QWidget *>{Edt_SetorResponsavel, Edt_MotivoBloqueio, Edt_NumeroDocumento,
                                                           DBMemo1})
        toolkit::paintEditable(input, false);
    DBMemo1->setReadOnly(true);
    // Must come after open, since it reads the current row of the query.
    showFields();
}

// Copies the open row into the widgets. The two code fields get the codes of the joined tables,
// not the internal ids, which the query also returns.
void TF_BloqueioProducaoDetalheEtiqueta::showFields()
{
    const db::Query &q = Qr_HistBloqueioLoteEntrada;
    const auto text = [&q](const char *field) { return q.field(QString::fromLatin1(field)).toText(); };
    Edt_SetorResponsavel->setText(text("CODIGO_SETOR"));
    DBText2->setText(text("DESCRICAO_SETOR"));
    Edt_MotivoBloqueio->setText(text("CODIGO_MOTIVO_BLOQUEIO"));
    DBText3->setText(text("DESCRICAO_MOTIVO"));
    Edt_NumeroDocumento->setText(text("NUMERO_DOCUMENTO"));
    DBMemo1->setPlainText(text("OBSERVACAO_PARECER"));
    DBText1->setText(toolkit::formatDateTime(q.field(QStringLiteral("DATA_OPERACAO")).toDateTime()));
    DBText5->setText(text("USUARIO"));
}

} // namespace quality
