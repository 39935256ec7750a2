#pragma once
// The progress window in real windows: modeless, with a fixed border, no
// minimise or maximise button and no place in the task bar.
#include "platform/ui.h"
// The toolkit's X headers define a macro None: they come after ui.h.
#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>

namespace orv::ui::fltk {

class DialogWindow;
class FltkUi;
class PlainText;
class PushButton;

class FltkProgressView : public ProgressView {
public:
    FltkProgressView(ProgressEvents events, const FltkUi& ui);
    ~FltkProgressView() override;
    void paint(const ProgressLook& look) override;
    // Shows the window and draws it at once, without handling any event.
    void show(const ProgressLook& look) override;
    bool shown() const override;
    void centre(const ProgressLook& look) override;
    double percentWidth(const std::string& text) const override;
    bool setIcon(const std::string& path) override;
    void setArrowPointer() override;

private:
    void apply(const ProgressLook& look);
    void draw();

    ProgressEvents events_;
    const FltkUi& ui_;
    std::unique_ptr<DialogWindow> win_;
    Fl_Widget* frame_;
    PlainText *process_, *bar_, *percent_, *general_;
    PushButton* cancel_;
};

}  // namespace orv::ui::fltk
