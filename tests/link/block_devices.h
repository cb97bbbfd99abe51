// block_devices.h - the four blocks a parameter device holds (the older and the newer Alarm
// image, the option module's block, the switch board's block), their simulated devices on the
// cable, and a fixture that plugs one in and reads and writes it through the menu commands.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "support/golden_images.h"

namespace block_devices {

enum class Block { OlderAlarm, NewerAlarm, Option, Switch };

struct BlockCase {
  const char* name;
  Block block;
};

inline const BlockCase kBlocks[] = {{"OlderAlarm", Block::OlderAlarm},
                                    {"NewerAlarm", Block::NewerAlarm},
                                    {"Option", Block::Option},
                                    {"Switch", Block::Switch}};

inline std::string BlockName(const ::testing::TestParamInfo<BlockCase>& info) {
  return info.param.name;
}

inline const char* Kind(Block block) {
  switch (block) {
    case Block::Option: return "Option";
    case Block::Switch: return "Switch";
    default: return "Alarm";
  }
}

// Items read and items written.
inline size_t ReadLength(Block block) {
  switch (block) {
    case Block::OlderAlarm: return 256;
    case Block::NewerAlarm: return 436;
    case Block::Option: return 23;
    case Block::Switch: break;
  }
  return 8;
}
inline size_t WriteLength(Block block) {
  return block == Block::OlderAlarm ? 255 : ReadLength(block);
}

inline std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

// A block as a device in service holds it: the factory image of an Alarm, and an option module
// and a switch board set up by hand (1 s outputs, 2 s input filters; 2 rings, 3.5 s, "*", 4 min,
// hang-up code "69", parallel mode off, end byte 255).
inline std::string RealisticImage(Block block) {
  switch (block) {
    case Block::OlderAlarm: {
      std::vector<int> bytes = golden::OldLayoutDefaults();
      bytes.push_back(0);  // item 256, never written
      std::string image;
      for (int v : bytes) image.push_back(static_cast<char>(v));
      return image;
    }
    case Block::NewerAlarm: {
      std::string image;
      for (int v : golden::NewLayoutDefaults()) image.push_back(static_cast<char>(v));
      return image;
    }
    case Block::Option:
      return Bytes({1, 1, 1, 2, 2, 2, 1, 1, 1, 0, 255, 255, 255, 255, 255, 85, 1, 2, 2, 2, 2, 2, 1});
    case Block::Switch: break;
  }
  return Bytes({2, 35, 11, 17, 6, 9, 0, 255});
}

class BlockDeviceTest : public DeviceLinkTest {
 protected:
  // The window set up for the block's device as start-up leaves it.
  void SetUpWindow(Block block) {
    const bool newer = block == Block::NewerAlarm;
    F().CheckBox38.SetChecked(newer);
    F().ShownGeneration = !newer;
  }

  // `setUp` sets the device up before it is plugged in (its identification, say).
  sim::SimParameterDevice& PlugBlock(
      Block block, const std::string& image,
      const std::function<void(sim::SimParameterDevice&)>& setUp = {}) {
    SetUpWindow(block);
    std::shared_ptr<sim::SimParameterDevice> device;
    if (block == Block::Option)
      device = std::make_shared<sim::SimOption>();
    else if (block == Block::Switch)
      device = std::make_shared<sim::SimSwitch>();
    else
      device = std::make_shared<sim::SimAlarm>(block == Block::NewerAlarm
                                                   ? sim::SimAlarm::Generation::Newer
                                                   : sim::SimAlarm::Generation::Older);
    device->SetImage(image);
    if (setUp) setUp(*device);
    device_ = device;
    auto& plugged = Plug(device);
    EXPECT_TRUE(Identify(Kind(block)));
    return plugged;
  }

  void Read() {
    F().Readparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
  }
  void Write() {
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
  }

  // The device last plugged in, kept while the cable is out.
  std::shared_ptr<sim::SimParameterDevice> device_;
};

}  // namespace block_devices
