#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Every UI handler runs inside a guard: a silent abort ends it quietly, any other exception goes
// to the unhandled-error handler, and nothing reaches the Qt event loop.
namespace toolkit {

// Silent abort: ends the current handler with no message. Deliberately not a std::exception, so
// code that reports std::exception (a catch that shows e.what()) never shows an abort by mistake.
struct Abort {};

[[noreturn]] inline void silentAbort()
{
    throw Abort{};
}

using UnhandledErrorHandler = std::function<void(const std::exception_ptr &)>;

// Installs the handler of every exception that escapes a guarded handler; an empty function
// restores the default, a plain error box with the exception's text. Returns the previous one.
UnhandledErrorHandler setUnhandledErrorHandler(UnhandledErrorHandler handler);

// Routes one escaped exception: Abort is dropped, anything else goes to the handler. Never throws;
// a handler that throws is itself ignored rather than let into the event loop.
void handleUnhandled(const std::exception_ptr &error) noexcept;

// The text of an exception for a plain box: what() of a std::exception, else "Erro desconhecido.".
QString exceptionText(const std::exception_ptr &error);

// Runs fn now, inside the guard.
template <class Fn>
void runGuarded(Fn &&fn) noexcept
{
    try {
        std::forward<Fn>(fn)();
    } catch (const Abort &) {
    } catch (...) {
        handleUnhandled(std::current_exception());
    }
}

// Wraps a handler for connect(): the slot runs inside the guard. The wrapper takes exactly the
// arguments fn takes, so connect() passes fn as many of the signal's arguments as it wants.
template <class Fn>
auto guarded(Fn fn)
{
    return [fn = std::move(fn)](auto &&...args) mutable noexcept
               requires std::is_invocable_v<Fn &, decltype(args)...>
    {
        runGuarded([&] { fn(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace toolkit
