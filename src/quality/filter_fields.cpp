// The code fields of the company strip and of the labels tab: what leaving a field resolves,
// the pick-list its button opens and F3. The generic handlers find a field's partners by
// swapping the name prefix (edtCamara, btnCamara, txtCamara) and take the statements from the
// filter-field table.
#include "bloqueio_producao.h"
#include "code_field_texts.h"

#include "filter_field_table.h"
#include "labels_filter_sql.h"

#include "codefield.h"
#include "grid_model.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "pesquisa_global.h"
#include "routines.h"
#include "shared_search.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace quality {

using toolkit::guarded;

namespace {

QString todas()
{
    return toolkit::emptyCaptionText(toolkit::EmptyCaption::Todas);
}

QString todos()
{
    return toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos);
}

// A pick-list in the shared search dialog: result column 1, search column 2, word search,
// no order column. Null when nothing was chosen.
db::Value pick(const QString &statement, int searchOperator)
{
    return search::F_PesquisaGlobal5().Open(statement, 1, 2, searchOperator, search::pgWordSearch, QString());
}

// A numeric field is read through plainText(), any other through text(). Trimming makes a field of
// blanks compare as empty.
QString fieldText(const QLineEdit *field)
{
    const auto *number = qobject_cast<const toolkit::NumEdit *>(field);
    return (number ? number->plainText() : field->text()).trimmed();
}

} // namespace

// Call once, after the fields and buttons exist: a second call would connect the signals again and
// run the handlers twice. Company, warehouse and line have handlers of their own throughout; the
// other fields share the generic ones wholly or in part.
void TF_BloqueioProducao::connectFilterFields()
{
    // The slots outlive this call, so the inner lambda copies the handler pointer instead of
    // referring to the parameter.
    const auto exits = [this](toolkit::LineEdit *edit, void (TF_BloqueioProducao::*handler)()) {
        connect(edit, &toolkit::LineEdit::exited, this, guarded([this, handler] { (this->*handler)(); }));
    };
    const auto keys = [this](toolkit::LineEdit *edit, void (TF_BloqueioProducao::*handler)(QKeyEvent *)) {
        connect(edit, &toolkit::LineEdit::keyDown, this,
                guarded([this, handler](QKeyEvent *event) { (this->*handler)(event); }));
    };

    // The action is bound to the button, and F3 later runs it with pickButtons_.run(btnEmpresa),
    // so a click and the key share one action.
    pickButtons_.bind(this, btnEmpresa, [this] { btnEmpresaClick(); });
    exits(edtEmpresa, &TF_BloqueioProducao::edtEmpresaExit);
    keys(edtEmpresa, &TF_BloqueioProducao::edtEmpresaKeyDown);
    pickButtons_.bind(this, btnAlmoxarifado, [this] { btnAlmoxarifadoClick(); });
    exits(edtAlmoxarifado, &TF_BloqueioProducao::edtAlmoxarifadoExit);
    keys(edtAlmoxarifado, &TF_BloqueioProducao::edtAlmoxarifadoKeyDown);
    pickButtons_.bind(this, btnLinhaProd, [this] { btnLinhaProdClick(); });
    exits(edtLinhaProd, &TF_BloqueioProducao::edtLinhaProdExit);
    keys(edtLinhaProd, &TF_BloqueioProducao::edtLinhaProdKeyDown);
    pickButtons_.bind(this, btnOrdemProducao, [this] { btnOrdemProducaoClick(); });
    // Only the exit is connected here. F3 for this field comes from the generic key loop below,
    // which finds btnOrdemProducao by name and runs the action bound above.
    exits(edtOrdemProducao, &TF_BloqueioProducao::edtOrdemProducaoExit);

    for (QToolButton *button : {btnProduto, btnCamara, btnPallet, btnEndereco, btnOrdemVenda, btnDestino, btnRecepcao,
                                btnBO, btnOrdemRecebimento, btnDocumento, btnRastreioOrigem, btnSIFOrigem,
                                btnLoteOrigem})
        pickButtons_.bind(this, button, [this, button] { btnClick(button); });
    // edtOrdemProducao is left out because it already has an exit handler; listing it here would
    // handle the same exit twice.
    for (toolkit::NumEdit *field : {edtProduto, edtCamara, edtPallet, edtEndereco, edtOrdemVenda, edtDestino,
                                    edtRecepcao, edtBO, edtOrdemRecebimento})
        connect(field, &toolkit::LineEdit::exited, this, guarded([this, field] { edtExit(field); }));
    for (toolkit::NumEdit *field : {edtProduto, edtOrdemProducao, edtCamara, edtPallet, edtEndereco, edtOrdemVenda,
                                    edtDestino, edtRecepcao, edtBO, edtOrdemRecebimento})
        connect(field, &toolkit::LineEdit::keyDown, this,
                guarded([this, field](QKeyEvent *event) { edtKeyDown(field, event); }));

    // These four have no description to look up, so their exits only switch the blank caption on
    // or off.
    exits(edtRastreioOrigem, &TF_BloqueioProducao::edtRastreioOrigemExit);
    exits(edtSIFOrigem, &TF_BloqueioProducao::edtSIFOrigemExit);
    exits(edtDocumento, &TF_BloqueioProducao::edtDocumentoExit);
    exits(edtLoteOrigem, &TF_BloqueioProducao::edtLoteOrigemExit);
}

