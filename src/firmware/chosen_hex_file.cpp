#include "firmware/chosen_hex_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "firmware/boot_memory_map.h"

namespace {

// A firmware file is far smaller; a bigger one is not read into the window at all.
constexpr std::streamoff kMaxHexFileBytes = 4 * 1024 * 1024;

// Gives the file's bytes the form the window's lines give back: each line ends in CR LF (a bare
// LF gains its CR; a last line without one gains the end). In place: a file with CR LF line
// ends is left as it is.
void EndLinesWithCrLf(std::string& bytes) {
  size_t bareLineFeeds = 0;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) ++bareLineFeeds;
  const size_t tail = (bytes.empty() || bytes.back() == '\n') ? 0 : bytes.back() == '\r' ? 1 : 2;
  if (bareLineFeeds == 0 && tail == 0) return;
  size_t from = bytes.size();
  bytes.resize(bytes.size() + bareLineFeeds + tail);
  size_t to = bytes.size();
  if (tail > 0) bytes[--to] = '\n';
  if (tail > 1) bytes[--to] = '\r';
  // From the back: every byte moves by the CRs still to come before it.
  while (from > 0) {
    const char c = bytes[--from];
    bytes[--to] = c;
    if (c == '\n' && (from == 0 || bytes[from - 1] != '\r')) bytes[--to] = '\r';
  }
}

ChosenHexFile Refused(HexFileRefusal refusal) {
  ChosenHexFile file;
  file.refusal = refusal;
  return file;
}

}  // namespace

HexTextCheck CheckHexText(std::string_view hexText, bool newProtocol,
                          std::string_view versionText) {
  HexTextCheck check;
  check.newProtocol = newProtocol;
  // Addresses are checked against the device's map once it has told it, when the run starts.
  if (newProtocol)
    check.pages = CheckHexPages(hexText, BootloaderRecord().AppStart);
  else
    check.blocks = HexTextToFirmwareBlocks(hexText, versionText).result;
  return check;
}

ChosenHexFile ReadChosenHexFile(const std::string& path, bool newProtocol,
                                const std::string& versionText,
                                const std::atomic<bool>& dropped) {
  if (dropped) return {};
  // A folder (or a device, a pipe) opens as a stream too, and would be taken as a huge file.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) return Refused(HexFileRefusal::Folder);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return Refused(HexFileRefusal::Unreadable);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Refused(HexFileRefusal::Unreadable);
  if (in.tellg() > kMaxHexFileBytes) return Refused(HexFileRefusal::TooBig);
  // Read in one go: a firmware file may have a hundred thousand lines.
  auto text = std::make_shared<std::string>(static_cast<size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(text->data(), static_cast<std::streamsize>(text->size())))
    return Refused(HexFileRefusal::Unreadable);
  if (dropped) return {};
  EndLinesWithCrLf(*text);
  ChosenHexFile file;
  file.lines.reserve(static_cast<size_t>(std::count(text->begin(), text->end(), '\n')));
  for (size_t at = 0; at < text->size();) {
    const size_t end = text->find('\n', at);
    file.lines.emplace_back(*text, at, end - 1 - at);
    at = end + 1;
  }
  file.check = CheckHexText(*text, newProtocol, versionText);
  file.text = std::move(text);
  return file;
}
