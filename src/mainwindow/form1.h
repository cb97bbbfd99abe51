// form1.h - the main window (headless). Its controls hold every parameter; the other windows
// and the protocol code reach it through the one global reference Form1.
//
// The class is assembled from parts kept in their own headers, each owned by the code that
// gives it meaning (parameter controls, link state, documents...). Add a part as a base class.
#pragma once

#include "mainwindow/form1_display.h"
#include "mainwindow/form1_documents.h"
#include "mainwindow/form1_identity.h"
#include "mainwindow/form1_language.h"
#include "mainwindow/form1_link.h"
#include "mainwindow/form1_link_state.h"
#include "mainwindow/form1_menus.h"
#include "mainwindow/form1_overview_captions.h"
#include "mainwindow/form1_pages.h"
#include "mainwindow/form1_page_labels.h"
#include "mainwindow/form1_parameters.h"
#include "mainwindow/form1_report.h"
#include "mainwindow/form1_session.h"
#include "mainwindow/form1_startup_state.h"
#include "mainwindow/form1_texts.h"
#include "mainwindow/form1_view_state.h"
#include "mainwindow/form1_window_commands.h"
#include "remote/form1_remote.h"
#include "ui/form.h"

class TForm1 : public ui::Form,
               public TForm1Parameters,
               public TForm1LinkState,
               public TForm1Identity,
               public TForm1Texts,
               public TForm1ViewState,
               public TForm1Menus,
               public TForm1Display,
               public TForm1Pages,
               public TForm1Session,
               public TForm1Link,
               public TForm1StartupState,
               public TForm1Language,
               public TForm1WindowCommands,
               public TForm1Documents,
               public TForm1PageLabels,
               public TForm1Report,
               public TForm1Remote,
               public TForm1OverviewCaptions {
 public:
  TForm1();
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Window events: start-up when first shown, bounds on every activation, shut-down on close.
  void Forw();
  void FormActivate();
  void FormClose();

 private:
  void AssembleMainMenu();
  int userEdits_ = 0;  // watching the technician's edits for the kept read
};

// The one main window, created first at start-up (null before).
extern TForm1* Form1;
