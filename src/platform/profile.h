// profile.h - INI profile files ("Config.ini", the language files) read and written by
// Windows' profile-file rules, which stored files rely on (see profile_document.h).
//
// The file is read when the object is made; a missing or unreadable file reads as empty, so
// every read yields its default. Its bytes are taken as UTF-8 when valid, else Windows-1252,
// and written back in the same encoding (in UTF-8 when a new value has no Windows-1252 form).
// Each write goes to disk at once, atomically (WriteStrings: several keys in one go): a failed write leaves the old file intact and
// the object as it was, and returns false.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_document.h"
#include "platform/text_encoding.h"

namespace platform::profile {

class ProfileFile {
 public:
  explicit ProfileFile(std::string path);

  const std::string& Path() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // The whole value must be a number (ParseInteger); anything else yields `def`.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;

  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, int value);

  struct Entry {
    std::string section, key, value;
  };
  // Writes every entry, in order, as one atomic replacement of the file: a kill or a failure
  // leaves either the old file or the new one, never a mix.
  bool WriteStrings(const std::vector<Entry>& entries);

 private:
  std::string path_;
  text::Encoding encoding_ = text::Encoding::Utf8;
  ProfileDocument document_;
};

}  // namespace platform::profile
