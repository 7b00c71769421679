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
#include "signing.h"

#include "database.h"
#include "query.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace quality {

using toolkit::guarded;

void TF_BloqueioProducao::connectCompanyField()
{
    // The action bound here is the one F3 starts through pickButtons_.run, so button and key share
    // one path.
    pickButtons_.bind(this, btnEmpresa, [this] { btnEmpresaClick(); });
    connect(edtEmpresa, &toolkit::LineEdit::exited, this, guarded([this] { edtEmpresaExit(); }));
    connect(edtEmpresa, &toolkit::LineEdit::keyDown, this,
            guarded([this](QKeyEvent *event) { edtEmpresaKeyDown(event); }));
}

// Ends in one of three ways: an empty field shows the "all" caption, a known code shows its name
// and rules, and an unknown one warns, empties the field and aborts the caller.
void TF_BloqueioProducao::edtEmpresaExit()
{
    // Cleared before any early return, so the previous company's rules never stay beside another
    // name.
    lblRegrasDesbloqueio->clear();
    if (edtEmpresa->value() == 0) {
        lblEmpresa->setText(toolkit::emptyCaptionText(toolkit::EmptyCaption::Todas));
        return;
    }
    // The grant condition is part of the lookup, so a company that exists but is not granted also
    // comes back null and gets the same warning.
    const db::Value name = shell::lookupValue(database_, sql::CompanyName.table, sql::CompanyName.column,
                                              sql::CompanyName.keyColumn, sql::GrantedCompany, edtEmpresa->value());
    if (name.isNull()) {
        toolkit::warning(tr("Empresa não Encontrada!"));
        edtEmpresa->clear();
        lblEmpresa->clear();
        toolkit::silentAbort();
    }
    lblEmpresa->setText(name.toText());
    showReleaseRules();
}

// Relies on edtEmpresaExit having cleared the label, since it returns without touching it when
// signing is not installed. Values 1 and 0 give "Desbloqueio: com assinatura eletrônica"; two ones
// join both texts with "; "; no row or no 1 leaves it empty.
void TF_BloqueioProducao::showReleaseRules()
{
    if (!suite::signing::installed(database_.connection()))
        return;
    db::Query rules(database_);
    rules.setSql(sql::CompanyReleaseRules);
    rules.setParam(QStringLiteral("CODIGO_EMPRESA"), edtEmpresa->value());
    rules.open();
    QStringList asked;
    if (rules.recordCount() && rules.value(0, 0).toInt() == 1)
        asked << tr("com assinatura eletrônica");
    if (rules.recordCount() && rules.value(0, 1).toInt() == 1)
        asked << tr("por usuário diferente de quem bloqueou");
    lblRegrasDesbloqueio->setText(asked.isEmpty() ? QString()
                                                  : tr("Desbloqueio: %1").arg(asked.join(QStringLiteral("; "))));
}

// A picked code goes through edtEmpresaExit like a typed one. The list's "<Todas>" row carries
// code 0, which means no company restriction.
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
