/*
 * Keeps an INI file's parsed document and its detected encoding in memory: the file is read once,
 * in the constructor, and reads are answered from memory. Each write edits a copy of the document,
 * encodes it and replaces the file. The copy and the encoding become current only once the file is
 * written, so any failure leaves the object matching the file on disk.
 */
#include "platform/profile.h"

#include "platform/atomic_file.h"

namespace platform::profile {

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {
  // An unreadable file leaves the empty document and UTF-8, so reads yield their defaults and the
  // first write creates the file in UTF-8.
  if (auto bytes = ReadWholeFile(path_)) {
    encoding_ = text::Detect(*bytes);
    document_ = ProfileDocument(encoding_ == text::Encoding::Utf8 ? std::move(*bytes)
                                                                   : text::Windows1252ToUtf8(*bytes));
  }
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
  return document_.Read(section, key, def);
}

int ProfileFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  // The empty default is rejected by ParseInteger, so a missing key also yields def.
  return ParseInteger(document_.Read(section, key, "")).value_or(def);
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  return WriteStrings({{std::string(section), std::string(key), std::string(value)}});
}

bool ProfileFile::WriteStrings(const std::vector<Entry>& entries) {
  ProfileDocument changed = document_;
  for (const Entry& entry : entries)
    if (!changed.Write(entry.section, entry.key, entry.value)) return false;
  text::Encoding encoding = encoding_;
  std::string text = changed.Text();
  auto bytes = text::Encode(text, encoding);
  if (!bytes) {
    // Every line is held as UTF-8, so the whole file moves to UTF-8 without loss.
    encoding = text::Encoding::Utf8;
    bytes = text::Encode(text, encoding);
    if (!bytes) return false;
  }
  if (!WriteFileAtomically(path_, *bytes)) return false;
  document_ = std::move(changed);
  encoding_ = encoding;
  return true;
}

bool ProfileFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

}  // namespace platform::profile
