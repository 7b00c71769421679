#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace testing_support {

// A catalogue that "translates" every text into "[context]source" for its lifetime. A text shown
// without the mark never went through Qt's translation (or was frozen before the translator came);
// the mark names the catalogue context it is looked up under. Needs a QCoreApplication.
class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator() { QCoreApplication::installTranslator(this); }
    ~PseudoTranslator() override { QCoreApplication::removeTranslator(this); }
    PseudoTranslator(const PseudoTranslator &) = delete;
    PseudoTranslator &operator=(const PseudoTranslator &) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return mark(context, QString::fromUtf8(source));
    }

    static QString mark(const char *context, const QString &source)
    {
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), source);
    }
};

} // namespace testing_support
