/*
 * Checks that guard turns an exception into one message box plus a failure value, and how boxes
 * get their answers when nobody is there to click. ScopedRecordingUi collects the boxes, so it
 * must exist before the guarded call runs.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/ui.h"

using namespace orv;

TEST(Failure, GuardShowsTheBoxWithTheCaptionAndFails) {
    ui::ScopedRecordingUi rec;
    // The body only throws, so without the written return type the lambda would return void
    // instead of bool.
    bool ok = guard("Leer Fichero de Datos", []() -> bool { throwError(err::kFileNotFound); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].title, "Leer Fichero de Datos");
    EXPECT_EQ(rec->messages[0].text, err::describe(err::kFileNotFound));
    EXPECT_EQ(rec->messages[0].icon, ui::Icon::Information);
}

TEST(Failure, GuardPassesResultsAndCustomFailureValues) {
    ui::ScopedRecordingUi rec;
    EXPECT_TRUE(guard("x", [] {}));
    EXPECT_EQ(guard("x", [] { return std::string("ok"); }), "ok");
    EXPECT_EQ(guard("x", []() -> int { throw std::bad_alloc(); }, -1), -1);
    EXPECT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].text, err::describe(err::kOutOfMemory));
}

TEST(Ui, DefaultAnswersNeverLoop) {
    EXPECT_EQ(ui::defaultAnswer({"", "", ui::Icon::Question, ui::Buttons::YesNo, 2}), ui::Answer::No);
    EXPECT_EQ(ui::defaultAnswer({"", "", ui::Icon::Question, ui::Buttons::YesNo, 1}), ui::Answer::Yes);
    // Button 1 would be Retry, yet the answer is Cancel, so an unattended retry ends.
    EXPECT_EQ(ui::defaultAnswer({"", "", ui::Icon::Warning, ui::Buttons::RetryCancel, 1}),
              ui::Answer::Cancel);
}

TEST(Ui, RecordingUiAnswersFromItsScript) {
    ui::ScopedRecordingUi rec;
    rec->scriptedAnswers = {ui::Answer::No};
    EXPECT_EQ(ui::show("q", "t", ui::Icon::Question, ui::Buttons::YesNo), ui::Answer::No);
    // The one scripted answer is used up, so the default button decides.
    EXPECT_EQ(ui::show("q", "t", ui::Icon::Question, ui::Buttons::YesNo), ui::Answer::Yes);
    EXPECT_EQ(rec->messages.size(), 2u);
}
