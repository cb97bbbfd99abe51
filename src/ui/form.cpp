/*
 * Holds a window's caption, bounds, visibility and modal state with no widget behind it, and calls
 * every subscribed listener after each change so a bound view can mirror it. Show and Close fire
 * the form's events around the visibility change. ShowModal marks the form modal and hands control
 * to RunModalLoop, which Close or SetModalResult ends.
 */
#include "ui/form.h"

namespace ui {

Form::Form(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

Form::~Form() = default;

void Form::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

void Form::SetBound(int& field, int value) {
  // The first call always stores and notifies, even when the value equals the initial 0, because
  // it also marks the bounds as set.
  if (field == value && boundsSet_) return;
  field = value;
  boundsSet_ = true;
  Changed();
}

void Form::SetLeft(int left) { SetBound(left_, left); }
void Form::SetTop(int top) { SetBound(top_, top); }
void Form::SetWidth(int width) { SetBound(width_, width); }
void Form::SetHeight(int height) { SetBound(height_, height); }

void Form::UserSetBounds(int left, int top, int width, int height) {
  if (boundsSet_ && left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  boundsSet_ = true;
  Changed();
}

void Form::Show() {
  if (visible_) return;
  visible_ = true;
  FireEvent(OnShow);
  Changed();
}

int Form::ShowModal() {
  modalResult_ = mrNone;
  modal_ = true;
  Show();
  // Checked again because an OnShow handler may already have closed the form.
  if (visible_ && RunModalLoop) RunModalLoop();
  return modalResult_;
}

void Form::Close() {
  if (!visible_) return;
  if (OnCloseQuery && !OnCloseQuery()) return;
  closeCancelled_ = false;
  FireEvent(OnClose);
  if (closeCancelled_) {
    closeCancelled_ = false;
    return;
  }
  // A result set earlier, as by SetModalResult(mrOk), is kept; only mrNone becomes mrCancel.
  if (modal_ && modalResult_ == mrNone) modalResult_ = mrCancel;
  modal_ = false;
  visible_ = false;
  Changed();
}

void Form::Activate() { FireEvent(OnActivate); }

void Form::SetModalResult(int result) {
  modalResult_ = result;
  if (result != mrNone && modal_) Close();
}

int Form::Subscribe(std::function<void()> listener) {
  const int token = nextToken_++;
  listeners_[token] = std::move(listener);
  return token;
}

void Form::Unsubscribe(int token) { listeners_.erase(token); }

void Form::Changed() {
  // A listener may unsubscribe while we walk the list; walk a copy.
  auto listeners = listeners_;
  for (auto& [token, listener] : listeners)
    if (listener) listener();
}

}  // namespace ui
