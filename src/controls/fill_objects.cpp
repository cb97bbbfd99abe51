/*
 * Copying and summary texts for the brush, shape-fill, fill, alpha and bitmap-effect settings.
 * Nested objects pass their changes up to the owner through OnChange callbacks set in the
 * constructors. Each Assign copies between BeginUpdate and EndUpdate(true). The alpha object keeps
 * a change link to an image list; it drops the link when destroyed or switched, and reloads the
 * fill's list bitmap from the list.
 */
#include "controls/fill_objects.h"

#include <cstdio>

namespace controls {

void TLuxBrush::Assign(const TLuxBrush& s) {
  // Assigning an object to itself does nothing.
  if (&s == this) return;
  BeginUpdate();
  SetColor(s.color_);
  SetStyle(s.style_);
  SetBitmap(s.bitmap_);
  EndUpdate(true);
}

TLuxShapeFill::TLuxShapeFill() {
  // A gradient change is reported as the fill's own change.
  gradient_.OnChange = [this](void*) { Change(); };
}

// Shared by both fill Assigns; copies through the setters, so each field goes through SetField.
void TLuxShapeFill::CopyShape(const TLuxShapeFill& s) {
  SetBitmap(s.bitmap_);
  SetListBitmap(s.listBitmap_);
  gradient_.Assign(s.gradient_);
  SetStyle(s.style_);
  SetTileMode(s.tileMode_);
}

void TLuxShapeFill::Assign(const TLuxShapeFill& s) {
  if (&s == this) return;
  BeginUpdate();
  CopyShape(s);
  EndUpdate(true);
}

std::string TLuxShapeFill::SummaryText() const {
  static const char* const kNames[] = {"Disabled", "BitmapBrush", "Brush", "Bitmap", "BitmapList", "Gradient"};
  // Indexed by style_ in enum order, so sfNone reads "{Disabled}".
  return std::string("{") + kNames[style_] + "}";
}

TLuxFillObject::TLuxFillObject() {
  brush_.OnChange = [this](void*) { Change(); };
  BeginUpdate();
  // Starts the fill at sfNone instead of the base default sfBrush.
  SetStyle(sfNone);
  EndUpdate(false);
}

void TLuxFillObject::Assign(const TLuxFillObject& s) {
  if (&s == this) return;
  BeginUpdate();
  CopyShape(s);
  // Placement is copied straight into the fields, not through SetPlacement.
  alignment_ = s.alignment_;
  offsetX_ = s.offsetX_;
  offsetY_ = s.offsetY_;
  brush_.Assign(s.brush_);
  SetOptions(s.options_);
  EndUpdate(true);
}

TLuxAlphaObject::TLuxAlphaObject() {
  fill_.OnChange = [this](void*) { FillChanged(); };
  imageListLink_.OnChange = [this](void*) { UpdatePicture(); };
}

TLuxAlphaObject::~TLuxAlphaObject() {
  // Removes the link from the list it was added to.
  if (imageListLink_.Sender) imageListLink_.Sender->RemoveLink(&imageListLink_);
}

void TLuxAlphaObject::SetImageList(TLuxCustomImageList* list) {
  // The same list changes nothing; null only detaches.
  if (list == ImageList()) return;
  if (imageListLink_.Sender) imageListLink_.Sender->RemoveLink(&imageListLink_);
  if (list) list->AddLink(&imageListLink_);
  UpdatePicture();
}

void TLuxAlphaObject::SetImageIndex(int v) {
  if (v < 0 || v == imageIndex_) return;
  imageIndex_ = v;
  UpdatePicture();
}

void TLuxAlphaObject::SetListIndex(int v) {
  if (v < 0 || v == listIndex_) return;
  listIndex_ = v;
  UpdatePicture();
}

void TLuxAlphaObject::UpdatePicture() {
  TLuxCustomImageList* list = ImageList();
  // No list or an invalid index leaves an empty picture.
  const QImage picture =
      list && list->IsValid(listIndex_, imageIndex_) ? list->CopyItem(listIndex_, imageIndex_) : QImage();
  fill_.BeginUpdate();
  fill_.SetListBitmap(picture);
  fill_.EndUpdate(false);
  FillChanged();
}

void TLuxAlphaObject::Assign(const TLuxAlphaObject& s) {
  if (&s == this) return;
  BeginUpdate();
  fill_.Assign(s.fill_);
  SetFlag(s.flag_);
  SetStrength(s.strength_);
  // Indexes are set directly; the UpdatePicture below reloads the picture once for both.
  imageIndex_ = s.imageIndex_;
  listIndex_ = s.listIndex_;
  // Relinks only when the source uses a different list.
  if (s.ImageList() != ImageList()) {
    if (imageListLink_.Sender) imageListLink_.Sender->RemoveLink(&imageListLink_);
    if (s.ImageList()) s.ImageList()->AddLink(&imageListLink_);
  }
  UpdatePicture();
  EndUpdate(true);
}

std::string TLuxAlphaObject::SummaryText() const {
  if (!IsEnabled()) return "{Disabled}";
  const char* kind = "";
  switch (fill_.Style()) {
    case sfBrush: kind = "brush"; break;
    // Both bitmap styles read "bmp"; sfBrushBitmap leaves the kind empty.
    case sfBitmap: case sfBitmapList: kind = "bmp"; break;
    case sfGradient: kind = "grad"; break;
    default: break;
  }
  char strength[32];
  // Three decimals: the default gives "{Enabled (brush), strength: 0.600}" for a brush fill.
  std::snprintf(strength, sizeof strength, "%.3f", strength_);
  return std::string("{Enabled (") + kind + "), strength: " + strength + "}";
}

TLuxBitmapEffectObject::TLuxBitmapEffectObject() {
  alpha_.OnChange = [this](void*) { Change(); };
}

void TLuxBitmapEffectObject::Assign(const TLuxBitmapEffectObject& s) {
  if (&s == this) return;
  BeginUpdate();
  alpha_.Assign(s.alpha_);
  SetInvert(s.invert_);
  SetBuffered(s.buffered_);
  SetGrayScale(s.grayScale_);
  SetFlipVertical(s.flipVertical_);
  SetFlipHorizontal(s.flipHorizontal_);
  SetBrightness(s.brightness_);
  EndUpdate(true);
  // Marks the buffer stale even when no copied field differed.
  bufferStale_ = true;
}

std::string TLuxBitmapEffectObject::SummaryText() const {
  std::string list;
  auto add = [&](bool on, const char* name) {
    if (!on) return;
    if (!list.empty()) list += ",";
    list += name;
  };
  add(alpha_.IsEnabled(), "alpha");
  add(flipVertical_, "FV");
  add(flipHorizontal_, "FH");
  add(grayScale_, "GS");
  add(invert_, "INV");
  add(brightness_ != 0, "B");
  // Alpha and grayscale on give "{alpha,GS}"; nothing on gives "{Disabled}".
  return "{" + (list.empty() ? std::string("Disabled") : list) + "}";
}

}  // namespace controls
