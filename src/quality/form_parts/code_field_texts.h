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

// A message that names a code field: %1 is its internal name (`stem`, "SetorResponsavel"), which
// the Portuguese messages keep as the plant has always read them, %2 its caption on the screen,
// by which the other languages name it.
inline QString namingField(QString text, const QString &stem, const QString &caption)
{
    return text.replace(QLatin1String("%1"), stem).replace(QLatin1String("%2"), caption);
}

// A code that resolves to nothing.
inline QString codeNotFoundText(const QString &stem, const QString &caption)
{
    return namingField(
        QCoreApplication::translate("quality::CodeFields", "ATENÇÃO! %1 não localizada.Por favor verifique."), stem,
        caption);
}

// The field's pick-list failed to open through F3.
inline QString fieldSearchFailedText(const QString &stem, const QString &caption)
{
    return namingField(QCoreApplication::translate("quality::CodeFields", "Falha na pesquisa do Campo (%1)."), stem,
                       caption);
}

} // namespace quality
