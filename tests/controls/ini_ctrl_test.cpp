// The ini control's defaults and setters, its string coders, and the system-information
// routines it stands beside.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "controls/ini_ctrl.h"
#include "controls/string_coding.h"
#include "controls/system_info.h"

using namespace controls;

namespace {

// A fresh control targets itAuto, which resolves to the registry, and keeps 16 entries with key
// coding and no encoding switched on.
TEST(IniCtrl, Defaults) {
  TLuxIniCtrl ini;
  EXPECT_TRUE(ini.Common());
  EXPECT_FALSE(ini.NetUser());
  EXPECT_EQ(ini.IniFile(), "");
  EXPECT_EQ(ini.User(), "");
  EXPECT_EQ(ini.IniPrefix(), ppWindows);
  EXPECT_EQ(ini.RegRoot(), rpCurrentUser);
  EXPECT_EQ(ini.RegPath(), "");
  EXPECT_FALSE(ini.AlphaCounter());
  EXPECT_EQ(ini.MaxEntries(), 16);
  EXPECT_EQ(ini.Target(), itAuto);
  EXPECT_EQ(ini.EffectiveTarget(), itRegistry);
  EXPECT_EQ(ini.EncKey(), TLuxIniCtrl::kDefaultEncKey);
  EXPECT_FALSE(ini.Encoded());
  EXPECT_EQ(ini.CryptMode(), icmKey);
}

// Switching the letter counter on caps the entry count at the 26 letters; while it stays on,
// larger counts are ignored rather than clamped.
TEST(IniCtrl, AlphaCounterLimitsMaxEntriesToTheLetters) {
  TLuxIniCtrl ini;
  ini.SetMaxEntries(40);
  EXPECT_EQ(ini.MaxEntries(), 40);
  ini.SetAlphaCounter(true);
  EXPECT_EQ(ini.MaxEntries(), 26);  // cut on switching on
  ini.SetMaxEntries(27);
  EXPECT_EQ(ini.MaxEntries(), 26);  // refused while counting by letters
  ini.SetMaxEntries(10);
  EXPECT_EQ(ini.MaxEntries(), 10);
  ini.SetAlphaCounter(false);
  EXPECT_EQ(ini.MaxEntries(), 10);  // switching off gives nothing back
  ini.SetMaxEntries(200);
  EXPECT_EQ(ini.MaxEntries(), 200);
  ini.SetMaxEntries(5);
  ini.SetAlphaCounter(true);
  EXPECT_EQ(ini.MaxEntries(), 5);  // a smaller count stays
}

TEST(IniCtrl, TargetFileNameAndUser) {
  TLuxIniCtrl ini;
  // Only itAuto is resolved; an explicit target is kept as its own effective target.
  for (auto [target, effective] : {std::pair{itIniFile, itIniFile}, {itRegistry, itRegistry}, {itAuto, itRegistry}}) {
    ini.SetTarget(target);
    EXPECT_EQ(ini.Target(), target);
    EXPECT_EQ(ini.EffectiveTarget(), effective);
  }
  // ".INI" is appended only when the last path part has no extension; the dot in "my.dir" belongs
  // to the directory, and an empty name stays empty.
  for (auto [name, stored] : {std::pair{"lux", "lux.INI"}, {"lux.cfg", "lux.cfg"}, {"my.dir\\lux", "my.dir\\lux.INI"},
                              {"", ""}}) {
    ini.SetIniFile(name);
    EXPECT_EQ(ini.IniFile(), stored) << name;
  }
  // Choosing the network user fills User with the platform's user name, which must be non-empty
  // and at most 63 characters.
  ini.SetNetUser(true);
  EXPECT_EQ(ini.User(), PlatformUserName());
  EXPECT_FALSE(ini.User().empty());
  EXPECT_LE(ini.User().size(), 63u);
}

TEST(IniCtrl, EncodeStringByCryptMode) {
  TLuxIniCtrl ini;
  ini.SetEncKey(0x1234);
  const std::string text = "Lift 7, shaft B";
  // icmKey yields KeyEncode's bytes, icmTextKey turns those bytes into text, and icmCustom passes
  // the string through the OnEncodeString handler, or returns it unchanged when no handler is set.
  EXPECT_EQ(ini.EncodeString(text), KeyEncode(text, 0x1234));
  ini.SetCryptMode(icmTextKey);
  EXPECT_EQ(ini.EncodeString(text), BytesToText(KeyEncode(text, 0x1234)));
  ini.SetCryptMode(icmCustom);
  EXPECT_EQ(ini.EncodeString(text), text);  // no custom coder: unchanged
  ini.OnEncodeString = [](TLuxIniCtrl&, std::string& s) { s = "<" + s + ">"; };
  ini.OnDecodeString = [](TLuxIniCtrl&, std::string& s) { s = s.substr(1, s.size() - 2); };
  EXPECT_EQ(ini.EncodeString(text), "<" + text + ">");
  // DecodeString must undo EncodeString in every mode, including the custom one once both handlers
  // are set.
  for (auto mode : {icmKey, icmTextKey, icmCustom}) {
    ini.SetCryptMode(mode);
    EXPECT_EQ(ini.DecodeString(ini.EncodeString(text)), text) << mode;
  }
}

TEST(SystemInfo, VersionFieldsOfAKernelRelease) {
  // Field 0 is the major number, 1 the minor, and 3 the third dotted number when there is one.
  // Fields 2 and 7 are 2 and 1 for any release that parses, and all nine are 0 when nothing
  // parses.
  const struct { const char* release; int fields[9]; } cases[] = {
      {"6.1.0-18-amd64", {6, 1, 2, 0, 0, 0, 0, 1, 0}},
      {"5.15.133.1-microsoft-standard", {5, 15, 2, 133, 0, 0, 0, 1, 0}},
      {"4.19", {4, 19, 2, 0, 0, 0, 0, 1, 0}},
      {"garbage", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 9; ++i) EXPECT_EQ(VersionFieldOf(c.release, i), c.fields[i]) << c.release << " " << i;
  EXPECT_EQ(VersionFieldOf("6.1.0", -1), 0);
  EXPECT_GT(MajorVersion(), 0);
  EXPECT_EQ(VersionField(2), 2);
  // Colour depth must match the primary screen as Qt reports it.
  EXPECT_EQ(DisplayColorDepth(), QGuiApplication::primaryScreen()->depth());
  EXPECT_GT(DisplayColorDepth(), 0);
}

// Version fields handed to ComputePlatformFlags through Field, which answers 0 for any index
// outside 0..7.
int g_fields[8];
int Field(int index) { return index >= 0 && index < 8 ? g_fields[index] : 0; }

TEST(SystemInfo, PlatformFlagsByVersion) {
  using F = PlatformFlags;
  // Each row lists at most five expected flags; unused slots are null members, which the check
  // skips.
  const struct { int major, minor, id, suite; bool param; bool F::*expected[5]; } cases[] = {
      {4, 10, 1, 0, true, {&F::minor10OrLater, &F::systemParameterFlag}},
      {4, 90, 1, 0, false, {&F::minor10OrLater, &F::major4Minor90OrLater}},
      {5, 0, 2, 2, false, {&F::currentFamily, &F::version50, &F::version50Suite2, &F::systemParameterFlag}},
      {5, 1, 2, 3, false, {&F::currentFamily, &F::version51, &F::version51Suite3, &F::systemParameterFlag}},
      {5, 1, 2, 2, false, {&F::currentFamily, &F::version51, &F::version51NotSuite3, &F::version51Suite2,
                           &F::systemParameterFlag}},
      {6, 1, 2, 0, false, {&F::currentFamily, &F::systemParameterFlag}},
  };
  const bool F::*all[] = {&F::minor10OrLater, &F::major4Minor90OrLater, &F::systemParameterFlag, &F::currentFamily,
                          &F::version50,      &F::version50Suite2,      &F::version51,         &F::version51Suite3,
                          &F::version51NotSuite3, &F::version51Suite2};
  for (const auto& c : cases) {
    // Only fields 0, 1, 2 and 6 are set; the rest stay 0 from the global's zero initialisation.
    g_fields[0] = c.major, g_fields[1] = c.minor, g_fields[2] = c.id, g_fields[6] = c.suite;
    const F flags = ComputePlatformFlags(&Field, c.param);
    int set = 0;
    for (auto member : all) set += flags.*member;
    int expected = 0;
    for (auto member : c.expected) {
      if (!member) continue;
      EXPECT_TRUE(flags.*member) << c.major << "." << c.minor;
      ++expected;
    }
    // Counts every flag that is set, so a flag set beyond the expected ones fails even though each
    // expected flag passed.
    EXPECT_EQ(set, expected) << c.major << "." << c.minor;  // and no other
  }
}

}  // namespace
