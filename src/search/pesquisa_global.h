#pragma once

#include "query.h"
#include "search_condition.h"
#include "value.h"

#include <QDialog>
#include <QHash>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolBar;
class QToolButton;

namespace db {
class Database;
}

namespace search {

class ResultModel;

// List only (no search panel), or list with the one-condition search.
enum pgStyle { pgSingle, pgWordSearch };

// The generic pick-a-code dialog. It wraps the caller's statement, shows its rows, narrows them
// with one condition whose value is always bound, sorts by a clicked title and returns one
// column of the accepted row. One object is reused: the search text, its letter-case option
// and the enabled state of B_Localiza carry over from one Open to the next.
class TF_PesquisaGlobal5 : public QDialog {
    Q_OBJECT
public:
    // Marker lines of the wrapped statement: the condition goes after the first, the ordering
    // after the second.
    static const QString WhereMarker;   // "/* Clausula WHERE */"
    static const QString OrderByMarker; // "/* Clausula ORDER BY */"
    // The bound parameter of the search condition.
    static const QString ValueParam;    // "VALOR"

    // Every query runs on `database`, which must outlive the dialog.
    explicit TF_PesquisaGlobal5(db::Database &database, QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the statement's rows modally. Positions count from 1: resultColumn and searchColumn
    // among the statement's columns, defaultOperator in the operator list (out of range: the
    // first). orderColumn, when not blank, orders the first listing. Returns the result column
    // of the row accepted, typed as that column; null on cancel or an empty grid. A statement
    // the database refuses raises its db::Error before the dialog shows.
    db::Value Open(const QString &statement, int resultColumn, int searchColumn, int defaultOperator,
                   pgStyle style, const QString &orderColumn);

    QFrame *Panel_ToolBar;
    QToolBar *ToolBar1;
    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QToolButton *B_Localiza;
    QToolButton *B_Tabela;
    QFrame *Panel1;
    QComboBox *ComboBox1; // columns
    QComboBox *ComboBox2; // operators
    QLineEdit *Word_Search;
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;
    QTableView *DBGrid1;
    // Menu of the form and the grid: Localizar1 (F3), OK1 (Enter), Cancela1 (Esc).
    QMenu *PopupMenu1;
    QAction *Localizar1;
    QAction *OK1;
    QAction *Cancela1;
    // Menu of the search text: Localizar2 (Enter).
    QMenu *PopupMenu2;
    QAction *Localizar2;

    // The wrapped statement; open only while the dialog is shown.
    db::Query Query;

protected:
    // The one dialog outlives a change of language: its captions follow.
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void Localizar2Click();
    void Word_SearchChange(const QString &text);
    void DBGrid1TitleClick(int column);
    void DBGrid1DblClick(const QModelIndex &index);
    void FormShow();

    void buildControls();
    void buildMenus();
    void retranslate();
    // Reopens the query under the busy cursor; the grid follows through the query's events.
    void reopen();
    void queryOpened();
    // The search condition line for the chosen column, operator and letter case; sets the
    // bound value. Text that cannot be read for the column is refused with a warning.
    QString searchCondition();
    db::Value resultOfCurrentRow(int column) const;

    ResultModel *model_;
    // Each column's type as the first listing of Open gave it: a search that finds nothing
    // must not change how the next one reads its text.
    QHash<QString, db::FieldType> columnTypes_;
    QAction *localizaAction_ = nullptr;
    QWidget *focusOnShow_ = nullptr;
};

} // namespace search