// --- Company

void TF_BloqueioProducao::edtEmpresaExit()
{
    if (edtEmpresa->value() == 0) {
        lblEmpresa->setText(todas());
        return;
    }
    // The GrantedCompany condition is part of the lookup, so a code that fails it gets the same
    // warning as a code that does not exist.
    const db::Value name = shell::lookupValue(database_, sql::CompanyName.table, sql::CompanyName.column,
                                              sql::CompanyName.keyColumn, sql::GrantedCompany, edtEmpresa->value());
    if (name.isNull()) {
        toolkit::warning(QStringLiteral("Empresa não Encontrada!"));
        // A refused company is wiped, unlike a refused warehouse, line or order, whose number
        // stays for correction. The pick-lists of those three take their company from this field.
        edtEmpresa->clear();
        lblEmpresa->clear();
        toolkit::silentAbort();
    }
    lblEmpresa->setText(name.toText());
}

void TF_BloqueioProducao::btnEmpresaClick()
{
    edtEmpresa->setFocus(Qt::OtherFocusReason);
    // The company search uses opIniciado; the other pick-lists opened here use opContendo.
    const db::Value chosen = pick(sql::CompanyPickList, search::opIniciado);
    if (chosen.isNull())
        return;
    edtEmpresa->setText(chosen.toText());
    // Setting the text does not leave the field, so the exit handler is called directly to check
    // the code and show the name at once.
    edtEmpresaExit();
}

void TF_BloqueioProducao::edtEmpresaKeyDown(QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    pickButtons_.run(btnEmpresa);
}

// --- Warehouse

void TF_BloqueioProducao::edtAlmoxarifadoExit()
{
    const qint64 company = edtEmpresa->value();
    const qint64 warehouse = edtAlmoxarifado->value();
    // A warehouse is looked up within its company, so both numbers are needed. Company 0 with
    // warehouse 12 shows the blank caption and runs no query.
    if (company == 0 || warehouse == 0) {
        lblAlmoxarifado->setText(todos());
        return;
    }
    const db::Value name =
        shell::lookupValue(database_, sql::WarehouseName.table, sql::WarehouseName.column,
                           sql::WarehouseName.keyColumn, sql::withNumbers(sql::WarehouseOfCompany, company), warehouse);
    if (name.isNull()) {
        toolkit::warning(QStringLiteral("Almoxarifado inválido ou não cadastrado no Sistema!"));
        // The focus goes back to the field with the typed number still in it, and the caption
        // falls back to the blank one so that no earlier warehouse name stays beside it.
        edtAlmoxarifado->setFocus(Qt::OtherFocusReason);
        lblAlmoxarifado->setText(todos());
        return;
    }
    lblAlmoxarifado->setText(name.toText());
}

