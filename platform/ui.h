#pragma once
// The one way the program talks to its user: message boxes, the busy
// pointer, the open-file dialog, and the windows the run needs.
//
// Three implementations: real windows when a display is there, the console
// (each box written to stderr in UTF-8, answered with its default button, so
// that a run without a display never blocks), and the recording fake of the
// tests. All texts passed in are code page 1252.
#include <cstdio>
#include <deque>
#include <functional>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    std::string text;   // may hold several lines
    std::string title;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 1;  // 1 for the first button, 2 for the second...
};

// The answer a box gives when nobody can click: its default button; a
// Retry/Cancel box answers Cancel, since retrying unattended would loop.
Answer defaultAnswer(const Message& m);

// A modal form of labelled rows (the parameter window): each row a text
// box, a text box with a "..." file chooser, or an editable list.
// Positions are in twips, as the rows are laid out by their owner.

// The place of one control in twips (15 twips a pixel at 96 dots an inch).
struct TwipsBox {
    int left = 0, top = 0, width = 0, height = 0;
};

struct FormRow {
    enum class Kind { Text, TextWithFile, List };
    Kind kind = Kind::Text;
    std::string label;
    std::string tag;                   // the owner's name for the row
    std::string text;                  // shown at the start; the entry after OK
    std::vector<std::string> choices;  // the entries of a list
    int top = 0;
    // Where the owner places the row's label, its entry (text box or list)
    // and, for TextWithFile, its "..." button. Tab order: row by row.
    TwipsBox labelBox, entryBox, buttonBox;
};

struct FormSpec {
    std::string title;
    int width = 0, height = 0;  // twips
    std::vector<FormRow> rows;
    std::string okCaption, cancelCaption;
    int okTop = 0, cancelTop = 0;
    TwipsBox okBox, cancelBox;  // OK is the default button (Enter)
    std::string fileDialogTitle;  // the chooser of a TextWithFile row
    std::string fileFilter;       // such as "*.*"
};

// The drive selection window: a label with the number of disks the copy
// needs, a list of destinations to choose from (no typing) beside two
// pictures (a stack of diskettes, a drive), an accept button (the default,
// Enter) and a cancel button. Modal, centred on the screen and kept above
// the other windows. Positions and sizes in twips, as the owner lays them
// out; `size` is the whole window (only its width and height count).
struct DriveWindow {
    std::string title;
    TwipsBox size;
    std::string countText;
    TwipsBox countBox;
    TwipsBox disksPicture, drivePicture;  // 32 x 32 pixels each
    std::vector<std::string> entries;
    TwipsBox listBox;
    // The entry shown selected; after accept, the entry chosen (-1 when the
    // list is empty).
    int selected = 0;
    std::string okCaption, cancelCaption;
    TwipsBox okBox, cancelBox;
    std::string iconFile;  // the window icon; "" or unreadable: none
    // Set by a service that cancelled the window because nobody can answer
    // it (no display): the cancel is no one's choice.
    bool unanswered = false;
};

// What a progress window shows: its controls as their owner last set them.
// Positions and sizes are in twips; the bar and the percentage label are
// placed inside the frame, the other controls on the window. A control's
// `text` is code page 1252; the Cancel caption marks its access key with "&".
struct ProgressLook {
    struct Control {
        double left = 0, top = 0, width = 0, height = 0;
        bool visible = true;
        std::string text;
        bool enabled = true;  // false: greyed, and it takes no click
    };
    enum class Back { Blue, Menu };  // the percentage label's back colour

    std::string caption;
    double width = 0, height = 0;  // the whole window
    Control process;               // upper text, centred
    Control frame;                 // holds the bar and the percentage
    Control bar;                   // blue, no text
    Control percent;               // white bold text, sized to its text
    Back percentBack = Back::Blue;
    Control general;  // lower text, left-aligned
    Control cancel;   // the Cancel button
};

