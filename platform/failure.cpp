#include "platform/failure.h"

#include "platform/ui.h"

namespace orv {

void showFailure(const std::string& caption, const FailureInfo& info) {
    ui::show(info.description, caption, ui::Icon::Information, ui::Buttons::Ok);
}

void showCurrentFailure(const std::string& caption) noexcept {
    try {
        showFailure(caption, describeCurrentFailure());
    } catch (...) {
        // the box itself failed: nothing more can be shown
    }
}

}  // namespace orv
