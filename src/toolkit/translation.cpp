/*
 * Brings in translated texts by two routes. loadToolkitTranslations parses a sectioned name=text
 * file and stores the selected language's entries as toolkit overrides, while LanguageCatalogues
 * swaps the Qt translators for the chosen language. Overrides win, because toolkitText looks at
 * them before it asks the translators. A translation file that cannot be read or parsed throws,
 * whereas a missing catalogue is logged and makes activate() return false.
 */
#include "translation.h"

#include "language.h"
#include "texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTranslator>

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

namespace toolkit {

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw std::runtime_error(
        QStringLiteral("Não foi possível ler o arquivo de tradução \"%1\": %2").arg(path, reason).toStdString());
}

// Removes one outer pair of quotes, which lets a text keep blanks at its ends: the caller has
// already trimmed outside them. A lone quote stays, and no escapes are interpreted.
QString unquote(const QString &value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

struct CatalogueNames {
    const char *qt;
    const char *module; // nullptr: the source language
};

CatalogueNames catalogueNames(int language)
{
    switch (language) {
    case LanguageDispatcher::Spanish:
        return {"qtbase_es", "qc_es"};
    case LanguageDispatcher::English:
        return {"qtbase_en", "qc_en"};
    default:
        // The module's texts are written in Portuguese and need no catalogue, but Qt's own texts
        // do.
        return {"qtbase_pt_BR", nullptr};
    }
}

// The address of a function of this binary names the file it was loaded from.
void anchor() {}

} // namespace

const TranslationFile::Language *TranslationFile::selected() const
{
    if (languages.isEmpty())
        return nullptr;
    // Picks by position in the sorted list, not by number: sections 3, 5 and 7 select 5, and a
    // single section selects itself. The pointer is valid only while this object's list is
    // unchanged.
    return &languages.at(languages.size() >= 2 ? 1 : languages.size() - 1);
}

TranslationFile readTranslationFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even after a failure, so the error state has to be asked for.
    if (file.error() != QFileDevice::NoError)
        fail(path, file.errorString());

    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder converts when the result is assigned to a QString; hasError() is meaningful only
    // after that.
    const QString content = decoder(bytes);
    if (decoder.hasError())
        fail(path, QStringLiteral("o texto não está em UTF-8"));

    static const QRegularExpression languageSection(QStringLiteral("^Language(\\d+)$"));
    TranslationFile result;
    // Points into result.languages, which an append may move; each section header sets it anew.
    // Null means that the entries of the section are to be skipped.
    TranslationFile::Language *current = nullptr;
    bool inSection = false;
    // "\r\n" is tried first, so a Windows line end counts once and the line numbers in messages
    // stay right.
    const QStringList lines = content.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // A comment takes a whole line; ";" or "#" after a text belongs to the text.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("linha %1").arg(i + 1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = true;
            current = nullptr;
            const QRegularExpressionMatch m = languageSection.match(line.mid(1, line.size() - 2).trimmed());
            if (m.hasMatch()) {
                // Compared as a number, so [Language02] continues [Language2] instead of starting
                // a second entry.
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
        // The first "=" splits the line: "a=b=c" gives the name "a" and the text "b=c". A line
        // with no "=" or nothing before it is refused.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || line.left(eq).trimmed().isEmpty())
            fail(path, where + QStringLiteral(": esperado nome=texto"));
        if (!inSection)
            fail(path, where + QStringLiteral(": texto fora de uma seção [LanguageN]"));
        // Entries of other sections have passed the syntax checks above and are dropped only here.
        if (!current)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unquote(line.mid(eq + 1).trimmed());
        // "Name" describes the language itself and does not become an override.
        if (key == QLatin1String("Name"))
            current->name = value;
        else
            current->texts.insert(key, value);
    }
    // selected() relies on this order. Sorting waits until the loop is over because it moves the
    // entries that current points to.
    std::sort(result.languages.begin(), result.languages.end(),
              [](const auto &a, const auto &b) { return a.number < b.number; });
    return result;
}

bool loadToolkitTranslations(const QString &folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(ToolkitTranslationFileName));
    // Having no translation file is normal and gives false, without an exception.
    if (!QFileInfo(path).isFile())
        return false;
    // The whole file is parsed before the first override is set, so a malformed one changes no
    // text.
    const TranslationFile file = readTranslationFile(path);
    if (const TranslationFile::Language *language = file.selected())
        for (auto it = language->texts.cbegin(); it != language->texts.cend(); ++it)
            overrideToolkitText(it.key(), it.value());
    return true;
}

QString moduleFolder()
{
    Dl_info info{};
    // dladdr() finds the binary that holds anchor(), which may be a shared library outside the
    // application's folder. canonicalPath() follows symbolic links to the folder of the real file.
    if (dladdr(reinterpret_cast<void *>(&anchor), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
    return QCoreApplication::applicationDirPath();
}

LanguageCatalogues::LanguageCatalogues(QString moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}

LanguageCatalogues::~LanguageCatalogues()
{
    removeAll();
}

void LanguageCatalogues::removeAll()
{
    // Qt keeps plain pointers to the translators, so they are taken out before clear() destroys
    // them.
    for (const auto &translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
}

bool LanguageCatalogues::activate(int language)
{
    // The language constants must stay consecutive from Portuguese to LanguageCount; a number
    // outside that range falls back to Portuguese.
    if (language < LanguageDispatcher::Portuguese || language > LanguageDispatcher::LanguageCount)
        language = LanguageDispatcher::Portuguese;
    removeAll();
    active_ = language;
    const CatalogueNames names = catalogueNames(language);
    bool complete = true;
    // A catalogue that fails to load does not stop the other: what was found stays installed, and
    // the language counts as active although the result is false.
    const auto install = [&](const char *name, const QString &folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QLatin1String(name), folder)) {
            qWarning("Translation catalogue %s not found in %s", name, qUtf8Printable(folder));
            complete = false;
            return;
        }
        QCoreApplication::installTranslator(translator.get());
        // Moving the unique_ptr leaves the translator at the same address, so the pointer just
        // given to Qt stays valid.
        installed_.push_back(std::move(translator));
    };
    // Qt searches the translator installed last first, so the module's catalogue takes precedence
    // over Qt's own.
    install(names.qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (names.module)
        install(names.module, moduleFolder_);
    return complete;
}

} // namespace toolkit
