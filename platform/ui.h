#pragma once
// The one way the program talks to its user: message boxes, the busy
// pointer, the open-file dialog, and the windows the run needs.
//
// Three implementations: real windows when a display is there, the console
// (each box written to stderr in UTF-8, answered with its default button, so
// that a run without a display never blocks), and the recording fake of the
// tests. All texts passed in are code page 1252.
#include <deque>
#include <utility>
#include <memory>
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
struct FormRow {
    enum class Kind { Text, TextWithFile, List };
    Kind kind = Kind::Text;
    std::string label;
    std::string tag;                   // the owner's name for the row
    std::string text;                  // shown at the start; the entry after OK
    std::vector<std::string> choices;  // the entries of a list
    int top = 0;
};

struct FormSpec {
    std::string title;
    int width = 0, height = 0;  // twips
    std::vector<FormRow> rows;
    std::string okCaption, cancelCaption;
    int okTop = 0, cancelTop = 0;
    std::string fileDialogTitle;  // the chooser of a TextWithFile row
    std::string fileFilter;       // such as "*.*"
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
};

// The service in use; the console one until another is installed.
UiService& current();
// Installs a service and returns the one it replaces.
std::unique_ptr<UiService> install(std::unique_ptr<UiService> service);

// A shortcut for current().message(...).
Answer show(const std::string& text, const std::string& title, Icon icon = Icon::Information,
            Buttons buttons = Buttons::Ok, int defaultButton = 1);

class ConsoleUi : public UiService {
public:
    Answer message(const Message& m) override;
    void setBusy(bool) override {}
    std::string chooseFile(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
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

    std::vector<Message> messages;
    std::vector<bool> busyChanges;
    std::vector<std::string> fileDialogTitles;
    std::deque<Answer> scriptedAnswers;
    std::deque<std::string> scriptedFiles;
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
