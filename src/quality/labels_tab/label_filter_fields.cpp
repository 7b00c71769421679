// The code fields of the labels tab: what leaving a field resolves, the pick-list its button
// opens and F3. The generic handlers find a field's partners by swapping the name prefix
// (edtCamara, btnCamara, txtCamara) and take the statements from the filter-field table.
#include "labels_tab.h"

#include "code_field_texts.h"
#include "code_fields.h"
#include "filter_field_table.h"
#include "labels_statements.h"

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

// ResolveFieldCode compares the result with "0" and converts it with toLongLong(), so a number
// edit hands over its plainText() and both kinds lose their outer blanks: " 0 " counts as "0".
QString fieldText(const QLineEdit *field)
{
    const auto *number = qobject_cast<const toolkit::NumEdit *>(field);
    return (number ? number->plainText() : field->text()).trimmed();
}

} // namespace

// Warehouse and production line have handlers of their own throughout, the table's fields go
// through btnClick, edtExit and edtKeyDown, and some fields mix the two. A new field needs its
// table row as well as a place in the loops below, since the generic handlers do nothing for a
// stem they cannot find there.
void LabelsTab::connectFilterFields()
{
    // Takes void handlers without arguments; edtAlmoxarifadoExit returns bool, does not fit this
    // pointer type and is connected by a lambda below.
    const auto exits = [this](toolkit::LineEdit *edit, void (LabelsTab::*handler)()) {
        connect(edit, &toolkit::LineEdit::exited, this, guarded([this, handler] { (this->*handler)(); }));
    };
    const auto keys = [this](toolkit::LineEdit *edit, void (LabelsTab::*handler)(QKeyEvent *)) {
        connect(edit, &toolkit::LineEdit::keyDown, this,
                guarded([this, handler](QKeyEvent *event) { (this->*handler)(event); }));
    };

    pickButtons_.bind(this, btnAlmoxarifado, [this] { btnAlmoxarifadoClick(); });
    connect(edtAlmoxarifado, &toolkit::LineEdit::exited, this, guarded([this] { edtAlmoxarifadoExit(); }));
    keys(edtAlmoxarifado, &LabelsTab::edtAlmoxarifadoKeyDown);
    pickButtons_.bind(this, btnLinhaProd, [this] { btnLinhaProdClick(); });
    exits(edtLinhaProd, &LabelsTab::edtLinhaProdExit);
    keys(edtLinhaProd, &LabelsTab::edtLinhaProdKeyDown);
    pickButtons_.bind(this, btnOrdemProducao, [this] { btnOrdemProducaoClick(); });
    exits(edtOrdemProducao, &LabelsTab::edtOrdemProducaoExit);

    // The four origin fields share the generic click, because their pick-lists come from the table
    // too. The button is captured by value, so each connection keeps its own sender.
    for (QToolButton *button : {btnProduto, btnCamara, btnPallet, btnEndereco, btnOrdemVenda, btnDestino, btnRecepcao,
                                btnBO, btnOrdemRecebimento, btnDocumento, btnRastreioOrigem, btnSIFOrigem,
                                btnLoteOrigem})
        pickButtons_.bind(this, button, [this, button] { btnClick(button); });
    // The origin fields and the production order are left out here: their exits have separate
    // handlers, and a second connection would resolve them twice.
    for (toolkit::NumEdit *field : {edtProduto, edtCamara, edtPallet, edtEndereco, edtOrdemVenda, edtDestino,
                                    edtRecepcao, edtBO, edtOrdemRecebimento})
        connect(field, &toolkit::LineEdit::exited, this, guarded([this, field] { edtExit(field); }));
    // The production order joins the generic key handler, which needs no more than a button of the
    // same stem: edtOrdemProducao leads to btnOrdemProducao.
    for (toolkit::NumEdit *field : {edtProduto, edtOrdemProducao, edtCamara, edtPallet, edtEndereco, edtOrdemVenda,
                                    edtDestino, edtRecepcao, edtBO, edtOrdemRecebimento})
        connect(field, &toolkit::LineEdit::keyDown, this,
                guarded([this, field](QKeyEvent *event) { edtKeyDown(field, event); }));

    exits(edtRastreioOrigem, &LabelsTab::edtRastreioOrigemExit);
    exits(edtSIFOrigem, &LabelsTab::edtSIFOrigemExit);
    exits(edtDocumento, &LabelsTab::edtDocumentoExit);
    exits(edtLoteOrigem, &LabelsTab::edtLoteOrigemExit);
}

// --- Warehouse, production line and production order

