/*
 * Tests that ui::Form runs its events once and in order around its visible state, returns modal
 * results, shows an exception from a handler as a message, and drives a FormWindow both ways. The
 * fixture logs each handler and view notification together with the form's visibility at that
 * moment, so one vector check covers both order and state.
 */
#include "ui/form.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/dialogs.h"
#include "ui/views/form_window.h"

namespace {

// Records the events of a form and what its view saw.
struct FormFixture : ::testing::Test {
  ui::Form form{"Form9", "TForm9"};
  std::vector<std::string> events;

  void SetUp() override {
    // No "-hidden" entry is ever expected, so OnShow runs once the form is visible and OnClose
    // while it still is.
    form.OnShow = [this] { events.push_back(form.Visible() ? "show" : "show-hidden"); };
    form.OnActivate = [this] { events.push_back("activate"); };
    form.OnClose = [this] { events.push_back(form.Visible() ? "close" : "close-hidden"); };
    form.Subscribe([this] { events.push_back(form.Visible() ? "view:shown" : "view:hidden"); });
  }
};

TEST_F(FormFixture, ShowsAndClosesOnceWithItsEventsFirst) {
  EXPECT_FALSE(form.Visible());
  form.Close();  // closing a hidden form does nothing
  form.Show();
  form.Show();
  form.Activate();
  form.Close();
  form.Close();
  // Repeated Show and Close add nothing, the Close before Show adds nothing, and each handler
  // comes before the view hears of the change.
  EXPECT_EQ(events, (std::vector<std::string>{"show", "view:shown", "activate", "close",
                                              "view:hidden"}));
}

TEST_F(FormFixture, ModalResults) {
  // Without a view the modal loop is empty: the form stays shown until closed.
  EXPECT_EQ(form.ShowModal(), ui::mrNone);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Modal());
  form.Close();
  // Closing a modal form that got no result leaves mrCancel and ends its modal state.
  EXPECT_EQ(form.ModalResult(), ui::mrCancel);
  EXPECT_FALSE(form.Modal());

  // The loop sets mrOk while the form is modal, which hides the form and makes ShowModal return
  // that result.
  form.RunModalLoop = [this] { form.SetModalResult(ui::mrOk); };
  EXPECT_EQ(form.ShowModal(), ui::mrOk);
  EXPECT_FALSE(form.Visible());

  // A result set on a form that is not modal closes nothing.
  form.Show();
  form.SetModalResult(ui::mrOk);
  EXPECT_TRUE(form.Visible());
}

TEST_F(FormFixture, AnExceptionInAWindowEventIsShownAndGoesNoFurther) {
  // The raw pointer reads the texts after InstallBackend takes ownership; the backend it returns
  // is put back at the end.
  auto* scripted = new platform::dialogs::ScriptedBackend;
  auto previous = platform::dialogs::InstallBackend(
      std::unique_ptr<platform::dialogs::Backend>(scripted));
  form.OnShow = [] { throw std::runtime_error("broken start-up"); };
  form.Show();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(scripted->Texts(), std::vector<std::string>{"broken start-up"});
  platform::dialogs::InstallBackend(std::move(previous));
}

TEST_F(FormFixture, QtWindowFollowsTheFormAndReportsTheUsersClose) {
  ui::views::FormWindow window(form);
  EXPECT_EQ(window.windowTitle(), "TForm9");
  EXPECT_FALSE(window.isVisible());
  form.Show();
  EXPECT_TRUE(window.isVisible());
  form.SetCaption("Other");
  EXPECT_EQ(window.windowTitle(), "Other");
  window.close();  // the user's close button
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);
}

TEST_F(FormFixture, AFormThatRefusesToCloseStaysShownWhoeverAsks) {
  ui::views::FormWindow window(form);
  bool busy = true;
  form.OnCloseQuery = [&] { return !busy; };
  form.Show();
  form.Close();
  // QWidget::close returns false when the close event is refused, so OnCloseQuery gates the user's
  // close too.
  EXPECT_TRUE(window.close() == false);  // the window system's close is refused as well
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 0);
  busy = false;
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(window.isVisible());
}

TEST_F(FormFixture, QtWindowRunsTheModalLoopUntilTheFormCloses) {
  ui::views::FormWindow window(form);
  // A zero-delay timer fires from inside the event loop that ShowModal runs, so these checks see
  // the window while the modal call still waits.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    form.SetModalResult(ui::mrOk);
  });
  EXPECT_EQ(form.ShowModal(), ui::mrOk);
  EXPECT_FALSE(window.isVisible());

  QTimer::singleShot(0, [&] { window.close(); });
  EXPECT_EQ(form.ShowModal(), ui::mrCancel);
  EXPECT_FALSE(form.Visible());
}

}  // namespace