void TF_BloqueioProducao::btnAlmoxarifadoClick()
{
    // The pick-list statement is built for one company, so the search stops here with the focus on
    // the company field when that is zero or negative.
    if (edtEmpresa->value() <= 0) {
        toolkit::warning(QStringLiteral("A empresa deve ser informada para realizar esta pesquisa."));
        edtEmpresa->setFocus(Qt::OtherFocusReason);
        toolkit::silentAbort();
    }
    edtAlmoxarifado->setFocus(Qt::OtherFocusReason);
    const db::Value chosen = pick(sql::withNumbers(sql::WarehousePickList, edtEmpresa->value()), search::opContendo);
    if (chosen.isNull())
        return;
    edtAlmoxarifado->setValue(chosen.toInt());
    edtAlmoxarifadoExit();
}

void TF_BloqueioProducao::edtAlmoxarifadoKeyDown(QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    pickButtons_.run(btnAlmoxarifado);
}

// --- Production line

void TF_BloqueioProducao::edtLinhaProdExit()
{
    if (edtLinhaProd->value() == 0) {
        lblLinhaProd->setText(todas());
        return;
    }
    // The typed line is looked up by its code; the company takes part only in the pick-list.
    const db::Value description =
        shell::lookupValue(database_, sql::LineDescription.table, sql::LineDescription.column,
                           sql::LineDescription.keyColumn, QString(), edtLinhaProd->value());
    if (description.isNull()) {
        toolkit::warning(QStringLiteral("Linha de produção inválida ou não cadastrada no Sistema!"));
        edtLinhaProd->setFocus(Qt::OtherFocusReason);
        lblLinhaProd->setText(todas());
        return;
    }
    lblLinhaProd->setText(description.toText());
}

void TF_BloqueioProducao::btnLinhaProdClick()
{
    edtLinhaProd->setFocus(Qt::OtherFocusReason);
    // The company number goes in as it stands, even 0: unlike the warehouse search, this one does
    // not insist on a company.
    const db::Value chosen = pick(sql::withNumbers(sql::LinePickList, edtEmpresa->value()), search::opContendo);
    if (chosen.isNull())
        return;
    edtLinhaProd->setValue(chosen.toInt());
    edtLinhaProdExit();
}

void TF_BloqueioProducao::edtLinhaProdKeyDown(QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    pickButtons_.run(btnLinhaProd);
}

// --- Production order

void TF_BloqueioProducao::edtOrdemProducaoExit()
{
    if (edtOrdemProducao->value() == 0) {
        txtOrdemProducao->setText(todas());
        return;
    }
    const db::Value description =
        shell::lookupValue(database_, sql::OrderDescription.table, sql::OrderDescription.column,
                           sql::OrderDescription.keyColumn, QString(), edtOrdemProducao->value());
    if (description.isNull()) {
        toolkit::warning(QStringLiteral("Ordem de produção inválida ou não cadastrada no Sistema!"));
        edtOrdemProducao->setFocus(Qt::OtherFocusReason);
        txtOrdemProducao->setText(todas());
        return;
    }
    txtOrdemProducao->setText(description.toText());
}

// Reached by a click and, through the generic edtKeyDown, by F3. A cancelled search leaves the
// number and the caption as they were.
void TF_BloqueioProducao::btnOrdemProducaoClick()
{
    edtOrdemProducao->setFocus(Qt::OtherFocusReason);
    const db::Value chosen = pick(sql::withNumbers(sql::OrderPickList, edtEmpresa->value()), search::opContendo);
    if (chosen.isNull())
        return;
    edtOrdemProducao->setValue(chosen.toInt());
    edtOrdemProducaoExit();
}

// --- The fields of the filter-field table

namespace {

// Read afresh at each call, so a statement follows the chamber and receiving order now in the
// fields. The company is empresaCorrente, not the number typed in edtEmpresa. The values are
// matched to FilterContext by position.
FilterContext contextOf(const TF_BloqueioProducao &screen)
{
    return {screen.empresaCorrente, screen.edtCamara->value(), screen.edtOrdemRecebimento->value()};
}

} // namespace

// The button's stem selects the table row, and the row builds the statement: btnCamara leads to
// the row "Camara" and then to edtCamara. Without a row the statement is empty and OpenFieldSearch
// returns before any dialog. pickList is called unchecked, so a row used here must have one.
void TF_BloqueioProducao::btnClick(QToolButton *sender)
{
    const FilterField *field = filterField(toolkit::fieldStem(sender));
    OpenFieldSearch(sender, field ? field->pickList(contextOf(*this)) : QString());
}

