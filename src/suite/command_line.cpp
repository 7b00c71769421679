/*
 * Lets libpq parse the connection string, so that both the keyword form and the URI form are
 * recognised.
 */
#include "command_line.h"

#include <libpq-fe.h>

namespace suite {

QString passwordWarning(const QString &conninfo)
{
    PQconninfoOption *options = PQconninfoParse(conninfo.toUtf8().constData(), nullptr);
    bool password = false;
    // The array ends at a null keyword, and a string libpq cannot parse gives a null array, hence
    // no warning. An empty password counts as none.
    for (PQconninfoOption *option = options; option && option->keyword; ++option)
        password = password || (qstrcmp(option->keyword, "password") == 0 && option->val && *option->val);
    PQconninfoFree(options);
    if (!password)
        return {};
    return QStringLiteral("Aviso: a senha escrita na linha de comando fica visível a outros usuários desta máquina "
                          "(lista de processos, histórico do shell). Guarde-a em ~/.pgpass (ou no arquivo que "
                          "PGPASSFILE indicar) e tire-a da string de conexão.\n");
}

} // namespace suite
