// label.h - the bevelled, window-less label with a 3D or turned caption.
#pragma once

#include <memory>

#include <QFont>

#include "controls/bevel.h"
#include "controls/caption_options.h"
#include "controls/lux_control.h"

namespace controls {

class TLuxTimer;

enum TLuxLabelOption { loPathEllipsis = 1, loEndEllipsis = 2, loEditControl = 4 };

class TLuxCustomLabel : public TLuxControl {
 public:
  explicit TLuxCustomLabel(std::string name = {});
  ~TLuxCustomLabel() override;

  TLuxAlignment Alignment() const { return alignment_; }
  void SetAlignment(TLuxAlignment v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);
  unsigned Options() const { return options_; }
  void SetOptions(unsigned v);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool on);
  TLuxBevel& Bevel() { return bevel_; }
  const TLuxBevel& Bevel() const { return bevel_; }
  TLuxFxCaption& FontFX() { return fontFX_; }

  // Blinking caption: shown for TwinkleVisible ms, then hidden (or drawn in TwinkleColor) for
  // TwinkleInVisible ms.
  bool Twinkle() const { return twinkle_; }
  void SetTwinkle(bool on);
  int TwinkleVisible() const { return twinkleVisible_; }
  void SetTwinkleVisible(int ms) { twinkleVisible_ = ms; }
  int TwinkleInVisible() const { return twinkleInVisible_; }
  void SetTwinkleInVisible(int ms) { twinkleInVisible_ = ms; }
  TColor TwinkleColor() const { return twinkleColor_; }
  void SetTwinkleColor(TColor c);
  bool TwinkleShown() const { return twinkleShown_; }
  // The blinking runs on the application's shared timer pool instead of a timer of its own.
  bool UseGlobalTimer() const { return useGlobalTimer_; }
  void SetUseGlobalTimer(bool on) { useGlobalTimer_ = on; }
  // One step of the blinking (the timer's tick).
  void TwinkleTick();

  // The control the caption's accelerator focuses (null: none). A destroyed one is forgotten.
  void SetFocusControl(ui::Control* control);
  ui::Control* FocusControl() const;
  // A typed accelerator key: true when it is the caption's and a focus control takes it.
  bool DialogChar(char key);
  // Antialiased caption when on, the font's default quality when off.
  bool FontQuality() const { return fontQuality_; }
  void SetFontQuality(bool on);
  QFont CaptionFont() const;

  // Auto size: the control takes the size of its caption.
  void LayOut();
  bool NothingToPaint() const;
  void NotifyChange(void* sender) override;
  void Paint(Canvas& canvas, int width, int height) override;

 private:
  TLuxAlignment alignment_ = agTopLeft;
  bool autoSize_ = true;
  bool multiLine_ = false;
  unsigned options_ = 0;
  bool showAccelChar_ = true;
  TLuxBevel bevel_;
  TLuxFxCaption fontFX_;
  bool twinkle_ = false;
  int twinkleVisible_ = 700;
  int twinkleInVisible_ = 700;
  TColor twinkleColor_ = clNone;
  bool twinkleShown_ = true;
  bool useGlobalTimer_ = false;
  std::unique_ptr<TLuxTimer> twinkleTimer_;
  bool painting_ = false;
  ui::Control* focusControl_ = nullptr;
  std::weak_ptr<const void> focusControlAlive_;
  bool fontQuality_ = false;
  std::string laidOutCaption_;
};

class TLuxLabel : public TLuxCustomLabel {
 public:
  using TLuxCustomLabel::TLuxCustomLabel;
};

}  // namespace controls
