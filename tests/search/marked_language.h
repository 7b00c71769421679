#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace testing_support {

// A language in which every text reads "[text]", installed while the object lives: a text
// shown without brackets never went through the translation, one with brackets inside others
// was translated in pieces.
class MarkedLanguage : public QTranslator {
public:
    MarkedLanguage() { QCoreApplication::installTranslator(this); }
    ~MarkedLanguage() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return u'[' + QString::fromUtf8(source) + u']';
    }
};

} // namespace testing_support
