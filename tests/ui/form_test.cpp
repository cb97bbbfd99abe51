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
  EXPECT_EQ(events, (std::vector<std::string>{"show", "view:shown", "activate", "close",
                                              "view:hidden"}));
}

TEST_F(FormFixture, ModalResults) {
  // Without a view the modal loop is empty: the form stays shown until closed.
  EXPECT_EQ(form.ShowModal(), ui::mrNone);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Modal());
  form.Close();
  EXPECT_EQ(form.ModalResult(), ui::mrCancel);
  EXPECT_FALSE(form.Modal());

  form.RunModalLoop = [this] { form.SetModalResult(ui::mrOk); };
  EXPECT_EQ(form.ShowModal(), ui::mrOk);
  EXPECT_FALSE(form.Visible());

  // A result set on a form that is not modal closes nothing.
  form.Show();
  form.SetModalResult(ui::mrOk);
  EXPECT_TRUE(form.Visible());
}

TEST_F(FormFixture, AnExceptionInAWindowEventIsShownAndGoesNoFurther) {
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

// The window appears once its form's show handler is done, with what the handler gave it; a
// dialog or another form the handler opens finds the window on screen behind it; a handler that
// closes its form never shows the window.
TEST_F(FormFixture, TheWindowAppearsWhenTheShowHandlerIsDoneOrBeforeWhatItOpens) {
  enum class During { Caption, Message, Error, OtherForm, Close };
  for (During during : {During::Caption, During::Message, During::Error, During::OtherForm, During::Close}) {
    SCOPED_TRACE(static_cast<int>(during));
    auto* scripted = new platform::dialogs::ScriptedBackend;
    auto previous = platform::dialogs::InstallBackend(
        std::unique_ptr<platform::dialogs::Backend>(scripted));
    ui::Form shown("TForm9", "TForm9"), other("TForm8", "TForm8");
    ui::views::FormWindow window(shown), otherWindow(other);
    bool visibleInHandler = true, visibleBehind = false;
    other.OnShow = [&] { visibleBehind = window.isVisible(); };
    shown.OnShow = [&] {
      shown.SetCaption("Started");
      visibleInHandler = window.isVisible();
      switch (during) {
        case During::Caption:
          break;
        case During::Message:
          platform::dialogs::ShowMessage("a start-up message");
          visibleBehind = window.isVisible() && window.windowTitle() == "Started";
          break;
        case During::Error:
          throw std::runtime_error("broken start-up");
        case During::OtherForm:
          other.Show();
          break;
        case During::Close:
          shown.Close();
          break;
      }
    };
    shown.Show();
    EXPECT_FALSE(visibleInHandler);
    EXPECT_EQ(window.isVisible(), during != During::Close);
    EXPECT_EQ(window.windowTitle(), "Started");
    EXPECT_FALSE(shown.InShowHandler());
    if (during == During::Message || during == During::OtherForm) {
      EXPECT_TRUE(visibleBehind);
    }
    if (during == During::Error) {
      EXPECT_EQ(scripted->Texts(), std::vector<std::string>{"broken start-up"});
    }
    other.Close();
    shown.Close();
    platform::dialogs::InstallBackend(std::move(previous));
  }
}

TEST_F(FormFixture, AFormThatRefusesToCloseStaysShownWhoeverAsks) {
  ui::views::FormWindow window(form);
  bool busy = true;
  form.OnCloseQuery = [&] { return !busy; };
  form.Show();
  form.Close();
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
