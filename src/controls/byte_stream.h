// byte_stream.h - the library's stream forms over byte buffers: integers 4 bytes little-endian,
// single bytes as they are, short strings as a length byte and that many characters.
// Every read is checked against the bytes really there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

// A read past the end of the data or a value the data cannot hold.
class EReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  EReadError() : std::runtime_error("Stream read error") {}
};

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& data) : data_(data) {}
  size_t Position() const { return data_.size(); }
  void Byte(uint8_t v) { data_.push_back(v); }
  void Int32(int32_t v);
  void Bytes(std::span<const uint8_t> bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
  // At most 255 characters; a longer text is cut.
  void ShortString(std::string_view text);
  // Overwrites the 4 bytes at an earlier position (a reserved total or index entry).
  void PatchInt32(size_t at, int32_t v);

 private:
  std::vector<uint8_t>& data_;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}
  size_t Position() const { return pos_; }
  size_t Remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ == data_.size(); }
  void Seek(size_t position);
  uint8_t Byte();
  int32_t Int32();
  // A count or length: refused when negative or larger than the bytes left, each taking at
  // least bytesEach of them.
  size_t Count(size_t bytesEach = 1);
  std::span<const uint8_t> Bytes(size_t count);
  std::string ShortString();

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

}  // namespace controls
