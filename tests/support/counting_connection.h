#pragma once

#include "connection.h"

#include <QStringList>

#include <memory>

namespace testing_support {

// A connection that counts what it sends to the engine: every statement and every script
// (a begin, a commit) is one round trip to a server. It keeps their texts too.
class CountingConnection : public db::Connection {
public:
    explicit CountingConnection(std::unique_ptr<db::Connection> inner) : inner_(std::move(inner)) {}

    db::Engine engine() const override { return inner_->engine(); }
    void *native() const override { return inner_->native(); }
    using db::Connection::run;
    db::ResultSet run(const QString &sql, const std::vector<db::Value> &params, const db::FieldTypes &declared) override
    {
        ++sent;
        texts << sql;
        return inner_->run(sql, params, declared);
    }
    void runScript(const QString &script) override
    {
        ++sent;
        texts << script;
        inner_->runScript(script);
    }
    bool inTransaction() const override { return inner_->inTransaction(); }
    void interrupt() override { inner_->interrupt(); }
    qint64 rowsFetched() const override { return inner_->rowsFetched(); }

    int sent = 0;
    QStringList texts;

private:
    std::unique_ptr<db::Connection> inner_;
};

} // namespace testing_support
