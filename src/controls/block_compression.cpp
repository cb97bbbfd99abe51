/*
 * Packs bytes into literal, copy and run items and unpacks them again. CompressBlock walks the
 * source once. At each position it tries a run first, then a back reference found through the
 * table of last positions, and otherwise writes a literal; each item adds one bit to a control
 * word reserved ahead of every 16 items. Output that would not be shorter than the source comes
 * back stored. DecompressBlock reads that layout, checking every read against the block's end and
 * every write against capacity.
 */
#include "controls/block_compression.h"

#include <array>

namespace controls {
namespace {

// These limits keep codes decodable: a distance below 4096 fills 12 bits and a length of 3 to 18
// fills the low 4. A run's extra count is at most 4079, which leaves byte 1's high nibble zero, so
// the decoder reads distance 0.
constexpr int kMaxRun = 4095, kMinRun = 16, kMaxCopy = 18, kMinCopy = 3, kWindow = 4096;
// Hashed positions are at most 65532, so 0xFFFF never matches a real one.
constexpr uint16_t kEmpty = 0xFFFF;

uint32_t Hash(const uint8_t* p) {
  const uint32_t key = ((((uint32_t{p[0]} << 4) ^ p[1]) << 4) ^ p[2]);
  // Keeps 12 bits of the product: an index below 4096, matching the table.
  return ((key * 40543u) >> 4) & 0xFFF;
}

void PutWord(std::vector<uint8_t>& out, size_t at, uint32_t word) {
  out[at] = static_cast<uint8_t>(word >> 8);
  out[at + 1] = static_cast<uint8_t>(word);
}

}  // namespace

std::vector<uint8_t> CompressBlock(std::span<const uint8_t> source) {
  const size_t n = source.size();
  if (n >= 65536) throw ELzrwError();  // positions are kept in 16 bits
  const uint8_t* p = source.data();
  std::array<uint16_t, 4096> table;
  table.fill(kEmpty);

  // The output grows as needed: a code item can pass the input's length before the loop sees it.
  std::vector<uint8_t> out{kBlockCompressed, 0, 0};
  out.reserve(n + 8);
  size_t controlAt = 1;
  uint32_t control = 0;
  int items = 0;
  size_t i = 0;
  // Coding stops as soon as the output outgrows the source, and the stored form then replaces it.
  while (i < n && out.size() <= n) {
    if (items == 16) {
      PutWord(out, controlAt, control);
      controlAt = out.size();
      out.insert(out.end(), {0, 0});
      items = 0;
      control = 0;
    }
    size_t run = 1;
    while (i + run < n && run < kMaxRun && p[i + run] == p[i]) ++run;
    if (run >= kMinRun) {
      // Example: 100 equal bytes give extra 84 and the item 0, 0, 84, v; the decoder adds the 16
      // back.
      const size_t extra = run - kMinRun;
      out.insert(out.end(), {0, static_cast<uint8_t>(extra >> 8), static_cast<uint8_t>(extra), p[i]});
      control = control * 2 + 1;
      i += run;
    } else {
      size_t length = 0, distance = 0;
      // The hash needs three bytes; nearer the end no copy of three or more fits anyway.
      if (i + 2 < n) {
        const uint32_t h = Hash(p + i);
        const uint16_t t = table[h];
        // A hash hit may be a collision, so length counts only bytes that really match and may
        // stay 0.
        if (t != kEmpty && i - t < kWindow) {
          while (length < kMaxCopy && i + length < n && p[t + length] == p[i + length]) ++length;
          distance = i - t;
        }
        // The slot always moves to the newest position, so later lookups find the nearest earlier
        // occurrence with this hash.
        table[h] = static_cast<uint16_t>(i);
      }
      if (length >= kMinCopy) {
        // Example: distance 100 and length 5 give code 1602, bytes 6 and 66; the decoder reads 6 *
        // 16 + 4 = 100 and 2 + 3 = 5.
        const uint32_t code = static_cast<uint32_t>((distance << 4) + (length - kMinCopy));
        out.insert(out.end(), {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)});
        control = control * 2 + 1;
        i += length;
      } else {
        out.push_back(p[i]);
        control = control * 2;
        i += 1;
      }
    }
    ++items;
  }
  // Left-aligns the last group's bits: three items 1, 0, 1 become 0xA000. The unused low bits are
  // never read, because decoding ends at the block's end.
  PutWord(out, controlAt, (control << (16 - items)) & 0xFFFF);

  if (out.size() > n) {
    out.assign(1, kBlockStored);
    out.insert(out.end(), source.begin(), source.end());
  }
  return out;
}

std::vector<uint8_t> DecompressBlock(std::span<const uint8_t> block, size_t capacity) {
  const size_t n = block.size();
  if (n == 0) throw ELzrwError();
  if (block[0] == kBlockStored) {
    if (n - 1 > capacity) throw ELzrwError();
    return std::vector<uint8_t>(block.begin() + 1, block.end());
  }
  if (block[0] != kBlockCompressed) throw ELzrwError();
  std::vector<uint8_t> out;
  // Header and control word alone decode to nothing.
  if (n <= 3) return out;

  auto need = [&](size_t pos, size_t count) {
    if (pos + count > n) throw ELzrwError();
  };
  auto room = [&](size_t count) {
    // out never exceeds capacity, so this subtraction cannot wrap.
    if (count > capacity - out.size()) throw ELzrwError();
  };
  size_t pos = 1;
  uint32_t control = 0;
  int bits = 0;
  while (pos < n) {
    if (bits == 0) {
      need(pos, 2);
      control = (uint32_t{block[pos]} << 8) | block[pos + 1];
      pos += 2;
      bits = 16;
      // Going back to the loop test means a control word that ends the block yields nothing.
      continue;
    }
    const bool code = control & 0x8000;
    control <<= 1;
    --bits;
    if (!code) {
      room(1);
      out.push_back(block[pos++]);
      continue;
    }
    need(pos, 2);
    const size_t distance = size_t{block[pos]} * 16 + (block[pos + 1] >> 4);
    if (distance == 0) {
      need(pos, 4);
      // Here byte 1 is the high byte of the count; its high nibble is already zero because the
      // distance read 0.
      const size_t count = ((size_t{block[pos + 1]} << 8) | block[pos + 2]) + kMinRun;
      room(count);
      out.insert(out.end(), count, block[pos + 3]);
      pos += 4;
    } else {
      const size_t length = (block[pos + 1] & 15) + kMinCopy;
      if (distance > out.size()) throw ELzrwError();
      room(length);
      // Byte by byte: an overlapping copy repeats what it has just written.
      for (size_t k = 0; k < length; ++k) out.push_back(out[out.size() - distance]);
      pos += 2;
    }
  }
  return out;
}

}  // namespace controls
