// lux_application.h - the control library's application object: library-wide options, the
// shared checker brush, the timer pool with its slots, the log file name rule, the theme
// switches and an ini control.
//
// The program creates one before its first window (the tests' entry does too) and frees it at
// its end; LuxApplication() answers it meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "controls/colors.h"
#include "controls/ini_ctrl.h"
#include "controls/timer_pool.h"

namespace platform {
class SingleInstanceLock;
}

namespace controls {

class TLuxApplication {
 public:
  static constexpr uint8_t kDefaultOptions = 0x36;
  static constexpr uint16_t kPoolMinInterval = 50;
  static constexpr int kTimerSlots = 250;
  static constexpr uint16_t kTimerIdBase = 0xFD00;

  TLuxApplication();
  ~TLuxApplication();
  TLuxApplication(const TLuxApplication&) = delete;
  TLuxApplication& operator=(const TLuxApplication&) = delete;

  uint8_t Options() const { return options_; }
  void SetOptions(uint8_t options) { options_ = options; }
  // Bit 0: palettes are not realised when drawing gradients and bitmaps.
  bool SuppressPalette() const { return options_ & 1; }

  TLuxIniCtrl& IniCtrl() { return iniCtrl_; }
  TLuxTimerPool& TimerPool() { return timerPool_; }
  // One cell of the style's check-box glyph.
  int CheckBoxWidth() const { return checkBoxWidth_; }
  int CheckBoxHeight() const { return checkBoxHeight_; }
  uint64_t PerformanceFrequency() const { return performanceFrequency_; }
  // Another copy of the program was running when this object was made.
  bool PreviousInstance() const { return previousInstance_; }

  // 8 x 8 pixels: color where x and y differ in parity, white elsewhere. Made again only for
  // a new colour.
  const QImage& CheckerBrush(TColor color);

  TLuxPathPrefix PathPrefix() const { return pathPrefix_; }
  void SetPathPrefix(TLuxPathPrefix prefix) { pathPrefix_ = prefix; }
  const std::string& LogFileName() const { return logFileName_; }
  // Empty: the program's file name with ".LOG"; else the name's file part, with ".LOG" when it
  // has no extension. The PathPrefix folder goes in front unless it is ppFixed.
  void SetLogFileName(const std::string& name);

  // The theme switches are those of the theme manager.
  bool ThemesActive() const;
  bool ThemesEnabled() const;
  void SetThemesEnabled(bool on);
  void ReadThemes();
  bool CanUseThemes() const;
  bool ThemesOff() const { return themesOff_; }
  void SetThemesOff(bool on) { themesOff_ = on; }

  // Pool timers with the IDs 0xFD01.. of the first free of 250 slots; 0 when none is free or
  // the pool refuses the interval.
  uint16_t AddTimer(uint16_t interval, TLuxTimerItemEvent handler);
  void ReleaseTimer(uint16_t id);
  TLuxTimerItem* TimerItem(uint16_t id) const;

  // Lets holders of pool slots notice that the application went away.
  std::weak_ptr<const void> Lifetime() const { return alive_; }

 private:
  uint8_t options_ = kDefaultOptions;
  TLuxIniCtrl iniCtrl_;
  int checkBoxWidth_ = 13;
  int checkBoxHeight_ = 13;
  QImage checker_;
  TColor checkerColor_ = clNone;
  TLuxTimerPool timerPool_;
  TLuxPathPrefix pathPrefix_ = ppProgram;
  std::string logFileName_;
  uint64_t performanceFrequency_ = 0;
  std::unique_ptr<platform::SingleInstanceLock> instanceLock_;
  bool previousInstance_ = false;
  bool themesOff_ = false;
  std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

// The application object alive now, or null.
TLuxApplication* LuxApplication();

// The checker pattern of CheckerBrush, made afresh.
QImage MakeCheckerBitmap(TColor color);

}  // namespace controls
