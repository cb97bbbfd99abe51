#include "remote/read_groups.h"

#include "controls/colors.h"
#include "link/alarm_image_codec.h"
#include "link/alarm_image_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/overview_twins.h"
#include "platform/dialogs.h"

int ReadGroupOfItem(int item) { return item <= 80 || item >= 241 ? 1 : item <= 176 ? 2 : 3; }

bool ApplyReadGroups(TForm1& form, const std::string& image, const ReadGroups& groups) {
  using alarm_image::kMarker;
  using alarm_image::kMarkerItem;
  if (groups[0] && (image.size() < static_cast<size_t>(kMarkerItem) ||
                    static_cast<unsigned char>(image[kMarkerItem - 1]) != kMarker)) {
    // The communicator's own image is not valid: nothing of it reaches the controls, and
    // neither do the factory defaults.
    platform::dialogs::ShowMessage(form.MsgErrorDataReadingEEPROM);
    return false;
  }
  DecodeAlarmImageItems(form, image, [&groups](int item) {
    return groups[static_cast<size_t>(ReadGroupOfItem(item) - 1)];
  });
  if (groups[0]) {
    form.LuxLabel1.SetColor(form.KeptStatusBit0 == 1 ? controls::clGreen : controls::clRed);
    form.LuxLabel4.SetColor(form.KeptStatusBit1 == 1 ? controls::clLime : controls::clRed);
  }
  // The status poll that keeps the overview is stopped during a call: the values taken are
  // shown there at once.
  MirrorPagesToOverview(form);
  return true;
}
