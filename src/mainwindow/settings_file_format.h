// settings_file_format.h - the bytes of the settings file: fixed 50-byte records, each a key
// (length byte, up to 16 characters) and a value (length byte, up to 32 characters), with no
// header, trailer or count.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace settings_file {

constexpr size_t kRecordSize = 50;
constexpr size_t kKeyCapacity = 16;
constexpr size_t kValueCapacity = 32;

// A settings file that cannot be read or written; the text says which file and why.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds the file record by record with one 50-byte buffer, as files written so far have it:
// the value field is first set to 31 blanks (length 31), then the key and the value are laid
// over it; key positions past the key and the 32nd value position keep what earlier records
// left there. Existing files compare byte for byte only with this filler.
class RecordWriter {
 public:
  // `value` is single-byte text; null leaves the 31 blanks. Longer keys and values are cut.
  void Add(std::string_view key, const std::optional<std::string>& value);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::array<char, kRecordSize> buffer_{};
  std::string bytes_;
};

// The value texts of a file's records, in order: at most `maxRecords`, a piece shorter than a
// record at the end ignored, each trimmed of blanks and control characters at both ends. Throws
// Error when the file holds fewer than `minRecords` records or a length byte is past its
// field (such a file was not written as a settings file, or is damaged).
std::vector<std::string> ReadRecordValues(std::string_view bytes, size_t minRecords,
                                          size_t maxRecords);

}  // namespace settings_file