void TF_BloqueioProducao::OpenFieldSearch(QToolButton *button, const QString &statement)
{
    auto *field = toolkit::findPartner<QLineEdit>(button, QStringLiteral("edt"));
    if (!field || !button->isEnabled() || statement.isEmpty())
        return;
    field->setFocus(Qt::OtherFocusReason);
    const db::Value chosen = pick(statement, search::opContendo);
    if (chosen.isNull())
        return;
    field->setText(chosen.toText());
    // The sender is the field, not the button, so a picked code takes the same path through the
    // table as a typed one.
    edtExit(field);
}

// Resolves only fields whose row sets resolvedByExit. A row may lack a description function; the
// empty statement then tells ResolveFieldCode that there is nothing to query.
void TF_BloqueioProducao::edtExit(QLineEdit *sender)
{
    const FilterField *field = filterField(toolkit::fieldStem(sender));
    if (!field || !field->resolvedByExit)
        return;
    ResolveFieldCode(sender, field->description ? field->description(contextOf(*this)) : QString());
}

// Shows the description of the field's code in its txt partner. Blank or "0" gives the row's empty
// caption without a query; "12" runs the statement with CHAVE = 12 and shows DESCRICAO. The
// statement must therefore take that parameter and return that column.
void TF_BloqueioProducao::ResolveFieldCode(QLineEdit *field, const QString &statement)
{
    const QString stem = toolkit::fieldStem(field);
    auto *caption = toolkit::findPartner<QLabel>(field, QStringLiteral("txt"));
    const FilterField *row = filterField(stem);
    if (!caption || !row)
        return;
    const QString text = fieldText(field);
    if (!text.isEmpty() && text != QLatin1String("0")) {
        // With a code but no statement the caption keeps its present text.
        if (statement.isEmpty())
            return;
        db::Query query(database_);
        query.setSql({statement});
        query.setParam(QStringLiteral("CHAVE"), text.toLongLong());
        query.open();
        if (query.recordCount() == 0) {
            // The typed code stays in the field; only the caption is emptied before the handler is
            // aborted.
            toolkit::warning(codeNotFoundText(stem));
            caption->clear();
            toolkit::silentAbort();
        }
        caption->setText(toolkit::formatCell(query.field(QStringLiteral("DESCRICAO")), QString()));
    } else {
        caption->setText(toolkit::emptyCaptionText(row->emptyCaption));
    }
    // repaint() draws the new caption immediately instead of waiting for the event loop.
    caption->repaint();
}

void TF_BloqueioProducao::edtKeyDown(QLineEdit *sender, QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    // Taken before the try block because the failure message below needs it too.
    const QString stem = toolkit::fieldStem(sender);
    try {
        auto *button = toolkit::findPartner<QToolButton>(sender, QStringLiteral("btn"));
        if (!button)
            throw std::logic_error("O campo não tem botão de pesquisa.");
        pickButtons_.run(button);
    } catch (const toolkit::Abort &) {
        throw;
    } catch (...) {
        toolkit::error(fieldSearchFailedText(stem));
    }
}

// --- Origin fields without a description

void TF_BloqueioProducao::edtRastreioOrigemExit()
{
    // Zero and negative numbers count as blank: 0 shows the "all" caption, 7 leaves it empty.
    txtRastreioOrigem->setText(edtRastreioOrigem->value() <= 0 ? todos() : QString());
}

void TF_BloqueioProducao::edtSIFOrigemExit()
{
    txtSIFOrigem->setText(edtSIFOrigem->value() <= 0 ? todos() : QString());
}

void TF_BloqueioProducao::edtDocumentoExit()
{
    // This is a text field, so blank is judged on the trimmed text and "0" counts as an entry.
    txtDocumento->setText(edtDocumento->text().trimmed().isEmpty() ? todos() : QString());
}

void TF_BloqueioProducao::edtLoteOrigemExit()
{
    txtLoteOrigem->setText(edtLoteOrigem->text().trimmed().isEmpty() ? todos() : QString());
}

} // namespace quality
