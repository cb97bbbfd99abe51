/*
 * Creates the twelve windows in a fixed start-up order and owns them. Each window is also stored
 * in its global instance pointer. Each slot pairs a function that builds a window and sets its
 * global with one that resets that global to null. The destructor undoes the three lists from the
 * back.
 */
#include "mainwindow/program_windows.h"

#include "firmware/form4.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "remote/form10.h"
#include "remote/form11.h"
#include "remote/form12.h"
#include "remote/form5.h"
#include "remote/form7.h"
#include "voice/form15.h"
#include "voice/form6.h"
#include "voice/form8.h"

namespace {

struct WindowSlot {
  ui::Form* (*create)();
  void (*clear)();
};

// Instance is a reference to the global pointer itself, so the lambdas capture nothing and convert
// to plain function pointers that a constexpr table can hold.
template <class T, T*& Instance>
constexpr WindowSlot Slot() {
  return {[]() -> ui::Form* { return Instance = new T; }, [] { Instance = nullptr; }};
}

// Start-up order; later windows may rely on the earlier ones existing.
constexpr WindowSlot kWindows[] = {
    Slot<TForm1, Form1>(),   Slot<TForm3, Form3>(),   Slot<TForm4, Form4>(),
    Slot<TForm2, Form2>(),   Slot<TForm6, Form6>(),   Slot<TForm12, Form12>(),
    Slot<TForm11, Form11>(), Slot<TForm5, Form5>(),   Slot<TForm10, Form10>(),
    Slot<TForm7, Form7>(),   Slot<TForm15, Form15>(), Slot<TForm8, Form8>(),
};

}  // namespace

ProgramWindows::ProgramWindows() {
  for (const WindowSlot& slot : kWindows) {
    forms_.emplace_back(slot.create());
    order_.push_back(forms_.back().get());
    clearInstances_.push_back(slot.clear);
  }
}

ProgramWindows::~ProgramWindows() {
  // Later windows may refer to earlier ones: free in reverse order.
  while (!forms_.empty()) {
    // The global is set to null before the window is deleted, so a lookup through the global
    // during the deletion finds no window rather than a freed one.
    clearInstances_.back()();
    clearInstances_.pop_back();
    forms_.pop_back();
  }
}
