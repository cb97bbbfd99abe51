/*
 * Handlers for controls on the newer generation's pages. Each takes the main window and changes
 * only its controls and kept status fields. The selector handlers write the chosen 1-based number
 * into the third character of label captions, and ComboBox84's handler also rewrites two items of
 * ComboBox83's list. The lamp handlers flip a kept status bit, report the change through
 * MarkKeptBitsChanged and repaint the lamps. WirePageHandlers binds the handlers as lambdas that
 * hold the form by reference, so the form must outlive its controls' handlers.
 */
#include "mainwindow/page_handlers.h"

#include <string>
#include <vector>

#include "link/kept_read.h"
#include "mainwindow/form1.h"
#include "mainwindow/generation_ranges.h"

namespace {

// The label's text with its third character replaced by the last digit of `number`.
void PutNumberInThirdPlace(ui::Label& label, int number) {
  // Keeps the first two characters and everything after the third. With caption "ab1cd" and number
  // 3 the result is "ab3cd". Number 12 puts in only its last digit, '2'. A caption of two
  // characters or fewer gets the digit appended, so "ab" becomes "ab3".
  const std::string text = label.Caption();
  std::string result = text.substr(0, 2);
  result += std::to_string(number).back();
  if (text.size() > 3) result += text.substr(3);
  label.SetCaption(result);
}

// Only a bit of exactly 1 is lime; 0 or any other value is red.
uint32_t LampColour(int bit) { return bit == 1 ? colours::Lime : colours::Red; }

}  // namespace

void TabSheet21Show(TForm1& f) {
  ui::Control* const serviceView[] = {&f.LuxGroupBox41, &f.CheckBox124, &f.CheckBox125,
                                      &f.CheckBox126,   &f.Label200,    &f.Label201,
                                      &f.CheckBox127,   &f.Label165,    &f.Label197};
  // All nine service controls follow ServiceMode together, so the one call both shows and hides
  // them.
  for (ui::Control* c : serviceView) c->SetVisible(f.ServiceMode);
}

void Button4Click(TForm1& f) {
  for (ui::CheckBox* box : {&f.CheckBox129, &f.CheckBox130, &f.CheckBox131, &f.CheckBox132,
                            &f.CheckBox133, &f.CheckBox134, &f.CheckBox135, &f.CheckBox136})
    box->SetChecked(true);
}

void Button5Click(TForm1& f) {
  for (ui::CheckBox* box : {&f.CheckBox129, &f.CheckBox130, &f.CheckBox131, &f.CheckBox132,
                            &f.CheckBox133, &f.CheckBox134, &f.CheckBox135, &f.CheckBox136})
    box->SetChecked(false);
}

void ComboBox87Change(TForm1& f) {
  // ItemIndex counts from 0, so the first item gives the digit 1; an index of -1 would give 0.
  const int output = f.ComboBox87.ItemIndex() + 1;
  for (ui::Label* label : {&f.Label206, &f.Label207, &f.Label208})
    PutNumberInThirdPlace(*label, output);
}

void ComboBox84Change(TForm1& f) {
  const int input = f.ComboBox84.ItemIndex() + 1;
  for (ui::Label* label : {&f.Label163, &f.Label162, &f.Label159, &f.Label158})
    PutNumberInThirdPlace(*label, input);
  // The two counter functions switch an output named after the selected input.
  const int kept = f.ComboBox83.ItemIndex();
  std::vector<std::string> items = f.ComboBox83.Items();
  // A shorter list is padded with empty items so that items 5 and 6 exist; longer lists keep their
  // other items unchanged.
  if (items.size() < 7) items.resize(7);
  // The text is TxtOutput, then the input combo's shown text, then a space; items 5 and 6 append
  // the once and repeated counter texts.
  const std::string output = f.TxtOutput + f.ComboBox84.Text() + " ";
  items[5] = output + f.TxtOnceCounter;
  items[6] = output + f.TxtRepeatedlyCounter;
  f.ComboBox83.SetItems(items);
  f.ComboBox83.SetItemIndex(kept);
}

void LuxLabel1DblClick(TForm1& f) {
  // Any value other than 1 becomes 1, so an unexpected kept value turns into a set bit.
  f.KeptStatusBit0 = f.KeptStatusBit0 == 1 ? 0 : 1;
  MarkKeptBitsChanged(f, 253, 1);  // the technician's change of the status byte
  f.LuxLabel1.SetColor(LampColour(f.KeptStatusBit0));
  // Both lamps are repainted from the kept bits; lamp A only under the newer generation.
  if (f.NewGeneration) f.LuxLabel4.SetColor(LampColour(f.KeptStatusBit1));
}

void LuxLabel4DblClick(TForm1& f) {
  // Under the older generation lamp A does nothing and its bit stays as read.
  if (!f.NewGeneration) return;
  f.KeptStatusBit1 = f.KeptStatusBit1 == 1 ? 0 : 1;
  MarkKeptBitsChanged(f, 253, 2);
  f.LuxLabel1.SetColor(LampColour(f.KeptStatusBit0));
  f.LuxLabel4.SetColor(LampColour(f.KeptStatusBit1));
}

void CheckBox146Click(TForm1& f) {
  // Only the newer protocol shows the box; under the older one the dial-mode buttons are the
  // user's, and a settings file must not have them overridden by this box.
  if (!f.NewProtocol) return;
  // Checked selects RadioButton2, unchecked selects RadioButton1.
  if (f.CheckBox146.Checked())
    f.RadioButton2.SetChecked(true);
  else
    f.RadioButton1.SetChecked(true);
}

void WirePageHandlers(TForm1& f) {
  f.Button4.OnClick = [&f] { Button4Click(f); };
  f.Button5.OnClick = [&f] { Button5Click(f); };
  f.ComboBox87.OnChange = [&f] { ComboBox87Change(f); };
  f.ComboBox84.OnChange = [&f] { ComboBox84Change(f); };
  f.LuxLabel1.OnDblClick = [&f] { LuxLabel1DblClick(f); };
  f.LuxLabel4.OnDblClick = [&f] { LuxLabel4DblClick(f); };
  f.CheckBox146.OnClick = [&f] { CheckBox146Click(f); };
  f.CheckBox38.OnClick = [&f] { CheckBox38Click(f); };
  // Both a change and leaving the box refresh the key labels, so text typed and then left is also
  // shown.
  f.ComboBox45.OnChange = [&f] { f.UpdateDtmfKeyLabels(); };
  f.ComboBox45.OnExit = [&f] { f.UpdateDtmfKeyLabels(); };
}
