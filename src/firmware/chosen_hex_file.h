// chosen_hex_file.h - a chosen HEX file read from disk and checked, away from the window's
// thread: nothing here touches a window.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "firmware/firmware_blocks.h"
#include "firmware/firmware_pages.h"

// The check of a HEX text for the device family the window is set for.
struct HexTextCheck {
  bool newProtocol = false;
  HexPageCheck pages;                            // the bootloader family
  BlockConversion blocks = BlockConversion::Ok;  // the communicator family
};
// `versionText`: the device's firmware version, which sets the block family's end limit.
HexTextCheck CheckHexText(std::string_view hexText, bool newProtocol,
                          std::string_view versionText);

// Why a file was not read at all.
enum class HexFileRefusal { None, NotHexName, Unreadable, Folder, TooBig };

struct ChosenHexFile {
  HexFileRefusal refusal = HexFileRefusal::None;
  // The file's bytes, each line ended by CR LF; the window's lines are cut from them and the
  // run reads them, so what was checked is what goes out.
  std::shared_ptr<const std::string> text;
  std::vector<std::string> lines;
  HexTextCheck check;
};

// Reads and checks `path`. Once `dropped` is set the rest is skipped (the result is unused).
ChosenHexFile ReadChosenHexFile(const std::string& path, bool newProtocol,
                                const std::string& versionText,
                                const std::atomic<bool>& dropped);
