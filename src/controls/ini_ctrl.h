// ini_ctrl.h - where a component keeps its settings (ini file or registry) and how the strings
// it stores are encoded. The application object owns one; nothing in the program stores
// settings through it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "controls/folders.h"
#include "controls/lux_object.h"

namespace controls {

enum TLuxIniTarget { itIniFile, itRegistry, itAuto };
enum TLuxRegRootKey { rpClassesRoot, rpCurrentUser, rpLocalMachine, rpUsers, rpCurrentConfig, rpDynData };
enum TLuxIniCryptMode { icmKey, icmTextKey, icmCustom };

class TLuxIniCtrl : public TLuxCustomComponent {
 public:
  static constexpr uint16_t kDefaultEncKey = 0x2E71;
  static constexpr int kAlphaEntries = 26;  // entries counted "A".."Z"
  // A custom coder changes the text in place.
  using TStringCodeEvent = std::function<void(TLuxIniCtrl& sender, std::string& text)>;

  TLuxIniCtrl() = default;

  bool Common() const { return common_; }
  void SetCommon(bool on) { common_ = on; }
  bool NetUser() const { return netUser_; }
  // Switching on copies the logged-on user's name into User.
  void SetNetUser(bool on);
  const std::string& IniFile() const { return iniFile_; }
  // A name without an extension gets ".INI".
  void SetIniFile(const std::string& name);
  const std::string& User() const { return user_; }
  void SetUser(const std::string& name) { user_ = name; }
  TLuxPathPrefix IniPrefix() const { return iniPrefix_; }
  void SetIniPrefix(TLuxPathPrefix v) { iniPrefix_ = v; }
  TLuxRegRootKey RegRoot() const { return regRoot_; }
  void SetRegRoot(TLuxRegRootKey v) { regRoot_ = v; }
  const std::string& RegPath() const { return regPath_; }
  void SetRegPath(const std::string& path) { regPath_ = path; }
  bool AlphaCounter() const { return alphaCounter_; }
  // Letters count at most 26 entries: switching on cuts a larger MaxEntries to 26.
  void SetAlphaCounter(bool on);
  int MaxEntries() const { return maxEntries_; }
  // Refused above 26 while AlphaCounter is on.
  void SetMaxEntries(uint8_t count);
  TLuxIniTarget Target() const { return target_; }
  void SetTarget(TLuxIniTarget v);
  // itAuto stands for the registry.
  TLuxIniTarget EffectiveTarget() const { return effectiveTarget_; }
  uint16_t EncKey() const { return encKey_; }
  void SetEncKey(uint16_t key) { encKey_ = key; }
  bool Encoded() const { return encoded_; }
  void SetEncoded(bool on) { encoded_ = on; }
  TLuxIniCryptMode CryptMode() const { return cryptMode_; }
  void SetCryptMode(TLuxIniCryptMode v) { cryptMode_ = v; }
  TStringCodeEvent OnEncodeString;
  TStringCodeEvent OnDecodeString;

  virtual std::string GetUserName() const;
  virtual std::string EncodeString(const std::string& text);
  virtual std::string DecodeString(const std::string& text);

 private:
  bool common_ = true;
  bool netUser_ = false;
  std::string iniFile_;
  std::string user_;
  TLuxPathPrefix iniPrefix_ = ppWindows;
  TLuxRegRootKey regRoot_ = rpCurrentUser;
  std::string regPath_;
  bool alphaCounter_ = false;
  int maxEntries_ = 16;
  TLuxIniTarget target_ = itAuto;
  TLuxIniTarget effectiveTarget_ = itRegistry;
  uint16_t encKey_ = kDefaultEncKey;
  bool encoded_ = false;
  TLuxIniCryptMode cryptMode_ = icmKey;
};

}  // namespace controls
