#include "platform/ui.h"

#include <cstdio>
#include <mutex>

#include "platform/text.h"

namespace orv::ui {

namespace {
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

Answer defaultAnswer(const Message& m) {
    if (m.buttons == Buttons::RetryCancel) return Answer::Cancel;
    auto b = buttonsOf(m.buttons);
    std::size_t i = m.defaultButton >= 1 ? static_cast<std::size_t>(m.defaultButton - 1) : 0;
    return i < b.size() ? b[i] : b.front();
}

UiService& current() { return *slot(); }

std::unique_ptr<UiService> install(std::unique_ptr<UiService> service) {
    auto old = std::move(slot());
    slot() = service ? std::move(service) : std::make_unique<ConsoleUi>();
    return old;
}

Answer show(const std::string& text, const std::string& title, Icon icon, Buttons buttons,
            int defaultButton) {
    return current().message({text, title, icon, buttons, defaultButton});
}

Answer ConsoleUi::message(const Message& m) {
    Answer a = defaultAnswer(m);
    std::string t = text::toUtf8(m.title), body = text::toUtf8(m.text);
    std::fprintf(stderr, "[%s] %s: %s -> %s\n", iconWord(m.icon), t.c_str(), body.c_str(),
                 answerWord(a));
    std::fflush(stderr);
    return a;
}

Answer RecordingUi::message(const Message& m) {
    messages.push_back(m);
    if (!scriptedAnswers.empty()) {
        Answer a = scriptedAnswers.front();
        scriptedAnswers.pop_front();
        return a;
    }
    return defaultAnswer(m);
}

std::string RecordingUi::chooseFile(const std::string& title, const std::string&,
                                    const std::string&) {
    fileDialogTitles.push_back(title);
    if (scriptedFiles.empty()) return {};
    std::string f = scriptedFiles.front();
    scriptedFiles.pop_front();
    return f;
}

bool RecordingUi::showForm(FormSpec& form) {
    forms.push_back(form);
    if (!formAnswer) return false;
    for (auto& row : form.rows)
        for (const auto& [tag, text] : formTexts)
            if (tag == row.tag) row.text = text;
    return true;
}

ScopedRecordingUi::ScopedRecordingUi() {
    auto r = std::make_unique<RecordingUi>();
    ui_ = r.get();
    previous_ = install(std::move(r));
}

ScopedRecordingUi::~ScopedRecordingUi() { install(std::move(previous_)); }

}  // namespace orv::ui
