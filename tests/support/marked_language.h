#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QTranslator>

namespace testing_support {

// A stand-in language, installed while the object lives, in which every text reads "[text]"
// (or what set() gives for it). A text shown without brackets never went through translation;
// one with brackets inside others was translated in pieces. Given contexts, or context prefixes
// ending in "::", only their texts are marked; empty texts never are. Marked with their context,
// texts read "[context]text", which also shows the context a text is looked up under.
class MarkedLanguage : public QTranslator {
public:
    enum class Mark { Text, ContextAndText };

    explicit MarkedLanguage(QStringList contexts = {}, Mark mark = Mark::Text)
        : contexts_(std::move(contexts)), mark_(mark)
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkedLanguage() override { QCoreApplication::removeTranslator(this); }
    MarkedLanguage(const MarkedLanguage &) = delete;
    MarkedLanguage &operator=(const MarkedLanguage &) = delete;

    void set(const char *source, const QString &text) { texts_.insert(QString::fromUtf8(source), text); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty() || !marks(QLatin1String(context)))
            return {};
        if (const auto given = texts_.constFind(text); given != texts_.constEnd())
            return *given;
        return mark_ == Mark::Text ? u'[' + text + u']' : markedWithContext(context, text);
    }

    static QString markedWithContext(const char *context, const QString &text)
    {
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), text);
    }

private:
    bool marks(QLatin1String context) const
    {
        if (contexts_.isEmpty())
            return true;
        for (const QString &wanted : contexts_)
            if (wanted.endsWith(QLatin1String("::")) ? context.startsWith(wanted) : context == wanted)
                return true;
        return false;
    }

    QStringList contexts_;
    Mark mark_;
    QHash<QString, QString> texts_;
};

} // namespace testing_support
