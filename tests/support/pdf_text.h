/*
 * Extracts a PDF's text by running pdftotext, whose final "-" argument sends the result to
 * standard output.
 */
#pragma once

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace testing_support {

// The PDF's text, pages separated by form feeds (poppler-utils' pdftotext).
inline QString pdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    // A timeout after 30 seconds or a nonzero exit code fails the test without stopping it, and
    // the caller gets an empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (is poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace testing_support
