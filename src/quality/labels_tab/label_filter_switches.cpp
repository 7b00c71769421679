// The switches of the labels tab (the three date ranges, the label number, products without
// a production line) and the two links that show the extra filter panels.
#include "labels_tab.h"
#include "form_parts.h"

#include "labels_statements.h"

#include "choices.h"
#include "codefield.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>

namespace quality {

using toolkit::guarded;

namespace {

// The colour a link returns to when the mouse button is released.
const QColor Navy(0, 0, 128);


void setLinkFont(QLabel *link, bool bold)
{
    // The underline is set for both weights, so hovering changes nothing but the boldness.
    QFont font = link->font();
    font.setBold(bold);
    font.setUnderline(true);
    link->setFont(font);
}

void setLinkColor(QLabel *link, const QColor &color)
{
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, color);
    link->setPalette(palette);
}

} // namespace

void LabelsTab::connectSwitches()
{
    // toggled also fires when code changes a box, not just on a user's click. Handlers that switch
    // each other's boxes therefore have to block the signal or bear being run again.
    for (QCheckBox *box : {ckbDataProducao, ckbDataAbate, ckbDataBloqueio})
        connect(box, &QCheckBox::toggled, this, guarded([this, box] { ckbDataClick(box); }));
    for (toolkit::ClickLabel *label : {lblDataProducao, lblDataAbate, lblDataBloqueio})
        connect(label, &toolkit::ClickLabel::clicked, this, guarded([this, label] { lblDataClick(label); }));
    connect(ckbEtiqueta, &QCheckBox::toggled, this, guarded([this] { ckbEtiquetaClick(); }));
    connect(edtEtiqueta, &toolkit::LineEdit::exited, this, guarded([this] { edtEtiquetaExit(); }));
    connect(ckbxListarSomenteProdSemLinha, &QCheckBox::toggled, this,
            guarded([this] { ckbxListarSomenteProdSemLinhaClick(); }));
    bindLink(lblMostrarMenosMais, &LabelsTab::lblMostrarMenosMaisClick);
    bindLink(lblMostrarRastreioOrigem, &LabelsTab::lblMostrarRastreioOrigemClick);
}

// --- Date ranges

void LabelsTab::ckbDataClick(QCheckBox *sender)
{
    // Closing runs the query's afterClose handler, which switches off the grid's actions and
    // resets the totals, so no result of the former filter stays on offer.
    Q_LoteEntrada.close();
    // The object names carry the link: "ckbDataAbate" without its first three characters gives
    // "DataAbate", and so edtDataAbateIni and edtDataAbateFim. Renaming one of these widgets makes
    // the handler return early.
    const QString stem = sender->objectName().mid(3);
    auto *first = findChild<toolkit::DateEdit *>(QStringLiteral("edt") + stem + QStringLiteral("Ini"));
    auto *last = findChild<toolkit::DateEdit *>(QStringLiteral("edt") + stem + QStringLiteral("Fim"));
    if (!first || !last)
        return;
    // Both ends are emptied whichever way the box goes, so a range switched off leaves no dates
    // behind and one switched on starts afresh.
    first->clear();
    last->clear();
    first->setEnabled(sender->isChecked());
    last->setEnabled(sender->isChecked());
    if (sender->isChecked()) {
        {
            // With the signal blocked, unticking does not start ckbEtiquetaClick; the call after
            // this block runs it exactly once, even if the box was already off. Being off, it
            // clears and disables the label field and leaves the date boxes alone, so the two
            // handlers do not chase each other.
            const QSignalBlocker quiet(ckbEtiqueta);
            ckbEtiqueta->setChecked(false);
        }
        ckbEtiquetaClick();
        toolkit::focusIfPossible(first);
        // The slaughter dates get no default.
        for (QCheckBox *box : {ckbDataBloqueio, ckbDataProducao})
            if (box->isChecked())
                fillEmptyDatesWithServerDate(box);
    }
    // Painting goes by the enabled state, so it comes after the fields have been switched.
    paintLabelDates();
}

