/*
 * Tests the about window (TForm2) beside a main window (TForm1). A Shift+Ctrl left-button release
 * on the window or its parts toggles the main window's service mode and shows Panel2 in place of
 * Label8 and Label9 for 2.5 seconds of virtual time; on Label9 or Label8 it also opens the mail or
 * web link. Desktop catches the URLs the window opens, and the fixture installs the virtual clock
 * before building the forms. Further tests cover the version text, the logo lookup in the program
 * folder and the help window's text.
 */
#include <QDesktopServices>
#include <QUrlQuery>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "mainwindow/version_text.h"
#include "platform/program_dir.h"
#include "platform/virtual_clock.h"

namespace {

// Stands in for the mail program and the browser.
class Desktop : public QObject {
  Q_OBJECT
 public:
  Desktop() {
    // QDesktopServices::openUrl hands each URL of these schemes to Open, found by name, which is
    // why Open is Q_INVOKABLE.
    for (auto scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~Desktop() override {
    // Unregistering here keeps a later test's openUrl from calling an object that no longer
    // exists.
    for (auto scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  Q_INVOKABLE void Open(const QUrl& url) { opened.push_back(url); }
  std::vector<QUrl> opened;
};

// The about window beside a main window, on the virtual clock (its display timer runs there).
class AboutWindow : public ::testing::Test {
 protected:
  AboutWindow() {
    // The clock allocated at 56 becomes owned by the installed clock here; clock_ stays a
    // non-owning pointer the tests use to advance time, and the displaced clock is restored last
    // in the destructor.
    previousClock_ = platform::InstallClock(std::unique_ptr<platform::Clock>(clock_));
    main_ = std::make_unique<TForm1>();
    // Form1 is set to the main window before the about window is created.
    Form1 = main_.get();
    about_ = std::make_unique<TForm2>();
  }
  ~AboutWindow() override {
    // Teardown runs in reverse: about window first, then Form1 is cleared, then the main window
    // goes.
    about_.reset();
    Form1 = nullptr;
    main_.reset();
    platform::InstallClock(std::move(previousClock_));
  }

  // The defaults are the left button with Shift and Ctrl, the combination that toggles service
  // mode.
  void Gesture(MouseLabel& label, MouseButton button = MouseButton::Left, bool shift = true,
               bool ctrl = true, bool alt = false) {
    label.UserMouseUp(button, ShiftState{shift, ctrl, alt});
  }

  platform::VirtualClock* clock_ = new platform::VirtualClock;
  std::unique_ptr<platform::Clock> previousClock_;
  std::unique_ptr<TForm1> main_;
  std::unique_ptr<TForm2> about_;
  TForm1& f() { return *main_; }
  TForm2& a() { return *about_; }
};

}  // namespace

TEST_F(AboutWindow, ShiftCtrlLeftReleaseTogglesTheServiceViewAndShowsTheAuthorshipForAWhile) {
  Gesture(a().Label1);
  EXPECT_TRUE(f().ServiceMode);
  EXPECT_EQ(f().Label5.Color(), controls::RGB(255, 251, 240));
  EXPECT_TRUE(f().LuxGroupBox41.Visible());  // the device page's service view
  EXPECT_TRUE(a().Panel2.Visible());
  EXPECT_FALSE(a().Label8.Visible());
  EXPECT_FALSE(a().Label9.Visible());

  // A second gesture within the display switches the mode back but does not lengthen it.
  clock_->Advance(1000);
  // This second gesture comes 1000 ms after the first, yet the display still ends 2500 ms after
  // the first: 1000 + 1499 ms keeps Panel2 shown, one more ms hides it.
  a().UserMouseUp(MouseButton::Left, ShiftState{true, true, false});  // on the window itself
  EXPECT_FALSE(f().ServiceMode);
  EXPECT_EQ(f().Label5.Color(), controls::clWindow);
  EXPECT_FALSE(f().LuxGroupBox41.Visible());
  clock_->Advance(1499);
  EXPECT_TRUE(a().Panel2.Visible());
  clock_->Advance(1);
  EXPECT_FALSE(a().Panel2.Visible());
  EXPECT_TRUE(a().Label8.Visible());
  EXPECT_TRUE(a().Label9.Visible());
  // Once the display has ended the timer is off, so it does not fire again.
  EXPECT_FALSE(a().Timer1.Enabled());
}

TEST_F(AboutWindow, OnlyTheLeftButtonWithShiftAndCtrlCounts) {
  struct Case {
    MouseButton button;
    bool shift, ctrl, alt, toggles;
  };
  for (Case c : {Case{MouseButton::Left, true, true, true, true},  // Alt is not looked at
                 Case{MouseButton::Right, true, true, false, false},
                 Case{MouseButton::Middle, true, true, false, false},
                 Case{MouseButton::Left, true, false, false, false},
                 Case{MouseButton::Left, false, true, false, false},
                 Case{MouseButton::Left, false, false, true, false}}) {
    // Each case starts with service mode off, and Timer1Timer at the end of the loop ends the
    // display, so no case sees the previous one's state.
    f().ServiceMode = false;
    a().Image1.UserMouseUp(c.button, ShiftState{c.shift, c.ctrl, c.alt});
    EXPECT_EQ(f().ServiceMode, c.toggles)
        << static_cast<int>(c.button) << c.shift << c.ctrl << c.alt;
    a().Timer1Timer();
  }
}

TEST_F(AboutWindow, TheGestureOnTheMailLinkOpensMailAndLeavesTheServiceMode) {
  Desktop desktop;
  f().ContactEmail = "info@example.com";
  Gesture(a().Label9);
  EXPECT_FALSE(f().ServiceMode);
  EXPECT_FALSE(a().Panel2.Visible());
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0].scheme(), "mailto");
  EXPECT_EQ(desktop.opened[0].path(), "info@example.com");
  // The subject goes as it stands, blanks and all.
  EXPECT_EQ(desktop.opened[0].query(QUrl::FullyDecoded),
            "SUBJECT=Inquiry on setting Voralis - Tessarin");

  // The web link also carries the gesture.
  f().WebAddress = "https://www.example.com/service";
  // The gesture on Label8 toggles service mode on and opens the web address unchanged.
  Gesture(a().Label8);
  EXPECT_TRUE(f().ServiceMode);
  ASSERT_EQ(desktop.opened.size(), 2u);
  EXPECT_EQ(desktop.opened[1].toString(), "https://www.example.com/service");
  // A right click opens nothing.
  a().Timer1Timer();
  // A right release with neither Shift nor Ctrl must not open a link; the count stays at two.
  Gesture(a().Label8, MouseButton::Right, false, false);
  EXPECT_EQ(desktop.opened.size(), 2u);
}

// A language file's address and subject are data: whatever they hold, the mail link carries
// exactly that address and one subject, and no other field.
TEST_F(AboutWindow, TheMailLinkCannotBeGivenOtherFieldsByTheLanguageTexts) {
  Desktop desktop;
  struct Case {
    const char* address;
    const char* subject;
  };
  // The cases put URL-reserved characters in the subject, a query part in the address, and a
  // non-ASCII UTF-8 subject.
  const Case cases[] = {
      {"info@example.com", "Inquiry & offer=cheap?&bcc=spy@example.org#x+y 100%"},
      {"info@example.com?bcc=spy@example.org&body=hi", "Inquiry"},
      {"service@example.com", "Dotaz na nastaven\xC3\xAD"},
  };
  for (const Case& c : cases) {
    f().ContactEmail = c.address;
    f().InquirySubject = c.subject;
    a().Label9Click();
    ASSERT_FALSE(desktop.opened.empty()) << c.address;
    const QUrl& url = desktop.opened.back();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(QUrl::FullyDecoded).toStdString(), c.address);
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // Exactly one query item shows that no bcc or body field from the texts reached the link.
    ASSERT_EQ(items.size(), 1) << c.subject;
    EXPECT_EQ(items[0].first, "SUBJECT");
    EXPECT_EQ(items[0].second.toStdString(), c.subject);
  }
  EXPECT_EQ(desktop.opened.size(), std::size(cases));
}

TEST_F(AboutWindow, ShowsTheVersionOfTheProgramFile) {
  a().Show();
  const std::string version = FormatVersion(platform::version::Product());
  EXPECT_EQ(GetVersion(ProgramFileName()), version);
  EXPECT_EQ(a().Label7.Caption(), "(V  " + version + ")");
  EXPECT_EQ(a().Label11.Caption(), version.substr(0, 4));
}

TEST(VersionText, FormatsTheProductVersionAndKnowsOnlyTheProgramsOwnFile) {
  struct Case {
    platform::version::Fields fields;
    const char* text;
  };
  for (Case c : {Case{{1, 2, 3, 4}, "1.02.03.04"}, Case{{10, 1, 0, 0}, "10.01.00.00"},
                 Case{{1, 0, 0, 0}, "1.00.00.00"}, Case{{0, 123, 7, 99}, "0.123.07.99"}})
    EXPECT_EQ(FormatVersion(c.fields), c.text);
  EXPECT_EQ(FormatVersion({10, 1, 0, 0}).substr(0, 4), "10.0");
  EXPECT_EQ(GetVersion(""), "");
  EXPECT_EQ(GetVersion("/no/such/file"), "");
  // An existing file that is not the program's own also gives an empty version.
  EXPECT_EQ(GetVersion("/bin/sh"), "");
}

TEST_F(AboutWindow, LoadsTheLogoFromTheProgramFolderWhenItIsThere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  platform::SetProgramDir(dir.path().toStdString());
  // With no logo in the folder the picture file stays empty.
  a().LoadLogo("Kivotek.BMP");
  EXPECT_EQ(a().Image1.PictureFile(), "");  // missing: the built-in picture stays
  std::ofstream(dir.path().toStdString() + "/kivotek.bmp") << "BM";
  // The name is matched regardless of case: "Kivotek.BMP" finds kivotek.bmp.
  a().LoadLogo("Kivotek.BMP");
  EXPECT_EQ(a().Image1.PictureFile(), dir.path().toStdString() + "/kivotek.bmp");
  // A name with no file behind it leaves the picture loaded before.
  a().LoadLogo("Other.bmp");
  EXPECT_EQ(a().Image1.PictureFile(), dir.path().toStdString() + "/kivotek.bmp");
  // Resetting the program folder keeps the temporary path from reaching later tests.
  platform::SetProgramDir("");
}

TEST(HelpWindow, ShowsTheEnglishHelpUntilALanguageReplacesItJoinedAsItStands) {
  TForm3 help;
  EXPECT_EQ(help.Caption(), "Help");
  ASSERT_EQ(help.Memo1.Lines().size(), 1u);
  EXPECT_EQ(help.Memo1.Lines()[0],
            "Control program using the right mouse button.In a field such as time, treewiev "
            "settings,and automatic day / night mode features can be used in the hidden menu, "
            "right-mouse button.");
  // The lines are joined with no separator and empty lines add nothing, so {"A", "", "b c", ""}
  // becomes the single line "Ab c".
  help.SetHelpText({"A", "", "b c", ""});
  EXPECT_EQ(help.Memo1.Lines(), std::vector<std::string>{"Ab c"});
}

#include "about_window_test.moc"