// What the user does to a progress window. The handlers run only while the
// service processes events (UiService::processEvents, or inside a modal
// box), never on their own.
struct ProgressEvents {
    std::function<void()> cancelClicked;
    // The close box: true lets the window close, false keeps it open.
    std::function<bool()> closeRequested;
    std::function<void()> pointerOverCancel;
};

// A modeless progress window drawn by the service that made it. A new view
// is hidden; nothing it shows changes until `paint` or `show`.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    // Draws `look` now (also on a hidden window, which keeps it).
    virtual void paint(const ProgressLook& look) = 0;
    // Draws `look` and shows the window, without waiting for the user.
    virtual void show(const ProgressLook& look) = 0;
    virtual bool shown() const = 0;
    // Sizes the window as in `look` and moves it to the middle of the screen.
    virtual void centre(const ProgressLook& look) = 0;
    // The width in twips of the percentage label sized to `text`.
    virtual double percentWidth(const std::string& text) const = 0;
    // The icon from an icon file; false (icon unchanged) when it cannot be read.
    virtual bool setIcon(const std::string& path) = 0;
    // The window's own pointer back to the arrow (a busy pointer over the
    // whole program still wins).
    virtual void setArrowPointer() = 0;
};

// The view of a service without windows: it keeps nothing on screen, and
// its labels measure 105 twips a character.
class HeadlessProgressView : public ProgressView {
public:
    void paint(const ProgressLook&) override {}
    void show(const ProgressLook&) override { shown_ = true; }
    bool shown() const override { return shown_; }
    void centre(const ProgressLook&) override {}
    double percentWidth(const std::string& text) const override;
    bool setIcon(const std::string& path) override;
    void setArrowPointer() override {}

protected:
    bool shown_ = false;
};

class UiService {
public:
    virtual ~UiService() = default;
    virtual Answer message(const Message& m) = 0;
    // The busy (wait) pointer on or off.
    virtual void setBusy(bool busy) = 0;
    // Asks for a file to open; "" when the user cancels. `filter` is a
    // pattern such as "*.ini".
    virtual std::string chooseFile(const std::string& title, const std::string& initialPath,
                                   const std::string& filter) = 0;
    // Shows the form modally. True when the user accepted it (OK), with each
    // row's text as entered; false for Cancel or the close box. Where nobody
    // can answer, the form is cancelled.
    virtual bool showForm(FormSpec& form) {
        (void)form;
        return false;
    }
    // True when windows are really shown to a user.
    virtual bool interactive() const { return false; }
    // Lets the shown windows handle what the user did since the last call
    // (clicks, close boxes, repaints), then returns without waiting.
    virtual void processEvents() {}
    // A new hidden progress window whose user actions reach `events`.
    virtual std::unique_ptr<ProgressView> createProgressView(ProgressEvents events) {
        (void)events;
        return std::make_unique<HeadlessProgressView>();
    }
    // Shows the drive window modally. True when the user accepted it, with
    // the chosen entry in `selected`; false for Cancel or the close box
    // (Escape does nothing). Where nobody can answer, it is cancelled.
    virtual bool chooseDrive(DriveWindow& window) {
        window.unanswered = true;
        return false;
    }
};

// The service in use; the console one until another is installed.
UiService& current();
// Installs a service and returns the one it replaces.
std::unique_ptr<UiService> install(std::unique_ptr<UiService> service);

// A shortcut for current().message(...).
Answer show(const std::string& text, const std::string& title, Icon icon = Icon::Information,
            Buttons buttons = Buttons::Ok, int defaultButton = 1);

