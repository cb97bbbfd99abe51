// The firmware window's check of the device on the cable before the upgrade's start bytes: a
// device left in a parameter write, an option or switch module or a voice module would take
// them as its values.
#include "firmware/form4.h"
#include "link/hex_text.h"
#include "link/device_check.h"
#include "link/identification_request.h"
#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/dialogs.h"

std::optional<std::string> TForm4::AskDeviceOnCable() {
  // A loader still in its session takes the request as a block byte: it counts as a start
  // byte, so that no ten of them make up a block.
  LastSentHex = CharToHex2("V");
  ++StartBytes;
  UploadBytesSent = true;
  SilentTicks.Restart();
  return AskIdentification(Main(), 'V', [this] { return Visible(); }, kPollPeriodMs);
}

bool TForm4::CommunicatorOnCable() {
  TForm1& f = Main();
  f.WriteLog(">>> Identification before the firmware upgrade <<<");
  std::optional<std::string> answer = AskDeviceOnCable();
  if (!answer) return false;  // the window has closed: nothing more goes out
  if (!answer->empty()) return TakesFirmware(*answer);
  // A communicator whose upgrade did not finish answers nothing from its loader.
  f.WriteLog("No answer to the identification request");
  const auto& added = platform::Added();
  if (platform::dialogs::AskDefaultNo(added.FirmwareNoAnswer + "\n\n" + added.FirmwareLoaderOnCable,
                                      f.NewProtocol ? f.MsgIntercomCaption : f.MsgDeviceCaption2,
                                      platform::dialogs::Icon::Warning) !=
      platform::dialogs::Answer::Yes)
    return false;
  // The question was a wait: the cable may have moved meanwhile.
  answer = AskDeviceOnCable();
  if (!answer) return false;
  return answer->empty() || TakesFirmware(*answer);
}

bool TForm4::TakesFirmware(const std::string& answer) {
  TForm1& f = Main();
  const auto& added = platform::Added();
  std::string refusal;
  // Block replies: a loader still in the session of an earlier try took the request as the
  // start of a block. Nothing more goes to it; it drops the byte after its time-out.
  if (answer.find_first_not_of("OKPE") == std::string::npos) {
    Label1.SetCaption("Error conection");
    f.WriteLog("Error conection");
    platform::dialogs::ShowMessage(f.MsgDisconnectLineAndPower + "\r\n" + f.MsgReconnectAndRetry);
    return false;
  }
  switch (DeviceNamedBy(answer)) {
    case DeviceOnCable::OlderCommunicator:
    case DeviceOnCable::NewerCommunicator:
      if ((DeviceNamedBy(answer) == DeviceOnCable::NewerCommunicator) == f.NewProtocol)
        return true;
      refusal = platform::Fill(added.FirmwareOtherGeneration, f.CheckBox38.Caption());
      break;
    case DeviceOnCable::Option:
      refusal = platform::Fill(added.FirmwareNotForDevice, f.TxtOptionModule);
      break;
    case DeviceOnCable::Switch:
      refusal = platform::Fill(added.FirmwareNotForDevice, f.TxtSwitchBoard);
      break;
    case DeviceOnCable::VoiceModule:
      refusal = platform::Fill(added.FirmwareNotForDevice, f.TxtVoiceModule);
      break;
    case DeviceOnCable::InAWrite: refusal = added.FirmwareDeviceInAWrite; break;
    case DeviceOnCable::Nothing:
    case DeviceOnCable::NotWhole: refusal = added.FirmwareAnswerNotWhole; break;
  }
  f.WriteLog("Firmware upgrade refused: " + refusal);
  Label1.SetCaption(refusal);
  platform::dialogs::ShowMessage(refusal);
  return false;
}
