#include "conninfo.h"

#include <QRegularExpression>

namespace db {

QString withoutPassword(const QString &conninfo)
{
    static const QString kMask = QStringLiteral("****");
    // keyword = value, the value quoted with backslash escapes or up to the next blank
    static const QRegularExpression keyword(QStringLiteral(R"((^|\s)(password\s*=\s*)('(?:[^'\\]|\\.)*'?|\S*))"),
                                            QRegularExpression::CaseInsensitiveOption);
    // scheme://user:password@host and ?password=... or &password=...
    static const QRegularExpression uriUser(QStringLiteral(R"(^(\s*postgres(?:ql)?://[^:@/?#]*:)([^@/?#]*)(@))"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression uriQuery(QStringLiteral(R"(([?&]password=)([^&#]*))"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString text = conninfo;
    text.replace(keyword, QStringLiteral("\\1\\2") + kMask);
    text.replace(uriUser, QStringLiteral("\\1") + kMask + QStringLiteral("\\3"));
    text.replace(uriQuery, QStringLiteral("\\1") + kMask);
    return text;
}

} // namespace db
