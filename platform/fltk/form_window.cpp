/*
 * Builds a modal dialog from a FormSpec, lets the user edit it and copies the entries back only
 * when OK was pressed. Layout positions arrive in twips and become pixels through px; texts are
 * converted to UTF-8 for the widgets and back again on acceptance. The toolkit's menus point into
 * strings and arrays owned by runForm, so those containers must stay alive and unmoved while the
 * dialog runs. Button callbacks only set a flag and hide the window, which ends the wait in
 * runModal.
 */
#include "platform/fltk/form_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Menu_Item.H>

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/fltk/form_layout.h"
#include "platform/fltk/widgets.h"
#include "platform/text.h"

namespace orv::ui::fltk {

namespace {

// One row's entry widget and where its text goes back to.
struct Entry {
    FormRow* row;
    Fl_Input* input = nullptr;        // a text box
    Fl_Input_Choice* list = nullptr;  // an editable list
    // Exactly one of input and list must be set: without an input, list is used unchecked.
    std::string text() const {
        const char* v = input ? input->value() : list->value();
        return text::fromUtf8(v ? v : "");
    }
};

// The items of an editable list: each puts its own text into the entry.
struct ListItems {
    std::deque<std::string> texts, labels;  // stable addresses
    std::vector<Fl_Menu_Item> items;
};

// The menu button inside an Fl_Input_Choice is its direct child, so the parent is the whole
// control. The text comes from data and not from the item's label, which menuLabel has escaped:
// picking "A&B" must not enter "A&&B".
void pickItem(Fl_Widget* menu, void* data) {
    auto* choice = static_cast<Fl_Input_Choice*>(menu->parent());
    choice->value(static_cast<const std::string*>(data)->c_str());
    choice->set_changed();
}

struct Pixels {
    int x, y, w, h;
};
Pixels pixelsOf(const TwipsBox& b) {
    return {px(b.left), px(b.top), px(b.width), px(b.height)};
}

}  // namespace

bool runForm(FormSpec& form, const FileChooser& choose) {
    const FormLayout layout = layoutOf(form);
    const TwipsBox &ok = layout.ok, &cancel = layout.cancel;

    bool accepted = false;
    DialogWindow win(px(layout.innerWidth), px(layout.innerHeight));
    win.copy_label(utf8(form.title).c_str());
    std::vector<Entry> entries;
    // A deque, because a menu keeps the address of its item array and the next row's emplace_back
    // must not move earlier elements.
    std::deque<ListItems> lists;
    Fl_Widget* firstEntry = nullptr;

    // Widgets made between the window's constructor and win.end() become its children and are
    // deleted with it, hence the bare new.
    for (auto& row : form.rows) {
        Pixels lb = pixelsOf(row.labelBox), eb = pixelsOf(row.entryBox);
        auto* label = new PlainText(lb.x, lb.y, lb.w, lb.h, FL_ALIGN_LEFT);
        label->text(row.label);
        Entry e{&row};
        if (row.kind == FormRow::Kind::List) {
            e.list = new Fl_Input_Choice(eb.x, eb.y, eb.w, eb.h);
            e.list->textsize(FL_NORMAL_SIZE);
            auto& l = lists.emplace_back();
            for (const auto& c : row.choices) {
                l.texts.push_back(utf8(c));
                l.labels.push_back(menuLabel(l.texts.back()));
            }
            for (std::size_t i = 0; i < l.texts.size(); ++i) {
                Fl_Menu_Item item{};
                item.text = l.labels[i].c_str();
                item.callback_ = pickItem;
                item.user_data_ = &l.texts[i];
                item.labelsize_ = FL_NORMAL_SIZE;
                l.items.push_back(item);
            }
            // An item without text ends the menu; the toolkit is given no count.
            l.items.push_back(Fl_Menu_Item{});
            e.list->menu(l.items.data());
            e.list->value(utf8(row.text).c_str());
        } else {
            e.input = new Fl_Input(eb.x, eb.y, eb.w, eb.h);
            e.input->textsize(FL_NORMAL_SIZE);
            e.input->value(utf8(row.text).c_str());
        }
        if (!firstEntry) firstEntry = e.input ? static_cast<Fl_Widget*>(e.input) : e.list;
        if (row.kind == FormRow::Kind::TextWithFile) {
            Pixels bb = pixelsOf(row.buttonBox);
            Fl_Input* target = e.input;
            // The input pointer is captured by value because e ends with this turn of the loop. An
            // empty answer, such as a cancelled choice, leaves the entry as it was.
            new PushButton(bb.x, bb.y, bb.w, bb.h, "...", [&form, &choose, target] {
                std::string chosen = choose(form.fileDialogTitle, "", form.fileFilter);
                if (!chosen.empty()) target->value(utf8(chosen).c_str());
            });
        }
        entries.push_back(e);
    }

    Pixels okr = pixelsOf(ok), cancelr = pixelsOf(cancel);
    auto* okButton = new PushButton(okr.x, okr.y, okr.w, okr.h, form.okCaption, [&] {
        accepted = true;
        win.hide();
    });
    okButton->makeDefault();
    new PushButton(cancelr.x, cancelr.y, cancelr.w, cancelr.h, form.cancelCaption,
                   [&] { win.hide(); });
    win.end();

    hideOnCloseBox(win);
    centreOnScreen(win);
    runModal(win, firstEntry ? firstEntry : okButton);

    if (!accepted) return false;
    // The window is hidden by now, but its widgets live until win is destroyed, so their values
    // can still be read.
    for (const auto& e : entries) e.row->text = e.text();
    return true;
}

}  // namespace orv::ui::fltk
