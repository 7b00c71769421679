#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The module's languages: Qt's catalogues and the module's own for the active language, and
// the toolkit texts (texts.h) overridden by an optional translation file.
//
// The translation file, traducaodevexpress.ini, sits in the host executable's folder. UTF-8, one
// entry per line, blanks around names and values ignored:
//
//   ; a comment (also "#")
//   [Language0]                      languages are the sections named LanguageN, N = 0, 1, ...
//   Name=Português                   optional: the language's name; not a text
//   CodeField.AllFeminine=<Todas>    text id = text (ids: texts.h and the grid's ids)
//   Message.Yes="&Sim "              surrounding double quotes keep blanks at either end
//   [Language1]
//   CodeField.AllFeminine=<Todas>
//
// Languages count from 0 in the order of their numbers. The one used is the second (number 1),
// or the last when the file holds fewer than two; its texts override the built-in ones, and ids
// it does not name keep theirs. Sections with other names are ignored. A line that is neither a
// comment, a section nor name=value, or an entry before the first section, makes the file
// unreadable.
namespace toolkit {

inline constexpr const char *ToolkitTranslationFileName = "traducaodevexpress.ini";

struct TranslationFile {
    struct Language {
        int number = 0;
        QString name;
        QHash<QString, QString> texts;
    };
    QList<Language> languages; // ordered by number
    // The language the toolkit uses (see above), nullptr when the file holds none.
    const Language *selected() const;
};

// Reads and parses a translation file. Throws std::runtime_error, in Portuguese with the file's
// path, when it cannot be opened, is not UTF-8 or holds a malformed line.
TranslationFile readTranslationFile(const QString &path);

// Loads folder/traducaodevexpress.ini and applies its selected language to the toolkit texts.
// No file: false, texts untouched. Unreadable file: throws as readTranslationFile.
bool loadToolkitTranslations(const QString &folder);

// The folder of the binary that holds this code: the plug-in's folder, where its catalogues
// (qc_es.qm, qc_en.qm) are installed beside it.
QString moduleFolder();

// The catalogues of the active language, installed into the running application: Qt's own
// (standard dialogs, context menus) and the module's. Portuguese is the module's source language
// and needs only Qt's pt_BR catalogue. Dropping the object takes them out again, so the plug-in
// leaves its host as it found it. Needs a QCoreApplication.
class LanguageCatalogues {
public:
    explicit LanguageCatalogues(QString moduleFolder = toolkit::moduleFolder());
    ~LanguageCatalogues();
    LanguageCatalogues(const LanguageCatalogues &) = delete;
    LanguageCatalogues &operator=(const LanguageCatalogues &) = delete;

    // Replaces the installed catalogues with those of language (1 Portuguese, 2 Spanish,
    // 3 English; anything else 1). False when one of them could not be loaded: its texts stay
    // in the source language.
    bool activate(int language);
    int activeLanguage() const { return active_; }

private:
    void removeAll();

    QString moduleFolder_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
    int active_ = 0;
};

} // namespace toolkit
