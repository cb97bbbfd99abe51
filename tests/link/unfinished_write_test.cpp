// A parameter write cut part-way leaves the device waiting for the rest of its elements: it
// would store whatever comes next (the poll's request, a command) and keep the mix at the last
// element. Every cell of the table below cuts a write at one element, lets the poll run for ten
// minutes and then looks at what the device holds; after the device has been switched off and
// on, the next write must store the whole image.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <thread>
#include <random>

#include "device_link_fixture.h"
#include "link/usb_link.h"
#include "mainwindow/command_result.h"
#include "mainwindow/config_ini.h"
#include "support/full_disk.h"
#include "support/parameter_layouts.h"

namespace {

using platform::dialogs::Answer;
using sim::SimAlarm;
using sim::SimParameterDevice;
using parameter_layouts::kLayouts;
using parameter_layouts::Layout;
using parameter_layouts::Whole;

constexpr uint64_t kTenMinutesMs = 10 * 60 * 1000;
const char* const kHeldStatus = "USB: incomplete write - switch the device off and on";

enum class Fault { PulledCable, Silence, GarbledAck, LogFails };

const char* Name(Fault fault) {
  switch (fault) {
    case Fault::PulledCable: return "pulled cable";
    case Fault::Silence: return "silence";
    case Fault::GarbledAck: return "garbled D";
    case Fault::LogFails: return "log write failure";
  }
  return "";
}

class CutWrite : public DeviceLinkTest {
 protected:
  // Cuts a write of the layout's image at element k by `fault`; returns the image the write
  // meant to store.
  std::string WriteCutAt(SimParameterDevice& device, const Layout& layout, Fault fault, int k,
                         const std::string& logFolder) {
    if (fault == Fault::LogFails) {
      F().LogText.Open(logFolder, "caption");
      F().LogEnabled = true;
    }
    if (fault == Fault::PulledCable) device.Fault().pullAfter = device.Received().size() + 2 + k;
    if (fault == Fault::Silence) device.Fault().muteAtElement = k;
    if (fault == Fault::GarbledAck) device.Fault().garbleAtElement = k;
    F().Writeparameters1.Click();
    const std::string meant = Encoded(layout.elements);
    if (fault == Fault::LogFails) {
      EXPECT_TRUE(Clock().RunUntil(
          [&] { return device.Written().size() >= static_cast<size_t>(k); }, 60000));
      struct stat log {};
      EXPECT_EQ(stat((logFolder + CommunicationLog::kFileName).c_str(), &log), 0);
      FullDisk full(log.st_size);
      EXPECT_TRUE(Clock().RunUntil([&] { return !F().LogEnabled; }, 10000));
    }
    EXPECT_TRUE(RunUntilIdle(120000));
    if (fault == Fault::PulledCable) {  // plugged in again
      device.Fault().pullAfter = 0;
      device.SetPulled(false);
    }
    return meant;
  }
};

}  // namespace

// One cell: a layout, a fault and where it strikes (0: first element, 1: the middle one,
// 2: the last but one, 3: the last).
struct Cell {
  const Layout* layout;
  Fault fault;
  int where;
};

class CutWriteCell : public CutWrite, public ::testing::WithParamInterface<Cell> {};

TEST_P(CutWriteCell, EndsWithTheOldOrTheWholeImageAndTheNextWriteStoresItAll) {
  const Layout& layout = *GetParam().layout;
  const Fault fault = GetParam().fault;
  const int n = layout.elements;
  const int k = std::vector<int>{1, n / 2, n - 1, n}.at(GetParam().where);
  SCOPED_TRACE(std::string(layout.name) + ", " + Name(fault) + ", element " + std::to_string(k));
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  QTemporaryDir logDir;
  const std::string before = device->Image();
  const std::string meant = WriteCutAt(*device, layout, fault, k, logDir.path().toStdString() + "/");
  const std::string whole = Whole(before, meant);

  const size_t sentBefore = device->Received().size();
  Clock().Advance(kTenMinutesMs);

  // The old image or the whole new one; never an element the program did not mean.
  EXPECT_TRUE(device->Image() == before || device->Image() == whole);
  EXPECT_EQ(device->Written(), meant.substr(0, device->Written().size()));
  if (fault == Fault::LogFails) {
    // The log switched itself off and the write went on to its end.
    EXPECT_TRUE(device->WriteCompleted());
    EXPECT_EQ(device->Image(), whole);
    EXPECT_FALSE(F().LogEnabled);
    EXPECT_EQ(F().LogFile1.Caption(), F().TxtLogFileDisable);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(CommunicationLog::kFileName), std::string::npos);
    EXPECT_FALSE(F().WriteUnfinished);
    EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: OK-Alarm");
    return;
  }
  EXPECT_EQ(device->Received().size(), sentBefore) << "a byte went to the device";
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("Switch the device off and on"), std::string::npos);
  EXPECT_EQ(F().StatusBar1.PanelText(0), kHeldStatus);
  for (auto* item : {&F().Readparameters1, &F().Writeparameters1, &F().Firmwareupgrade1,
                     &F().Uploadvoicemessages1, &F().Defaultvalue1, &F().Remotecontrol1})
    EXPECT_FALSE(item->Enabled()) << item->Name();
  EXPECT_TRUE(F().Devicerestarted1.Visible());

  // Switched off and on, and the technician says so: the poll finds the device again and the
  // next write stores the whole image.
  device->PowerCycle();
  Dialogs().answers.push_back(Answer::Yes);
  F().Devicerestarted1.Click();
  ASSERT_TRUE(Identify(layout.kind));
  EXPECT_FALSE(F().Devicerestarted1.Visible());
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle(120000));
  EXPECT_TRUE(device->WriteCompleted());
  EXPECT_EQ(device->Written(), Encoded(n));
  EXPECT_EQ(device->Image(), Whole(before, Encoded(n)));
  EXPECT_EQ(Messages().size(), 2u);  // and the question
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: OK-Alarm");
}

