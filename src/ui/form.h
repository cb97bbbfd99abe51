// form.h - the base of every headless window (TForm1, TForm3, ...).
//
// A form holds its caption and visibility and fires the window events its handlers rely on:
// OnShow when it is shown (before it appears), OnActivate each time it becomes the
// active window, OnClose when it is closed. A Qt view, when bound, mirrors the state
// (Subscribe) with its bounds, runs the modal loop (RunModalLoop) and reports the user's closing and the
// window system's activation (Close, Activate).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/control.h"

namespace ui {

// Modal results, numbered as Windows numbers dialog results (IDOK 1, IDCANCEL 2).
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class Form {
 public:
  Form(std::string name, std::string caption);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }  // shown by ShowModal and not closed yet

  // Where the window appears when it is next shown: where it was, or centred on the main
  // window (the active window that opened it).
  enum class Position { Designed, MainFormCenter };
  Position WindowPosition() const { return position_; }
  void SetPosition(Position position) { position_ = position; }

  // Shows the form (OnShow first); nothing when it is already visible.
  void Show();
  // Shows the form and runs the view's modal loop until the form is closed; returns the modal
  // result. Without a view the loop is empty: the call returns at once, the form stays shown.
  int ShowModal();
  // Outer bounds in screen pixels. Until code sets them the view places the window itself.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool BoundsSet() const { return boundsSet_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  // The window system moved or resized the window (the user, or the view keeping it on a
  // screen); runs no event.
  void UserSetBounds(int left, int top, int width, int height);

  // Closes a visible form: OnClose, then hidden. A modal form closed without a result
  // returns mrCancel. Nothing happens when OnCloseQuery answers false; OnClose may call
  // CancelClose: the form then stays as it is.
  void Close();
  void CancelClose() { closeCancelled_ = true; }
  // The window system made this window the active one.
  void Activate();

  int ModalResult() const { return modalResult_; }
  // A result other than mrNone closes a modal form.
  void SetModalResult(int result);

  Event OnShow;
  Event OnActivate;
  Event OnClose;
  // Asked before every close, by code or by the user; false keeps the form open.
  std::function<bool()> OnCloseQuery;

  // View binding: `listener` runs after every change of caption or visibility.
  int Subscribe(std::function<void()> listener);
  void Unsubscribe(int token);
  std::function<void()> RunModalLoop;

 private:
  bool closeCancelled_ = false;
  void Changed();
  void SetBound(int& field, int value);

  std::string name_;
  std::string caption_;
  bool visible_ = false;
  bool modal_ = false;
  Position position_ = Position::Designed;
  int modalResult_ = mrNone;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool boundsSet_ = false;
  std::map<int, std::function<void()>> listeners_;
  int nextToken_ = 1;
};

}  // namespace ui
