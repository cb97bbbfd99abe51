// form_window.h - the Qt window of a headless form: shows its caption, appears and hides
// with it, runs its modal loop, and reports the user's close and the window's activation.
// Once the form has bounds (its outer bounds, frame included, in screen pixels) the window
// takes them, pulled inside a screen, whenever the program changes them, and reports the
// user's moves and resizes back to the form: the form holds the frame the window really has,
// and at its close the frame it had then.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

#include "ui/form.h"
#include "ui/views/first_frame_memory.h"

class QEventLoop;

namespace ui::views {

class FormWindow : public QMainWindow {
 public:
  // Puts the window's contents on it, before it first follows its form.
  using Contents = std::function<void(FormWindow&)>;

  explicit FormWindow(Form& form, QWidget* parent = nullptr);
  // For a form that may already be showing: the window takes its contents (and the flags they
  // set, which would hide a shown window) before it appears.
  FormWindow(Form& form, const Contents& contents);
  ~FormWindow() override;

  Form& form() { return form_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  FormWindow(Form& form, const Contents& contents, QWidget* parent);
  void Sync();
  void RunModal();
  void ApplyBounds();
  void CentreOnOpener();
  void Place(QRect wanted);  // a copy: callers pass known_, which it changes
  void ReportBounds();
  // Puts the frame back where Place put it if the window manager left it elsewhere.
  void CheckPlace();
  void StartSettling();
  // The frame in screen pixels.
  QRect Frame() const;
  // The frame the window has now, into the form's bounds.
  void TakeFrame();
  QMargins FrameMargins() const;

  Form& form_;
  int token_ = 0;
  QEventLoop* modalLoop_ = nullptr;
  bool applyingBounds_ = false;
  static constexpr int kSettleMs = 50, kSettleTicks = 60, kCorrections = 3;
  QRect known_;          // the outer bounds the window has, as the form was last told
  QRect target_;         // where Place put the frame
  QTimer settle_;        // checks the frame's place for a while after Place
  int settleTicks_ = 0, settledTicks_ = 0, corrections_ = 0;
  bool framed_ = false;  // placed with the window system's frame known
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // while this window exists
  FirstFrameMemory firstFrame_;  // a member: it ends before the window and its image do
};

// Escape closes `form` while its window has the keyboard, as a dialog's Cancel would.
void CloseOnEscape(Form& form, QWidget& window);

}  // namespace ui::views
