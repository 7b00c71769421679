#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Small desktop services of the screens: busy cursor, clipboard, save-file dialog.
namespace toolkit {

// Shows the wait cursor for its lifetime; the previous cursor comes back on every way out,
// exceptions included. Guards nest.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

void setClipboardText(const QString &text);

struct SaveFileRequest {
    QString title;
    // Qt name filters, "Excel XLSX (*.xlsx)"; the first is preselected.
    QStringList filters;
    // Added to a name typed without extension. Empty: the extension of the selected filter's
    // first pattern, following the filter the user picks.
    QString defaultSuffix;
    QString directory;
    // Asks before replacing an existing file. Off by default: callers ask in their own words.
    bool confirmOverwrite = false;
};

class SaveFileService {
public:
    virtual ~SaveFileService() = default;
    // The chosen file name, or empty when cancelled.
    virtual QString askSaveFileName(const SaveFileRequest &request) = 0;
};

// The service in use: the installed one, else the Qt dialog.
SaveFileService &saveFileService();
// Installs a service (not owned); nullptr goes back to the Qt dialog. Returns the previous one.
SaveFileService *setSaveFileService(SaveFileService *service);

// Shortcut for saveFileService().askSaveFileName(request).
QString askSaveFileName(const SaveFileRequest &request);

// askSaveFileName, then "Arquivo já existe. Deseja substituí-lo?" when the file exists. Empty
// when the user gives up either.
QString askFileToWrite(const SaveFileRequest &request);

// QFileDialog, Qt's own (not the platform's) so it behaves the same everywhere, modal over the
// active window.
class QtSaveFileService : public SaveFileService {
public:
    QString askSaveFileName(const SaveFileRequest &request) override;
};

// Test double: answers from a script (empty = cancelled once the script runs out) and records
// every request. Installs itself for its lifetime.
class ScriptedSaveFiles : public SaveFileService {
public:
    ScriptedSaveFiles();
    ~ScriptedSaveFiles() override;
    ScriptedSaveFiles(const ScriptedSaveFiles &) = delete;
    ScriptedSaveFiles &operator=(const ScriptedSaveFiles &) = delete;

    void answerNext(const QString &fileName) { script_.append(fileName); }
    const QList<SaveFileRequest> &requests() const { return requests_; }

    QString askSaveFileName(const SaveFileRequest &request) override;

private:
    SaveFileService *previous_;
    QStringList script_;
    QList<SaveFileRequest> requests_;
};

// The extension of a name filter's first pattern: "Excel XLS (*.xls *.XLS)" gives "xls".
QString suffixOfFilter(const QString &filter);

} // namespace toolkit
