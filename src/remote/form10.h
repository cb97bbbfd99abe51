// form10.h - the interface-box selection and dial window: first the box is chosen and opened,
// then the number, the parallel communicator number and the password are entered and the dial
// script started; the connection runner shows its progress here.
#pragma once

#include "remote/lamp_label.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/indicators.h"
#include "ui/lists.h"
#include "ui/text_controls.h"

class TForm10 : public ui::Form {
 public:
  TForm10();

  // First stage: the box list.
  ui::Control Panel1{"Panel1"};
  ui::Label Label1{"Label1"};
  ui::ComboBox ComboBox1{"ComboBox1"};
  ui::Button Button1{"Button1"};  // Cancel before a box is open
  ui::Button Button2{"Button2"};  // Select
  ui::Label Label6{"Label6"};     // hint line
  // Second stage: the call.
  ui::Control Panel2{"Panel2"};
  ui::Label Label2{"Label2"};
  ui::Edit Edit1{"Edit1"};  // telephone number
  ui::Label Label7{"Label7"};
  ui::Edit Edit3{"Edit3"};  // communicator number in a parallel group
  ui::Label Label4{"Label4"};
  ui::Edit Edit2{"Edit2"};  // login password: shown masked
  ui::CheckBox CheckBox1{"CheckBox1"};  // GSM: longer waits
  ui::CheckBox CheckBox2{"CheckBox2"};  // "#" after the number
  ui::Button Button3{"Button3"};        // Cancel once the box is open
  ui::Button Button4{"Button4"};        // Connect
  // Status line and the runner's trace.
  ui::Control Panel3{"Panel3"};
  remote::LampLabel Label3{"Label3"};
  ui::ProgressBar ProgressBar1{"ProgressBar1"};
  ui::Label Label5{"Label5"};
  ui::Memo Memo1{"Memo1"};

  void FormShow();
  void ComboBox1Change();
  void Button2Click();
  void Edit1Change();
  void Button4Click();
  void Button1Click();
  void Button3Click();
  void FormClose();

  // Key filters of the telephone field and of the password and parallel-number fields.
  static void Edit1KeyPress(char& key);
  static void Edit2KeyPress(char& key);

  // The telephone number, password and parallel number can all go to the box: each trimmed,
  // within its length and made of dialling characters only. Connect is enabled by this.
  bool CallFieldsValid() const;

  // Appends to the trace memo without a line break.
  void AppendTrace(const std::string& text);
};

// Created at start-up (null before).
extern TForm10* Form10;
