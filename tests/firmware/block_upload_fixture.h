// block_upload_fixture.h - the firmware window over a simulated communicator loader, with a
// firmware whose blocks are known: data blocks and the end block, and the image they leave.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "firmware_window_fixture.h"
#include "hex_records.h"
#include "mainwindow/config_ini.h"
#include "platform/profile.h"
#include "platform/timer.h"
#include "sim/sim_firmware_block_target.h"

// `dataBlocks` blocks of eight bytes from byte address 0x100 (records of sixteen bytes and, for
// an odd count, one of eight), then a record past the device's end limit: the end block
// follows the data.
struct BlockFirmware {
  explicit BlockFirmware(int dataBlocks) : blocks(dataBlocks + 1) {
    const std::vector<uint8_t> code = Pattern(static_cast<size_t>(dataBlocks) * 8, 31);
    for (size_t at = 0; at < code.size(); at += 16) {
      const size_t end = std::min(code.size(), at + 16);
      text += DataRecord(0x100 + static_cast<unsigned>(at),
                         std::vector<uint8_t>(code.begin() + at, code.begin() + end));
    }
    for (size_t i = 0; i < code.size(); ++i) image[0x100 + static_cast<uint32_t>(i)] = code[i];
    text += DataRecord(0x79A4, {1, 2}) + EndOfFile();
  }
  // The file's addresses: nothing may be stored anywhere else.
  bool OnlyFileAddresses(const std::map<uint32_t, uint8_t>& flash) const {
    for (const auto& [address, value] : flash)
      if (!image.count(address)) return false;
    return true;
  }
  int blocks;  // with the end block
  std::string text;
  std::map<uint32_t, uint8_t> image;
};

using BlockPace = TForm4::BlockPace;
inline constexpr BlockPace kBlockPaces[] = {BlockPace::Handshake, BlockPace::Ahead,
                                            BlockPace::Classic};
inline const char* PaceName(BlockPace pace) {
  return pace == BlockPace::Handshake ? "handshake" : pace == BlockPace::Ahead ? "ahead" : "classic";
}

class BlockUploadFixture : public FirmwareWindowTest {
 protected:
  ~BlockUploadFixture() override { platform::Timer::SetClassicPace(false); }

  // The pace of the uploads from now on, set as a technician sets it: "PACE" and
  // "BLOCKS-AHEAD" in "Config.ini" (the window reads the latter when it next shows).
  void UsePace(BlockPace pace) {
    platform::Timer::SetClassicPace(pace == BlockPace::Classic);
    platform::profile::ProfileFile ini(config_ini::PathIn(dir_.path().toStdString() + "/"));
    ini.WriteString("Setup", "BLOCKS-AHEAD", pace == BlockPace::Ahead ? "1" : "0");
  }

  // A device whose loader has never run, and the window showing `firmware`.
  void FreshDevice(const BlockFirmware& firmware) {
    if (target_) {
      F4().Close();
      Bus().Detach("LPRrf");
    }
    target_ = std::make_shared<sim::SimFirmwareBlockTarget>();
    Bus().Attach(target_);
    ShowAndLoad(firmware.text);
  }
  // The device holds exactly the firmware, end block taken.
  bool Whole(const BlockFirmware& firmware) const {
    return target_->Flash() == firmware.image && target_->EndBlockSeen();
  }
  // After a failure, the power cycle its message asks for, and Write again in the window.
  void ExpectRetryAfterPowerCycleFinishes(const BlockFirmware& firmware) {
    EXPECT_TRUE(F4().Button2.Enabled());
    target_->PowerCycle();
    Clock().Advance(5000);
    EXPECT_EQ(RunBlockUpload(), "Finish");
    EXPECT_TRUE(Whole(firmware));
  }

  std::shared_ptr<sim::SimFirmwareBlockTarget> target_;
};
