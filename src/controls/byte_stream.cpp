/*
 * Writes and reads the stream forms: ByteWriter appends to a vector the caller owns and can patch
 * an Int32 slot written earlier, while ByteReader walks a span by position. Every read goes
 * through Bytes, which throws EReadError instead of reading past the end.
 */
#include "controls/byte_stream.h"

namespace controls {

void ByteWriter::Int32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  // Low byte first: 0x01020304 goes out as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) data_.push_back(static_cast<uint8_t>(u >> shift));
}

void ByteWriter::ShortString(std::string_view text) {
  if (text.size() > 255) text = text.substr(0, 255);
  Byte(static_cast<uint8_t>(text.size()));
  data_.insert(data_.end(), text.begin(), text.end());
}

void ByteWriter::PatchInt32(size_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  // at() throws std::out_of_range unless all four bytes were already written.
  for (int k = 0; k < 4; ++k) data_.at(at + k) = static_cast<uint8_t>(u >> (8 * k));
}

void ByteReader::Seek(size_t position) {
  // The end itself is a valid position; the reader is then AtEnd.
  if (position > data_.size()) throw EReadError();
  pos_ = position;
}

uint8_t ByteReader::Byte() { return Bytes(1)[0]; }

int32_t ByteReader::Int32() {
  const auto b = Bytes(4);
  const uint32_t u = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
  return static_cast<int32_t>(u);
}

size_t ByteReader::Count(size_t bytesEach) {
  const int32_t v = Int32();
  // Dividing what remains, instead of multiplying the count, cannot overflow: with 10 bytes left
  // and bytesEach 4, any count above 2 is refused. A bytesEach of 0 counts as 1.
  if (v < 0 || static_cast<size_t>(v) > Remaining() / (bytesEach ? bytesEach : 1)) throw EReadError();
  return static_cast<size_t>(v);
}

std::span<const uint8_t> ByteReader::Bytes(size_t count) {
  if (count > Remaining()) throw EReadError();
  const auto bytes = data_.subspan(pos_, count);
  pos_ += count;
  return bytes;
}

std::string ByteReader::ShortString() {
  const size_t length = Byte();
  const auto chars = Bytes(length);
  return std::string(chars.begin(), chars.end());
}

}  // namespace controls
