/*
 * Carries the plug-in from the host's connection to an open screen and through to the final
 * clean-up. DBSync takes over the host's database handle, reads the session's parameters through
 * it and sets the language; Ex_F_BloqueioProducao then opens the screen. Both first make sure that
 * a QApplication, the catalogues and the shared dialogs exist, in that order.
 */
#include "module.h"

#include "conninfo.h"
#include "data_module.h"
#include "error.h"
#include "guard.h"
#include "messages.h"
#include "routines.h"
#include "session.h"
#include "suite.h"
#include "translation.h"

#include <QApplication>
#include <QDialog>

namespace shell {

namespace {

constexpr qint64 kMaxClockDifferenceMs = 3 * 3600 * 1000;

// QApplication keeps references to these for its whole life.
int g_argc = 1;
char g_name[] = "qc-module";
char *g_argv[] = {g_name, nullptr};

// Surrounding blanks are ignored, so " 2 " gives 2; an empty or non-numeric text gives language 1.
int languageNumber(const QString &text)
{
    bool ok = false;
    const int language = text.trimmed().toInt(&ok);
    return ok ? language : 1;
}

} // namespace

bool clockTooFar(const QDateTime &server, const QDateTime &local)
{
    // msecsTo() is signed, so the absolute value catches a clock that is ahead as well as one
    // behind. The limit is 10,800,000 ms: exactly three hours still passes, one millisecond more
    // does not.
    return qAbs(local.msecsTo(server)) > kMaxClockDifferenceMs;
}

Module::Module(std::unique_ptr<ModuleWiring> wiring)
    : wiring_(std::move(wiring)), localClock_(&QDateTime::currentDateTimeUtc),
      DataModule_Library(std::make_unique<TDataModule_Library>(suite::Settings::load()))
{
}

Module::~Module()
{
    // The order matters. Screens go first, and the error handler is removed before the shared
    // dialogs it may call into. The dialogs were given the data module, so it outlives them, and
    // the QApplication goes last because widgets can't exist without it.
    openScreens_.clear();
    toolkit::setUnhandledErrorHandler({});
    if (sharedDialogsCreated_)
        wiring_->releaseSharedDialogs();
    DataModule_Library.reset();
    catalogues_.reset();
    ownApplication_.reset();
}

// Safe to repeat: each part is made only if it is still absent. An application the host created is
// used but not owned, so the destructor leaves it alone.
void Module::ensureApplication()
{
    if (!QCoreApplication::instance())
        ownApplication_ = std::make_unique<QApplication>(g_argc, g_argv);
    else if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw db::Error(QCoreApplication::translate("shell::Module",
                                                    "O programa hospedeiro criou uma aplicação Qt sem interface "
                                                    "gráfica; o módulo precisa de uma QApplication."));
    if (!catalogues_) {
        catalogues_ = std::make_unique<toolkit::LanguageCatalogues>();
        catalogues_->activate(DataModule_Library->siLangDispatcher_Main.activeLanguage());
    }
    if (!sharedDialogsCreated_) {
        wiring_->createSharedDialogs(*DataModule_Library);
        sharedDialogsCreated_ = true;
    }
}

void Module::DBSync(const qc_db_handle &handle)
{
    ensureApplication();
    wiring_->installErrorTranslator();
    db::Database &database = DataModule_Library->Database1;
    database.disconnect();
    database.adopt(handle);
    // The handle is adopted twice: first just to fetch the parameter text, then again once those
    // parameters are set on the database.
    const QString parameters = fetchSessionParameters(database);
    database.disconnect();
    database.setParams(parameters.split(u'\n', Qt::SkipEmptyParts));
    database.adopt(handle);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(
        languageNumber(database.paramValue(QStringLiteral("LANGUAGE"))));
    applyLanguage();
}

void Module::applyLanguage()
{
    const int language = DataModule_Library->siLangDispatcher_Main.activeLanguage();
    // With the language unchanged, the shared dialogs are kept as they are.
    if (catalogues_->activeLanguage() == language)
        return;
    catalogues_->activate(language);
    // The shared dialogs wrote their texts when they were made: make them again in the new
    // language, as every window made from now on will be.
    wiring_->releaseSharedDialogs();
    wiring_->createSharedDialogs(*DataModule_Library);
    wiring_->installErrorTranslator();
}

QString Module::sessionInfo() const
{
    QStringList lines;
    for (const QString &line : DataModule_Library->Database1.params()) {
        // Without an equals sign the index is -1 and left() returns the whole line, so a bare
        // PASSWORD line is masked too.
        const qsizetype equals = line.indexOf(u'=');
        if (line.left(equals).trimmed().compare(u"PASSWORD", Qt::CaseInsensitive) == 0)
            lines << QStringLiteral("PASSWORD=****");
        else if (equals < 0)
            lines << line;
        else // a connection string in a value (SERVER NAME) may carry a password of its own
            lines << line.left(equals + 1) + db::withoutPassword(line.mid(equals + 1));
    }
    lines << QStringLiteral("ACTIVE LANGUAGE=%1").arg(DataModule_Library->siLangDispatcher_Main.activeLanguage());
    return lines.join(u'\n');
}

// The clock is compared for a modal call only; a non-modal screen is shown at once and kept in
// openScreens_, even after the user closes it.
void Module::Ex_F_BloqueioProducao(bool modal)
{
    ensureApplication();
    std::unique_ptr<QDialog> screen(wiring_->createMainScreen());
    latestScreen_ = screen.get();
    if (!modal) {
        screen->show();
        openScreens_.push_back(std::move(screen));
        return;
    }
    // Instants, not wall clocks: a desktop in another time zone than the server's agrees with it.
    const QDateTime server = serverUtcDateTime(DataModule_Library->Database1);
    if (clockTooFar(server, localClock_())) {
        toolkit::warning(QCoreApplication::translate(
            "shell::Module", "Data/hora do servidor é muito diferente do computador local."));
    } else {
        screen->exec();
    }
    // The modal screen is destroyed on return, so the pointer must not outlast it.
    latestScreen_ = nullptr;
}

} // namespace shell
