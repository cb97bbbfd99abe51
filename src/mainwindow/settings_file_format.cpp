/*
 * Writes and reads the settings file's 50-byte records. RecordWriter lays each key and value into
 * one reused buffer and appends it, and ReadRecordValues checks each record's two length bytes and
 * returns only the trimmed values.
 */
#include "mainwindow/settings_file_format.h"
#include "platform/added_texts.h"

#include <algorithm>

namespace settings_file {
namespace {

// The key length byte is at 0 and its characters at 1 to 16. The value length byte is at 17 (1 +
// 16) and its characters at 18 to 49, so a full 32-character value ends exactly at byte 50.
constexpr size_t kKeyOffset = 0;
constexpr size_t kValueOffset = 17;

// Blanks and control characters (codes 0 to 32) removed at both ends.
std::string Trimmed(std::string_view text) {
  // The cast to unsigned char keeps bytes 128 to 255 from counting as blanks.
  auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Writes the length byte, then the text right after it. Callers cut the text to the field's
// capacity first, so the copy stays inside the 50-byte buffer.
void Store(std::array<char, kRecordSize>& buffer, size_t offset, std::string_view text) {
  buffer[offset] = static_cast<char>(text.size());
  std::copy(text.begin(), text.end(), buffer.begin() + static_cast<long>(offset) + 1);
}

}  // namespace

void RecordWriter::Add(std::string_view key, const std::optional<std::string>& value) {
  // Fills bytes 18 to 48 only, so byte 49 keeps the previous record's byte, which is zero for the
  // first record.
  Store(buffer_, kValueOffset, std::string(kValueCapacity - 1, ' '));
  Store(buffer_, kKeyOffset, key.substr(0, kKeyCapacity));
  // A value that is present but empty sets length 0 and leaves the blanks in place.
  if (value) Store(buffer_, kValueOffset, std::string_view(*value).substr(0, kValueCapacity));
  bytes_.append(buffer_.data(), buffer_.size());
}

std::vector<std::string> ReadRecordValues(std::string_view bytes, size_t minRecords,
                                          size_t maxRecords) {
  // For example, 10260 bytes give 205 whole records, and the 10 bytes left over are ignored.
  const size_t whole = bytes.size() / kRecordSize;
  if (whole < minRecords)
    throw Error(platform::Fill(platform::Added().SettingsTooShort, std::to_string(bytes.size()),
                               std::to_string(minRecords * kRecordSize)));
  const size_t count = std::min(whole, maxRecords);
  std::vector<std::string> values;
  values.reserve(count);
  for (size_t n = 0; n < count; ++n) {
    const std::string_view record = bytes.substr(n * kRecordSize, kRecordSize);
    // The key length is only checked and the key is never returned, so callers tell records apart
    // by position alone.
    const auto keyLength = static_cast<unsigned char>(record[kKeyOffset]);
    const auto valueLength = static_cast<unsigned char>(record[kValueOffset]);
    // Accepts key lengths 0 to 16 and value lengths 0 to 32. The error numbers records from 1.
    if (keyLength > kKeyCapacity || valueLength > kValueCapacity)
      throw Error(platform::Fill(platform::Added().SettingsRecordDamaged, std::to_string(n + 1)));
    values.push_back(Trimmed(record.substr(kValueOffset + 1, valueLength)));
  }
  return values;
}

}  // namespace settings_file
