// The blocked-documents tab's controls, top to bottom as on screen.
#include "documents_tab.h"

#include "form_parts.h"

#include "choices.h"
#include "data_grid.h"
#include "lineedits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality {

using toolkit::EmptyCaption;

// Makes the controls first and places them after, because FieldGrid::add and parts::row take
// widgets that already exist. A member must not be used here before the line that sets it.
void DocumentsTab::buildLayout()
{
    QWidget *tab = this;

    Pnl_DadosDocumento = parts::band(tab, QStringLiteral("Pnl_DadosDocumento"));
    QWidget *p = Pnl_DadosDocumento;
    CkB_DataBloqueio = parts::checkBox(p, QStringLiteral("CkB_DataBloqueio"));
    Label4 = parts::clickCaption(p, QStringLiteral("Label4"), tr("Data Bloqueio"));
    Edt_DataBloqueioInicio = parts::dateEdit(p, QStringLiteral("Edt_DataBloqueioInicio"));
    Edt_DataBloqueioFinal = parts::dateEdit(p, QStringLiteral("Edt_DataBloqueioFinal"));
    // Nine digits cap the code at 999999999, which a 32-bit integer holds. The tab keeps only the
    // edit, button and caption; `sector` itself is needed once more below, for its row.
    auto *sector = parts::codeField(p, QStringLiteral("SetorResponsavel"), EmptyCaption::Todos,
                                    QStringLiteral("Lbl_"), 9);
    edtSetorResponsavel = sector->edit();
    btnSetorResponsavel = sector->button();
    Lbl_SetorResponsavel = sector->caption();
    auto *reason = parts::codeField(p, QStringLiteral("MotivoBloqueio"), EmptyCaption::Todos,
                                    QStringLiteral("Lbl_"), 9);
    edtMotivoBloqueio = reason->edit();
    btnMotivoBloqueio = reason->button();
    Lbl_MotivoBloqueio = reason->caption();
    CkB_Documentos = parts::checkBox(p, QStringLiteral("CkB_Documentos"));
    Label13 = parts::clickCaption(p, QStringLiteral("Label13"), tr("Número Documento"));
    ComboOperador = parts::operatorList(p, QStringLiteral("ComboOperador"));
    Edt_Documento = parts::textEdit(p, QStringLiteral("Edt_Documento"), 180);
    // textEdit returns an enabled field, unlike dateEdit and operatorList, so this one is switched
    // off by hand to start disabled like the operator beside it.
    Edt_Documento->setEnabled(false);

    parts::FieldGrid grid(p, 2);
    // FieldGrid takes a single widget as the caption, so the check box and its clickable caption
    // share a wrapper.
    auto *blockDate = new QWidget(p);
    blockDate->setLayout(parts::row({CkB_DataBloqueio, Label4}));
    grid.add(0, 0, blockDate, parts::row({Edt_DataBloqueioInicio, Edt_DataBloqueioFinal}));
    auto *document = new QWidget(p);
    document->setLayout(parts::row({CkB_Documentos, Label13}));
    grid.add(0, 1, document, parts::row({ComboOperador, Edt_Documento}));
    grid.add(1, 0, parts::caption(p, QStringLiteral("capSetorResponsavel"), tr("Setor Responsável")),
             sector->createRowLayout());
    grid.add(1, 1, parts::caption(p, QStringLiteral("capMotivoBloqueio"), tr("Motivo Bloqueio")),
             reason->createRowLayout());

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(Pnl_DadosDocumento);
    // The stretch of 1 gives this row the spare height, while the panel and the bar keep theirs.
    layout->addLayout(parts::gridWithDetails(tab, Grid_DocumentosBloqueados, QStringLiteral("Grid_DocumentosBloqueados"),
                                      Spb_DetalhesDocumentosBloqueio, QStringLiteral("Spb_DetalhesDocumentosBloqueio")),
                      1);
    // Names and members are matched by position: select all is SpeedButton3, deselect all
    // SpeedButton2, invert SpeedButton1 and export SpeedButton4. Reorder both lists together, or a
    // button gets another's object name.
    layout->addLayout(parts::selectionBar(
        tab,
        {QStringLiteral("SpeedButton3"), QStringLiteral("SpeedButton2"), QStringLiteral("SpeedButton1"),
         QStringLiteral("SpeedButton4")},
        QStringLiteral("Lbl_QtdeDocumentoSelecionado"), QStringLiteral("Lbl_PesoDocumentoSelecionado"),
        {SpeedButton3, SpeedButton2, SpeedButton1, SpeedButton4, Lbl_QtdeDocumentoSelecionado, Lbl_PesoDocumentoSelecionado}));
}

} // namespace quality
