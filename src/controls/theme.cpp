/*
 * Supplies the controls' colours and themed parts from one replaceable provider, which is a
 * StyleTheme until SetCurrentTheme installs another. The style provider maps system-colour indices
 * onto the application palette, and class, part and state numbers onto QStyle options, falling
 * back to the classic table where it has no answer. ThemeManager emits one Changed signal on a
 * palette change, a new style, a provider swap or a flip of the theme switch.
 */
#include "controls/theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>

namespace controls {
namespace {

// Indexed by the same system-colour index that SystemColorValue takes; the kWindowText and
// kGrayText entries also give the classic group-box text colours.
constexpr TColor kClassicColors[kSystemColorCount] = {
    RGB(192, 192, 192), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(192, 192, 192), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 128),     RGB(255, 255, 255), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(192, 192, 192), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(192, 192, 192), RGB(0, 0, 255),     RGB(16, 132, 208),
    RGB(181, 181, 181), RGB(49, 106, 197),  RGB(192, 192, 192)};

// Created on first use. Assigning a new provider destroys the old one, so a reference from
// CurrentTheme must not be kept across SetCurrentTheme.
std::unique_ptr<ThemeProvider>& ProviderSlot() {
  static std::unique_ptr<ThemeProvider> provider = std::make_unique<StyleTheme>();
  return provider;
}

// Null while no application object exists, which makes StyleTheme report no themed drawing and
// skip every part.
QStyle* AppStyle() { return qApp ? QApplication::style() : nullptr; }

}  // namespace

TColor ClassicTheme::SystemColorValue(int index) const {
  if (index < 0 || index >= kSystemColorCount) return 0;
  return kClassicColors[index];
}

TColor ClassicTheme::GroupBoxTextColor(bool enabled) const {
  return enabled ? kClassicColors[kWindowText] : kClassicColors[kGrayText];
}

bool StyleTheme::ThemesActive() const { return AppStyle() != nullptr; }

TColor StyleTheme::SystemColorValue(int index) const {
  if (!qApp) return ClassicTheme().SystemColorValue(index);
  const QPalette pal = QApplication::palette();
  auto c = [&](QPalette::ColorRole role) { return FromQColor(pal.color(QPalette::Active, role)); };
  switch (index) {
    // The face-like indices all share the Button role. Indices without a palette counterpart fall
    // through to the classic table.
    case kBtnFace: case kMenu: case kScrollBar: case kActiveBorder: case kInactiveBorder:
      return c(QPalette::Button);
    case kBtnHighlight: return c(QPalette::Light);
    case k3DLight: return c(QPalette::Midlight);
    case kBtnShadow: return c(QPalette::Dark);
    case k3DDkShadow: case kWindowFrame: return c(QPalette::Shadow);
    case kWindow: return c(QPalette::Base);
    case kWindowText: case kMenuText: return c(QPalette::Text);
    case kBtnText: return c(QPalette::ButtonText);
    case kHighlight: return c(QPalette::Highlight);
    case kHighlightText: return c(QPalette::HighlightedText);
    // Gray text is the only colour read from the Disabled group rather than Active.
    case kGrayText: return FromQColor(pal.color(QPalette::Disabled, QPalette::Text));
    case kInfoBk: return c(QPalette::ToolTipBase);
    case kInfoText: return c(QPalette::ToolTipText);
    default: return ClassicTheme().SystemColorValue(index);
  }
}

