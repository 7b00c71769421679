/*
 * Shows one open block document with the labels it still blocks, and releases it as a whole. The
 * class supplies only the header query and the layout; ReleaseDetailForm loads the block, checks
 * the inputs and writes the release, asking the class for its scope through releaseScope. The
 * query gives a row only while the document has no release date and passes the company grant, so a
 * document released in the meantime yields no header row.
 */
#include "document_block_detail.h"
#include "label_figures.h"

#include "data_grid.h"
#include "lineedits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace quality {

namespace {

// The open document of one of the user's companies, its sector and reason as codes with their
// descriptions.
const QStringList kOpenDocumentSql = {
    QStringLiteral("SELECT B.ID_SETOR_INDUSTRIA, SETOR.CODIGO_SETOR, SETOR.DESCRICAO DESCRICAO_SETOR,"),
    QStringLiteral("       SETOR.CODIGO_SETOR || ' ' || SETOR.DESCRICAO DESCRICAO_SETOR_BLOQUEADOR,"),
    QStringLiteral("       B.ID_MOTIVO_BLOQUEIO, MOTIVO.CODIGO_MOTIVO_BLOQUEIO, MOTIVO.DESCRICAO DESCRICAO_MOTIVO,"),
    QStringLiteral("       MOTIVO.CODIGO_MOTIVO_BLOQUEIO || ' ' || MOTIVO.DESCRICAO DESCRICAO_MOTIVO_BLOQUEADOR,"),
    QStringLiteral("       B.DATA_BLOQUEIO, B.USUARIO_BLOQUEIO, B.NUMERO_DOCUMENTO, B.OBSERVACAO,"),
    QStringLiteral("       B.PARECER_DESBLOQUEIO, B.ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("  FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
    QStringLiteral("  JOIN VELDA_PCP.MOTIVO_BLOQUEIO MOTIVO ON B.ID_MOTIVO_BLOQUEIO = MOTIVO.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("  JOIN VELDA_PCP.SETOR_INDUSTRIA SETOR ON B.ID_SETOR_INDUSTRIA = SETOR.ID_SETOR_INDUSTRIA"),
    QStringLiteral(" WHERE B.ID_BLOQUEIO_LOTE_ENTRADA = :ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("   AND B.DATA_DESBLOQUEIO IS NULL"),
    sql::GrantedDocument,
};

} // namespace

// The base constructor has already created the shared widgets but arranged none of them, so the
// body only lays them out. The false argument leaves label picking out of the labels query and the
// grid, since this form releases the whole document.
TF_BloqueioProducaoDetalheDocumento::TF_BloqueioProducaoDetalheDocumento(db::Database &database, QWidget *parent)
    : ReleaseDetailForm(database, kOpenDocumentSql, false,
                        {tr("OPERAÇÃO NÃO PERMITIDA! "),
                         tr("Para realizar o Desbloqueio, é necessário informar o Parecer!.")},
                        parent)
{
    setObjectName(QStringLiteral("F_BloqueioProducaoDetalheDocumento"));

    auto *block = new QGridLayout(GroupBoxBloqueio);
    addCaptioned(block, 0, 0, tr("Usuário"), DBText5);
    addCaptioned(block, 0, 2, tr("Data"), DBText1);
    addCaptioned(block, 1, 0, tr("Setor Responsável"), DBText4);
    addCaptioned(block, 1, 2, tr("Motivo"), DBText6);
    // With its caption in column 0 the value starts in column 1, and the span of 3 carries it
    // through column 3, under both value columns of the rows above.
    addCaptioned(block, 2, 0, tr("Número Documento"), Edt_NumeroDocumento, 3);
    addCaptioned(block, 3, 0, tr("Observação"), DBMemo1, 3);
    block->setColumnStretch(1, 1);
    block->setColumnStretch(3, 1);
    DBMemo1->setMaximumHeight(60);

    QWidget *client = clientArea();
    QGridLayout *inputs = releaseInputsLayout(false);

    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(GroupBoxBloqueio);
    // The inputs layout was built without a parent; addLayout takes ownership of it.
    layout->addLayout(inputs);
    layout->addWidget(Grid_LoteEntrada, 1);
    resize(1000, 680);
}

} // namespace quality
