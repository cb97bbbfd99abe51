// added_texts.h - texts of this program's own that the layers below the main window show
// (printing, audio, WAV files, settings files, voice side files, write refusals). Each starts
// as its English text; the language loader replaces it from the language file's [Added]
// section, where the table of texts (mainwindow/text_table.cpp) gives each its key.
// "%1", "%2" and "%3" stand for the values put in with Fill.
#pragma once

#include <string>

namespace platform {

struct AddedTexts {
  // The result of a parameter read, in the status bar.
  std::string ParametersRead = "Parameters read";
  std::string ParametersNotRead = "Parameters not read";
  // The second line of a read's refusal for a damaged block: nothing of it was loaded.
  std::string NothingReadWindowKeeps = "Nothing was read: the window keeps the values it showed.";
  // The status bar: the names of the link and firmware panels (": " and the value follow), and
  // the link's state once the cable is open.
  std::string UsbPanel = "USB";
  std::string UsbOk = "OK-Alarm";
  std::string FirmwarePanel = "Firmware";
  // Printing.
  std::string PrinterCannotStart = "The printer cannot start the print job.";
  std::string PrintFileCannotBeWritten = "The file %1 cannot be written.";
  std::string PrinterCannotStartPage = "The printer cannot start a new page.";
  std::string PrinterCannotFinish = "The printer cannot finish the print job.";
  std::string ReportPrinterFigures =
      "The report cannot be printed: the chosen printer reports %1 pixels per inch and a "
      "printable area of %2 x %3 pixels";
  std::string ReportPageTooSmall = ", too small for a page of the report.";
  // Playing a sound.
  std::string FileCannotBeOpened = "The file %1 can not be opened.";
  std::string NoFileChosen = "No file is chosen: choose a WAV file first.";
  std::string FileNotPlayable = "The file is not in a format that can be played.";
  std::string AudioSystemSilent = "The audio system did not answer.";
  std::string FileHoldsNoAudio = "The file holds no audio.";
  std::string NoAudioOutput = "No audio output device is available.";
  std::string ToneCannotBePlayed = "The tone %1 can not be played.";
  std::string ToneFileMissing = "The file is missing.";
  // The WAV reader.
  std::string WavNotWav = "The file is not a WAV file.";
  std::string WavFormatCut = "The WAV file is damaged: its format description is cut short.";
  std::string WavSamplesFirst = "The WAV file is damaged: its samples come before their format.";
  std::string WavEndsEarly =
      "The WAV file is damaged: it ends before its last sample (%1 of %2 bytes).";
  std::string WavNoFormat = "The WAV file is damaged: it has no format description.";
  std::string WavNoSamples = "The WAV file is damaged: it holds no samples.";
  // A sample format no device of the window plays: what the file holds, then on a line of its
  // own what the window's devices take.
  std::string WavNotPcmFound = "The WAV file is not plain PCM (format %1).";
  std::string WavChannelsFound = "The WAV file has %1 channels.";
  std::string WavBitsFound = "The WAV file has %1-bit samples.";
  std::string WavRateFound = "The WAV file is sampled at %1 Hz.";
  std::string NewerDeviceWavFormat =
      "Voice messages of the newer devices must be 8-bit mono WAV at 8 kHz.";
  std::string VoiceModuleWavFormat =
      "Voice messages of the older voice module must be 8-bit mono WAV at 11 kHz.";
  // The line above a WAV file's refusal that names the file.
  std::string VoiceFileRefused = "The file %1 cannot be used as a voice message:";
  std::string PreviewFileRefused = "The file %1 cannot be played:";
  // Voice messages and their side files.
  std::string FileNotAWav = "The file %1 is not a WAV file.";
  std::string FileCannotBeWritten = "The file %1 can not be written.";
  std::string CannotWriteFile = "Cannot write file \"%1\"";
  std::string CannotOpenFile = "Cannot open file \"%1\"";
  std::string ReadErrorOnFile = "Read error on file \"%1\"";
  std::string NoFileForMessage = "No file is chosen for this message";
  std::string CompressionRatioNotValid = "'%1' is not a valid compression ratio";
  std::string FileIsFolder = "The file %1 is a folder, not a WAV file.";
  std::string FileNotRegular = "The file %1 is not a regular file (a device, a pipe or a socket).";
  std::string VoiceFileTooLarge = "The file %1 is too large for a voice message (more than %2 MB).";
  // The older voice window's refusal of a message its memory cannot hold, on two lines.
  std::string FileTooBigSize = "File is too big size";
  std::string NotPerformed = "- not performed!";
  std::string VoiceCodingMissing = "Voice coding is not available.";
  // What the device holds where a control cannot show it; a refused value beside it.
  std::string DeviceHolds = "The device holds %1.";
  std::string RefusedValueHeld = "%1: \"%2\" (the device holds %3)";
  // Settings files.
  std::string SettingsNotLoaded = "The settings file %1 was not loaded.";
  std::string NoSettingChanged = "No setting was changed.";
  std::string SettingsNotSaved =
      "The settings file %1 could not be saved: its folder may be missing or not writable, or "
      "the disk may be full. A file of that name is kept as it was.";
  std::string FileNotFound = "File not found.";
  std::string FileCannotBeRead = "The file cannot be read.";
  std::string SettingsTooShort =
      "The file is too short for a settings file: it holds %1 bytes, at least %2 are needed.";
  std::string SettingsRecordDamaged =
      "Record %1 of the file is damaged (a length is past its field): it is not a settings "
      "file, or it is damaged.";
  std::string SettingsRecordNotNumber = "Record %1 (\"%2\") holds %3, which is not a whole number.";
  // What a refused write says a parameter may hold.
  std::string AllowedListValue = "one of the values of its list";
  std::string AllowedChoice = "one of its choices";
  std::string AllowedOneOf = "one of: %1";
  std::string AllowedAtMost = "at most %1 characters";
  // The device's answer after a write.
  std::string WriteEndNotConfirmed =
      "The device did not answer the request that followed the write with its identification: "
      "it had missed the write's last value and took the request in its place, so the last "
      "parameter it holds may be wrong.";
  // A command that waits for the identification of the device now on the cable.
  std::string DeviceNotIdentifiedYet =
      "The device on the cable has not yet told which device it is since the cable was "
      "connected. Wait until the window shows its kind, then try again.";
  // A transfer's own question to the device on the cable, right before its first byte.
  std::string AnotherDeviceAnswered =
      "The device on the cable answered as %1, not as the device the window showed, so nothing "
      "was sent to it. The window now shows the device on the cable: check it, then try again.";
  std::string NoWholeAnswerBeforeTransfer =
      "The device on the cable gave no whole answer when asked which device it is, so nothing "
      "was sent to it. Check the cable and the device, then try again.";
  // A lone "Z" to an identification request outside a write.
  std::string IdentificationTakenAsLastValue =
      "The device answered the identification request with Z: it was in the middle of a write "
      "that nobody finished and has stored the request as its last value, so the last "
      "parameter it holds is wrong.";
  // A voice window's cable came back with a device that did not answer as its target.
  std::string VoiceTargetNotIdentified =
      "The device on the cable did not tell that it is the one this window writes to, so "
      "nothing was sent to it. Connect that device, then try again.";
  // The same device kind, but not the one the voice window was opened for.
  std::string VoiceTargetOtherSerial =
      "The device on the cable has the serial number %1, not %2 as the device this window was "
      "opened for, so nothing was sent to it. Close the window and open it again to write to "
      "this device.";
  // The firmware window's start: what answered the identification request instead of the
  // communicator the upgrade is for.
  std::string FirmwareDeviceInAWrite =
      "The device on the cable is in the middle of a parameter write: it took the "
      "identification request as a value, so nothing more was sent to it. Switch it off and "
      "on, let the main window identify it, then try again.";
  std::string FirmwareNotForDevice =
      "The device on the cable is \"%1\", not a communicator: nothing was sent to it, and its "
      "settings stay as they were.";
  std::string FirmwareOtherGeneration =
      "The communicator on the cable is not of the generation the upgrade is set for (see "
      "\"%1\"), so nothing was sent to it.";
  std::string FirmwareAnswerNotWhole =
      "The device on the cable did not answer the identification request whole, so nothing "
      "was sent to it. Check the cable, then try again.";
  std::string FirmwareNoAnswer =
      "No device on the cable answered the identification request. A communicator whose "
      "firmware upgrade did not finish waits in its loader and answers nothing; any other "
      "device would take the upgrade's bytes as its settings.";
  std::string FirmwareLoaderOnCable = "Is a communicator in its loader on the cable?";
  // A command that would start a transfer while another runs.
  std::string TransferUnderWay =
      "Another transfer to a device is under way. Wait until it has ended, then try again.";
};

// The texts in use (English until a language is loaded).
AddedTexts& Added();
// Puts the English texts back.
void ResetAddedTexts();

// `text` with every "%1", "%2", "%3" replaced by its value (a "%1" inside a value is left as
// it is).
std::string Fill(const std::string& text, const std::string& a1, const std::string& a2 = {},
                 const std::string& a3 = {});

}  // namespace platform