std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (const Layout& layout : kLayouts)
    for (Fault fault : {Fault::PulledCable, Fault::Silence, Fault::GarbledAck, Fault::LogFails})
      for (int where = 0; where < 4; ++where) cells.push_back({&layout, fault, where});
  return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& info) {
  return parameter_layouts::TestName(
      std::string(info.param.layout->name) + "_" + Name(info.param.fault) + "_" +
      std::vector<std::string>{"first", "middle", "lastButOne", "last"}.at(info.param.where));
}

INSTANTIATE_TEST_SUITE_P(LayoutsFaultsElements, CutWriteCell, ::testing::ValuesIn(AllCells()),
                         CellName);

// The technician confirms the power cycle without having made it: the poll's first request
// is taken as an element and answered with "D". The poll stops at once and says so; nothing
// more reaches the device, so that one byte is never followed by the rest of a block.
TEST_F(CutWrite, APollRequestAnsweredWithDStopsEverySendAtOnce) {
  auto device = std::make_shared<sim::SimOption>();
  Plug(device);
  ASSERT_TRUE(Identify("Option"));
  const std::string before = device->Image();
  device->Fault().garbleAtElement = 5;
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(F().WriteUnfinished);
  ASSERT_TRUE(device->InWrite());

  Dialogs().answers.push_back(Answer::Yes);  // but the device was never switched off
  F().Devicerestarted1.Click();
  ASSERT_TRUE(Clock().RunUntil([&] { return F().WriteUnfinished; }, 5000));
  EXPECT_EQ(device->Written().size(), 6u);  // five elements and the one request
  const size_t sent = device->Received().size();
  Clock().Advance(kTenMinutesMs);
  EXPECT_EQ(device->Received().size(), sent);
  EXPECT_EQ(device->Image(), before);
  ASSERT_EQ(Messages().size(), 3u);  // the cut write, the question, the "D"
  EXPECT_EQ(Messages()[2], F().UnfinishedWriteText());
  EXPECT_EQ(F().StatusBar1.PanelText(0), kHeldStatus);
  EXPECT_TRUE(F().Devicerestarted1.Visible());
}

// While a write is unfinished the read and write commands send nothing, however they are
// started; the question of the way out defaults to No, and No keeps everything held.
TEST_F(CutWrite, CommandsSendNothingWhileHeldAndTheQuestionDefaultsToNo) {
  auto device = std::make_shared<sim::SimSwitch>();
  Plug(device);
  ASSERT_TRUE(Identify("Switch"));
  device->Fault().muteAtElement = 3;
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(F().WriteUnfinished);
  const size_t sent = device->Received().size();

  F().Readparameters1Click();
  F().Writeparameters1Click();
  F().Devicerestarted1.Click();  // Enter: the default answer
  ASSERT_FALSE(Dialogs().shown.empty());
  EXPECT_EQ(Dialogs().shown.back().defaultButton, Answer::No);
  Clock().Advance(60000);
  EXPECT_TRUE(F().WriteUnfinished);
  EXPECT_EQ(device->Received().size(), sent);
  EXPECT_EQ(Messages().size(), 4u);  // the cut write, two refusals, the question
  EXPECT_EQ(Messages()[1], F().UnfinishedWriteText());
}