void StyleTheme::DrawPart(QPainter& painter, ThemeClass cls, int part, int state, const Rect& r) const {
  QStyle* style = AppStyle();
  // Nothing is drawn without a style or into an empty rect. Save and restore leave the caller's
  // clip and painter state as they were.
  if (!style || r.IsEmpty()) return;
  const QPalette pal = QApplication::palette();
  painter.save();
  painter.setClipRect(r.ToQRect());
  switch (cls) {
    case ThemeClass::Button:
      // For the group frame, state 2 drops Enabled. Any other part draws the push-button bevel,
      // where 2 is hover, 3 pressed (Sunken replaces Raised), 4 disabled and 5 the default button.
      if (part == theme_part::kGroupBox) {
        QStyleOptionFrame opt;
        opt.rect = r.ToQRect();
        opt.palette = pal;
        opt.lineWidth = 1;
        opt.state = state == 2 ? QStyle::State_None : QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &opt, &painter);
      } else {
        QStyleOptionButton opt;
        opt.rect = r.ToQRect();
        opt.palette = pal;
        opt.state = QStyle::State_Raised;
        if (state != 4) opt.state |= QStyle::State_Enabled;
        if (state == 2) opt.state |= QStyle::State_MouseOver;
        if (state == 3) opt.state = (opt.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
        if (state == 5) opt.features |= QStyleOptionButton::DefaultButton;
        style->drawControl(QStyle::CE_PushButtonBevel, &opt, &painter);
      }
      break;
    case ThemeClass::Toolbar: {
      QStyleOptionToolButton opt;
      opt.rect = r.ToQRect();
      opt.palette = pal;
      // The toolbar part is ignored. State 6 combines hover and checked, 5 is checked alone, 3
      // pressed and 4 disabled.
      opt.state = QStyle::State_AutoRaise;
      if (state != 4) opt.state |= QStyle::State_Enabled;
      if (state == 2 || state == 6) opt.state |= QStyle::State_MouseOver | QStyle::State_Raised;
      if (state == 3) opt.state |= QStyle::State_Sunken;
      if (state == 5 || state == 6) opt.state |= QStyle::State_On;
      style->drawPrimitive(QStyle::PE_PanelButtonTool, &opt, &painter);
      break;
    }
    case ThemeClass::ComboBox: {
      QStyleOptionComboBox opt;
      opt.rect = r.ToQRect();
      opt.palette = pal;
      opt.state = state == 4 ? QStyle::State_None : QStyle::State_Enabled;
      if (state == 2) opt.state |= QStyle::State_MouseOver;
      if (state == 3) opt.state |= QStyle::State_Sunken;
      opt.subControls = QStyle::SC_ComboBoxArrow | QStyle::SC_ComboBoxFrame;
      style->drawComplexControl(QStyle::CC_ComboBox, &opt, &painter);
      break;
    }
    case ThemeClass::Edit: {
      QStyleOptionFrame opt;
      opt.rect = r.ToQRect();
      opt.palette = pal;
      opt.lineWidth = 1;
      opt.state = QStyle::State_Sunken;
      if (state != 4) opt.state |= QStyle::State_Enabled;
      if (state == 2) opt.state |= QStyle::State_MouseOver;
      if (state == 5) opt.state |= QStyle::State_HasFocus;
      // For edits, 5 adds focus and 6 adds read-only on top of Enabled, so a read-only edit still
      // draws as enabled.
      if (state == 6) opt.state |= QStyle::State_ReadOnly;
      style->drawPrimitive(QStyle::PE_FrameLineEdit, &opt, &painter);
      break;
    }
    case ThemeClass::Status: {
      // Part and state are ignored here: every Status request draws an enabled bottom-right size
      // grip.
      QStyleOptionSizeGrip opt;
      opt.rect = r.ToQRect();
      opt.palette = pal;
      opt.state = QStyle::State_Enabled;
      opt.corner = Qt::BottomRightCorner;
      style->drawControl(QStyle::CE_SizeGrip, &opt, &painter);
      break;
    }
  }
  painter.restore();
}

TColor StyleTheme::GroupBoxTextColor(bool enabled) const {
  if (!qApp) return ClassicTheme().GroupBoxTextColor(enabled);
  const QPalette pal = QApplication::palette();
  if (!enabled) return FromQColor(pal.color(QPalette::Disabled, QPalette::WindowText));
  QStyleOptionGroupBox opt;
  opt.palette = pal;
  opt.state = QStyle::State_Enabled;
  if (QStyle* style = AppStyle()) {
    // The style hint returns the label colour as a QRgb inside an int, hence the cast and
    // fromRgba.
    const QRgb rgb = static_cast<QRgb>(style->styleHint(QStyle::SH_GroupBox_TextLabelColor, &opt));
    return FromQColor(QColor::fromRgba(rgb));
  }
  return FromQColor(pal.color(QPalette::WindowText));
}

ThemeProvider& CurrentTheme() { return *ProviderSlot(); }

void SetCurrentTheme(std::unique_ptr<ThemeProvider> provider) {
  // A null provider is ignored and the current one kept. The signal comes after the swap, so
  // repainting controls already see the new provider.
  if (!provider) return;
  ProviderSlot() = std::move(provider);
  ThemeManager::Instance().NotifyChanged();
}

ThemeManager::ThemeManager() {
  // The filter is installed only if the application exists at the first Instance() call; a manager
  // created earlier never hears of style or palette changes.
  if (qApp) {
    lastStyle_ = QApplication::style();
    qApp->installEventFilter(this);
  }
}

ThemeManager& ThemeManager::Instance() {
  static ThemeManager* manager = new ThemeManager();  // lives as long as the application
  return *manager;
}

void ThemeManager::SetThemesEnabled(bool on) {
  // Changed is emitted only on an actual change, and switching off is always accepted.
  if (on == themesEnabled_) return;
  if (on && !CurrentTheme().ThemesActive()) return;
  themesEnabled_ = on;
  emit Changed();
}

bool ThemeManager::CanUseThemes() const { return themesEnabled_ && CurrentTheme().ThemesActive(); }

bool ThemeManager::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
      // Only the event addressed to the application itself counts, so one palette change gives one
      // signal however many objects it reaches.
      if (watched == qApp) emit Changed();
      break;
    case QEvent::StyleChange: {
      // Every widget hears of a new style; the controls need to hear of it once.
      const void* style = qApp ? QApplication::style() : nullptr;
      if (style != lastStyle_) {
        lastStyle_ = style;
        emit Changed();
      }
      break;
    }
    default:
      break;
  }
  // Returning false lets every event go on to its target.
  return false;
}

}  // namespace controls