// Fills empty ends and leaves typed dates alone. That matters because ckbDataClick calls it for
// each ticked box, not just the one clicked: ticking production must not overwrite a blocking
// range already entered.
void LabelsTab::fillEmptyDatesWithServerDate(QCheckBox *box)
{
    const QString stem = box->objectName().mid(3);
    QDate today;
    for (const char *end : {"Ini", "Fim"}) {
        auto *date = findChild<toolkit::DateEdit *>(QStringLiteral("edt") + stem + QLatin1String(end));
        if (!date || !date->isEmpty())
            continue;
        // The server is asked at most once per call, and not at all when both ends are filled.
        // Sharing the value also gives both ends the same day around midnight.
        if (!today.isValid())
            today = shell::serverDateTime(database_).date();
        date->setDate(today);
    }
}

void LabelsTab::paintLabelDates()
{
    for (QWidget *date : std::initializer_list<QWidget *>{edtDataBloqueioIni, edtDataBloqueioFim, edtDataProducaoIni,
                                                          edtDataProducaoFim, edtDataAbateIni, edtDataAbateFim})
        parts::paintByEnabled(date);
}

// A click on the caption acts like one on its box: lblDataAbate finds ckbDataAbate by the swapped
// prefix and turns its state over.
void LabelsTab::lblDataClick(toolkit::ClickLabel *sender)
{
    auto *box = toolkit::findPartner<QCheckBox>(sender, QStringLiteral("ckb"));
    if (box)
        parts::setCheckedAndRun(box, !box->isChecked(), [this, box] { ckbDataClick(box); });
}

// --- Label number

void LabelsTab::ckbEtiquetaClick()
{
    // Every change of the label switch empties the label grid, as the date switches do.
    Q_LoteEntrada.close();
    edtEtiqueta->clear();
    if (ckbEtiqueta->isChecked()) {
        // Label number and date ranges exclude each other. An unticked date box merely clears and
        // disables its own two fields and does not call back here, so the exchange ends after one
        // round.
        for (QCheckBox *box : {ckbDataBloqueio, ckbDataProducao, ckbDataAbate})
            parts::setCheckedAndRun(box, false, [this, box] { ckbDataClick(box); });
        edtEtiqueta->setEnabled(true);
        toolkit::focusIfPossible(ckbEtiqueta);
    } else {
        edtEtiqueta->setEnabled(false);
    }
    parts::paintByEnabled(edtEtiqueta);
}

// Turns a label into filters: company, warehouse and product come from the first matching record,
// then the host searches. The result is true once that search has run or was ended by a warning,
// and false for an empty field, an unknown label or a nested exit.
bool LabelsTab::edtEtiquetaExit()
{
    const QString typed = edtEtiqueta->text();
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return false;
    // "P" and a number is a pallet; anything else, "p12" included, a box number as typed.
    const bool palletForm = trimmed.startsWith(u'P');
    bool numeric = true;
    // "P 12" gives pallet 12, as blanks after the letter are trimmed. "P12A" or a lone "P" clears
    // numeric, and the query is then not opened.
    const qint64 pallet = palletForm ? trimmed.mid(1).trimmed().toLongLong(&numeric) : 0;

    db::Query query(database_);
    query.setSql({sql::LabelOrPallet});
    // Switching off the tag of the other form leaves one condition, and so just the parameter that
    // is bound below.
    shell::switchSqlTags(query, {palletForm ? sql::BoxTag : sql::PalletTag}, false);
    if (palletForm)
        query.setParam(QStringLiteral("ID_PALLET"), pallet);
    else
        query.setParam(QStringLiteral("NUMERO_CAIXA"), typed);
    // A pallet reference that is no number finds nothing, as an unknown pallet would.
    if (numeric)
        query.open();
    // isActive() comes first because the query may not have been opened at all.
    if (!query.isActive() || query.recordCount() == 0) {
        toolkit::warning(tr("ATENÇÃO! Etiqueta não localizada. Por favor verifique."));
        edtEtiqueta->clear();
        // The company is reset before the warehouse exit runs; with company 0 that exit shows the
        // empty caption without a lookup.
        host_.setCompany(0);
        edtAlmoxarifado->clear();
        edtAlmoxarifadoExit();
        edtProduto->clear();
        edtExit(edtProduto);
        return false;
    }

    // The company must be in place before the warehouse, because edtAlmoxarifadoExit looks the
    // code up within the host's company and would otherwise use the former one.
    host_.setCompany(query.field(QStringLiteral("CODIGO_EMPRESA")).toInt());
    edtAlmoxarifado->setValue(query.field(QStringLiteral("CODIGO_ALMOXARIFADO")).toInt());
    edtAlmoxarifadoExit();
    edtProduto->setValue(query.field(QStringLiteral("CODIGO_PRODUTO")).toInt());
    edtExit(edtProduto);
    // A pallet moves to its own filter field for the search, and the emptied label field makes a
    // further exit return at the top. A box number stays where it was typed.
    if (palletForm) {
        edtPallet->setValue(pallet);
        edtExit(edtPallet);
        edtEtiqueta->clear();
    }

    // The search may move the focus and leave this field again: only the outermost exit
    // searches, and only the exit that raised the flag lowers it.
    if (vExecutandoOnExit)
        return false;
    vExecutandoOnExit = true;
    // The guard lowers the flag on each way out, exceptions included; a flag left raised would
    // block all later searches from this field.
    const auto lower = qScopeGuard([this] { vExecutandoOnExit = false; });
    try {
        host_.search();
    } catch (const toolkit::Abort &) {
        return true; // a warning of the search ended it; the search has said why
    }
    // The pallet was filled in for this one search and is taken out again after it has run
    // through.
    if (palletForm) {
        edtPallet->clear();
        edtExit(edtPallet);
    }
    return true;
}

