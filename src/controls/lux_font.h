// lux_font.h - the font of a caption as the forms set it (name, size in points, style, colour).
#pragma once

#include <string>

#include <QFont>

#include "controls/colors.h"
#include "controls/lux_object.h"

namespace controls {

class TLuxFont : public TLuxObject {
 public:
  // An empty name means the application's default family.
  const std::string& Name() const { return name_; }
  void SetName(const std::string& v) { SetField(name_, v); }
  int Size() const { return size_; }
  void SetSize(int v) { SetField(size_, v); }
  bool Bold() const { return bold_; }
  void SetBold(bool v) { SetField(bold_, v); }
  bool Italic() const { return italic_; }
  void SetItalic(bool v) { SetField(italic_, v); }
  bool Underline() const { return underline_; }
  void SetUnderline(bool v) { SetField(underline_, v); }
  TColor Color() const { return color_; }
  void SetColor(TColor v) { SetField(color_, v); }

  void Assign(const TLuxFont& source);
  friend bool operator==(const TLuxFont& a, const TLuxFont& b) {
    return a.name_ == b.name_ && a.size_ == b.size_ && a.bold_ == b.bold_ && a.italic_ == b.italic_ &&
           a.underline_ == b.underline_ && a.color_ == b.color_;
  }
  // The font in device pixels (points at 96 pixels per inch), without antialiasing.
  QFont ToQFont() const;

 private:
  std::string name_;
  int size_ = 8;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  TColor color_ = clWindowText;
};

// Every outline font can be turned; the rotation rules that replace a bitmap font by "Arial"
// never trigger here.
inline bool IsTrueTypeFont(const TLuxFont&) { return true; }

}  // namespace controls
