/*
 * Checks clsGestorProgreso against a recording UI, so that the windows, message boxes and
 * busy-pointer changes it causes can be read back as data. The tests put values through its
 * members and then look at the recorded window's look, paint count and flags. User actions are
 * only queued on the recorded window; they take effect when a test calls processEvents, and
 * message boxes raised then are answered from scriptedAnswers, which must be filled beforehand.
 * Tests that need a shown window call setUpLikeTheRun first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"
#include "test_support.h"

using namespace orv;
using namespace orv::literals;

namespace {

Currency cur(double d) {
    return Currency::fromDouble(d);
}

// The progress window as the run sets it up, drawn into a recording UI.
class ProgressTest : public ::testing::Test {
protected:
    // The language goes first because putting the title loads the window, and the cancel caption
    // is taken from the language at that moment.
    void setUpLikeTheRun(const std::string& idioma = "C") {
        p.strIdioma(idioma);
        p.strTituloProceso("Lurbeltzeko Ogasuna");
        p.strIconoAplicacion(icon);
        p.strMensajeCancelacion("¿Desea cancelar?"_a);
        p.curProgreso(Currency());
        p.Mostrar();
    }
    // Throws when no window has been loaded yet, so a test must touch a control before calling it.
    ui::RecordedProgress& window() { return *rec->progressWindows.at(0); }

    // Declared before p so that it is destroyed after it: releasing p still records the pointer
    // change and the unload here.
    ui::ScopedRecordingUi rec;
    test::TempDir dir;
    // Needs dir to be built already. The content is just a word, not a picture, since these tests
    // look only at the path recorded for the icon.
    std::string icon = dir.write("qka.ico", "icon");
    clsGestorProgreso p;
};

TEST_F(ProgressTest, RunSetupShowsOneCentredWindowWithTheBusyPointer) {
    setUpLikeTheRun();
    ASSERT_EQ(rec->progressWindows.size(), 1u);
    auto& w = window();
    EXPECT_TRUE(w.shown);
    EXPECT_TRUE(w.centred);
    EXPECT_EQ(w.look.caption, "Lurbeltzeko Ogasuna");
    EXPECT_EQ(w.icons, std::vector<std::string>{icon});
    // The zero percentage put during setup hides both the bar and its label.
    EXPECT_FALSE(w.look.bar.visible);
    EXPECT_FALSE(w.look.percent.visible);
    EXPECT_EQ(w.look.cancel.text, "&Cancelar");
    EXPECT_EQ(rec->busyChanges, std::vector<bool>{true});
    EXPECT_FALSE(p.booCancelado());
}

// The inner scope ends the object's life while the recorder lives on. The fixture's own p is never
// touched here and so loads no window, which leaves the local one at index 0.
TEST_F(ProgressTest, ReleaseRestoresThePointerAndUnloadsWithoutAsking) {
    {
        clsGestorProgreso local;
        local.strTituloProceso("t");
        local.Mostrar();
    }
    ASSERT_EQ(rec->progressWindows.size(), 1u);
    EXPECT_TRUE(window().destroyed);
    EXPECT_FALSE(window().shown);
    EXPECT_EQ(rec->busyChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(rec->messages.empty());
}

// Blanks around the language and its case do not matter, but the whole value must be C: "CA" and
// the empty string both get the other caption. Each case builds its own recorder, so index 0 is
// the window of that case.
TEST(ProgressLanguage, CancelCaptionFollowsTheLanguageReadAtLoad) {
    const struct {
        const char* idioma;
        const char* caption;
    } cases[] = {{"C", "&Cancelar"},   {"c", "&Cancelar"}, {" C ", "&Cancelar"}, {"E", "&Ezeztatu"},
                 {"EUS", "&Ezeztatu"}, {"", "&Ezeztatu"},  {"CA", "&Ezeztatu"}};
    for (const auto& c : cases) {
        ui::ScopedRecordingUi rec;
        clsGestorProgreso p;
        p.strIdioma(c.idioma);
        p.strTituloProceso("t");
        // Read once: a later language does not change the loaded window.
        p.strIdioma(std::string(c.idioma) == "C" ? "E" : "C");
        // Touches the loaded window once more, so a caption taken afresh from the changed language
        // would show up below.
        p.strProcesoEnCurso("x");
        ASSERT_EQ(rec->progressWindows.size(), 1u);
        EXPECT_EQ(rec->progressWindows[0]->look.cancel.text, c.caption) << "'" << c.idioma << "'";
    }
}

// The language, the question and the cancel flag live in the object alone; using them must not
// create a window.
TEST_F(ProgressTest, OnlyTouchingAControlLoadsTheWindow) {
    p.strIdioma("C");
    p.strMensajeCancelacion("q");
    EXPECT_FALSE(p.booCancelado());
    EXPECT_TRUE(rec->progressWindows.empty());

    p.strTituloProceso("Lurbeltzeko Ogasuna");
    ASSERT_EQ(rec->progressWindows.size(), 1u);
    // Load empties the design caption and the upper text; the caption put follows.
    EXPECT_EQ(window().look.caption, "Lurbeltzeko Ogasuna");
    EXPECT_EQ(window().look.bar.width, 0);
    EXPECT_FALSE(window().shown);
}

// Paints are compared with the count taken after setup, because the setup itself paints. Putting
// the question changes nothing visible and adds no paint.
TEST_F(ProgressTest, EveryChangeButTheQuestionRepaints) {
    setUpLikeTheRun();
    auto& w = window();
    int before = w.paints;
    p.strProcesoEnCurso("Declaración 1"_a);
    EXPECT_EQ(w.paints, before + 1);
    EXPECT_EQ(w.look.process.text, "Declaración 1"_a);
    p.strProcesoGeneral("Ref 7");
    EXPECT_EQ(w.paints, before + 2);
    EXPECT_EQ(w.look.general.text, "Ref 7");
    p.curProgreso(cur(40));
    EXPECT_EQ(w.paints, before + 3);
    p.strTituloProceso("Otro");
    EXPECT_EQ(w.paints, before + 4);
    EXPECT_EQ(w.look.caption, "Otro");
    p.strIconoAplicacion(dir.file("missing.ico"));
    EXPECT_EQ(w.paints, before + 5);
    EXPECT_EQ(w.icons.size(), 1u) << "an unreadable icon keeps the one before";
    p.strMensajeCancelacion("q");
    EXPECT_EQ(w.paints, before + 5);
}

// The headless label is 105 twips a character; the full bar is 4995 twips,
// the bar's left 60.
TEST_F(ProgressTest, PercentageDrawsBarAndLabel) {
    using Back = ui::ProgressLook::Back;
    // Width is the percentage of 4995, and above the small values the label is centred on the bar.
    // For 12.5 the bar is 624.375 wide and "12,5%" takes 5 x 105 = 525, so left is 60 + 312.1875 -
    // 262.5 = 109.6875. The rows for 5 and 0.5 keep the label at the bar's left on the menu
    // colour; from 6 up it sits on blue.
    const struct {
        double p;
        bool barVisible;
        double barWidth;
        const char* text;
        Back back;
        double left;
        bool labelVisible;
    } cases[] = {
        {5, true, 249.75, "5%", Back::Menu, 60, true},
        {6, true, 299.7, "6%", Back::Blue, 60 + 299.7 / 2 - 105, true},
        {12.5, true, 624.375, "12,5%", Back::Blue, 60 + 624.375 / 2 - 262.5, true},
        {99.99, true, 4994.5005, "99,99%", Back::Blue, 60 + 4994.5005 / 2 - 315, true},
        {100, true, 4995, "100%", Back::Blue, 60 + 2497.5 - 210, true},
        {150, true, 4995, "100%", Back::Blue, 60 + 2497.5 - 210, true},
        {0.5, true, 24.975, "0,5%", Back::Menu, 60, true},
        {0, false, 0, "100%", Back::Blue, 60, false},  // the label keeps its text, hidden
    };
    setUpLikeTheRun();
    // Every case starts from a full bar, so nothing carries over from the case before. The row for
    // 0 depends on it: its "100%" and blue are what this put left behind.
    p.curProgreso(cur(150));
    for (const auto& c : cases) {
        p.curProgreso(cur(c.p));
        const auto& l = window().look;
        SCOPED_TRACE(c.p);
        EXPECT_EQ(l.bar.visible, c.barVisible);
        EXPECT_DOUBLE_EQ(l.bar.width, c.barWidth);
        EXPECT_EQ(l.percent.text, c.text);
        EXPECT_EQ(l.percentBack, c.back);
        EXPECT_DOUBLE_EQ(l.percent.left, c.left);
        EXPECT_EQ(l.percent.visible, c.labelVisible);
        p.curProgreso(cur(150));
    }
}

// The width stays at the 2497.5 of the earlier 50 percent, half of 4995, while the label already
// shows the new text at the bar's left.
TEST_F(ProgressTest, NegativePercentageKeepsTheBarAndShowsItsText) {
    setUpLikeTheRun();
    p.curProgreso(cur(50));
    p.curProgreso(cur(-3));
    const auto& l = window().look;
    EXPECT_TRUE(l.bar.visible);
    EXPECT_DOUBLE_EQ(l.bar.width, 2497.5);
    EXPECT_EQ(l.percent.text, "-3%");
    EXPECT_EQ(l.percentBack, ui::ProgressLook::Back::Menu);
    EXPECT_DOUBLE_EQ(l.percent.left, 60);
    EXPECT_TRUE(l.percent.visible);
    // A product past the fixed-point range fails the same way.
    p.curProgreso(Currency::fromRaw(INT64_MIN / 2));
    EXPECT_DOUBLE_EQ(window().look.bar.width, 2497.5);
    EXPECT_TRUE(rec->messages.empty());
}

// The value is worked out from the drawn width and rounded to a whole number, halves going to the
// even one: 2.5 reads back as 2 and 3.5 as 4. A put of 150 reads 100 because the bar stops at full
// width.
TEST_F(ProgressTest, PercentageReadsBackFromTheBarWidth) {
    const struct {
        double put, get;
    } cases[] = {{50, 50}, {0, 0}, {150, 100}, {33.3333, 33}, {2.5, 2}, {3.5, 4}, {99.6, 100}};
    setUpLikeTheRun();
    for (const auto& c : cases) {
        p.curProgreso(cur(c.put));
        EXPECT_EQ(p.curProgreso(), cur(c.get)) << c.put;
    }
    clsGestorProgreso fresh;  // read before anything was drawn: loads, width 0
    EXPECT_EQ(fresh.curProgreso(), Currency());
}

// A click on Cancel reaches the window only when the run processes events.
TEST_F(ProgressTest, CancelButtonAsksAndKeepsTheWindowShown) {
    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        clsGestorProgreso q;
        q.strIdioma("C");
        q.strTituloProceso("Lurbeltzeko Ogasuna");
        q.strMensajeCancelacion("¿Desea cancelar?"_a);
        q.Mostrar();
        auto& w = *rec->progressWindows.back();
        // Both passes share one recorder, so the first pass's question must go before the second
        // one is counted.
        rec->messages.clear();
        rec->scriptedAnswers = {answer};
        w.userClicksCancel();
        EXPECT_TRUE(rec->messages.empty());
        EXPECT_FALSE(q.booCancelado());

        rec->processEvents();
        ASSERT_EQ(rec->messages.size(), 1u);
        const auto& m = rec->messages[0];
        EXPECT_EQ(m.text, "¿Desea cancelar?"_a);
        EXPECT_EQ(m.title, "Lurbeltzeko Ogasuna");
        EXPECT_EQ(m.icon, ui::Icon::Question);
        EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(m.defaultButton, 1);
        EXPECT_EQ(q.booCancelado(), answer == ui::Answer::Yes);
        // Even a Yes only sets the flag; unlike the close box, the button leaves the window up.
        EXPECT_TRUE(w.shown);
    }
}

TEST_F(ProgressTest, CloseBoxAsksTheSameQuestion) {
    setUpLikeTheRun();
    auto& w = window();
    rec->scriptedAnswers = {ui::Answer::No};
    w.userClosesWindow();
    rec->processEvents();
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].text, "¿Desea cancelar?"_a);
    EXPECT_TRUE(w.shown);
    EXPECT_FALSE(p.booCancelado());

    rec->scriptedAnswers = {ui::Answer::Yes};
    w.userClosesWindow();
    rec->processEvents();
    EXPECT_FALSE(w.shown);
    EXPECT_TRUE(p.booCancelado());

    // The run goes on: members after the close act on a window that is not
    // shown again, and the flag stays set.
    p.curProgreso(cur(70));
    p.strProcesoEnCurso("x");
    EXPECT_EQ(p.curProgreso(), cur(70));
    // Looks at every recorded window, so the check holds whether the later calls reuse the closed
    // window or load another.
    for (const auto& r : rec->progressWindows) EXPECT_FALSE(r->shown);
    EXPECT_TRUE(p.booCancelado());
}

TEST_F(ProgressTest, WhileTheRunCannotStopCancelIsGreyedAndNothingIsAsked) {
    setUpLikeTheRun();
    auto& w = window();
    const int paints = w.paints;
    p.booCancelable(false);
    EXPECT_FALSE(w.look.cancel.enabled);
    EXPECT_EQ(w.paints, paints + 1);
    // A click queued before the button was greyed, and the close box.
    rec->scriptedAnswers = {ui::Answer::Yes, ui::Answer::Yes};
    w.userClicksCancel();
    w.userClosesWindow();
    rec->processEvents();
    EXPECT_TRUE(rec->messages.empty());
    EXPECT_TRUE(w.shown);
    EXPECT_FALSE(p.booCancelado());

    p.booCancelable(true);
    EXPECT_TRUE(w.look.cancel.enabled);
    // No new answer is scripted: those above were not used up, and the first now answers this
    // click.
    w.userClicksCancel();
    rec->processEvents();
    EXPECT_EQ(rec->messages.size(), 1u);
    EXPECT_TRUE(p.booCancelado());
}

// Neither question nor language is put, so the built-in question must appear, with the window's
// caption as its title.
TEST_F(ProgressTest, DefaultQuestionAndPointerOverCancel) {
    p.strTituloProceso("T");
    p.Mostrar();
    rec->scriptedAnswers = {ui::Answer::Yes};
    window().userMovesOverCancel();
    window().userClicksCancel();
    rec->processEvents();
    EXPECT_EQ(window().arrowPointers, 1);
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].text, "¿Está Vd. seguro que desea cancelar el proceso?"_a);
    EXPECT_EQ(rec->messages[0].title, "T");
    EXPECT_TRUE(p.booCancelado());
}

}  // namespace
