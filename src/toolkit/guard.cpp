/*
 * Keeps the one process-wide handler for escaped exceptions and decides what becomes of them.
 * handleUnhandled() drops an Abort and hands the rest to the installed handler, or to a plain box
 * worded by exceptionText() when none is installed.
 */
#include "guard.h"

#include "messages.h"
#include "texts.h"

#include <stdexcept>

namespace toolkit {

namespace {

UnhandledErrorHandler &installedHandler()
{
    static UnhandledErrorHandler handler;
    return handler;
}

void showPlainError(const std::exception_ptr &error)
{
    toolkit::error(exceptionText(error));
}

} // namespace

UnhandledErrorHandler setUnhandledErrorHandler(UnhandledErrorHandler handler)
{
    return std::exchange(installedHandler(), std::move(handler));
}

QString exceptionText(const std::exception_ptr &error)
{
    // A null pointer and a type not derived from std::exception both fall through to the generic
    // text.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return toolkitText(text_id::UnknownError);
}

void handleUnhandled(const std::exception_ptr &error) noexcept
{
    if (!error)
        return;
    // The type behind an exception_ptr shows only when it is rethrown and caught.
    try {
        std::rethrow_exception(error);
    } catch (const Abort &) {
        return;
    } catch (...) {
    }
    try {
        // Copied so a handler that replaces itself while running stays alive.
        const UnhandledErrorHandler handler = installedHandler();
        if (handler)
            handler(error);
        else
            showPlainError(error);
    } catch (...) {
    }
}

} // namespace toolkit
