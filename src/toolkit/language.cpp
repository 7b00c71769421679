/*
 * Holds the active language number and signals when it changes.
 */
#include "language.h"

namespace toolkit {

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent)
{
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    // Corrected before the comparison: 7 while Portuguese is active becomes 1, matches, and emits
    // nothing.
    if (language < 1 || language > LanguageCount)
        language = Portuguese;
    if (language == active_)
        return;
    // Stored before the signal, so a slot that calls activeLanguage() reads the new number.
    active_ = language;
    emit activeLanguageChanged(active_);
}

QString LanguageDispatcher::languageName(int language)
{
    switch (language) {
    case Portuguese: return QStringLiteral("Portuguese");
    case Spanish: return QStringLiteral("Spanish");
    case English: return QStringLiteral("English");
    default: return {};
    }
}

} // namespace toolkit
