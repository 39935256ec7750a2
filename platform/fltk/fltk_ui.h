#pragma once
// The UI service in real windows. Made only by installForEnvironment
// (ui_select.h), once the display is open.
#include <memory>
#include <string>

#include "platform/ui.h"

namespace orv::ui::fltk {

class FltkUi : public UiService {
public:
    FltkUi();
    Answer message(const Message& m) override;
    // The busy pointer over every window of the program; message boxes and
    // dialogs opened later show the arrow.
    void setBusy(bool busy) override;
    std::string chooseFile(const std::string& title, const std::string& initialPath,
                           const std::string& filter) override;
    bool showForm(FormSpec& form) override;
    bool chooseDrive(DriveWindow& window) override;
    bool interactive() const override { return true; }
    void processEvents() override;
    std::unique_ptr<ProgressView> createProgressView(ProgressEvents events) override;

    bool busy() const { return busy_; }

private:
    bool busy_ = false;
};

// The file chooser's pattern for a filter: "*.*" and "" mean every file.
std::string chooserPattern(const std::string& filter);

}  // namespace orv::ui::fltk
