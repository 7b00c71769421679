#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;

namespace db {
class Database;
class Query;
} // namespace db

namespace toolkit {
class DataGrid;
}

namespace quality {

// What a tab is handed by the frame: the company strip's values and the frame's one search.
class TabHost {
public:
    // The company typed in the strip; 0 when empty.
    virtual qint64 company() const = 0;
    // Checks the typed company as leaving the field does, before an action: a button never takes
    // the focus, so the field may not have been left. One not granted is refused with the
    // field's own warning and the field emptied.
    virtual void checkCompany() = 0;
    // checkCompany(), then refuses with `warning` and the focus in the company field when no
    // company is typed.
    virtual void requireCompany(const QString &warning) = 0;
    void requireCompany()
    {
        requireCompany(QCoreApplication::translate("quality::TabHost", "Atenção! Informe o campo Empresa!"));
    }
    // Puts `company` in the strip and resolves its name as leaving the field does; 0 empties it.
    virtual void setCompany(qint64 company) = 0;
    // The company of the first active production line (empresaCorrente); 0 = no restriction.
    virtual int lookupCompany() const = 0;
    // The returns-blocking switch of the session's company (V_AtivaBloqueioDevolucao).
    virtual int returnBlocking() const = 0;
    // The frame's search of the active tab (B_LocalizarClick).
    virtual void search() = 0;

protected:
    ~TabHost() = default;
};

// One page of the screen as the frame sees it: the tab owns its filters, list and grid, and
// reports the toolbar states its list implies through the signals.
class ScreenTab : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Checks and binds the tab's filters and opens its list; the frame closed it first.
    virtual void search() = 0;
    // Back to the filters of a fresh screen; the frame closes the list afterwards.
    virtual void clearFilters() = 0;
    // The tab's part of the frame's show step.
    virtual void prepareShow() = 0;
    // The frame's tab change, told to every tab; `current` is true for the tab now shown.
    virtual void pageChanged(bool current) = 0;

    // What the tab's ticked rows stage: labels (list 1) or block documents (list 9).
    enum class Staging { Labels, Documents };
    virtual Staging staging() const = 0;

    // The list and the grid the block and release actions walk.
    virtual db::Query &list() = 0;
    virtual toolkit::DataGrid *grid() const = 0;
    // How many rows the staging would take.
    virtual int countSelectedRows() const = 0;
    // Refuses, with its warning, a selection that does not fit the operation ("B" or "D").
    virtual void checkSelection(const QString &operation) = 0;
    // The keys of the ticked rows the operation stages in the tab's key list; empty when nothing
    // fit the operation.
    virtual std::vector<qint64> selectedKeys(const QString &operation) = 0;
    // The label inquiry of the current row, on tabs that list labels.
    virtual void inquireCurrentLabel() {}
    // The tab's own items of its grid's pop-up menu, after the frame's.
    virtual QList<QAction *> gridMenuActions() const { return {}; }

signals:
    void blockEnabled(bool on);
    void releaseEnabled(bool on);
    void labelInquiryEnabled(bool on);
};

} // namespace quality
