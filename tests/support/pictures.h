#pragma once

#include <QDir>
#include <QFile>
#include <QWidget>

namespace testing_support {

// Leaves a picture of a shown widget for people to look at when QC_SCREENSHOT_DIR is set.
// Tests never assert on it.
inline void keepPicture(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("QC_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The same for a file a test wrote (an export), copied under `name`.
inline void keepFile(const QString &path, const QString &name)
{
    const QString folder = qEnvironmentVariable("QC_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        QFile::remove(QDir(folder).filePath(name));
        QFile::copy(path, QDir(folder).filePath(name));
    }
}

} // namespace testing_support
