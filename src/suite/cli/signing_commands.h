#pragma once

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;
class QTextStream;

namespace db {
class Connection;
}

// qc-suite's commands for signed release: a company's settings, a signer's name and (SQLite)
// password, the list of failed attempts.
namespace signing_commands {

QList<QCommandLineOption> options();
// Checks the options' values before anything is opened; false after printing why.
bool validate(const QCommandLineParser &parser, QTextStream &err);
// Runs the commands given.
void run(const QCommandLineParser &parser, db::Connection &connection, QTextStream &out);

} // namespace signing_commands
