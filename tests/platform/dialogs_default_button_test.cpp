/*
 * Checks that a message box answers Enter with its default button. With the Qt backend, a
 * simulated key press picks the given default. With a scripted backend, queued answers are used
 * first and the default fills in when the queue is empty. Each box shown is recorded with its
 * default, or nullopt when none was given. Each test swaps its backend in through InstallBackend
 * and puts the previous one back at the end.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/dialogs.h"

namespace dialogs = platform::dialogs;

namespace {

// Presses Enter in the message box once it is up, as a user hurrying through would.
void PressEnterInNextBox() {
  // The 50 ms timer fires inside the modal loop of the call that follows, once its box is up; a
  // failed ASSERT here leaves only the lambda, not the test.
  QTimer::singleShot(50, [] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
  });
}

}  // namespace

TEST(DialogsDefaultButton, EnterInAQtQuestionGivesItsDefault) {
  auto previous = dialogs::InstallBackend(nullptr);  // the Qt dialogs
  PressEnterInNextBox();
  EXPECT_EQ(dialogs::AskDefaultNo("Replace file ?", "File exists"), dialogs::Answer::No);
  PressEnterInNextBox();
  EXPECT_EQ(dialogs::MessageBox("Go on?", "Question", dialogs::Buttons::YesNo,
                                dialogs::Icon::Question, dialogs::Answer::Yes),
            dialogs::Answer::Yes);
  dialogs::InstallBackend(std::move(previous));
}

TEST(DialogsDefaultButton, ScriptedBackendRecordsAndGivesTheDefault) {
  auto* scripted = new dialogs::ScriptedBackend;
  auto previous = dialogs::InstallBackend(std::unique_ptr<dialogs::Backend>(scripted));
  // The queue is still empty, so the answer is the box's default, No.
  EXPECT_EQ(dialogs::AskDefaultNo("Replace file ?", "File exists"), dialogs::Answer::No);
  scripted->answers.push_back(dialogs::Answer::Yes);
  EXPECT_EQ(dialogs::AskDefaultNo("Replace file ?", "File exists"), dialogs::Answer::Yes);
  EXPECT_EQ(dialogs::MessageBox("Sure?", "Q", dialogs::Buttons::YesNo), dialogs::Answer::Yes);
  ASSERT_EQ(scripted->shown.size(), 3u);
  EXPECT_EQ(scripted->shown[0].defaultButton, dialogs::Answer::No);
  EXPECT_EQ(scripted->shown[2].defaultButton, std::nullopt);
  dialogs::InstallBackend(std::move(previous));
}
