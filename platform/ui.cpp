#include "platform/ui.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "platform/fs.h"
#include "platform/text.h"

namespace orv::ui {

namespace {
// Made at the first use, so that code running before main can already reach a service.
std::unique_ptr<UiService>& slot() {
    static std::unique_ptr<UiService> s = std::make_unique<ConsoleUi>();
    return s;
}

const char* iconWord(Icon i) {
    switch (i) {
        case Icon::Information: return "info";
        case Icon::Warning: return "warning";
        case Icon::Critical: return "error";
        case Icon::Question: return "question";
        case Icon::None: break;
    }
    return "message";
}

// The order matters: defaultAnswer counts through it with defaultButton, from 1.
std::vector<Answer> buttonsOf(Buttons b) {
    switch (b) {
        case Buttons::Ok: return {Answer::Ok};
        case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
        case Buttons::YesNo: return {Answer::Yes, Answer::No};
        case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
        case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

const char* answerWord(Answer a) {
    switch (a) {
        case Answer::Ok: return "OK";
        case Answer::Cancel: return "Cancel";
        case Answer::Yes: return "Yes";
        case Answer::No: return "No";
        case Answer::Retry: return "Retry";
    }
    return "";
}
}  // namespace

// Retry/Cancel gives Cancel whatever defaultButton says, so a caller that repeats on Retry is not
// kept going for ever. Otherwise a number out of range falls back to the first button: for Yes/No,
// 2 gives No, while 0 and 3 give Yes.
Answer defaultAnswer(const Message& m) {
    if (m.buttons == Buttons::RetryCancel) return Answer::Cancel;
    auto b = buttonsOf(m.buttons);
    std::size_t i = m.defaultButton >= 1 ? static_cast<std::size_t>(m.defaultButton - 1) : 0;
    return i < b.size() ? b[i] : b.front();
}

// After an install the reference lives only as long as the pointer that install returned is kept.
UiService& current() { return *slot(); }

// The caller becomes the owner of the old service. Null installs a new ConsoleUi, so the slot is
// not left empty for current to dereference.
std::unique_ptr<UiService> install(std::unique_ptr<UiService> service) {
    auto old = std::move(slot());
    slot() = service ? std::move(service) : std::make_unique<ConsoleUi>();
    return old;
}

Answer show(const std::string& text, const std::string& title, Icon icon, Buttons buttons,
            int defaultButton) {
    return current().message({text, title, icon, buttons, defaultButton});
}

namespace {
// The stream on which a console progress line stands unfinished, if any.
std::FILE* openProgressLine = nullptr;

// The null left here also tells paint that its line is no longer on the screen and has to be drawn
// again.
void endProgressLine() {
    if (!openProgressLine) return;
    std::fputc('\n', openProgressLine);
    std::fflush(openProgressLine);
    openProgressLine = nullptr;
}
}  // namespace

ConsoleProgressView::~ConsoleProgressView() {
    if (openProgressLine == out_) endProgressLine();
}

// Blank or hidden parts drop out together with their separators: "Copy", "Reading", "40%" and "3
// of 9" give "Copy: Reading 40% - 3 of 9", and without the process text "Copy 40% - 3 of 9".
std::string ConsoleProgressView::lineOf(const ProgressLook& look) {
    std::string line;
    auto join = [&](const std::string& part, const char* separator) {
        std::string t = text::trim(part);
        if (t.empty()) return;
        if (!line.empty()) line += separator;
        line += t;
    };
    join(look.caption, "");
    join(look.process.visible ? look.process.text : std::string(), ": ");
    if (look.bar.visible && look.percent.visible) join(look.percent.text, " ");
    join(look.general.visible ? look.general.text : std::string(), " - ");
    // Cut while a character is still one byte: after toUtf8 the limit would count bytes and could
    // split a character.
    return line.substr(0, kColumns);
}

void ConsoleProgressView::paint(const ProgressLook& look) {
    // Without a terminal nothing is drawn, as the control sequences below would only fill a
    // redirected file.
    if (!terminal_ || !shown_ || !out_) return;
    // A message box has ended the line: it is drawn anew.
    if (openProgressLine != out_) drawn_.clear();
    std::string line = lineOf(look);
    if (line == drawn_ && openProgressLine == out_) return;
    drawn_ = line;
    // The carriage return goes back to the first column and ESC [ K wipes what is left of a longer
    // earlier line. No line feed follows, so the line stays open.
    std::fprintf(out_, "\r%s\x1b[K", text::toUtf8(line).c_str());
    std::fflush(out_);
    openProgressLine = out_;
}

void ConsoleProgressView::show(const ProgressLook& look) {
    // Set before painting, because paint draws nothing until the view is shown.
    shown_ = true;
    paint(look);
}

// The events are not kept, since this view has nothing to click. It draws on stderr, the stream
// that message prints to, which is why message ends the progress line first.
std::unique_ptr<ProgressView> ConsoleUi::createProgressView(ProgressEvents) {
    return std::make_unique<ConsoleProgressView>(stderr, ::isatty(::fileno(stderr)) == 1);
}

Answer ConsoleUi::message(const Message& m) {
    endProgressLine();
    Answer a = defaultAnswer(m);
    std::string t = text::toUtf8(m.title), body = text::toUtf8(m.text);
    std::fprintf(stderr, "[%s] %s: %s -> %s\n", iconWord(m.icon), t.c_str(), body.c_str(),
                 answerWord(a));
    std::fflush(stderr);
    return a;
}

bool ConsoleUi::chooseDrive(DriveWindow& window) {
    std::string line =
        "[window] " + text::toUtf8(window.title) + ": " + text::toUtf8(window.countText);
    for (const auto& e : window.entries) line += "; " + text::toUtf8(e);
    std::fprintf(stderr, "%s -> Cancel\n", line.c_str());
    std::fflush(stderr);
    window.unanswered = true;
    return false;
}

// Scripted answers are used up in order, one a message, and returned even if the box has no such
// button; after the last one the default answer applies.
Answer RecordingUi::message(const Message& m) {
    messages.push_back(m);
    if (!scriptedAnswers.empty()) {
        Answer a = scriptedAnswers.front();
        scriptedAnswers.pop_front();
        return a;
    }
    return defaultAnswer(m);
}

// Scripted names are used up in order; when none is left the result is empty.
std::string RecordingUi::chooseFile(const std::string& title, const std::string&,
                                    const std::string&) {
    fileDialogTitles.push_back(title);
    if (scriptedFiles.empty()) return {};
    std::string f = scriptedFiles.front();
    scriptedFiles.pop_front();
    return f;
}

// The copy is taken before any text is filled in, so it shows the form as the caller passed it. Of
// several texts for one tag the last wins, and rows without one keep theirs.
bool RecordingUi::showForm(FormSpec& form) {
    forms.push_back(form);
    if (!formAnswer) return false;
    for (auto& row : form.rows)
        for (const auto& [tag, text] : formTexts)
            if (tag == row.tag) row.text = text;
    return true;
}

// Unlike the scripted queues, driveAnswer is not used up: it answers each call until it is
// changed. It is not checked against the entries.
bool RecordingUi::chooseDrive(DriveWindow& window) {
    driveWindows.push_back(window);
    if (!driveAnswer) return false;
    window.selected = *driveAnswer;
    return true;
}

// No font is measured, so layouts come out the same on every machine: "100%" is 420 wide.
double HeadlessProgressView::percentWidth(const std::string& text) const {
    return 105.0 * static_cast<double>(text.size());
}

bool HeadlessProgressView::setIcon(const std::string& path) { return fs::isRegularFile(path); }

namespace {
// Paints into a RecordedProgress; the record outlives the view.
class RecordingProgressView : public HeadlessProgressView {
public:
    explicit RecordingProgressView(std::shared_ptr<RecordedProgress> r) : r_(std::move(r)) {}
    // The record is shared with RecordingUi and stays readable after this. Dropping the events
    // keeps a later deliver from calling into an owner that may be gone.
    ~RecordingProgressView() override {
        r_->destroyed = true;
        r_->shown = false;
        r_->events = {};
    }
    void paint(const ProgressLook& look) override {
        r_->look = look;
        ++r_->paints;
    }
    void show(const ProgressLook& look) override {
        // Counts as a paint too, so `paints` also rises with each show.
        paint(look);
        r_->shown = true;
    }
    bool shown() const override { return r_->shown; }
    void centre(const ProgressLook&) override { r_->centred = true; }
    bool setIcon(const std::string& path) override {
        if (!HeadlessProgressView::setIcon(path)) return false;
        r_->icons.push_back(path);
        return true;
    }
    void setArrowPointer() override { ++r_->arrowPointers; }

private:
    std::shared_ptr<RecordedProgress> r_;
};
}  // namespace

// An action leaves the queue before its callback runs, so a callback that queues more actions or
// calls deliver again does not get the same one twice. Callbacks are tested because the view's
// destructor empties them; actions left over then have no effect.
void RecordedProgress::deliver() {
    while (!pending.empty()) {
        Action a = pending.front();
        pending.pop_front();
        switch (a) {
            case Action::Cancel:
                if (events.cancelClicked) events.cancelClicked();
                break;
            case Action::Close:
                // The window is hidden only when it is shown and closeRequested agrees by giving
                // true.
                if (shown && events.closeRequested && events.closeRequested()) shown = false;
                break;
            case Action::Hover:
                if (events.pointerOverCancel) events.pointerOverCancel();
                break;
        }
    }
}

void RecordingUi::processEvents() {
    ++eventRounds;
    // Records of destroyed views stay in the list; their queues are emptied without calling
    // anything.
    for (auto& w : progressWindows) w->deliver();
}

std::unique_ptr<ProgressView> RecordingUi::createProgressView(ProgressEvents events) {
    auto r = std::make_shared<RecordedProgress>();
    r->events = std::move(events);
    progressWindows.push_back(r);
    return std::make_unique<RecordingProgressView>(r);
}

ScopedRecordingUi::ScopedRecordingUi() {
    auto r = std::make_unique<RecordingUi>();
    // Taken before the move, after which the slot owns the service.
    ui_ = r.get();
    previous_ = install(std::move(r));
}

// The recording service that install hands back is destroyed at once, and its records with it
// unless shared elsewhere. Nested scopes must end in reverse order, or an earlier service would be
// put back too soon.
ScopedRecordingUi::~ScopedRecordingUi() { install(std::move(previous_)); }

}  // namespace orv::ui