namespace {

// A cell of the wrong "Yes": a layout, the fault that cut the write, and where (0: element 1,
// 1: the last but one).
struct WrongYesCell {
  const Layout* layout;
  Fault fault;
  int where;
};

class WrongYes : public CutWrite, public ::testing::WithParamInterface<WrongYesCell> {};

}  // namespace

// The technician confirms the power cycle without having made it. The poll asks once; a
// device still in its write takes that one byte as an element and answers "D" (or, with its
// replies lost, nothing): the hold comes back at once and nothing more reaches the device.
// At the last but one element that byte completes the write: one byte per confirmation is
// what a wrong answer can cost, and the question says so.
TEST_P(WrongYes, AtMostOneByteReachesTheDeviceAndTheHoldComesBackAtOnce) {
  const Layout& layout = *GetParam().layout;
  const int n = layout.elements;
  const int k = GetParam().where == 0 ? 1 : n - 1;
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  const std::string before = device->Image();
  const std::string meant = WriteCutAt(*device, layout, GetParam().fault, k, "");
  ASSERT_TRUE(F().WriteUnfinished);
  ASSERT_EQ(device->Written().size(), static_cast<size_t>(k));

  Dialogs().answers.push_back(Answer::Yes);  // but the device was never switched off
  F().Devicerestarted1.Click();
  ASSERT_NE(Dialogs().shown.back().text.find(F().MsgDeviceRestartedOneRequest), std::string::npos);
  ASSERT_TRUE(Clock().RunUntil([&] { return F().WriteUnfinished; }, 3000));
  EXPECT_LE(device->Written().size(), static_cast<size_t>(k) + 1);
  const size_t sent = device->Received().size();
  Clock().Advance(kTenMinutesMs);
  EXPECT_EQ(device->Received().size(), sent) << "a byte went to the device";
  EXPECT_LE(device->Written().size(), static_cast<size_t>(k) + 1);
  const std::string withPollByte = Whole(before, meant.substr(0, n - 1) + "V");
  EXPECT_TRUE(device->Image() == before || (k == n - 1 && device->Image() == withPollByte));
  ASSERT_EQ(Messages().size(), 3u);  // the cut write, the question, the hold again
  EXPECT_EQ(Messages()[2], F().UnfinishedWriteText());
  EXPECT_EQ(F().StatusBar1.PanelText(0), kHeldStatus);
  EXPECT_TRUE(F().Devicerestarted1.Visible());
}

