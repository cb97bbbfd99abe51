// list_item.h - the item base of the library's containers and its stream form.
//
// Item stream form: a flags byte (bit 0 compressed, bit 1 a description follows, bit 2 an
// ident follows, bit 3 a payload follows, bits 4, 5, 6 the pixel format mono, 16 colours, 256
// colours), the description as a short string, the ident as 4 bytes, then the kind's own
// fields and payload.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/byte_stream.h"

namespace controls {

class TLuxCustomContainer;

enum TLuxSavePixelFormat { spfDefault, spfMono, spf4bit, spf8bit };

namespace item_flag {
constexpr uint8_t kCompressed = 1, kDescription = 2, kIdent = 4, kPayload = 8, kMono = 0x10, k4bit = 0x20,
                  k8bit = 0x40;
}

class TLuxListItem {
 public:
  // The container owns the item; null for an item on its own.
  explicit TLuxListItem(TLuxCustomContainer* container);
  virtual ~TLuxListItem() = default;
  TLuxListItem(const TLuxListItem&) = delete;
  TLuxListItem& operator=(const TLuxListItem&) = delete;

  TLuxCustomContainer* Container() const { return container_; }
  const std::string& Description() const { return description_; }
  // The stream keeps at most 255 characters: a longer text is refused (false) and the old one kept.
  bool SetDescription(const std::string& text);
  static constexpr size_t kMaxDescription = 255;
  uint16_t Ident() const { return ident_; }
  void SetIdent(uint16_t ident);
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool on);
  bool Loading() const { return loading_; }
  // Lets a canvas open on the item's picture notice that the item is gone.
  std::weak_ptr<const void> Lifetime() const { return alive_; }

  // Description, ident, compressed and the kind's own data of an item of the same kind.
  void Assign(const TLuxListItem& source);
  void WriteData(ByteWriter& stream) const;
  void ReadData(ByteReader& stream);

 protected:
  void Changed();
  virtual TLuxSavePixelFormat SavePixelFormat() const { return spfDefault; }
  virtual void SetSavePixelFormat(TLuxSavePixelFormat) {}
  virtual bool HasPayload() const = 0;
  // The kind's own fields, and its payload when HasPayload.
  virtual void WriteOwn(ByteWriter& stream) const = 0;
  virtual void ReadOwn(ByteReader& stream, bool payload) = 0;
  virtual void AssignOwn(const TLuxListItem& source) = 0;

 private:
  TLuxCustomContainer* container_;
  std::string description_;
  uint16_t ident_ = 0;
  bool compressed_ = false;
  bool loading_ = false;
  std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

}  // namespace controls
