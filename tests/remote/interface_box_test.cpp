#include "remote/interface_box.h"

#include "remote_fixture.h"
#include "sim/echo_device.h"

TEST(DtmfDigits, PairsToBytesAndHex) {
  struct Case {
    const char* high;
    const char* low;
    int value;
    const char* hex;
  };
  for (const Case& c : {Case{"0", "0", 170, "AA"}, Case{"D", "1", 1, "01"},
                        Case{"#", "C", 207, "CF"}, Case{"D", "D", 0, "00"},
                        Case{"x", "5", 5, "5"}, Case{"0", "#", 172, "AC"},
                        Case{"x", "1", 1, "1"}, Case{"a", "", 0, ""},
                        Case{"C", "D", 240, "F0"}, Case{"*", "B", 190, "BE"}}) {
    EXPECT_EQ(DtmfPairToByte(c.high, c.low), c.value) << c.high << c.low;
    EXPECT_EQ(DtmfPairToHex(c.high, c.low), c.hex) << c.high << c.low;
  }
}

using InterfaceBoxTest = RemoteTest;

TEST_F(InterfaceBoxTest, ListsOnlyExactDescriptions) {
  Bus().Attach(std::make_shared<sim::EchoDevice>("LPRrf", "USB cable"));
  PlugBox("TEL1");
  Bus().Attach(std::make_shared<sim::EchoDevice>("TEL2", "TELcorvanta "));
  Bus().Attach(std::make_shared<sim::EchoDevice>("TEL3", "telcorvanta"));
  F().BoxSerials[5] = "stale";
  ListInterfaceBoxes(F());
  EXPECT_EQ(F().BoxCount, 4);
  EXPECT_EQ(F().BoxSerials[0], "TEL1");
  for (size_t i = 1; i < F().BoxSerials.size(); ++i) EXPECT_EQ(F().BoxSerials[i], "") << i;
}

TEST_F(InterfaceBoxTest, SendsAndReceivesLines) {
  auto box = PlugBox("TEL1");
  EXPECT_FALSE(BoxSend(F(), "AT\r\n")) << "no link yet";
  F().BoxLink = OpenInterfaceBox("TEL1");
  EXPECT_FALSE(BoxSend(F(), ""));
  EXPECT_TRUE(box->Commands().empty());
  EXPECT_TRUE(BoxSend(F(), "AT@RESET\r\n"));
  Clock().Advance(200);
  EXPECT_EQ(BoxReceive(F()), "RESET\r\n");
  EXPECT_EQ(BoxReceive(F()), "");
  EXPECT_THROW(OpenInterfaceBox("nobody"), TFT232Exception);
}

TEST_F(InterfaceBoxTest, ConnectWithoutBoxSaysSo) {
  F().Connect1.Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Vantrelo not connected");
  EXPECT_FALSE(Dial().Visible());
}

TEST_F(InterfaceBoxTest, SelectionListsBoxesAndOpensTheChosenOne) {
  PlugBox("TEL1");
  PlugBox("TEL2");
  Dial().RunModalLoop = [this] {
    EXPECT_EQ(Dial().ComboBox1.Items(), (std::vector<std::string>{"TEL1", "TEL2"}));
    EXPECT_FALSE(Dial().Panel2.Visible());
    Dial().ComboBox1.UserSelect(1);
    Dial().Button2.UserClick();
    EXPECT_TRUE(Dial().Panel2.Visible());
    EXPECT_FALSE(Dial().Button4.Enabled()) << "no number yet";
    Dial().Button3.UserClick();
  };
  F().Connect1.Click();
  EXPECT_TRUE(F().BoxOpen);
  EXPECT_TRUE(Bus().IsOpen("TEL2"));
  EXPECT_EQ(F().N8.Caption(), "TEL2");
  EXPECT_TRUE(Messages().empty());

  // Shown again: the box of the last call is chosen already.
  Dial().RunModalLoop = [this] {
    EXPECT_EQ(F().SelectedBox, 1);
    Dial().Button1.UserClick();
  };
  F().Connect1.Click();
  EXPECT_TRUE(Messages().empty() == false);  // cancelled before opening: not selected
  EXPECT_EQ(Messages().back(), "Not selected any Vantrelo");
}

TEST_F(InterfaceBoxTest, FieldFiltersAndConnectEnabling) {
  std::string typed;
  for (char key : std::string("h1kFfpr9x")) {
    char k = key;
    TForm10::Edit1KeyPress(k);
    if (k) typed.push_back(k);
  }
  EXPECT_EQ(typed, "*1#fPR9");
  Dial().Edit1.SetText("");
  Dial().Edit2.SetText("");
  for (char c : std::string("12a3")) Dial().Edit2.UserKeyPress(c);
  EXPECT_EQ(Dial().Edit2.Text(), "123");
  EXPECT_FALSE(Dial().Button4.Enabled());
  Dial().Edit2.UserKeyPress('4');
  EXPECT_FALSE(Dial().Button4.Enabled()) << "password without a number";
  Dial().Edit1.UserKeyPress('5');
  EXPECT_TRUE(Dial().Button4.Enabled());
}

namespace {

// A clock whose every reading moves it on a millisecond: bytes may arrive between two looks at
// the queue within one receive, as on real hardware.
class CreepingClock : public platform::VirtualClock {
 public:
  uint64_t TickCount() override {
    Advance(1);
    return VirtualClock::TickCount();
  }
};

}  // namespace

