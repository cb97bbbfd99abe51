// A remote report that cannot be written whole (the disk fills up during the read or write)
// says so when it is closed and leaves the earlier report of its name as it was; one written
// whole replaces it. Nothing is left behind beside it.
#include <filesystem>
#include <fstream>

#include "remote/form12.h"
#include "remote_fixture.h"
#include "support/full_disk.h"

namespace {

class ReportOnFullDisk : public RemoteTest {
 protected:
  // Runs a read of the other numbers, or a write of the lift parameters, until its window
  // closes; a `Scope` holds while it runs. The report is named by ReportDate and ReportTime.
  template <typename Scope>
  void RunWith(bool read, const std::shared_ptr<sim::SimInterfaceBox>& box) {
    ui::Form& window = read ? static_cast<ui::Form&>(Read()) : static_cast<ui::Form&>(Write());
    window.RunModalLoop = [&, read, this] {
      [[maybe_unused]] Scope during;
      if (read) {
        Read().CheckBox1.SetChecked(false);
        Read().CheckBox3.SetChecked(false);
        Read().Button1.UserClick();
      } else {
        for (ui::CheckBox* b : Write().GroupBoxes())
          if (b) b->SetChecked(b == &Write().CheckBox8);
        Write().Button1.UserClick();
      }
      Clock().RunUntil([&] { return !window.Visible(); }, 3'600'000);
      if (window.Visible()) (read ? Read().Button2 : Write().Button2).UserClick();
    };
    window.ShowModal();
    EXPECT_TRUE(box->BlockRequests() > 0 || !box->ProgrammedCodes().empty());
    Clock().Advance(3000);
  }

  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    return names;
  }
};

struct NoLimit {};
struct SmallDisk : FullDisk {
  SmallDisk() : FullDisk(512) {}
};

}  // namespace

TEST_F(ReportOnFullDisk, TheEarlierReportIsKeptAndTheMessageSaysSo) {
  for (bool read : {true, false}) {
    auto box = ConnectedTo(std::string(256, '\x11'));
    F().ReportDate = "2026_12_13";
    F().ReportTime = read ? "09_00_00" : "09_30_00";
    const std::string name = std::string(read ? "LF-R-" : "LF-W-") + "2026_12_13-" + F().ReportTime + ".TXT";
    const auto report = folder_ / name;
    { std::ofstream(report, std::ios::binary) << "an earlier report\r\n"; }
    const size_t shown = Messages().size();

    RunWith<SmallDisk>(read, box);
    ASSERT_EQ(Messages().size(), shown + 1) << read << ::testing::PrintToString(Messages());
    EXPECT_EQ(Messages().back(), F().MsgCannotWriteReport + name);
    EXPECT_EQ(FileContents(report), "an earlier report\r\n") << read;
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{name}) << "no temporary left behind";

    // With room on the disk the new report takes the name whole.
    RunWith<NoLimit>(read, box);
    EXPECT_EQ(Messages().size(), shown + 1) << ::testing::PrintToString(Messages());
    const std::string written = FileContents(report);
    EXPECT_EQ(written.rfind(read ? "Read report " : "Write report ", 0), 0u) << written.substr(0, 100);
    EXPECT_NE(written.find("End of report"), std::string::npos);
    EXPECT_GT(written.size(), 512u);
    EXPECT_EQ(std::filesystem::status(report).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{name});

    F().Unconnect1.Click();
    Clock().Advance(4000);
    std::filesystem::remove(report);
    Bus().Detach(box->Serial());
  }
}
