/*
 * Runs a modal search over any SELECT the caller passes and returns one column's value from the
 * row the user accepts. Open wraps the statement in an outer SELECT and puts two marker lines
 * after it; a search rewrites the lines between the markers, and a click on a title rewrites those
 * after the second. Each change reopens the query, whose afterOpen hook refills the grid and
 * selects the first row. The grid's current row moves the query's cursor, and that cursor decides
 * the result once the dialog is accepted.
 */
#include "pesquisa_global.h"

#include "toolbar_strip.h"

#include "column_titles.h"

#include "accelerators.h"
#include "guard.h"
#include "gridstyles.h"
#include "result_model.h"
#include "messages.h"
#include "services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace search {

// The markers are SQL comments, so the statement runs with them in place. They are found by
// comparing whole lines, so each has to stay alone on its line.
const QString TF_PesquisaGlobal5::WhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString TF_PesquisaGlobal5::OrderByMarker = QStringLiteral("/* Clausula ORDER BY */");
const QString TF_PesquisaGlobal5::ValueParam = QStringLiteral("VALOR");

namespace {

// PostgreSQL before 16 refuses a subquery in FROM without an alias; SQLite accepts one.
const QString SelectLine = QStringLiteral("SELECT * FROM (");
const QString CloseLine = QStringLiteral(") PESQUISA");

// Such a column stays in the result, where it can still be the value returned, but is hidden from
// the grid and left out of the columns to search.
bool isRowid(const QString &name)
{
    return name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

// Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The text stays empty here because retranslate() supplies it, both at the start and after a
// change of language.
QAction *menuCommand(QMenu *menu, const QString &name, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(QString());
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

// model_ is built on Query, so Query has to be declared before it in the class. The controls come
// before the menus, which attach to the grid and the search text, and retranslate() needs both to
// exist.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(db::Database &database, QWidget *parent)
    : QDialog(parent), Query(database), model_(new ResultModel(Query, this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    toolkit::orderAccelerators(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setPalette(toolkit::formPalette(palette()));
    buildControls();
    buildMenus();
    retranslate();
    resize(540, 438);

    // The grid shows whatever the query holds, after every open and close, failures included.
    Query.afterOpen = [this](db::Query &) { queryOpened(); };
    Query.afterClose = [this](db::Query &) { model_->refresh(); };
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    // The query closes after this body; by then the grid is no place to report to.
    Query.afterOpen = nullptr;
    Query.afterClose = nullptr;
}

void TF_PesquisaGlobal5::buildControls()
{
    const shell::ToolbarStrip strip = shell::makeToolbarStrip(this);
    Panel_ToolBar = strip.Panel_ToolBar;
    ToolBar1 = strip.ToolBar1;
    // Captions come with retranslate().
    B_OK = shell::addToolbarButton(ToolBar1, QStringLiteral("B_OK"), QString(), QString(),
                                   style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = shell::addToolbarButton(ToolBar1, QStringLiteral("B_Cancela"), QString(), QString(),
                                        style()->standardIcon(QStyle::SP_DialogCancelButton));
    ToolBar1->addSeparator();
    B_Localiza = shell::addToolbarButton(ToolBar1, QStringLiteral("B_Localiza"), QString(), QString(),
                                         style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // The search text starts empty; Word_SearchChange switches the button with the text from then
    // on.
    B_Localiza->setEnabled(false);
    // A tool bar shows and hides its widgets through their actions.
    localizaAction_ = ToolBar1->actions().constLast();
    // Kept for its name only: never shown, no action.
    B_Tabela = shell::addToolbarButton(ToolBar1, QStringLiteral("B_Tabela"), QString(), QString(),
                                       style()->standardIcon(QStyle::SP_FileDialogListView));
    ToolBar1->actions().constLast()->setVisible(false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Raised);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(150);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The position of an operator is its meaning: searchCondition() passes the row plus 1, and
    // retranslate() rewrites the captions row by row.
    ComboBox2->addItems(operatorCaptions());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto *panelLayout = new QGridLayout(Panel1);
    panelLayout->setContentsMargins(6, 6, 6, 4);
    panelLayout->setVerticalSpacing(4);
    panelLayout->addWidget(ComboBox1, 0, 0);
    panelLayout->addWidget(ComboBox2, 0, 1);
    panelLayout->addWidget(Word_Search, 0, 2);
    auto *cases = new QHBoxLayout;
    cases->addWidget(RadioMaiuscula);
    cases->addWidget(RadioMinuscula);
    cases->addWidget(RadioIdentico);
    cases->addStretch(1);
    panelLayout->addLayout(cases, 1, 0, 1, 3);
    panelLayout->setColumnStretch(2, 1);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Setting a model gives the view a new selection model, so this has to come before the
    // connection to selectionModel() below.
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setAlternatingRowColors(true);
    // Tab leaves the grid for the next control instead of stepping from cell to cell.
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    // Without clickable sections the header sends no sectionClicked, and sorting by title would
    // stop working.
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setPalette(toolkit::gridPalette(toolkit::defaultGridStyle(), DBGrid1->palette()));
    DBGrid1->setStyleSheet(toolkit::gridStyleSheetText(toolkit::defaultGridStyle()));

    auto *client = new QVBoxLayout;
    client->setContentsMargins(4, 4, 4, 4);
    client->setSpacing(4);
    client->addWidget(Panel1);
    client->addWidget(DBGrid1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addLayout(client, 1);

    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, RadioMinuscula);
    setTabOrder(RadioMinuscula, RadioIdentico);
    setTabOrder(RadioIdentico, DBGrid1);

    connect(B_OK, &QToolButton::clicked, this, toolkit::guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, toolkit::guarded([this] { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, toolkit::guarded([this] { B_LocalizaClick(); }));
    connect(Word_Search, &QLineEdit::textChanged, this,
            toolkit::guarded([this](const QString &text) { Word_SearchChange(text); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            toolkit::guarded([this](int column) { DBGrid1TitleClick(column); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            toolkit::guarded([this](const QModelIndex &index) { DBGrid1DblClick(index); }));
    // The query's current row is the grid's, so the result is the row the user sees.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            toolkit::guarded([this](const QModelIndex &current) {
                // The current row can become invalid while the model refreshes, and the bound
                // check keeps the cursor within the rows the query now holds.
                if (current.isValid() && current.row() < Query.recordCount())
                    Query.moveTo(current.row());
            }));
}

// PopupMenu1 serves the form and the grid, and PopupMenu2 replaces the line edit's own menu. Both
// lead to the same handlers as the buttons and keys, so a command behaves alike from each place.
void TF_PesquisaGlobal5::buildMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Localizar1 = menuCommand(PopupMenu1, QStringLiteral("Localizar1"), Qt::Key_F3);
    PopupMenu1->addSeparator();
    OK1 = menuCommand(PopupMenu1, QStringLiteral("OK1"), Qt::Key_Enter);
    Cancela1 = menuCommand(PopupMenu1, QStringLiteral("Cancela1"), Qt::Key_Escape);
    // F3 and Esc work with the menu closed. Enter is not a window short-cut: its meaning
    // depends on the focused control (keyPressEvent).
    Localizar1->setShortcutContext(Qt::WindowShortcut);
    Cancela1->setShortcutContext(Qt::WindowShortcut);
    // An action that belongs just to a closed pop-up menu does not answer its short-cut; adding it
    // to the dialog as well makes the key work.
    addAction(Localizar1);
    addAction(Cancela1);
    connect(Localizar1, &QAction::triggered, this, toolkit::guarded([this] { B_LocalizaClick(); }));
    connect(OK1, &QAction::triggered, this, toolkit::guarded([this] { B_OKClick(); }));
    connect(Cancela1, &QAction::triggered, this, toolkit::guarded([this] { B_CancelaClick(); }));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar2 = menuCommand(PopupMenu2, QStringLiteral("Localizar2"), Qt::Key_Enter);
    connect(Localizar2, &QAction::triggered, this, toolkit::guarded([this] { Localizar2Click(); }));

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });
    // A scroll area reports this position in the coordinates of its viewport, so the viewport does
    // the mapping. Mapping from the grid itself would be off by the height of the header.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->popup(Word_Search->mapToGlobal(pos)); });
}

// Runs from the constructor and again at each change of language, so it may set texts but must not
// create anything. The titles in ComboBox1 are filled by Open instead.
void TF_PesquisaGlobal5::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    const QStringList operators = operatorCaptions();
    // Captions are replaced in place, which keeps the chosen operator; clearing and refilling the
    // list would lose it.
    for (int i = 0; i < operators.size(); ++i)
        ComboBox2->setItemText(i, operators.at(i));
    Localizar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar2->setText(tr("Localizar"));
}

// The test of the event type is needed: setFont and setPalette in the constructor also send change
// events here, at a time when the controls do not exist yet.
void TF_PesquisaGlobal5::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Columns and operators are counted from 1. An unusable searchColumn or defaultOperator falls back
// to the first entry, while an unusable resultColumn throws. The value returned is empty when the
// dialog is cancelled or accepted without a row.
db::Value TF_PesquisaGlobal5::Open(const QString &statement, int resultColumn, int searchColumn,
                                   int defaultOperator, pgStyle style, const QString &orderColumn)
{
    Query.close();
    // The inner statement keeps its own clauses, as conditions and ordering apply to the outer
    // SELECT. The lines are then: 0 opening, 1 statement, 2 closing, 3 WHERE marker, 4 ORDER BY
    // marker, and 5 the ordering if there is one.
    Query.setSql({SelectLine, statement, CloseLine, WhereMarker, OrderByMarker});
    if (!orderColumn.trimmed().isEmpty())
        Query.sql() << QStringLiteral("ORDER BY ") + quotedName(orderColumn.trimmed());

    // The query is open only while the dialog shows, whatever way Open ends.
    struct CloseOnExit {
        db::Query &query;
        ~CloseOnExit()
        {
            // A destructor is noexcept by default, so an exception leaving it would end the
            // program, even when Open is already passing on another error.
            try {
                query.close();
            } catch (...) {
            }
        }
    } closeOnExit{Query};

    reopen();
    // Types are noted by name once per Open; searchCondition() reads them to decide how the typed
    // text is to be understood.
    columnTypes_.clear();
    for (int c = 0; c < Query.fieldCount(); ++c)
        columnTypes_.insert(Query.fieldDef(c).name, Query.fieldDef(c).type);
    // The check can come no earlier, as the number of columns is known just after the query has
    // opened.
    if (resultColumn < 1 || resultColumn > Query.fieldCount())
        throw std::out_of_range(tr("A coluna de resultado %1 não existe no comando de pesquisa.")
                                    .arg(resultColumn)
                                    .toStdString());

    const bool wordSearch = style == pgWordSearch;
    localizaAction_->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Localizar1->setEnabled(wordSearch);
    if (wordSearch) {
        // Each item shows the column's title and keeps its name, which the condition uses.
        ComboBox1->clear();
        for (int c = 0; c < Query.fieldCount(); ++c)
            ComboBox1->addItem(columnTitle(Query.fieldDef(c).name), Query.fieldDef(c).name);
        // The row is chosen while the list still matches the statement's columns, and the removal
        // below keeps it on the same item. With ROWID, Código and Descrição, a searchColumn of 2
        // selects row 1; once ROWID is gone, Código is row 0 and still current.
        ComboBox1->setCurrentIndex(searchColumn >= 1 && searchColumn <= ComboBox1->count() ? searchColumn - 1 : 0);
        // Going backwards, a removal does not shift the rows still to be visited.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (isRowid(ComboBox1->itemData(i).toString()))
                ComboBox1->removeItem(i);
        ComboBox2->setCurrentIndex(defaultOperator >= 1 && defaultOperator <= ComboBox2->count() ? defaultOperator - 1
                                                                                                 : 0);
        // Text typed for another list means nothing in this one.
        Word_Search->clear();
        focusOnShow_ = Word_Search;
    } else {
        // Without the search panel the grid takes the focus, so the arrow keys and Enter work at
        // once.
        focusOnShow_ = DBGrid1;
    }

    if (exec() != QDialog::Accepted)
        return {};
    // The value is read before closeOnExit runs and closes the query.
    return resultOfCurrentRow(resultColumn - 1);
}

db::Value TF_PesquisaGlobal5::resultOfCurrentRow(int column) const
{
    if (!Query.isActive() || Query.recordCount() == 0 || column >= Query.fieldCount())
        return {};
    return Query.value(Query.recNo(), column);
}

// The close makes the query run again with the lines as they now stand. Its hooks first empty the
// grid and then fill it.
void TF_PesquisaGlobal5::reopen()
{
    toolkit::BusyCursor busy;
    Query.close();
    Query.open();
}

// The model is refreshed first, since hiding and sizing need the new columns in place. An empty
// result stops before a row is selected.
void TF_PesquisaGlobal5::queryOpened()
{
    model_->refresh();
    for (int c = 0; c < Query.fieldCount(); ++c)
        DBGrid1->setColumnHidden(c, isRowid(Query.fieldDef(c).name));
    DBGrid1->resizeColumnsToContents();
    // One long text would otherwise push the other columns out of sight, so a width is cut at 300
    // pixels.
    for (int c = 0; c < Query.fieldCount(); ++c)
        DBGrid1->setColumnWidth(c, qMin(DBGrid1->columnWidth(c), 300));
    if (Query.recordCount() == 0)
        return;
    // Finds the first visible column: with ROWID in front, column 1 is used. The loop stops at the
    // last column even if that one is hidden too.
    int column = 0;
    while (column < Query.fieldCount() - 1 && DBGrid1->isColumnHidden(column))
        ++column;
    // Making row 0 current also moves the query's cursor there through currentRowChanged, so Enter
    // right after a search has a row to return.
    DBGrid1->setCurrentIndex(model_->index(0, column));
}

// Besides returning the condition's text it binds the value to ValueParam, so both belong to the
// same search. The column's name goes into the SQL, while its translated title goes into the
// warning. Text that cannot be read as the column's type is refused with the focus on the search
// text.
QString TF_PesquisaGlobal5::searchCondition()
{
    const QString column = ComboBox1->currentData().toString();
    const db::FieldType type = columnTypes_.value(column, db::FieldType::Unknown);
    const LetterCase letterCase = RadioMaiuscula->isChecked()   ? LetterCase::Upper
                                  : RadioMinuscula->isChecked() ? LetterCase::Lower
                                                                : LetterCase::Identical;
    const std::optional<SearchCondition> condition = search::searchCondition(
        column, type, ComboBox2->currentIndex() + 1, letterCase, Word_Search->text(), ValueParam);
    if (!condition)
        toolkit::refuse(Word_Search, unreadableValueWarning(ComboBox1->currentText(), type, Word_Search->text()));
    Query.setParam(ValueParam, condition->value);
    return condition->where;
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    QStringList &lines = Query.sql();
    const qsizetype where = lines.indexOf(WhereMarker);
    const qsizetype orderBy = lines.indexOf(OrderByMarker);
    if (where < 0 || orderBy < where)
        return; // no statement of Open to search in
    // Built before any line changes, so a refused value leaves the statement and the rows on
    // screen as they were.
    const QString condition = searchCondition();
    // The marker and any previous condition go; an ordering after the second marker stays.
    lines.remove(where, orderBy - where);
    lines.insert(where, WhereMarker);
    lines.insert(where + 1, condition);
    reopen();
    // A single hit is accepted straight away; with none or several the dialog stays open.
    if (Query.recordCount() == 1)
        B_OKClick();
}

void TF_PesquisaGlobal5::Localizar2Click()
{
    B_LocalizaClick();
    // A single hit has already accepted and hidden the dialog, so there is then no grid to focus.
    if (isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason); // the next Enter accepts the current row
}

void TF_PesquisaGlobal5::B_OKClick()
{
    accept();
}

void TF_PesquisaGlobal5::B_CancelaClick()
{
    reject();
}

void TF_PesquisaGlobal5::Word_SearchChange(const QString &text)
{
    B_Localiza->setEnabled(!text.isEmpty());
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column)
{
    if (!Query.isActive() || column < 0 || column >= Query.fieldCount())
        return;
    QStringList &lines = Query.sql();
    const qsizetype orderBy = lines.indexOf(OrderByMarker);
    if (orderBy < 0)
        return;
    // Drops whatever follows the marker, including the ordering Open was given, so one ordering
    // stands at a time. The search condition lies before the marker and is kept.
    lines.resize(orderBy + 1);
    // The name is quoted because the pick lists use titles such as "Razão Social", with spaces and
    // accents.
    lines << QStringLiteral("ORDER BY ") + quotedName(Query.fieldDef(column).name);
    reopen();
}

void TF_PesquisaGlobal5::DBGrid1DblClick(const QModelIndex &index)
{
    if (index.isValid())
        B_OKClick();
}

// Open chooses the control before exec(); without an Open there is none, and the focus stays where
// Qt puts it.
void TF_PesquisaGlobal5::FormShow()
{
    if (!focusOnShow_)
        return;
    focusOnShow_->setFocus(Qt::OtherFocusReason);
    if (focusOnShow_ == Word_Search)
        Word_Search->selectAll();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored; the focus should then stay where the user left it.
    if (!event->spontaneous())
        toolkit::runGuarded([this] { FormShow(); });
}

// Enter in the search text searches and moves to the grid, so a second Enter accepts the row;
// elsewhere Enter accepts at once. The keypad modifier is masked out because the keypad's Enter
// carries it and would otherwise not count as plain.
void TF_PesquisaGlobal5::keyPressEvent(QKeyEvent *event)
{
    // The focused control passes Enter and Esc on to the form; QDialog's own handling (default
    // button, reject) is replaced by the commands.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (isEnter(event) && plain) {
        const bool inSearchText = focusWidget() == Word_Search;
        toolkit::runGuarded([&] {
            if (inSearchText)
                Localizar2Click();
            else
                B_OKClick();
        });
        return;
    }
    if (event->key() == Qt::Key_Escape && plain) {
        toolkit::runGuarded([this] { B_CancelaClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace search
