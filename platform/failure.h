#pragma once
// The one way a procedure handles an unexpected run-time failure: the box
// is shown at once (information icon, the failure's description as text,
// the procedure's caption as title, or the component's own title when the
// procedure has none) and the procedure reports failure through its result.
//
//     bool clsX::booCargar() {
//         return guard("Cargar Gestor Objetos"_a, [&] { ...; return true; });
//     }
//
// Statements that must go on after a failure are each wrapped in their own
// guard. No exception leaves a guard.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/error.h"
#include "platform/ui.h"

namespace orv {

// Shows the failure box for `info`, titled `caption`.
void showFailure(const std::string& caption, const FailureInfo& info);
// Inside a catch block: shows the box for the exception being handled.
void showCurrentFailure(const std::string& caption) noexcept;
void showCurrentFailure(std::string_view caption) noexcept;
inline void showCurrentFailure(const char* caption) noexcept {
    showCurrentFailure(std::string_view(caption));
}
// The same box with an icon and buttons of its own (its answer is not used).
void showCurrentFailure(const std::string& caption, ui::Icon icon,
                        ui::Buttons buttons = ui::Buttons::Ok) noexcept;

// Runs f; on an exception shows the box and gives `onFailure` (a void f
// gives true on success and false on failure).
// The caption is only made into a text when the box is shown.
template <class F, class R = std::invoke_result_t<F>>
auto guard(std::string_view caption, F&& f,
           std::conditional_t<std::is_void_v<R>, bool, R> onFailure = {}) noexcept {
    try {
        if constexpr (std::is_void_v<R>) {
            std::forward<F>(f)();
            return true;
        } else {
            return std::forward<F>(f)();
        }
    } catch (...) {
        showCurrentFailure(caption);
        return onFailure;
    }
}

// Runs f and swallows any failure silently (for procedures whose failures
// are ignored by design); true when f ran through.
template <class F>
bool quietly(F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace orv
