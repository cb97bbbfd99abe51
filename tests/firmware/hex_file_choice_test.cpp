// Choosing the HEX file: a refused choice leaves nothing to write, and a large file that keeps
// coming back to its pages loads at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "firmware/firmware_pages.h"
#include "firmware_window_fixture.h"
#include "hex_records.h"
#include "sim/sim_firmware_block_target.h"

namespace {

class HexChoiceTest : public FirmwareWindowTest {
 protected:
  std::string PathOf(const std::string& name) const {
    return dir_.path().toStdString() + "/" + name;
  }
  void Choose(const std::string& path) {
    dialogs_->fileNames.push_back(path);
    F4().Button1.Click();
    EXPECT_TRUE(AwaitHexCheck(F4()));
  }
};

TEST_F(HexChoiceTest, ARefusedChoiceDisarmsWriteUntilAGoodFileIsLoaded) {
  auto target = std::make_shared<sim::SimFirmwareBlockTarget>();
  Bus().Attach(target);
  const std::string good = DataRecord(0x100, Pattern(16, 3)) + EndOfFile();
  std::ofstream(PathOf("notes.txt")) << good;
  {
    std::ofstream big(PathOf("big.hex"), std::ios::binary);
    big << good << std::string(4 * 1024 * 1024, '\n');
  }
  std::ofstream(PathOf("bad_line.hex")) << HexRecordLine(0, 0x100, Pattern(16, 3), 1) + EndOfFile();
  std::filesystem::create_directory(PathOf("folder.hex"));
  ASSERT_EQ(mkfifo(PathOf("pipe.hex").c_str(), 0600), 0);
  const struct {
    const char* name;
    std::string path;
    std::string TForm1::*message;
  } refusals[] = {
      {"wrong extension", PathOf("notes.txt"), &TForm1::MsgErrorFile},
      {"unreadable", PathOf("missing.hex"), &TForm1::MsgErrorFile},
      {"over 4 MB", PathOf("big.hex"), &TForm1::TxtFileTooBigNotPerformed},
      {"a line whose checksum is off", PathOf("bad_line.hex"), &TForm1::MsgBadChecksumHexFile},
      {"a folder", PathOf("folder.hex"), &TForm1::MsgFolderNotFile},
      {"a pipe, which would wait for a writer", PathOf("pipe.hex"), &TForm1::MsgErrorFile},
  };
  for (const auto& refused : refusals) {
    SCOPED_TRACE(refused.name);
    ShowAndLoad(good);
    ASSERT_TRUE(F4().Button2.Enabled());
    Choose(refused.path);
    EXPECT_EQ(Messages().back(), F1().*refused.message);
    EXPECT_EQ(F4().Label1.Caption(), F1().*refused.message);
    EXPECT_EQ(F4().Label2.Caption(), refused.path);
    EXPECT_FALSE(F4().Button2.Enabled());
    EXPECT_TRUE(F4().Memo1.Lines().empty());
    EXPECT_EQ(F4().HexTextLength, 0);
    F4().Button2.Click();  // a disabled button does nothing
    EXPECT_TRUE(target->Received().empty());
    Choose(PathOf("firmware.hex"));  // the good file again arms it
    EXPECT_TRUE(F4().Button2.Enabled());
    EXPECT_EQ(F4().Label1.Caption(), F1().MsgHEXFileChecked);
    F4().Close();
  }
}

// The file is checked as read, before it is cut into the window's lines; the run reads the
// lines back. Whatever its line ends, both see the same text.
TEST_F(HexChoiceTest, EveryLineEndGivesTheTextTheRunReads) {
  F1().NewProtocol = true;
  const std::string crlf = LinearBase(0) + DataRecord(0x1000, Pattern(16, 1)) + EndOfFile();
  std::string lf = crlf;
  lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
  const size_t firstEnd = lf.find('\n') + 1;
  const struct {
    const char* name;
    std::string file;
  } files[] = {
      {"CR LF", crlf},
      {"LF", lf},
      {"no end on the last line", crlf.substr(0, crlf.size() - 2)},
      {"CR alone on the last line", crlf.substr(0, crlf.size() - 1)},
      {"LF lines, the last without one", lf.substr(0, lf.size() - 1)},
      {"blank LF lines between", "\n" + lf.substr(0, firstEnd) + "\n" + lf.substr(firstEnd)},
  };
  for (const auto& c : files) {
    SCOPED_TRACE(c.name);
    ShowAndLoad(c.file);
    EXPECT_EQ(F4().Label1.Caption(), F1().MsgHEXFileChecked);
    EXPECT_EQ(F4().HexTextLength, static_cast<int>(F4().HexText().size()));
    std::string expected;  // the file's lines, each ended by CR LF
    for (size_t at = 0; at < c.file.size();) {
      size_t end = c.file.find('\n', at);
      if (end == std::string::npos) end = c.file.size();
      const size_t cut = end > at && c.file[end - 1] == '\r' ? end - 1 : end;
      expected += c.file.substr(at, cut - at) + "\r\n";
      at = end + 1;
    }
    EXPECT_EQ(F4().HexText(), expected);
    F4().Close();
  }
}

TEST_F(HexChoiceTest, AFileThatRevisitsEveryPageLoadsAtOnce) {
  F1().NewProtocol = true;
  F1().FirmwareVersionText = "4.2";
  const std::string text = EveryPageTwice();
  std::ofstream(PathOf("every_page.hex"), std::ios::binary) << text;
  F4().Show();
  const auto start = std::chrono::steady_clock::now();
  Choose(PathOf("every_page.hex"));  // read, shown and checked
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(F4().Label1.Caption(), F1().MsgHEXFileChecked);
  EXPECT_TRUE(F4().Button2.Enabled());
  // Well under a second on an idle machine; the bound leaves room for a busy one.
  EXPECT_LT(took, std::chrono::seconds(3));

  BootMemoryMap everything;
  everything.FlashSize = 0xFFFFFFFFu;
  const PageReading reading = LoadHexPages(text, everything);
  ASSERT_EQ(reading.code, 0);
  ASSERT_EQ(reading.pages.size(), 65536u);
  for (uint32_t i : {0u, 1u, 255u, 256u, 40000u, 65535u}) {
    const FirmwarePage& page = reading.pages[i];
    EXPECT_EQ(page.Address, i * 256) << i;
    EXPECT_EQ(page.Data[1], i % 256) << i;  // the first pass
    EXPECT_EQ(page.Data[10], 1) << i;       // the second pass, on the same page
    EXPECT_EQ(page.Data[4], 0xFF) << i;
  }
}

}  // namespace
