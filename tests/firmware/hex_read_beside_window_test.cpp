// A chosen HEX file is read and checked beside the window's thread: the window goes on with
// nothing to write until the check is in, only the last choice is ever shown, a close drops
// the read, and what the check read is what goes to the device. Message boxes run their own
// event loop here.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "firmware/views/firmware_window_view.h"
#include "firmware_window_fixture.h"
#include "hex_records.h"
#include "sim/sim_boot_target.h"
#include "sim/sim_firmware_block_target.h"
#include "support/modal_loop_dialogs.h"
#include "support/loop_beat.h"
#include "ui/views/form_window.h"

namespace {

class HexReadBesideWindow : public FirmwareWindowTest {
 protected:
  HexReadBesideWindow() {
    modal_->clock = &Clock();
    modal_->openForMs = 200;
    F1().FirmwareVersionText = "4.2";
  }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dir_.path().toStdString() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  void Choose(const std::string& path) {
    modal_->fileNames.push_back(path);
    F4().Button1.Click();
  }
  // The worker has time to finish what it was handed; the window's timers meanwhile stand
  // still, so a result it has is not taken yet.
  static void LetTheWorkerFinish() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

  ModalLoopDialogs modal_;
};

// Sixteen bytes of code, then a record past the device's end limit (the end block).
const std::string kGood = DataRecord(0x100, Pattern(16, 3)) + DataRecord(0x79A4, {1, 2}) + EndOfFile();
const std::string kOther =
    DataRecord(0x100, Pattern(16, 40)) + DataRecord(0x79A4, {1, 2}) + EndOfFile();
const std::string kCorrupt = HexRecordLine(0, 0x100, Pattern(16, 3), 1) + EndOfFile();

TEST_F(HexReadBesideWindow, TheWindowsThreadNeverWaitsLongForABigFile) {
  F1().NewProtocol = true;
  const std::string path = Write("every_page.hex", EveryPageTwice());
  ui::views::FormWindow window(F4());
  BuildFirmwareWindowView(F4(), window);
  // The window's event loop, its clock going on as it does.
  const auto turn = [&] {
    Clock().Advance(1);
    QCoreApplication::processEvents();
  };
  // A beat at every turn of the window's event loop: the longest stretch between two beats
  // that the thread did not spend waiting for a processor (a loaded machine makes every thread
  // wait so) is the longest the window did not answer. A hold on the window's thread shows in
  // every choice; a machine busy with other builds can stall any one of them, so the best of
  // three counts.
  bool writeOnDuringRead = false, nameShownDuringRead = false;
  const auto choose = [&] {
    F4().Show();
    for (int more = 0; more < 40; ++more) QCoreApplication::processEvents();
    QElapsedTimer real;
    real.start();
    LoopBeat beat;
    beat.onBeat = [&] {
      if (F4().HexFileCheckUnderWay()) {
        writeOnDuringRead = writeOnDuringRead || F4().Button2.Enabled();
        nameShownDuringRead = nameShownDuringRead || F4().Label2.Caption() == path;
      }
    };
    beat.Start();
    modal_->fileNames.push_back(path);
    bool clicked = false;
    QTimer::singleShot(5, [&] {
      F4().Button1.Click();
      clicked = true;
    });
    while (real.elapsed() < 20000 && (!clicked || F4().HexFileCheckUnderWay())) turn();
    for (int more = 0; more < 100; ++more) turn();  // laid out and painted
    return beat.Longest();
  };
  double longest = choose();
  for (int again = 0; again < 2 && longest >= 20.0; ++again) {
    F4().Close();
    longest = std::min(longest, choose());
  }

  EXPECT_EQ(F4().Label1.Caption(), F1().MsgHEXFileChecked);
  EXPECT_EQ(F4().Label2.Caption(), path);
  EXPECT_TRUE(F4().Button2.Enabled());
  EXPECT_FALSE(writeOnDuringRead);
  EXPECT_FALSE(nameShownDuringRead);
  EXPECT_LT(longest, 20.0) << "the window's thread was held";
  // Laid out a slice at a time, the list still reaches every line.
  const auto* list = window.findChild<QListView*>();
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->verticalScrollBar()->maximum() + 100,
            static_cast<int>(F4().Memo1.Lines().size()));
}