// Bytes that arrive after an empty look at the queue are no error: the link stays. A link that
// really failed (cable pulled and back) is closed first and the box opened anew.
TEST_F(InterfaceBoxTest, TheBoxIsOpenedAnewOnlyAfterARealErrorClosingFirst) {
  auto box = PlugBox("TEL1");
  F().BoxSerials[0] = "TEL1";
  F().SelectedBox = 0;
  F().BoxLink = OpenInterfaceBox("TEL1");
  ASSERT_EQ(Bus().OpenAttempts("TEL1"), 1);
  {
    auto previous = platform::InstallClock(std::make_unique<CreepingClock>());
    const TFT232* link = F().BoxLink.get();
    ASSERT_TRUE(BoxSend(F(), "AT@NORM\r\n"));
    std::string received;
    for (int i = 0; i < 200 && received != "OK\r\n"; ++i) received += BoxReceive(F());
    platform::InstallClock(std::move(previous));
    EXPECT_EQ(received, "OK\r\n");
    EXPECT_EQ(F().BoxLink.get(), link);
    EXPECT_EQ(Bus().OpenAttempts("TEL1"), 1) << "no re-open while the link works";
  }

  box->SetPulled(true);
  box->SetPulled(false);
  EXPECT_EQ(BoxReceive(F()), "");
  EXPECT_EQ(Bus().OpenAttempts("TEL1"), 2);
  EXPECT_EQ(Bus().OpensWhileHeld("TEL1"), 0) << "the broken link is closed first";
  ASSERT_TRUE(BoxSend(F(), "AT@NORM\r\n"));
  Clock().Advance(200);
  EXPECT_EQ(BoxReceive(F()), "OK\r\n");
}

// A box pulled for a moment is picked up again when it is back within a few seconds; one that
// stays away is given up after them, and nothing more is tried.
TEST_F(InterfaceBoxTest, ABoxPulledForAMomentIsOpenedAgainWhenItIsBack) {
  for (int awayMs : {1200, 12000}) {
    auto box = PlugBox("TEL1");
    F().BoxSerials[0] = "TEL1";
    F().SelectedBox = 0;
    F().BoxLink = OpenInterfaceBox("TEL1");
    const int opens = Bus().OpenAttempts("TEL1");
    box->SetPulled(true);
    EXPECT_EQ(BoxReceive(F()), "");
    EXPECT_FALSE(F().BoxLink);
    Clock().Advance(static_cast<uint64_t>(awayMs));
    box->SetPulled(false);
    Clock().Advance(600);
    if (awayMs < 5000) {
      EXPECT_GT(Bus().OpenAttempts("TEL1"), opens + 2) << "tried again while it was away";
      ASSERT_TRUE(F().BoxLink) << awayMs;
      ASSERT_TRUE(BoxSend(F(), "AT@NORM\r\n"));
      Clock().Advance(200);
      EXPECT_EQ(BoxReceive(F()), "OK\r\n");
    } else {
      EXPECT_FALSE(F().BoxLink) << "given up";
      const int tried = Bus().OpenAttempts("TEL1");
      Clock().Advance(10000);
      EXPECT_EQ(Bus().OpenAttempts("TEL1"), tried);
    }
    EXPECT_EQ(Bus().OpensWhileHeld("TEL1"), 0);
    F().BoxLink.reset();
    Bus().Detach("TEL1");
  }
}

// Nothing but dialling characters of the right length reaches a box command line, whether the
// fields were typed or filled by code (the password comes from the main window, which a
// settings file sets): Connect stays disabled, and a forced click sends nothing.
TEST_F(InterfaceBoxTest, ConnectTakesOnlyDiallableFieldsOfTheirLength) {
  struct Case {
    const char* number;
    const char* password;
    const char* parallel;
    bool valid;
  };
  for (const Case& c : {Case{"5", "4321", "", true}, Case{" 0P12*# ", "4321", "2", true},
                        Case{"5", "432", "", false}, Case{"5", "43210", "", false},
                        Case{"5", "43\r\n", "", false}, Case{"5", "1\r\nATH", "", false},
                        Case{"5", "12a4", "", false}, Case{"5\r\nATH", "4321", "", false},
                        Case{"", "4321", "", false}, Case{"12345678901234567", "4321", "", false},
                        Case{"5", "4321", "x", false}, Case{"5", "4321", "\n", false}}) {
    auto box = PlugBox(std::string("TEL") + c.number + c.password);
    F().Edit1.SetText(c.password);  // the main window's field fills the password at show time
    Dial().Edit1.SetText(c.number);
    Dial().Edit3.SetText(c.parallel);
    bool enabledAtShow = true;
    Dial().RunModalLoop = [&, this] {
      enabledAtShow = Dial().Button4.Enabled();
      Dial().ComboBox1.UserSelect(0);
      Dial().Button2.UserClick();
      Dial().Edit1Change();  // as after typing
      EXPECT_EQ(Dial().Button4.Enabled(), c.valid) << c.number << "|" << c.password;
      Dial().Button4.Click();  // even forced
      Clock().RunFor(500);
      Dial().Button3.UserClick();
    };
    F().Connect1.Click();
    EXPECT_EQ(enabledAtShow, c.valid) << c.number << "|" << c.password;
    if (c.valid) {
      ASSERT_FALSE(box->Commands().empty());
      EXPECT_EQ(box->Commands().front(), "AT@RESET");
    } else {
      for (const auto& line : box->Commands())
        EXPECT_TRUE(line == "ATDE9" || line == "ATH" || line == "AT@BASIC") << line;
    }
    Clock().RunFor(4000);
    Bus().Detach(box->Serial());
    F().BoxLink.reset();
    F().BoxOpen = false;
  }
}
