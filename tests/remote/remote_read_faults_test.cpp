// A remote read meets trouble in one of its groups. Afterwards every control holds either its
// value from before the read or the value verified from the communicator, never a default or a
// stale one; "Return previous value" gives back the controls from before the read; and a write
// then stores in the communicator what the controls show, or sends nothing.
#include <algorithm>
#include <map>
#include <tuple>

#include "link/alarm_image_codec.h"
#include "mainwindow/settings_file.h"
#include "remote/form7.h"
#include "remote/programming_scripts.h"
#include "remote_fixture.h"
#include "support/golden_images.h"

namespace {

using Fault = sim::SimInterfaceBox::Fault;
using Programmed = sim::SimInterfaceBox::Programmed;

enum class Groups { Basic, Emergency, Other, All };
enum class Trouble { GarbledDigit, LostDigit, WrongChecksum, Silence, Unencodable, Cancel };

// The factory image of the older layout, with something in each group that the controls do
// not hold: the password 1234 (items 4..7), emergency number 1 "555" (items 81..96) and the
// service number "77" (items 177..192). Every byte written by hand.
std::string DeviceImage() {
  std::vector<int> items = golden::OldLayoutDefaults();
  items.resize(256, 0);
  for (int k = 0; k < 4; ++k) items.at(static_cast<size_t>(3 + k)) = k + 1;
  for (int i = 81; i <= 96; ++i) items.at(static_cast<size_t>(i - 1)) = i <= 83 ? 5 : 255;
  for (int i = 177; i <= 192; ++i) items.at(static_cast<size_t>(i - 1)) = i <= 178 ? 7 : 255;
  std::string bytes;
  for (int v : items) bytes.push_back(static_cast<char>(v < 0 ? 0 : v));
  return bytes;
}

// The settings file's records: together they are the state of every parameter control.
std::vector<std::string> ControlRecords(const TForm1& f) {
  const std::string file = EncodeSettingsFile(f);
  std::vector<std::string> records;
  for (size_t at = 0; at + 50 <= file.size(); at += 50) records.push_back(file.substr(at, 50));
  return records;
}

// The records that differ, readable, for a failure message.
std::string Differences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string text;
  for (size_t r = 0; r < std::min(a.size(), b.size()); ++r)
    if (a[r] != b[r]) text += "\n" + std::to_string(r) + ": [" + a[r].substr(0, 30) + "] <> [" + b[r].substr(0, 30) + "]";
  return text;
}

std::string Name(Groups g) {
  const char* names[] = {"Basic", "Emergency", "Other", "All"};
  return names[static_cast<int>(g)];
}
std::string Name(Trouble t) {
  const char* names[] = {"GarbledDigit", "LostDigit", "WrongChecksum", "Silence", "Unencodable",
                         "Cancel"};
  return names[static_cast<int>(t)];
}

// Programming codes of the telephone numbers and basic parameters as the communicator takes
// them, from the commands the controls give.
std::vector<Programmed> CodesOf(const RemoteScript& script) {
  std::vector<Programmed> codes;
  for (const auto& line : script) {
    const std::string digits = line.command.substr(4, line.command.size() - 6);
    codes.push_back({digits.substr(0, 2), digits.substr(2)});
  }
  return codes;
}

// What the communicator keeps: the last value of each code.
std::map<std::string, std::string> Stored(const std::vector<Programmed>& codes) {
  std::map<std::string, std::string> stored;
  for (const auto& c : codes) stored[c.code] = c.value;
  return stored;
}

class RemoteReadFaultTest : public RemoteTest,
                            public ::testing::WithParamInterface<std::tuple<Groups, Trouble>> {
 protected:
  RemoteReadFaultTest() {
    form7_ = std::make_unique<TForm7>();
    Form7 = form7_.get();
  }
  ~RemoteReadFaultTest() override {
    Form7 = nullptr;
    form7_.reset();
  }

  std::shared_ptr<sim::SimInterfaceBox> Connected() { return ConnectedTo(DeviceImage()); }

  // What the controls hold after a clean read of the whole image.
  std::vector<std::string> VerifiedRecords() {
    TForm1 reference;
    reference.SetDefaultParameters();
    reference.NewGeneration = F().NewGeneration;
    reference.ReplyImage = DeviceImage();
    reference.ImageLength = 256;
    EXPECT_TRUE(DecodeAlarmImage(reference));
    return ControlRecords(reference);
  }

  std::unique_ptr<TForm7> form7_;
};

