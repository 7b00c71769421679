#pragma once

#include "guard.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace db {
class Database;
}

namespace shell {

// The accounting inconsistency list as the error dialog sees it. It lives in a layer above the
// shell, which reaches it only through this interface and a factory.
class InconsistencyList {
public:
    virtual ~InconsistencyList() = default;
    // Closes and reopens the list's query; true when it holds at least one row.
    virtual bool reopen() = 0;
    // Shows the list modally and returns once the user closed it.
    virtual void showModal() = 0;
};

// The error dialog: every unhandled error ends in Translate, which asks the database for the
// message to show, or, for an on-line accounting error, shows the recorded inconsistencies.
// One object serves the module's whole life; only the memo and the technical message change.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    using ListFactory = std::function<std::unique_ptr<InconsistencyList>()>;

    // The marker of an error raised by the suite's on-line accounting (case-sensitive).
    static const QString AccountingMarker;    // "CTB_ONLINE"
    static const QStringList TranslateSql;    // SELECT mensagem_erro(:1) MENSAGEM
    static const QStringList RecordSql;       // SELECT grava_inconsistencia()
    static const QStringList ResetSql;        // SELECT zera_inconsistencia()
    static const QStringList DeleteRecordedSql; // DELETE FROM velda_fis.inconsistencia_contabilizacao

    // Statements run on `database`, the one the failed operations ran on; it must outlive the
    // dialog. `listFactory` creates the inconsistency list for each accounting error.
    TF_Erro(db::Database &database, ListFactory listFactory, QWidget *parent = nullptr);
    ~TF_Erro() override;

    // Shows one error. Never throws: a failure of its own accounting path is reported in a plain
    // error box after the clean-up, since a handler has nowhere to rethrow to.
    void Translate(const std::exception_ptr &error);

    // Translate as the handler to install with toolkit::setUnhandledErrorHandler; the dialog
    // must outlive the installation.
    toolkit::UnhandledErrorHandler unhandledErrorHandler();

    // The five lines put on the clipboard: shown message and technical message under titles.
    QString technicalInformation() const;

    QLabel *Image1;
    QLabel *Image2;
    QPlainTextEdit *Memo1;
    QToolButton *SpeedButton1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;
    // The raw text of the error shown last.
    QString sMensagemTecnica;

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

private:
    // Shows the message modally, centred on `owner`, the window where the error came from.
    void showMessage(const QString &shown, const QString &technical, QWidget *owner);
    void showInconsistencies();
    void resetInconsistencies();
    QString translated(const QString &message);

    db::Database &database_;
    ListFactory listFactory_;
    // A lost connection's message is waiting to be shown or is showing.
    bool lossPending_ = false;
};

} // namespace shell