// The progress window of the console: its caption, texts and percentage on
// one line of `out`, rewritten in place, when `terminal` says that `out` is
// a terminal; nothing at all otherwise, so that a log stays clean. The line
// is drawn once the window is shown, again only when what it says changed,
// and ended when the view goes (or a message box of the console comes).
class ConsoleProgressView : public HeadlessProgressView {
public:
    ConsoleProgressView(std::FILE* out, bool terminal) : out_(out), terminal_(terminal) {}
    ~ConsoleProgressView() override;
    void paint(const ProgressLook& look) override;
    void show(const ProgressLook& look) override;
    // The line for `look` (code page 1252), at most kColumns characters.
    static std::string lineOf(const ProgressLook& look);
    static constexpr std::size_t kColumns = 79;

private:
    std::FILE* out_;
    bool terminal_;
    std::string drawn_;
};

class ConsoleUi : public UiService {
public:
    Answer message(const Message& m) override;
    void setBusy(bool) override {}
    std::string chooseFile(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    // A ConsoleProgressView on stderr.
    std::unique_ptr<ProgressView> createProgressView(ProgressEvents events) override;
    // Writes the window's title, count and entries to stderr and cancels it
    // (unanswered).
    bool chooseDrive(DriveWindow& window) override;
};

// One progress window made through a RecordingUi: what it showed, and the
// user's actions a test queues for the next processEvents. Outlives its
// view, so a test can read it after the owner is gone.
struct RecordedProgress {
    ProgressLook look;   // as last painted or shown
    int paints = 0;      // paint and show calls
    bool shown = false;  // now on screen
    bool centred = false;
    bool destroyed = false;  // the view was released
    int arrowPointers = 0;
    std::vector<std::string> icons;  // every icon set, in order
    ProgressEvents events;           // cleared when the view is released

    // Queue a click on Cancel, or a click on the close box (the window
    // closes when its owner lets it).
    void userClicksCancel() { pending.push_back(Action::Cancel); }
    void userClosesWindow() { pending.push_back(Action::Close); }
    void userMovesOverCancel() { pending.push_back(Action::Hover); }
    // Runs the queued actions in order (what processEvents does).
    void deliver();

private:
    enum class Action { Cancel, Close, Hover };
    std::deque<Action> pending;
};

// Records what the program shows; answers boxes from a script, then with
// their default answers.
class RecordingUi : public UiService {
public:
    Answer message(const Message& m) override;
    void setBusy(bool busy) override { busyChanges.push_back(busy); }
    std::string chooseFile(const std::string& title, const std::string&,
                           const std::string&) override;
    // Records the form; when `formAnswer` is set, fills the rows from
    // `formTexts` (by tag) and accepts, else cancels.
    bool showForm(FormSpec& form) override;
    std::vector<FormSpec> forms;
    bool formAnswer = false;
    std::vector<std::pair<std::string, std::string>> formTexts;
    // Records the drive window; when `driveAnswer` is set, accepts it with
    // that entry chosen, else cancels.
    bool chooseDrive(DriveWindow& window) override;
    std::vector<DriveWindow> driveWindows;
    std::optional<int> driveAnswer;

    std::vector<Message> messages;
    std::vector<bool> busyChanges;
    std::vector<std::string> fileDialogTitles;
    std::deque<Answer> scriptedAnswers;
    std::deque<std::string> scriptedFiles;

    // Counts the calls and delivers the actions queued on the progress
    // windows.
    void processEvents() override;
    std::unique_ptr<ProgressView> createProgressView(ProgressEvents events) override;
    int eventRounds = 0;
    std::vector<std::shared_ptr<RecordedProgress>> progressWindows;
};

// Installs a RecordingUi for the life of the object and puts the previous
// service back at its end.
class ScopedRecordingUi {
public:
    ScopedRecordingUi();
    ~ScopedRecordingUi();
    ScopedRecordingUi(const ScopedRecordingUi&) = delete;
    ScopedRecordingUi& operator=(const ScopedRecordingUi&) = delete;
    RecordingUi& operator*() { return *ui_; }
    RecordingUi* operator->() { return ui_; }

private:
    RecordingUi* ui_;
    std::unique_ptr<UiService> previous_;
};

}  // namespace orv::ui
