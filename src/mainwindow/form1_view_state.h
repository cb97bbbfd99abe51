// form1_view_state.h - what the main window shows beyond its parameters.
#pragma once

class TForm1ViewState {
 public:
  // The hidden service view of the device page, switched by the about window's gesture.
  bool ServiceMode = false;
};
