// theme.h - where the controls get their look: the desktop's style, or the classic drawing.
//
// A theme provider answers the system colours and draws the few themed parts the controls use
// (button faces, group frames, edit borders, size grips), named as class, part and state. The
// classic provider draws nothing themed and answers the classic 3D colours. One application-wide
// hook (ThemeManager) watches style and palette changes and tells every control to repaint;
// nothing is sent to other programs' windows.
#pragma once

#include <memory>

#include <QObject>

#include "controls/colors.h"
#include "controls/geometry.h"

class QPainter;

namespace controls {

enum class ThemeClass { Button, Toolbar, ComboBox, Edit, Status };

// Parts and states as the controls name them.
namespace theme_part {
constexpr int kPushButton = 1, kGroupBox = 4;  // Button class
constexpr int kToolButton = 1, kSplitButton = 3, kSplitDropDown = 4;  // Toolbar class
constexpr int kDropDownButton = 1;  // ComboBox class
constexpr int kEditText = 1;        // Edit class
constexpr int kGripper = 3;         // Status class
}  // namespace theme_part

class ThemeProvider {
 public:
  virtual ~ThemeProvider() = default;
  // Whether themed drawing is available at all.
  virtual bool ThemesActive() const = 0;
  // Plain RGB of a system colour index.
  virtual TColor SystemColorValue(int index) const = 0;
  // Draws one themed part into r (clipped to clip when not empty).
  virtual void DrawPart(QPainter& painter, ThemeClass cls, int part, int state, const Rect& r) const = 0;
  // The theme's text colour of a group-box caption.
  virtual TColor GroupBoxTextColor(bool enabled) const = 0;
};

// The classic look: fixed 3D colours (face gray 192, shadow gray 128, light white, dark shadow
// black), no themed parts.
class ClassicTheme : public ThemeProvider {
 public:
  bool ThemesActive() const override { return false; }
  TColor SystemColorValue(int index) const override;
  void DrawPart(QPainter&, ThemeClass, int, int, const Rect&) const override {}
  TColor GroupBoxTextColor(bool enabled) const override;
};

// The desktop's look through the application's QStyle and palette.
class StyleTheme : public ThemeProvider {
 public:
  bool ThemesActive() const override;
  TColor SystemColorValue(int index) const override;
  void DrawPart(QPainter& painter, ThemeClass cls, int part, int state, const Rect& r) const override;
  TColor GroupBoxTextColor(bool enabled) const override;
};

ThemeProvider& CurrentTheme();
// Replaces the current provider (the style provider until set) and tells every control.
void SetCurrentTheme(std::unique_ptr<ThemeProvider> provider);

// The application-wide theme hook and the library's theme switch.
class ThemeManager : public QObject {
  Q_OBJECT
 public:
  static ThemeManager& Instance();
  bool ThemesEnabled() const { return themesEnabled_; }
  // Switching on is refused while the theme provides no themed drawing.
  void SetThemesEnabled(bool on);
  // Themes are used when enabled and the provider draws them.
  bool CanUseThemes() const;
  void NotifyChanged() { emit Changed(); }

 signals:
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ThemeManager();
  bool themesEnabled_ = true;
  const void* lastStyle_ = nullptr;
};

inline bool CanUseThemes() { return ThemeManager::Instance().CanUseThemes(); }

}  // namespace controls
