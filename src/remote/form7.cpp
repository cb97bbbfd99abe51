#include "remote/form7.h"

#include <algorithm>

#include "link/alarm_image_codec.h"
#include "link/alarm_image_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/overview_twins.h"
#include "platform/dialogs.h"
#include "remote/image_compare.h"
#include "remote/parameter_names.h"
#include "remote/parameter_snapshot.h"
#include "remote/read_groups.h"

TForm7* Form7 = nullptr;

namespace {

// No remote read has taken a group since the last take (or ever): both images are what the
// window held, and neither side has anything to give.
bool NothingRead(const TForm1& f) {
  return std::none_of(f.GroupsRead.begin(), f.GroupsRead.end(), [](bool read) { return read; });
}

}  // namespace

TForm7::TForm7() : ui::Form("Form7", "Compare reading values") {
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button5.OnClick = [this] { Button5Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button4.OnClick = [this] { Button4Click(); };
}

void TForm7::FormShow() {
  TForm1& f = *Form1;
  ParameterNames = BuildParameterNames(f);
  // The comparison looks at normalised copies; the images themselves keep every bit, since
  // a take decodes them into the controls (the normalised bytes include telephone digits).
  comparedPrevious_ = f.PreviousImage;
  comparedNew_ = f.NewImage;
  NormaliseImage(comparedPrevious_);
  NormaliseImage(comparedNew_);
  f.WriteLog(CompareRuleLine());
  f.WriteLog("Begin compare - result:");
  f.WriteLog(CompareDashLine());
  f.WriteLog(CompareLogHeading());
  ListDifferences(false);
  f.WriteLog(CompareDashLine());
  Button3.SetEnabled(!NothingRead(f));
  Button2.SetEnabled(!NothingRead(f));
}

void TForm7::Button1Click() {
  TForm1& f = *Form1;
  f.WriteLog(CompareDashLine());
  f.WriteLog("Begin compare, FILTER ALL - result:");
  f.WriteLog(CompareLogHeading());
  ListDifferences(false);
  f.WriteLog(CompareDashLine());
}

void TForm7::Button5Click() {
  TForm1& f = *Form1;
  f.WriteLog(CompareDashLine());
  f.WriteLog("Begin compare, FILTER IMPORTANT - result:");
  f.WriteLog(CompareLogHeading());
  ListDifferences(true);
  f.WriteLog(CompareDashLine());
}

void TForm7::ListDifferences(bool importantOnly) {
  TForm1& f = *Form1;
  if (ParameterNames.size() != 257) ParameterNames = BuildParameterNames(f);
  std::vector<std::string> lines{CompareHeading(f.MsgParameter, f.MsgOrig, f.MsgNew)};
  for (int byte : DifferingBytes(comparedPrevious_, comparedNew_, importantOnly)) {
    const int previous = static_cast<unsigned char>(comparedPrevious_[byte - 1]);
    const int current = static_cast<unsigned char>(comparedNew_[byte - 1]);
    lines.push_back(DifferenceLine(ParameterNames[byte], previous, current));
    f.WriteLog(DifferenceLogLine(byte, ParameterNames[byte], previous, current));
  }
  ListBox1.SetItems(std::move(lines));
}

bool TForm7::TakeImage(const std::string& image, const char* logLine) {
  TForm1& f = *Form1;
  // An image that would not decode changes nothing: the decoder would put the factory
  // defaults into every control and the other image would be overwritten with it.
  using namespace alarm_image;
  if (image.size() != kOldLength && image.size() != kNewLength) {
    platform::dialogs::ShowMessage(f.MsgErrorDataReadingLengthData);
    return false;
  }
  if (static_cast<unsigned char>(image[kMarkerItem - 1]) != kMarker) {
    platform::dialogs::ShowMessage(f.MsgErrorDataReadingEEPROM);
    return false;
  }
  f.WriteLog(logLine);
  f.ReplyImage = image;
  // The decoder takes an image of the current transfer's length only; a remote read's image
  // is 256 items whatever the cable's last transfer was.
  f.ImageLength = static_cast<int>(image.size());
  DecodeAlarmImage(f);
  MirrorPagesToOverview(f);  // the status poll is stopped during a call
  f.PreviousImage = image;
  f.NewImage = image;
  Close();
  return true;
}

// After a remote read the controls from before it come back as they were kept, never decoded
// from the image of them: that would change what the image cannot hold, and a list that shares
// its item with another.
void TForm7::Button3Click() {
  TForm1& f = *Form1;
  if (NothingRead(f)) return;
  if (!f.ControlsBeforeRead) {
    TakeImage(f.PreviousImage, "Return previous parameters");
    return;
  }
  f.WriteLog("Return previous parameters");
  f.ControlsBeforeRead->Restore(f);
  f.NewImage = f.PreviousImage;
  f.GroupsRead = {};
  Close();
}

// After a remote read only what it read is taken: the controls of the groups not read (or of
// a read that did not finish) keep their values.
void TForm7::Button2Click() {
  TForm1& f = *Form1;
  if (NothingRead(f)) return;
  if (!f.ControlsBeforeRead) {
    TakeImage(f.NewImage, "Use new reading parameters");
    return;
  }
  if (!ApplyReadGroups(f, f.NewImage, f.GroupsRead)) return;
  f.WriteLog("Use new reading parameters");
  f.PreviousImage = f.NewImage;
  f.ControlsBeforeRead = std::make_shared<const ParameterSnapshot>(ParameterSnapshot::Take(f));
  f.GroupsRead = {};
  Close();
}

void TForm7::Button4Click() { Close(); }

void TForm7::FormClose() {
  Form1->WriteLog("End of Compare");
  Form1->WriteLog(CompareRuleLine());
}
