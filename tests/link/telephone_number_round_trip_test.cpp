// A telephone number as long as a number record holds (16 digits) goes the whole way: typed,
// saved to a settings file, loaded back and written to the device, it arrives whole; a 17th
// digit, which the record could not hold, is refused while typing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "mainwindow/settings_file.h"
#include "support/unique_temp_dir.h"

namespace {

using sim::SimAlarm;
using P = TForm1Parameters;

struct Slot {
  const char* name;
  SimAlarm::Generation generation;
  ui::Edit P::*edit;
  ui::CheckBox P::*confirm;
  int firstItem;  // the record's first image item
};

class TelephoneNumberRoundTrip : public DeviceLinkTest, public ::testing::WithParamInterface<Slot> {
 protected:
  ~TelephoneNumberRoundTrip() override { std::filesystem::remove_all(dir_); }
  const std::filesystem::path dir_ = MakeUniqueTempDir("quendra_number_");
};

TEST_P(TelephoneNumberRoundTrip, SixteenDigitsArriveWholeAndASeventeenthIsRefused) {
  const Slot& slot = GetParam();
  auto device = std::make_shared<SimAlarm>(slot.generation);
  Plug(device);
  ASSERT_TRUE(Identify("Alarm"));
  ui::Edit& edit = F().*slot.edit;
  (F().*slot.confirm).SetChecked(true);

  edit.SetText("");
  for (char key : std::string("1234567890123456")) EXPECT_TRUE(edit.UserKeyPress(key)) << key;
  EXPECT_FALSE(edit.UserKeyPress('7'));
  ASSERT_EQ(edit.Text(), "1234567890123456");

  F().SettingsFileName = (dir_ / "Numbers.GDL").string();
  SaveSettingsFile(F());
  edit.SetText("");
  LoadSettingsFile(F());
  ASSERT_EQ(edit.Text(), "1234567890123456");

  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(device->WriteCompleted());
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  // One key a byte, "0" as 10; the first byte carries the Confirm box as its top bit.
  const std::vector<int> record = {128 + 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6};
  const std::string written = device->Written();
  ASSERT_GE(written.size(), static_cast<size_t>(slot.firstItem - 1 + 16));
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(static_cast<uint8_t>(written[slot.firstItem - 1 + k]), record[k])
        << "item " << slot.firstItem + k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Slots, TelephoneNumberRoundTrip,
    ::testing::Values(Slot{"OlderFirst", SimAlarm::Generation::Older, &P::Edit8, &P::CheckBox2, 81},
                      Slot{"NewerFirst", SimAlarm::Generation::Newer, &P::Edit36, &P::CheckBox41, 81},
                      Slot{"NewerLast", SimAlarm::Generation::Newer, &P::Edit75, &P::CheckBox119, 417}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
