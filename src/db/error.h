#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace db {

// A failed database call. what() carries the message to show; technical() the engine's own
// text, kept for whoever has to find out what happened.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message, QString technical = {})
        : std::runtime_error(message.toStdString()), message_(message),
          technical_(technical.isEmpty() ? message : std::move(technical)) {}

    const QString &message() const { return message_; }
    const QString &technical() const { return technical_; }

private:
    QString message_;
    QString technical_;
};

// The connection to the server is gone (dropped, terminated, the server shutting down). The
// message is worded here, on the client: no wording routine can run on the server any more.
class ConnectionLost : public Error {
public:
    using Error::Error;
};

// The running statement was stopped by Connection::interrupt(); what it did is undone.
class Cancelled : public Error {
public:
    Cancelled() : Error(
        QCoreApplication::translate("db::Error", "A operação foi cancelada. Nenhum dado foi gravado.")) {}
};

} // namespace db