bool LabelsTab::describeCode(toolkit::NumEdit *field, QLabel *caption, toolkit::EmptyCaption empty,
                             const sql::Lookup &lookup, const QString &condition, const QString &warning)
{
    // A null result counts as an unknown code. The typed code then stays in the field, which gets
    // the focus back after the warning, while the caption falls back to its empty text. Callers
    // deal with code 0 beforehand, so it never reaches the lookup.
    const db::Value description =
        shell::lookupValue(database_, lookup.table, lookup.column, lookup.keyColumn, condition, field->value());
    if (description.isNull()) {
        toolkit::warning(warning);
        field->setFocus(Qt::OtherFocusReason);
        caption->setText(toolkit::emptyCaptionText(empty));
        return false;
    }
    caption->setText(description.toText());
    return true;
}

// The lookup is bound to the host's company, so whoever sets both must set the company first, as
// edtEtiquetaExit does. Without a company no code is looked up: company 0 with code 7 shows the
// empty caption and returns true.
bool LabelsTab::edtAlmoxarifadoExit()
{
    const qint64 company = host_.company();
    if (company == 0 || edtAlmoxarifado->value() == 0) {
        lblAlmoxarifado->setText(todos());
        return true;
    }
    return describeCode(edtAlmoxarifado, lblAlmoxarifado, toolkit::EmptyCaption::Todos, sql::WarehouseName,
                        sql::withNumbers(sql::WarehouseOfCompany, company),
                        tr("Almoxarifado inválido ou não cadastrado no Sistema!"));
}

void LabelsTab::btnAlmoxarifadoClick()
{
    // The warehouse list compares CODIGO_EMPRESA with the number directly and has no "0 = %1"
    // branch, so it needs a real company. The line and order lists have that branch, where 0 lists
    // every granted company.
    host_.requireCompany(tr("A empresa deve ser informada para realizar esta pesquisa."));
    pickCode(edtAlmoxarifado, sql::withNumbers(sql::WarehousePickList, host_.company()),
             [this] { edtAlmoxarifadoExit(); });
}

void LabelsTab::edtAlmoxarifadoKeyDown(QKeyEvent *event)
{
    if (!isF3(event))
        return;
    // Accepting the event keeps F3 from travelling on to the parent widgets.
    event->accept();
    pickButtons_.run(btnAlmoxarifado);
}

void LabelsTab::edtLinhaProdExit()
{
    if (edtLinhaProd->value() == 0) {
        lblLinhaProd->setText(todas());
        return;
    }
    // The condition limits the line to the granted companies, not to the chosen one: a typed line
    // of another granted company is accepted, although the pick-list shows just the chosen
    // company's lines.
    describeCode(edtLinhaProd, lblLinhaProd, toolkit::EmptyCaption::Todas, sql::LineDescription, sql::OfGrantedCompany,
                 tr("Linha de produção inválida ou não cadastrada no Sistema!"));
}

void LabelsTab::btnLinhaProdClick()
{
    host_.checkCompany();
    pickCode(edtLinhaProd, sql::withNumbers(sql::LinePickList, host_.company()), [this] { edtLinhaProdExit(); });
}

void LabelsTab::edtLinhaProdKeyDown(QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    pickButtons_.run(btnLinhaProd);
}

void LabelsTab::edtOrdemProducaoExit()
{
    if (edtOrdemProducao->value() == 0) {
        txtOrdemProducao->setText(todas());
        return;
    }
    describeCode(edtOrdemProducao, txtOrdemProducao, toolkit::EmptyCaption::Todas, sql::OrderDescription,
                 sql::OfGrantedCompany,
                 tr("Ordem de produção inválida ou não cadastrada no Sistema!"));
}

void LabelsTab::btnOrdemProducaoClick()
{
    host_.checkCompany();
    pickCode(edtOrdemProducao, sql::withNumbers(sql::OrderPickList, host_.company()),
             [this] { edtOrdemProducaoExit(); });
}

// --- The fields of the filter-field table

FilterContext LabelsTab::filterContext() const
{
    // Built anew for each statement, so that it carries what the fields hold now. In
    // AddressPickList, for example, camera 3 restricts the addresses to ID_CAMARA = 3, and camera
    // 0 lists them all.
    return {host_.lookupCompany(), edtCamara->value(), edtOrdemRecebimento->value()};
}

void LabelsTab::btnClick(QToolButton *sender)
{
    const FilterField *field = filterField(toolkit::fieldStem(sender));
    // A stem without a table row gives an empty statement, on which OpenFieldSearch returns
    // without opening a dialog.
    OpenFieldSearch(sender, field ? field->pickList(filterContext()) : QString());
}

