/*
 * Gives screens the wait cursor, clipboard access and a save dialog whose implementation can be
 * swapped at run time. askFileToWrite goes through askSaveFileName to saveFileService(), which
 * answers with the installed service or a fallback Qt dialog; the overwrite question is added
 * above that level, so it does not depend on which service replied. The installed service is one
 * unlocked global pointer. Scripted services put back the one they displaced, so nested ones must
 * end in reverse order of creation.
 */
#include "services.h"

#include "messages.h"
#include "owner_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace toolkit {

namespace {

SaveFileService *installedSaveFiles = nullptr;

} // namespace

BusyCursor::BusyCursor()
{
    // Pushes onto Qt's stack of override cursors; without the matching pop in the destructor the
    // wait cursor would stay.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

SaveFileService &saveFileService()
{
    // Built on first use and kept until exit, so a reference to it stays valid while another
    // service is installed.
    static QtSaveFileService qtService;
    return installedSaveFiles ? *installedSaveFiles : qtService;
}

SaveFileService *setSaveFileService(SaveFileService *service)
{
    SaveFileService *previous = installedSaveFiles;
    installedSaveFiles = service;
    return previous;
}

QString askSaveFileName(const SaveFileRequest &request)
{
    return saveFileService().askSaveFileName(request);
}

QString askFileToWrite(const SaveFileRequest &request)
{
    const QString name = askSaveFileName(request);
    if (name.isEmpty())
        return {};
    // Leave confirmOverwrite off for this path, or the Qt dialog puts its own question before this
    // one.
    if (QFileInfo::exists(name)
        && !confirm(QCoreApplication::translate("toolkit::Services", "Arquivo já existe. Deseja substituí-lo?")))
        return {};
    return name;
}

QString suffixOfFilter(const QString &filter)
{
    // Captures from "*." up to a blank, ")" or another "*": "(*.tar.gz)" gives "tar.gz", while
    // "(*.*)" does not match and gives an empty suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s)*]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString QtSaveFileService::askSaveFileName(const SaveFileRequest &request)
{
    QFileDialog dialog(ownerWindow(), request.title, request.directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (!request.filters.isEmpty())
        dialog.selectNameFilter(request.filters.first());
    if (!request.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultSuffix);
    } else if (!request.filters.isEmpty()) {
        // The first filter was selected before the signal is connected, so its suffix is set by
        // hand; later picks go through the lambda.
        dialog.setDefaultSuffix(suffixOfFilter(request.filters.first()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

ScriptedSaveFiles::ScriptedSaveFiles()
    : previous_(setSaveFileService(this))
{
}

ScriptedSaveFiles::~ScriptedSaveFiles()
{
    setSaveFileService(previous_);
}

QString ScriptedSaveFiles::askSaveFileName(const SaveFileRequest &request)
{
    // Recorded before answering, so a request made after the script ran out is kept too.
    requests_.append(request);
    return script_.isEmpty() ? QString() : script_.takeFirst();
}

} // namespace toolkit
