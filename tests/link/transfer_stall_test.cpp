// The window stalls (a plain 500 ms sleep: no timer, no message) at the start of a parameter
// read or write, in its middle and just before its end. The device does not care: the transfer
// goes on where it was and ends with exactly the image, as if nothing had happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"
#include "support/parameter_layouts.h"

namespace {

using parameter_layouts::kLayouts;
using parameter_layouts::Layout;
using parameter_layouts::Whole;

constexpr int kStallMs = 500;

enum class Phase { Start, Middle, BeforeEnd };

struct Case {
  const Layout* layout;
  bool write;
  Phase phase;
};

class TransferStall : public DeviceLinkTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(TransferStall, TheTransferEndsWithExactlyTheImage) {
  const Case& c = GetParam();
  const Layout& layout = *c.layout;
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  const std::string before = device->Image();
  const size_t n = c.write ? static_cast<size_t>(layout.elements) : before.size();
  // How far the transfer has come: elements the device took, or reply bytes that have left it
  // after its answer to the question before the transfer.
  const size_t asked = &layout == &kLayouts[1] ? 34 : 13;
  const size_t sentBefore = device->SentCount() + (c.write ? 0 : asked);
  const auto done = [&] {
    return c.write ? device->Written().size()
                   : device->SentCount() - sentBefore - device->Pending(Clock().TickCount());
  };

  (c.write ? F().Writeparameters1 : F().Readparameters1).Click();
  if (c.phase != Phase::Start) {
    const size_t at = c.phase == Phase::Middle ? n / 2 : n - 1;
    ASSERT_TRUE(Clock().RunUntil([&] { return done() >= at; }, 30000));
    ASSERT_LT(done(), n);
  }
  ASSERT_TRUE(F().RequestPending);
  Clock().Sleep(kStallMs);
  ASSERT_TRUE(RunUntilIdle());

  EXPECT_TRUE(Messages().empty()) << Messages().front();
  if (c.write) {
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
    EXPECT_EQ(device->Image(), Whole(before, Encoded(layout.elements)));
  } else {
    EXPECT_EQ(F().ReplyImage, before);
  }
}

namespace {

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Layout& layout : kLayouts)
    for (bool write : {false, true})
      for (Phase phase : {Phase::Start, Phase::Middle, Phase::BeforeEnd})
        cases.push_back({&layout, write, phase});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  const char* phase[] = {"atTheStart", "inTheMiddle", "justBeforeTheEnd"};
  return parameter_layouts::TestName(std::string(c.layout->name) + "_" +
                                     (c.write ? "write_" : "read_") +
                                     phase[static_cast<int>(c.phase)]);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(LayoutsTransfersPhases, TransferStall, ::testing::ValuesIn(AllCases()),
                         CaseName);
