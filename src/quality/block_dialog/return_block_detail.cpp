/*
 * Shows a block made for returned goods and lets the user tick which of its labels to release. The
 * base form owns the shared controls and the release itself; this class supplies the header
 * statement, the layout, the return's own fields and the ticking of labels. At release time
 * prepareRelease stages the ticked ids in a key list and asks for confirmation, and afterRelease
 * empties that list again. The selection buttons, the grid's check boxes and the totals all work
 * through selection_, which the constructor fills.
 */
#include "return_block_detail.h"
#include "label_figures.h"

#include "data_grid.h"
#include "fixed_words.h"
#include "form_parts.h"
#include "grid_export.h"
#include "grid_sheet.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace quality {

namespace {

using toolkit::guarded;

// Must stay equal to the chave = 10 that the release statements read for labels picked from one
// block; a different number would leave them looking at another list.
constexpr int kReturnLabelList = 10;

// The return block of one of the user's companies with its analysis situation, the release
// result over its labels of those companies and the occurrence report's customer, order and
// return invoice.
const QStringList kReturnBlockSql = QStringList{
    QStringLiteral("SELECT DADOSBLOQUEIO.*,"),
    QStringLiteral("       CASE WHEN DADOSBLOQUEIO.DATA_DESBLOQUEIO IS NULL THEN 'PENDENTE DE ANÁLISE'"),
    QStringLiteral("            ELSE 'ANALISADO' END SITUACAO_DESCRICAO,"),
    sql::returnResult(QStringLiteral("DADOSBLOQUEIO")),
    QStringLiteral("  FROM (SELECT B.ID_SETOR_INDUSTRIA, SETOR.CODIGO_SETOR, SETOR.DESCRICAO DESCRICAO_SETOR,"),
    QStringLiteral("               SETOR.CODIGO_SETOR || ' ' || SETOR.DESCRICAO DESCRICAO_SETOR_BLOQUEADOR,"),
    QStringLiteral("               B.ID_MOTIVO_BLOQUEIO, MOTIVO.CODIGO_MOTIVO_BLOQUEIO, MOTIVO.DESCRICAO DESCRICAO_MOTIVO,"),
    QStringLiteral("               MOTIVO.CODIGO_MOTIVO_BLOQUEIO || ' ' || MOTIVO.DESCRICAO DESCRICAO_MOTIVO_BLOQUEADOR,"),
    QStringLiteral("               B.DATA_BLOQUEIO, B.USUARIO_BLOQUEIO, B.NUMERO_DOCUMENTO, B.OBSERVACAO,"),
    QStringLiteral("               B.PARECER_DESBLOQUEIO, B.DATA_DESBLOQUEIO, B.ID_BLOQUEIO_LOTE_ENTRADA,"),
    QStringLiteral("               B.ID_BOLETIM_OCORRENCIA_DEV,"),
} + sql::ReturnReleaseCounts + QStringList{
    QStringLiteral("               ,"),
    QStringLiteral("               BO_DEV.CODIGO_CLIENTE, BO_DEV.SEQUENCIAL_PEDIDO, BO_DEV.SEQUENCIAL_NOTA_ENTRADA,"),
    QStringLiteral("               NT.NOTA_ENTRADA, NT.SERIE, NT.ESPECIE, BO_DEV.SEQUENCIAL_NOTA_SAIDA,"),
    QStringLiteral("               BO_DEV.ID_ARMAZEM_EXPORTACAO, BO_DEV.ID_REMESSA_ARMAZENAGEM"),
    QStringLiteral("          FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
    QStringLiteral("          JOIN VELDA_PCP.MOTIVO_BLOQUEIO MOTIVO ON B.ID_MOTIVO_BLOQUEIO = MOTIVO.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("          JOIN VELDA_PCP.SETOR_INDUSTRIA SETOR ON B.ID_SETOR_INDUSTRIA = SETOR.ID_SETOR_INDUSTRIA"),
    QStringLiteral("          JOIN VELDA_VEN.BOLETIM_OCORRENCIA_DEV BO_DEV"),
    QStringLiteral("            ON B.ID_BOLETIM_OCORRENCIA_DEV = BO_DEV.ID_BOLETIM_OCORRENCIA_DEV"),
    QStringLiteral("          LEFT JOIN VELDA_MAT.NOTA_ENTRADA NT ON BO_DEV.SEQUENCIAL_NOTA_ENTRADA = NT.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral("         WHERE B.ID_BLOQUEIO_LOTE_ENTRADA = :ID_BLOQUEIO_LOTE_ENTRADA"),
    sql::GrantedDocument + QStringLiteral(") DADOSBLOQUEIO"),
};

} // namespace

// Places controls that the base constructor has already created, such as GroupBoxBloqueio and
// Grid_LoteEntrada, and creates only those particular to returns. The true passed to the base
// stands for labelsPicked: the release covers the ticked labels, not the whole block.
TF_BloqueioProducaoDetalheDevolucao::TF_BloqueioProducaoDetalheDevolucao(db::Database &database, QWidget *parent)
    : ReleaseDetailForm(database, kReturnBlockSql, true,
                        {tr("ATENÇÃO! "), tr("É necessário informar o campo Parecer para o Desbloqueio!.")},
                        parent)
{
    setObjectName(QStringLiteral("F_BloqueioProducaoDetalheDevolucao"));
    QWidget *client = clientArea();

    // True puts the reason row ahead of the sector row.
    QGridLayout *inputs = releaseInputsLayout(true);

    // Captions sit in columns 0 and 2 and values in 1 and 3. The document number and the remark
    // span three columns to fill the row, and the stretch on columns 1 and 3 gives spare width to
    // the values.
    auto *block = new QGridLayout(GroupBoxBloqueio);
    addCaptioned(block, 0, 0, tr("Número Documento"), Edt_NumeroDocumento, 3);
    addCaptioned(block, 1, 0, tr("Observação"), DBMemo1, 3);
    addCaptioned(block, 2, 0, tr("Data"), DBText1);
    addCaptioned(block, 2, 2, tr("Usuário"), DBText5);
    addCaptioned(block, 3, 0, tr("Setor Responsável"), DBText4);
    addCaptioned(block, 3, 2, tr("Motivo"), DBText6);
    block->setColumnStretch(1, 1);
    block->setColumnStretch(3, 1);
    DBMemo1->setMaximumHeight(50);

    auto *situation = new QGroupBox(tr("  Situação  "), client);
    situation->setObjectName(QStringLiteral("GroupBoxSituacao"));
    DBTextResultado = valueLabel(QStringLiteral("DBTextResultado"), situation);
    DBTextSituacao = valueLabel(QStringLiteral("DBTextSituacao"), situation);
    auto *situationLayout = new QGridLayout(situation);
    addCaptioned(situationLayout, 0, 0, tr("Resultado"), DBTextResultado);
    // Has no caption of its own, so it goes straight into column 1 to line up under the result.
    situationLayout->addWidget(DBTextSituacao, 1, 1);

    auto *returned = new QGroupBox(tr(" Devolução  "), client);
    returned->setObjectName(QStringLiteral("GroupBoxDevolucao"));
    DBTextBO = valueLabel(QStringLiteral("DBTextBO"), returned);
    DBTextPedido = valueLabel(QStringLiteral("DBTextPedido"), returned);
    DBTextNotaEntrada = valueLabel(QStringLiteral("DBTextNotaEntrada"), returned);
    DBTextEspecie = valueLabel(QStringLiteral("DBTextEspecie"), returned);
    DBTextSerie = valueLabel(QStringLiteral("DBTextSerie"), returned);
    auto *returnedLayout = new QGridLayout(returned);
    addCaptioned(returnedLayout, 0, 0, tr("Boletim Ocorrência"), DBTextBO);
    addCaptioned(returnedLayout, 0, 2, tr("Pedido"), DBTextPedido);
    addCaptioned(returnedLayout, 1, 0, tr("Nota Devolução"), DBTextNotaEntrada);
    addCaptioned(returnedLayout, 1, 2, tr("Espécie"), DBTextEspecie);
    addCaptioned(returnedLayout, 2, 0, tr("Série"), DBTextSerie);

    auto *groups = new QHBoxLayout;
    groups->addWidget(GroupBoxBloqueio, 3);
    auto *side = new QVBoxLayout;
    side->addWidget(situation);
    side->addWidget(returned);
    groups->addLayout(side, 2);

    // Has to come before selection_ is filled and the buttons are connected, because both use the
    // controls named in the last argument.
    QHBoxLayout *bar = parts::selectionBar(client,
                                           {QStringLiteral("SpeedButton7"), QStringLiteral("SpeedButton8"),
                                            QStringLiteral("SpeedButton9"), QStringLiteral("SpeedButton10")},
                                           QStringLiteral("Lbl_QtdeDevolucaoSelecionado"),
                                           QStringLiteral("Lbl_PesoDevolucaoSelecionado"),
                                           {SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10,
                                            Lbl_QtdeDevolucaoSelecionado, Lbl_PesoDevolucaoSelecionado});

    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(inputs);
    layout->addLayout(groups);
    // The stretch of 1 gives the grid the height left over when the window grows.
    layout->addWidget(Grid_LoteEntrada, 1);
    layout->addLayout(bar);
    resize(1100, 760);

    // Ties the grid's check, key, quantity and weight columns to the two labels that show the
    // totals. It is filled before the connections below, whose handlers read it.
    selection_ = {Grid_LoteEntrada, QStringLiteral("SELECIONADO"), QStringLiteral("ID_LOTE_ENTRADA"),
                  QStringLiteral("QUANTIDADE_ETIQUETA"), QStringLiteral("PESO"), Lbl_QtdeDevolucaoSelecionado,
                  Lbl_PesoDevolucaoSelecionado};
    // Ticking a single row in the grid goes through here, so the totals follow manual ticks as
    // well as the buttons.
    connect(Grid_LoteEntrada, &toolkit::DataGrid::checkChanged, this,
            guarded([this] { toolkit::recalcSelectionTotals(selection_); }));
    // The number is the mode of SetReturnLabelSelection: 0 ticks the labels, 1 clears them, 2
    // inverts them.
    connect(SpeedButton7, &QToolButton::clicked, this, guarded([this] { SetReturnLabelSelection(0); }));
    connect(SpeedButton8, &QToolButton::clicked, this, guarded([this] { SetReturnLabelSelection(1); }));
    connect(SpeedButton9, &QToolButton::clicked, this, guarded([this] { SetReturnLabelSelection(2); }));
    connect(SpeedButton10, &QToolButton::clicked, this, guarded([this] { SpeedButton10Click(); }));
}

// The base fills the common block fields first, then the return's own are added from the same
// header record.
void TF_BloqueioProducaoDetalheDevolucao::showHeader()
{
    ReleaseDetailForm::showHeader();
    // RESULTADO and SITUACAO_DESCRICAO are fixed words built by the SQL, so they pass through
    // fixedWordText for display; the remaining fields are stored data and are shown as they are.
    DBTextResultado->setText(shell::fixedWordText(headerText("RESULTADO")));
    DBTextSituacao->setText(shell::fixedWordText(headerText("SITUACAO_DESCRICAO")));
    DBTextBO->setText(headerText("ID_BOLETIM_OCORRENCIA_DEV"));
    DBTextPedido->setText(headerText("SEQUENCIAL_PEDIDO"));
    DBTextNotaEntrada->setText(headerText("NOTA_ENTRADA"));
    DBTextEspecie->setText(headerText("ESPECIE"));
    DBTextSerie->setText(headerText("SERIE"));
}

void TF_BloqueioProducaoDetalheDevolucao::SetReturnLabelSelection(int mode)
{
    // Inverting depends on the present state of each row, so it has its own call. Otherwise mode 0
    // becomes the value 1 (ticked), and any other mode becomes 0 (clear).
    if (mode == 2)
        toolkit::invertSelection(selection_);
    else
        toolkit::setSelection(selection_, mode == 0 ? 1 : 0);
}

void TF_BloqueioProducaoDetalheDevolucao::SpeedButton10Click()
{
    if (Qr_Lote_Entrada.recordCount() == 0)
        return;
    // Keeps the tick column out of the sheet for as long as this object lives, so it must remain a
    // named local declared before the export.
    toolkit::HiddenColumn check(*Grid_LoteEntrada, QStringLiteral("SELECIONADO"));
    shell::exportGridToExcel(*Grid_LoteEntrada);
}

// Returns how many labels were staged: two ticks among five displayed rows stage two ids and
// return 2. Only displayed records are visited, so a ticked label that the grid is not displaying
// is left out of the release.
int TF_BloqueioProducaoDetalheDevolucao::StageReturnLabels()
{
    std::vector<qint64> labels;
    Grid_LoteEntrada->forEachDisplayedRecord([&](int record) {
        if (Grid_LoteEntrada->value(record, QStringLiteral("SELECIONADO")).toInt() == 1)
            labels.push_back(Grid_LoteEntrada->value(record, QStringLiteral("ID_LOTE_ENTRADA")).toInt());
    });
    shell::stageKeyList(database_, kReturnLabelList, labels);
    return int(labels.size());
}

bool TF_BloqueioProducaoDetalheDevolucao::prepareRelease()
{
    // Staging comes before the question, so the list already holds the ticked ids when the user
    // confirms. A count of 0 ends here without asking.
    if (StageReturnLabels() == 0) {
        toolkit::warning(tr("ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!"));
        return false;
    }
    if (!toolkit::confirm(tr("Confirma o Desbloqueio da(s) Etiqueta(s) selecionada(s)?"))) {
        // A refusal means no release is tried, so the staged list is emptied here; on confirmation
        // it has to stay filled for the release to read.
        afterRelease();
        return false;
    }
    return true;
}

// Emptying the list keeps these ids from being taken up by a later release that reads the same
// key. It is also called directly by prepareRelease, so it must not assume that a release took
// place.
void TF_BloqueioProducaoDetalheDevolucao::afterRelease()
{
    shell::clearKeyList(database_, kReturnLabelList);
}

} // namespace quality