TEST_F(HexReadBesideWindow, OnlyTheLastChoiceIsShownAndWriteWaitsForItsCheck) {
  auto target = std::make_shared<sim::SimFirmwareBlockTarget>();
  Bus().Attach(target);
  const struct {
    const char* name;
    std::string first, second;
  } cases[] = {
      {"a good file after a corrupt one", kCorrupt, kOther},
      {"a corrupt file after a good one", kGood, kCorrupt},
      {"a good file after a good one", kGood, kOther},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    F4().Show();
    Choose(Write("loaded.hex", kGood));
    ASSERT_TRUE(AwaitHexCheck(F4()));
    ASSERT_TRUE(F4().Button2.Enabled());
    const size_t shown = modal_.Texts().size();

    const std::string first = Write("first.hex", c.first);
    const std::string second = Write("second.hex", c.second);
    Choose(first);
    EXPECT_TRUE(F4().HexFileCheckUnderWay());
    EXPECT_FALSE(F4().Button2.Enabled());
    modal_->answers.push_back(platform::dialogs::Answer::Yes);
    F4().Button2.Click();  // from code: nothing starts with the file still being read
    EXPECT_EQ(modal_.Texts().size(), shown);
    LetTheWorkerFinish();
    Choose(second);
    ASSERT_TRUE(AwaitHexCheck(F4()));

    EXPECT_EQ(F4().Label2.Caption(), second);
    EXPECT_EQ(F4().HexFileName, second);
    if (c.second == kCorrupt) {
      ASSERT_EQ(modal_.Texts().size(), shown + 1);  // the second's message alone
      EXPECT_EQ(modal_.Texts().back(), F1().MsgBadChecksumHexFile);
      EXPECT_EQ(F4().Label1.Caption(), F1().MsgBadChecksumHexFile);
      EXPECT_TRUE(F4().Memo1.Lines().empty());
      EXPECT_FALSE(F4().Button2.Enabled());
    } else {
      EXPECT_EQ(modal_.Texts().size(), shown);  // the first's message never came
      EXPECT_EQ(F4().Label1.Caption(), F1().MsgHEXFileChecked);
      EXPECT_EQ(F4().HexText(), c.second);
      EXPECT_TRUE(F4().Button2.Enabled());
    }
    modal_->answers.clear();
    EXPECT_TRUE(target->Received().empty());
    F4().Close();
  }
}

TEST_F(HexReadBesideWindow, AClosedOrDestroyedWindowGetsNothingOfAFileStillBeingRead) {
  const std::string big = Write("every_page.hex", EveryPageTwice());
  const std::string corrupt = Write("corrupt.hex", kCorrupt);
  for (const std::string& path : {big, corrupt}) {
    SCOPED_TRACE(path);
    F4().Show();
    Choose(path);
    ASSERT_TRUE(F4().HexFileCheckUnderWay());
    const auto start = std::chrono::steady_clock::now();
    F4().Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_FALSE(F4().HexFileCheckUnderWay());
    LetTheWorkerFinish();
    Clock().Advance(100);
    EXPECT_TRUE(modal_.Texts().empty());
    EXPECT_EQ(F4().Label2.Caption(), "");
    EXPECT_TRUE(F4().Memo1.Lines().empty());
    EXPECT_FALSE(F4().Button2.Enabled());
  }
  // The window goes while the worker still reads: the read ends with it, unseen.
  F4().Show();
  Choose(big);
  form4_.reset();
  form4_ = std::make_unique<TForm4>();
  Form4 = form4_.get();
  Clock().Advance(100);
  EXPECT_TRUE(modal_.Texts().empty());
}

TEST_F(HexReadBesideWindow, TheRunSendsTheBytesTheCheckReadWhateverTheDiskHoldsSince) {
  auto target = std::make_shared<sim::SimFirmwareBlockTarget>();
  Bus().Attach(target);
  F4().Show();
  const std::string path = Write("firmware.hex", kGood);
  Choose(path);
  ASSERT_TRUE(AwaitHexCheck(F4()));
  Write("firmware.hex", kOther);  // changed on disk after the check
  modal_->answers.push_back(platform::dialogs::Answer::Yes);
  F4().Button2.Click();
  Clock().RunUntil([&] { return !F4().Timer1.Enabled(); }, 120000);
  EXPECT_EQ(F4().Label1.Caption(), "Finish");
  const std::vector<uint8_t> code = Pattern(16, 3);
  for (size_t i = 0; i < code.size(); ++i)
    EXPECT_EQ(target->Flash().at(0x100 + static_cast<uint32_t>(i)), code[i]) << i;
}

TEST_F(BootUploadTest, TheUpdateWritesTheTextTheCheckReadWhateverTheDiskHoldsSince) {
  Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
  const std::vector<uint8_t> checked = Pattern(16, 4);
  ShowAndLoad(DataRecord(0x1000, checked) + EndOfFile());
  std::ofstream(dir_.path().toStdString() + "/firmware.hex", std::ios::binary)
      << DataRecord(0x1000, Pattern(16, 50)) + EndOfFile();  // changed on disk after the check
  RunUpdate();
  ASSERT_TRUE(boot_->Rebooted()) << F4().Label1.Caption();
  for (uint32_t i = 0; i < checked.size(); ++i) EXPECT_EQ(boot_->At(0x1000 + i), checked[i]) << i;
}

}  // namespace