TEST_P(RemoteReadFaultTest, ControlsHoldTheirOwnOrVerifiedValuesAndAWriteSendsWhatTheyShow) {
  const auto [groups, trouble] = GetParam();
  F().NewGeneration = false;
  const std::vector<std::string> verified = VerifiedRecords();
  auto box = Connected();
  // A settings file can put a number the image cannot hold into a group not being read.
  ui::Edit& badNumber = groups == Groups::Emergency ? F().Edit14 : F().Edit8;
  if (trouble == Trouble::Unencodable) badNumber.SetText("12x34");
  const std::vector<std::string> before = ControlRecords(F());
  const std::string password = F().Edit1.Text(), first = F().Edit8.Text(), service = F().Edit14.Text();
  ASSERT_NE(password, "1234");
  ASSERT_NE(first, "555");
  ASSERT_NE(service, "77");

  const bool basic = groups == Groups::Basic || groups == Groups::All;
  const bool emergency = groups == Groups::Emergency || groups == Groups::All;
  const bool other = groups == Groups::Other || groups == Groups::All;
  // In a read of every group the trouble comes in group 2, after group 1 is in.
  const int troubledRequest = groups == Groups::All ? 7 : 1;
  Read().RunModalLoop = [&, this] {
    Read().CheckBox1.SetChecked(basic);
    Read().CheckBox3.SetChecked(emergency);
    Read().CheckBox4.SetChecked(other);
    Read().Button1.UserClick();
    Clock().RunUntil([&] { return box->BlockRequests() >= troubledRequest || !Read().Reading(); },
                     900000);
    box->faultCount = 1;
    switch (trouble) {
      case Trouble::GarbledDigit: box->fault = Fault::GarbledBlock; break;
      case Trouble::LostDigit: box->fault = Fault::LostDigit, box->lostDigitAt = 5; break;
      case Trouble::WrongChecksum: box->fault = Fault::BadChecksum; break;
      case Trouble::Silence: box->fault = Fault::Silent, box->faultCount = 0; break;
      case Trouble::Unencodable: break;
      case Trouble::Cancel: Clock().Advance(3000); break;
    }
    if (trouble != Trouble::Cancel)
      Clock().RunUntil([&] { return !Read().Visible() || !Read().Reading(); }, 900000);
    if (Read().Visible()) Read().Button2.UserClick();
  };
  F().readdata1.Click();
  box->fault = Fault::None;
  Clock().Advance(3000);

  const std::vector<std::string> after = ControlRecords(F());
  ASSERT_EQ(after.size(), before.size());
  for (size_t r = 0; r < after.size(); ++r)
    EXPECT_TRUE(after[r] == before[r] || after[r] == verified[r])
        << "record " << r << ": " << after[r] << " (before: " << before[r] << ")";
  const bool recovered = trouble == Trouble::GarbledDigit || trouble == Trouble::LostDigit ||
                         trouble == Trouble::WrongChecksum;
  if (recovered) {
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(F().Edit1.Text(), basic ? "1234" : password);
    EXPECT_EQ(F().Edit8.Text(), emergency ? "555" : first);
    EXPECT_EQ(F().Edit14.Text(), other ? "77" : service);
  } else {
    EXPECT_TRUE(after == before) << "nothing of a read that did not finish" << Differences(after, before);
  }
  if (trouble == Trouble::Silence) {
    // Given up where the box fell silent, with the read's error message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back().rfind("Error", 0), 0u) << Messages().back();
  }
  if (trouble == Trouble::Unencodable) {
    ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
    EXPECT_NE(Messages().back().find(badNumber.Name()), std::string::npos) << Messages().back();
    EXPECT_EQ(box->BlockRequests(), 0);
    EXPECT_FALSE(F().Compare1.Enabled()) << "no images to compare from a read that never began";
  }

  // A write sends what the controls show, or nothing at all.
  if (!F().RemoteConnected) DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  const std::vector<std::string> shown = ControlRecords(F());
  auto expected = CodesOf(BuildNumbersScript(F()));
  for (const auto& code : CodesOf(BuildBasicScript(F()))) expected.push_back(code);
  Write().RunModalLoop = [&, this] {
    for (ui::CheckBox* b : Write().GroupBoxes())
      if (b) b->SetChecked(b == &Write().CheckBox4 || b == &Write().CheckBox1);
    Write().Button1.UserClick();
    Clock().RunUntil([&] { return !Write().Visible(); }, 3'600'000);
    if (Write().Visible()) Write().Button2.UserClick();
  };
  F().Writedata1.Click();
  if (trouble == Trouble::Unencodable)
    EXPECT_TRUE(box->ProgrammedCodes().empty()) << "the question defaults to No";
  else
    EXPECT_EQ(::testing::PrintToString(box->Values()), ::testing::PrintToString(Stored(expected)));
  EXPECT_TRUE(ControlRecords(F()) == shown) << Differences(ControlRecords(F()), shown);

  // "Return previous value" gives back the controls from before the read.
  if (F().Compare1.Enabled()) {
    form7_->RunModalLoop = [this] { form7_->Button3.UserClick(); };
    F().Compare1.Click();
    EXPECT_TRUE(ControlRecords(F()) == before) << Differences(ControlRecords(F()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGroupAndTrouble, RemoteReadFaultTest,
    ::testing::Combine(::testing::Values(Groups::Basic, Groups::Emergency, Groups::Other, Groups::All),
                       ::testing::Values(Trouble::GarbledDigit, Trouble::LostDigit,
                                         Trouble::WrongChecksum, Trouble::Silence,
                                         Trouble::Unencodable, Trouble::Cancel)),
    [](const auto& info) {
      return Name(std::get<0>(info.param)) + "_" + Name(std::get<1>(info.param));
    });

}  // namespace
