#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>

// What every code field of the screen and its dialogs says and listens to, in one place.
namespace quality {

// F3 in a code field opens its pick-list.
inline bool isF3(const QKeyEvent *event)
{
    return event->key() == Qt::Key_F3;
}

// A code that resolves to nothing; `stem` is the field's name without its prefix.
inline QString codeNotFoundText(const QString &stem)
{
    return QCoreApplication::translate("quality::CodeFields", "ATENÇÃO! %1 não localizada.Por favor verifique.").arg(stem);
}

// The field's pick-list failed to open through F3.
inline QString fieldSearchFailedText(const QString &stem)
{
    return QCoreApplication::translate("quality::CodeFields", "Falha na pesquisa do Campo (%1).").arg(stem);
}

} // namespace quality
