#include "platform/failure.h"

#include "platform/ui.h"

namespace orv {

void showFailure(const std::string& caption, const FailureInfo& info) {
    ui::show(info.description, caption, ui::Icon::Information, ui::Buttons::Ok);
}

void showCurrentFailure(const std::string& caption) noexcept {
    showCurrentFailure(caption, ui::Icon::Information, ui::Buttons::Ok);
}

void showCurrentFailure(std::string_view caption) noexcept {
    try {
        showCurrentFailure(std::string(caption), ui::Icon::Information, ui::Buttons::Ok);
    } catch (...) {
        // no room for the caption: nothing more can be shown
    }
}

void showCurrentFailure(const std::string& caption, ui::Icon icon, ui::Buttons buttons) noexcept {
    try {
        ui::show(describeCurrentFailure().description, caption, icon, buttons);
    } catch (...) {
        // the box itself failed: nothing more can be shown
    }
}

}  // namespace orv
