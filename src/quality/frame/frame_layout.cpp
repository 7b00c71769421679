// Layout of the frame: the toolbar and the company strip.
#include "bloqueio_producao.h"

#include "form_parts.h"

#include "codefield.h"
#include "lineedits.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace quality {

// Assigns the button pointers that connectFrame, connectTab and FormCreate use, so it must run
// before them. The object name given to each button matches its member name, and a new button
// should keep that pairing.
void TF_BloqueioProducao::buildToolbar()
{
    QStyle *s = style();
    B_Localizar = addToolButton(QStringLiteral("B_Localizar"), tr("&Localizar"),
                                tr("Localizar "), s->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Bloquear = addToolButton(QStringLiteral("B_Bloquear"), tr("&Bloquear"),
                               tr("Bloquear Registros Selecionados"),
                               s->standardIcon(QStyle::SP_BrowserStop));
    B_Desbloquear = addToolButton(QStringLiteral("B_Desbloquear"), tr("&Desbloquear"),
                                  tr("Desbloquear Registros Selecionados"),
                                  s->standardIcon(QStyle::SP_DialogApplyButton));
    B_ConsultaEtiqueta = addToolButton(QStringLiteral("B_ConsultaEtiqueta"), tr("&Consulta Etiqueta"),
                                       tr("Consulta Etiqueta Selecionada"),
                                       s->standardIcon(QStyle::SP_FileDialogInfoView));
    B_PainelBloqueios = addToolButton(QStringLiteral("B_PainelBloqueios"), tr("&Painel de Bloqueios"),
                                      tr("Painel de Bloqueios"),
                                      s->standardIcon(QStyle::SP_FileDialogDetailedView));
    B_Recolhimentos = addToolButton(QStringLiteral("B_Recolhimentos"), tr("Rec&olhimentos"),
                                    tr("Recolhimentos gravados"), s->standardIcon(QStyle::SP_FileDialogListView));
    B_LimparFiltro = addToolButton(QStringLiteral("B_LimparFiltro"), tr("&Limpar Filtros"),
                                   tr("Limpar Filtros da Tela"),
                                   s->standardIcon(QStyle::SP_DialogResetButton));
    // Stays disabled until a tab emits labelInquiryEnabled. The block and release buttons get the
    // same start in FormCreate.
    B_ConsultaEtiqueta->setEnabled(false);
}

// Creates the strip and its contents but does not place it: the constructor adds
// pnlFiltroPrincipal to the client layout right after this call. It must also run before
// connectCompanyField, which uses the edit and button assigned here.
void TF_BloqueioProducao::buildCompanyStrip(QWidget *parent)
{
    pnlFiltroPrincipal = parts::band(parent, QStringLiteral("pnlFiltroPrincipal"));
    lblEmp1 = parts::caption(pnlFiltroPrincipal, QStringLiteral("lblEmp1"), tr("Empresa"));
    // One helper builds the edit, pick button and name caption together; the frame keeps pointers
    // to the three parts because its handlers work on them separately.
    auto *company = parts::codeField(pnlFiltroPrincipal, QStringLiteral("Empresa"), toolkit::EmptyCaption::Todas,
                                     QStringLiteral("lbl"), parts::IntegerDigits);
    edtEmpresa = company->edit();
    btnEmpresa = company->button();
    lblEmpresa = company->caption();
    edtEmpresa->setThousandsSeparator(true);
    // Changes a copy of the caption's current font, so family and size stay as they were and only
    // the weight differs.
    QFont bold = lblEmpresa->font();
    bold.setBold(true);
    lblEmpresa->setFont(bold);

    // Starts without text; showReleaseRules fills it once a company with release rules is
    // resolved.
    lblRegrasDesbloqueio = new QLabel(pnlFiltroPrincipal);
    lblRegrasDesbloqueio->setObjectName(QStringLiteral("lblRegrasDesbloqueio"));

    parts::FieldGrid grid(pnlFiltroPrincipal, 1);
    // The rules label is appended to the field's own row, so it follows the company name on the
    // same line instead of taking a second grid row.
    QHBoxLayout *row = company->createRowLayout();
    row->addWidget(lblRegrasDesbloqueio);
    grid.add(0, 0, lblEmp1, row);
}

} // namespace quality