void LabelsTab::OpenFieldSearch(QToolButton *button, const QString &statement)
{
    auto *field = toolkit::findPartner<QLineEdit>(button, QStringLiteral("edt"));
    if (!field || !button->isEnabled() || statement.isEmpty())
        return;
    field->setFocus(Qt::OtherFocusReason);
    const db::Value chosen = pick(statement, search::opContendo);
    if (chosen.isNull())
        return;
    // Setting the text from code does not leave the field, so the exit is run by hand to bring the
    // caption up to date. For the origin fields edtExit returns at once; their captions follow
    // when the focus really leaves.
    field->setText(chosen.toText());
    edtExit(field);
}

void LabelsTab::edtExit(QLineEdit *sender)
{
    const FilterField *field = filterField(toolkit::fieldStem(sender));
    if (!field || !field->resolvedByExit)
        return;
    // A row without a description statement passes an empty one, with which ResolveFieldCode can
    // still set the empty caption.
    ResolveFieldCode(sender, field->description ? field->description(filterContext()) : QString());
}

// The caption ends in one of three states: code "12" with a row shows its DESCRICAO, "12" without
// a row gives a warning and a blank caption, and "" or "0" shows the row's empty caption. With a
// code but no statement the caption stays as it was.
void LabelsTab::ResolveFieldCode(QLineEdit *field, const QString &statement)
{
    const QString stem = toolkit::fieldStem(field);
    auto *caption = toolkit::findPartner<QLabel>(field, QStringLiteral("txt"));
    const FilterField *row = filterField(stem);
    if (!caption || !row)
        return;
    const QString text = fieldText(field);
    if (!text.isEmpty() && text != QLatin1String("0")) {
        if (statement.isEmpty())
            return;
        db::Query query(database_);
        query.setSql({statement});
        query.setParam(QStringLiteral("CHAVE"), text.toLongLong());
        query.open();
        if (query.recordCount() == 0) {
            toolkit::warning(codeNotFoundText(stem, tr(row->caption)));
            caption->clear();
            // This leaves by exception, so the field read below is not reached without a record,
            // and a caller such as edtEtiquetaExit stops before its search.
            toolkit::silentAbort();
        }
        // Not every DESCRICAO is a text: the pallet and occurrence statements return a date under
        // that name, hence the cell formatting.
        caption->setText(toolkit::formatCell(query.field(QStringLiteral("DESCRICAO")), QString()));
    } else {
        caption->setText(toolkit::emptyCaptionText(row->emptyCaption));
    }
    // repaint() draws at once instead of waiting for the event loop, so the caption is current
    // even when a long query follows.
    caption->repaint();
}

void LabelsTab::edtKeyDown(QLineEdit *sender, QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    const QString stem = toolkit::fieldStem(sender);
    try {
        auto *button = toolkit::findPartner<QToolButton>(sender, QStringLiteral("btn"));
        if (!button)
            throw std::logic_error("O campo não tem botão de pesquisa.");
        pickButtons_.run(button);
    } catch (const toolkit::Abort &) {
        // An Abort is a deliberate stop and must pass through unchanged; without this branch the
        // catch-all below would report it as a failed search.
        throw;
    } catch (...) {
        // The missing-button exception above ends here too. Without a table row the bare stem
        // serves as the caption in the message.
        const FilterField *field = filterField(stem);
        toolkit::error(fieldSearchFailedText(stem, field ? tr(field->caption) : stem));
    }
}

// --- Origin fields without a description

void LabelsTab::edtRastreioOrigemExit()
{
    // There is no description to look up, so a typed value just blanks the caption: 5 gives an
    // empty text, 0 or -1 the caption for no filter.
    txtRastreioOrigem->setText(edtRastreioOrigem->value() <= 0 ? todos() : QString());
}

void LabelsTab::edtSIFOrigemExit()
{
    txtSIFOrigem->setText(edtSIFOrigem->value() <= 0 ? todos() : QString());
}

void LabelsTab::edtDocumentoExit()
{
    // Judged as text, not as a number: a document "0" counts as typed here, whereas
    // ResolveFieldCode treats "0" as empty.
    txtDocumento->setText(edtDocumento->text().trimmed().isEmpty() ? todos() : QString());
}

void LabelsTab::edtLoteOrigemExit()
{
    txtLoteOrigem->setText(edtLoteOrigem->text().trimmed().isEmpty() ? todos() : QString());
}

} // namespace quality