namespace {

std::vector<WrongYesCell> WrongYesCells() {
  std::vector<WrongYesCell> cells;
  for (const Layout& layout : kLayouts)
    for (Fault fault : {Fault::GarbledAck, Fault::Silence})
      for (int where = 0; where < 2; ++where) cells.push_back({&layout, fault, where});
  return cells;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    LayoutsFaultsElements, WrongYes, ::testing::ValuesIn(WrongYesCells()),
    [](const ::testing::TestParamInfo<WrongYesCell>& info) {
      return parameter_layouts::TestName(std::string(info.param.layout->name) + "_" +
                                         Name(info.param.fault) + "_" +
                                         (info.param.where == 0 ? "first" : "lastButOne"));
    });

namespace {

class RestartedDevice : public CutWrite, public ::testing::WithParamInterface<int> {};

}  // namespace

// A write is cut; the technician pulls the cable (the device's power cycle), plugs it back and
// confirms. The device takes its time to answer the one identification request: as long as
// the poll itself waits for any answer, the answer releases the hold, and the next write
// stores the whole image; an answer later than that holds again, after that one request.
TEST_P(RestartedDevice, ASlowIdentificationAfterARealPowerCycleReleasesTheHold) {
  const int answerMs = GetParam();
  const bool inTime = answerMs < kPollPeriodMs - 50;
  auto device = std::make_shared<sim::SimSwitch>();
  Plug(device);
  ASSERT_TRUE(Identify("Switch"));
  const std::string before = device->Image();
  device->Fault().muteAtElement = 4;
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(F().WriteUnfinished);
  ASSERT_TRUE(config_ini::UnfinishedWriteMarked(ConfigIni()));

  Pull();
  Clock().Advance(3000);
  device->PowerCycle();
  device->SetReplyDelay(answerMs);
  PlugBack(device);
  Clock().Advance(3000);
  const int asked = device->IdentRequests();
  Dialogs().answers.push_back(Answer::Yes);
  F().Devicerestarted1.Click();
  ASSERT_TRUE(Clock().RunUntil(
      [&] { return !F().IdentAfterRestartDue && (F().WriteUnfinished || F().IdentReceived); },
      5000));
  EXPECT_EQ(device->IdentRequests(), asked + 1);
  EXPECT_EQ(F().WriteUnfinished, !inTime);
  device->SetReplyDelay(0);
  if (!inTime) {
    const size_t sent = device->Received().size();
    Clock().Advance(60000);
    EXPECT_EQ(device->Received().size(), sent);
    EXPECT_TRUE(config_ini::UnfinishedWriteMarked(ConfigIni()));
    return;
  }
  ASSERT_TRUE(Identify("Switch"));
  // The note goes on a worker, beside the window's thread.
  for (int i = 0; i < 400 && config_ini::UnfinishedWriteMarked(ConfigIni()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(config_ini::UnfinishedWriteMarked(ConfigIni()));
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
  EXPECT_EQ(device->Image(), Whole(before, Encoded(8)));
}

INSTANTIATE_TEST_SUITE_P(AnswerAfterMs, RestartedDevice, ::testing::Values(0, 200, 400, 800, 1500));

// A write that ends before its command has gone (the cable is pulled as its 'W' goes) leaves
// the device as it was, in its normal state: no hold, the note in "Config.ini" goes, and the
// message says that nothing was sent. Once its 'P' may have gone, the device may be taking
// elements: that write holds.
TEST_F(CutWrite, AWriteThatSentNothingEndsWithoutTheHoldAndSaysWhy) {
  for (size_t lostByte : {1u, 2u}) {  // 'W', 'P'
    SCOPED_TRACE(lostByte == 1 ? "'W' lost" : "'P' lost");
    auto device = std::make_shared<sim::SimOption>();
    Plug(device);
    ASSERT_TRUE(Identify("Option"));
    const std::string before = device->Image();
    // After the question before the write.
    device->Fault().pullAfter = device->Received().size() + 1 + lostByte;
    const size_t shown = Messages().size();
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    const bool held = lostByte == 2;
    EXPECT_EQ(F().WriteUnfinished, held);
    EXPECT_EQ(F().Devicerestarted1.Visible(), held);
    EXPECT_EQ(config_ini::UnfinishedWriteMarked(ConfigIni()), held);
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back().find(F().MsgCommunicatorNotConnected), 0u);
    EXPECT_EQ(Messages().back().find(F().MsgWriteSentNothing) != std::string::npos, !held);
    EXPECT_EQ(Messages().back().find(F().UnfinishedWriteText()) != std::string::npos, held);
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersNotWritten);
    EXPECT_EQ(device->Image(), before);
    EXPECT_FALSE(device->InWrite());
    // Back on the cable (switched off and on where held), the device is written as usual.
    device->Fault().pullAfter = 0;
    device->SetPulled(false);
    if (held) {
      device->PowerCycle();
      Dialogs().answers.push_back(Answer::Yes);
      F().Devicerestarted1.Click();
    }
    ASSERT_TRUE(Identify("Option"));
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
    EXPECT_EQ(device->Image(), Whole(before, Encoded(23)));
    Pull();
  }
}

// The write command clicked 0 to 40 ms after the poll's identification request, while its
// answer is on the way (a device that thinks 20 ms before it answers), with the window's
// thread running its timers meanwhile or stalled (a loaded machine: no tick ran since the
// request). The click is never lost: each one writes the whole image.
TEST_F(CutWrite, AClickRightAfterThePollsRequestIsNeverDroppedInSilence) {
  auto device = std::make_shared<sim::SimSwitch>();
  Plug(device);
  device->SetReplyDelay(20);
  ASSERT_TRUE(Identify("Switch"));
  std::mt19937 random(4242);
  for (bool stalled : {false, true}) {
    for (int afterMs = 0; afterMs <= 40; afterMs += 2) {
      SCOPED_TRACE(std::string(stalled ? "stalled, " : "") + "clicked " +
                   std::to_string(afterMs) + " ms after the request");
      std::string before = device->Image();
      for (char& item : before) item = static_cast<char>(random() % 100);
      device->SetImage(before);
      const int asked = device->IdentRequests();
      ASSERT_TRUE(Clock().RunUntil([&] { return device->IdentRequests() > asked; }, 3000));
      if (stalled)
        Clock().Sleep(afterMs);
      else
        Clock().Advance(static_cast<uint64_t>(afterMs));
      const size_t shown = Messages().size();
      F().Writeparameters1.Click();
      ASSERT_TRUE(RunUntilIdle());
      EXPECT_EQ(Messages().size(), shown);
      EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
      EXPECT_EQ(device->Image(), Whole(before, Encoded(8)));
      ASSERT_FALSE(F().WriteUnfinished);
    }
  }
}
