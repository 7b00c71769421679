#include "translation.h"

#include "texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTranslator>

#include <algorithm>
#include <stdexcept>

namespace toolkit {

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw std::runtime_error(
        QStringLiteral("Não foi possível ler o arquivo de tradução \"%1\": %2").arg(path, reason).toStdString());
}

QString unquote(const QString &value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

QPointer<QTranslator> &qtTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

const TranslationFile::Language *TranslationFile::selected() const
{
    if (languages.isEmpty())
        return nullptr;
    return &languages.at(languages.size() >= 2 ? 1 : languages.size() - 1);
}

TranslationFile readTranslationFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(path, file.errorString());

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = decoder(bytes);
    if (decoder.hasError())
        fail(path, QStringLiteral("o texto não está em UTF-8"));

    static const QRegularExpression languageSection(QStringLiteral("^Language(\\d+)$"));
    TranslationFile result;
    TranslationFile::Language *current = nullptr;
    bool inSection = false;
    const QStringList lines = content.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("linha %1").arg(i + 1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = true;
            current = nullptr;
            const QRegularExpressionMatch m = languageSection.match(line.mid(1, line.size() - 2).trimmed());
            if (m.hasMatch()) {
                const int number = m.captured(1).toInt();
                auto same = std::find_if(result.languages.begin(), result.languages.end(),
                                         [number](const auto &l) { return l.number == number; });
                if (same == result.languages.end()) {
                    result.languages.append({number, {}, {}});
                    same = result.languages.end() - 1;
                }
                current = &*same;
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || line.left(eq).trimmed().isEmpty())
            fail(path, where + QStringLiteral(": esperado nome=texto"));
        if (!inSection)
            fail(path, where + QStringLiteral(": texto fora de uma seção [LanguageN]"));
        if (!current)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unquote(line.mid(eq + 1).trimmed());
        if (key == QLatin1String("Name"))
            current->name = value;
        else
            current->texts.insert(key, value);
    }
    std::sort(result.languages.begin(), result.languages.end(),
              [](const auto &a, const auto &b) { return a.number < b.number; });
    return result;
}

bool loadToolkitTranslations(const QString &folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(ToolkitTranslationFileName));
    if (!QFileInfo(path).isFile())
        return false;
    const TranslationFile file = readTranslationFile(path);
    if (const TranslationFile::Language *language = file.selected())
        for (auto it = language->texts.cbegin(); it != language->texts.cend(); ++it)
            overrideToolkitText(it.key(), it.value());
    return true;
}

bool installQtTranslations()
{
    if (qtTranslator())
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    qtTranslator() = translator;
    return true;
}

void removeQtTranslations()
{
    if (QTranslator *translator = qtTranslator()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace toolkit
