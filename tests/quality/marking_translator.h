#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QTranslator>

namespace quality_test {

// A stand-in catalogue, installed while it lives: every text of the named contexts reads
// "ES:" and its source, or the text given for it with set(). Texts of other contexts, and
// empty ones, stay as they are.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(QStringList contexts)
        : contexts_(std::move(contexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator &) = delete;
    MarkingTranslator &operator=(const MarkingTranslator &) = delete;

    void set(const char *source, const QString &text) { texts_.insert(QString::fromUtf8(source), text); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty() || !contexts_.contains(QLatin1String(context)))
            return {};
        return texts_.value(text, QStringLiteral("ES:") + text);
    }

private:
    QStringList contexts_;
    QHash<QString, QString> texts_;
};

} // namespace quality_test
