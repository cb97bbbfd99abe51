/*
 * The base of every list item: description, ident, compressed flag and save pixel format, plus the
 * item's stream form. Kind-specific data goes through the virtual WriteOwn, ReadOwn, AssignOwn and
 * HasPayload. Setters report to the owning container through Changed. ReadData sets loading_ for
 * its whole run, which silences Changed.
 */
#include "controls/list_item.h"

#include <typeinfo>

#include "controls/containers.h"

namespace controls {

TLuxListItem::TLuxListItem(TLuxCustomContainer* container) : container_(container) {
  // A new item takes the container's default compression.
  if (container_) compressed_ = container_->DefaultCompressed();
}

void TLuxListItem::Changed() {
  // Changes made while ReadData runs are not reported, so loading does not mark the container
  // changed.
  if (container_ && !loading_) container_->Change();
}

bool TLuxListItem::SetDescription(const std::string& text) {
  // The length check comes first, so a refused text is never compared or stored.
  if (text.size() > kMaxDescription) return false;
  if (description_ == text) return true;
  description_ = text;
  Changed();
  return true;
}

void TLuxListItem::SetIdent(uint16_t ident) {
  if (ident_ == ident) return;
  ident_ = ident;
  Changed();
}

void TLuxListItem::SetCompressed(bool on) {
  if (compressed_ == on) return;
  compressed_ = on;
  Changed();
}

void TLuxListItem::Assign(const TLuxListItem& source) {
  // Self-assignment and items of another kind are ignored; the type check is what makes the static
  // casts in AssignOwn valid.
  if (&source == this || typeid(source) != typeid(*this)) return;
  description_ = source.description_;
  ident_ = source.ident_;
  compressed_ = source.compressed_;
  AssignOwn(source);
  Changed();
}

void TLuxListItem::WriteData(ByteWriter& stream) const {
  uint8_t flags = 0;
  if (compressed_) flags |= item_flag::kCompressed;
  if (!description_.empty()) flags |= item_flag::kDescription;
  if (ident_ != 0) flags |= item_flag::kIdent;
  if (HasPayload()) flags |= item_flag::kPayload;
  // At most one pixel-format bit is set; spfDefault sets none.
  switch (SavePixelFormat()) {
    case spfMono: flags |= item_flag::kMono; break;
    case spf4bit: flags |= item_flag::k4bit; break;
    case spf8bit: flags |= item_flag::k8bit; break;
    default: break;
  }
  stream.Byte(flags);
  if (flags & item_flag::kDescription) stream.ShortString(description_);
  // The 16-bit ident is written as 32 bits and truncated back on reading.
  if (flags & item_flag::kIdent) stream.Int32(ident_);
  WriteOwn(stream);
}

void TLuxListItem::ReadData(ByteReader& stream) {
  struct LoadingScope {
    bool& flag;
    explicit LoadingScope(bool& f) : flag(f) { flag = true; }
    ~LoadingScope() { flag = false; }
  } scope(loading_);
  const uint8_t flags = stream.Byte();
  // Fields whose bit is absent are reset to empty or 0, so values from before the read do not
  // survive.
  compressed_ = flags & item_flag::kCompressed;
  description_ = (flags & item_flag::kDescription) ? stream.ShortString() : std::string();
  ident_ = (flags & item_flag::kIdent) ? static_cast<uint16_t>(stream.Int32()) : 0;
  // When several format bits are set, mono wins over 16 colours and 16 colours over 256: flags
  // 0x30 read as spfMono.
  SetSavePixelFormat((flags & item_flag::kMono)   ? spfMono
                     : (flags & item_flag::k4bit) ? spf4bit
                     : (flags & item_flag::k8bit) ? spf8bit
                                                  : spfDefault);
  ReadOwn(stream, flags & item_flag::kPayload);
}

}  // namespace controls
