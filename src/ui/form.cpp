#include "ui/form.h"

#include <algorithm>
#include <vector>

#include "platform/dialogs.h"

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

namespace {

// The forms whose show handlers run now, innermost last.
std::vector<Form*>& FormsInShowHandler() {
  static std::vector<Form*> forms;
  return forms;
}

// A dialog or a form opened by a show handler comes in front of the handler's own window,
// which appears first.
void AppearFormsInShowHandler() {
  const std::vector<Form*> forms = FormsInShowHandler();
  for (Form* form : forms) form->AppearNow();
}

}  // namespace

void Form::Show() {
  if (visible_) return;
  static const bool dialogsWait = (platform::dialogs::SetBeforeDialog(AppearFormsInShowHandler), true);
  (void)dialogsWait;
  AppearFormsInShowHandler();
  visible_ = true;
  inShowHandler_ = true;
  FormsInShowHandler().push_back(this);
  {
    struct HandlerDone {
      Form& form;
      ~HandlerDone() {
        std::vector<Form*>& forms = FormsInShowHandler();
        forms.erase(std::remove(forms.begin(), forms.end(), &form), forms.end());
        form.inShowHandler_ = false;
      }
    } done{*this};
    FireEvent(OnShow);
  }
  Changed();
}

void Form::AppearNow() {
  if (!inShowHandler_) return;
  std::vector<Form*>& forms = FormsInShowHandler();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  inShowHandler_ = false;
  Changed();
}

int Form::ShowModal() {
  modalResult_ = mrNone;
  modal_ = true;
  Show();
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
