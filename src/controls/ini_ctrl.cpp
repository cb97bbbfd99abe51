/*
 * Holds the settings component's setters that have side effects and its string coding. The ini
 * name gets a default extension, letter counters are capped at 26 entries, itAuto maps to the
 * registry, and strings are coded by key, by key plus text form, or by the user's handlers.
 */
#include "controls/ini_ctrl.h"

#include "controls/string_coding.h"
#include "controls/system_info.h"

namespace controls {

void TLuxIniCtrl::SetNetUser(bool on) {
  netUser_ = on;
  if (on) user_ = GetUserName();
}

void TLuxIniCtrl::SetIniFile(const std::string& name) {
  iniFile_ = name;
  // The extension is whatever follows the last dot of the file name, not of a folder.
  const size_t slash = name.find_last_of("/\\");
  const size_t dot = name.rfind('.');
  if (!name.empty() && (dot == std::string::npos || (slash != std::string::npos && dot < slash)))
    iniFile_ += ".INI";
}

void TLuxIniCtrl::SetAlphaCounter(bool on) {
  alphaCounter_ = on;
  if (on && maxEntries_ > kAlphaEntries) maxEntries_ = kAlphaEntries;
}

void TLuxIniCtrl::SetMaxEntries(uint8_t count) {
  // Too large a count is refused outright, whereas SetAlphaCounter cuts it.
  if (alphaCounter_ && count > kAlphaEntries) return;
  maxEntries_ = count;
}

void TLuxIniCtrl::SetTarget(TLuxIniTarget v) {
  target_ = v;
  effectiveTarget_ = v == itAuto ? itRegistry : v;
}

std::string TLuxIniCtrl::GetUserName() const { return PlatformUserName(); }

std::string TLuxIniCtrl::EncodeString(const std::string& text) {
  switch (cryptMode_) {
    case icmKey: return KeyEncode(text, encKey_);
    case icmTextKey: return BytesToText(KeyEncode(text, encKey_));
    case icmCustom: break;
  }
  // With icmCustom and no handler set, the text comes back unchanged.
  std::string result = text;
  if (OnEncodeString) OnEncodeString(*this, result);
  return result;
}

std::string TLuxIniCtrl::DecodeString(const std::string& text) {
  switch (cryptMode_) {
    case icmKey: return KeyDecode(text, encKey_);
    case icmTextKey: return KeyDecode(TextToBytes(text), encKey_);
    case icmCustom: break;
  }
  std::string result = text;
  if (OnDecodeString) OnDecodeString(*this, result);
  return result;
}

}  // namespace controls