// --- Products without a production line

void LabelsTab::ckbxListarSomenteProdSemLinhaClick()
{
    // Products without a line and a line filter contradict each other, so ticking the box disables
    // and empties the line. Unticking enables it again but does not bring the former code back.
    const bool lineFilter = !ckbxListarSomenteProdSemLinha->isChecked();
    edtLinhaProd->setEnabled(lineFilter);
    btnLinhaProd->setEnabled(lineFilter);
    lblLinhaProd->setEnabled(lineFilter);
    if (!lineFilter) {
        edtLinhaProd->clear();
        // Clearing from code runs no exit handler, so the caption is set here.
        lblLinhaProd->setText(toolkit::emptyCaptionText(toolkit::EmptyCaption::Todas));
    }
}

// --- Extra filter panels

void LabelsTab::bindLink(toolkit::ClickLabel *link, void (LabelsTab::*click)())
{
    connect(link, &toolkit::ClickLabel::clicked, this, guarded([this, click] { (this->*click)(); }));
    // The hover and press effects use the link itself as context, so these connections end with
    // it; the click belongs to the tab.
    connect(link, &toolkit::ClickLabel::mouseEntered, link, [link] {
        link->setCursor(Qt::PointingHandCursor);
        setLinkFont(link, true);
    });
    connect(link, &toolkit::ClickLabel::mouseLeft, link, [link] {
        link->unsetCursor();
        setLinkFont(link, false);
    });
    connect(link, &toolkit::ClickLabel::mousePressed, link, [link] { setLinkColor(link, Qt::red); });
    connect(link, &toolkit::ClickLabel::mouseReleased, link, [link] { setLinkColor(link, Navy); });
}

void LabelsTab::showMoreFilters(bool show)
{
    // The wanted state is kept in a flag because isVisible() is also false while a parent is
    // hidden, which would turn the next click the wrong way.
    moreFiltersShown_ = show;
    pnlFiltros2->setVisible(show);
    lblMostrarMenosMais->setText(show ? tr("Mostar Menos") : tr("Mostar Mais"));
}

void LabelsTab::lblMostrarMenosMaisClick()
{
    showMoreFilters(!moreFiltersShown_);
}

void LabelsTab::lblMostrarRastreioOrigemClick()
{
    originFiltersShown_ = !originFiltersShown_;
    pnlFiltrosRastreioOrigem->setVisible(originFiltersShown_);
    lblMostrarRastreioOrigem->setText(originFiltersShown_ ? tr("Ocultar Rastreio Origem")
                                                          : tr("Mostrar Rastreio Origem"));
}

} // namespace quality
