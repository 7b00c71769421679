// The company strip's code field: what leaving it resolves, its pick-list and F3.
#include "bloqueio_producao.h"

#include "code_field_texts.h"
#include "code_fields.h"
#include "frame_statements.h"

#include "codefield.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace quality {

using toolkit::guarded;

void TF_BloqueioProducao::connectCompanyField()
{
    pickButtons_.bind(this, btnEmpresa, [this] { btnEmpresaClick(); });
    connect(edtEmpresa, &toolkit::LineEdit::exited, this, guarded([this] { edtEmpresaExit(); }));
    connect(edtEmpresa, &toolkit::LineEdit::keyDown, this,
            guarded([this](QKeyEvent *event) { edtEmpresaKeyDown(event); }));
}

void TF_BloqueioProducao::edtEmpresaExit()
{
    if (edtEmpresa->value() == 0) {
        lblEmpresa->setText(toolkit::emptyCaptionText(toolkit::EmptyCaption::Todas));
        return;
    }
    const db::Value name = shell::lookupValue(database_, sql::CompanyName.table, sql::CompanyName.column,
                                              sql::CompanyName.keyColumn, sql::GrantedCompany, edtEmpresa->value());
    if (name.isNull()) {
        toolkit::warning(tr("Empresa não Encontrada!"));
        edtEmpresa->clear();
        lblEmpresa->clear();
        toolkit::silentAbort();
    }
    lblEmpresa->setText(name.toText());
}

void TF_BloqueioProducao::btnEmpresaClick()
{
    pickCode(edtEmpresa, sql::CompanyPickList, [this] { edtEmpresaExit(); }, search::opIniciado);
}

void TF_BloqueioProducao::edtEmpresaKeyDown(QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    pickButtons_.run(btnEmpresa);
}

} // namespace quality
