// config_ini.h - "Config.ini", the program's own settings beside the program: language, log,
// device generation, main window bounds (and the voice and firmware paths of their windows).
#pragma once

#include <future>
#include <string>
#include <vector>

#include "platform/profile.h"

namespace config_ini {

inline constexpr const char* kFileName = "Config.ini";

// The settings file in `programDir` (ending in "/"): an existing file of that name in any
// case, else programDir + "Config.ini".
std::string PathIn(const std::string& programDir);
bool ExistsIn(const std::string& programDir);

// [SIZE] as texts, as stored.
struct SizeTexts {
  std::string top, left, height, width;
};
inline const SizeTexts kStartUpSizeDefaults{"5", "5", "765", "1275"};
inline const SizeTexts kActivationSizeDefaults{"5", "5", "768", "1280"};
SizeTexts ReadSize(const platform::profile::ProfileFile& file, const SizeTexts& defaults);

// A bound text as a whole number; a text that is not one gives `defaultText`'s number.
int Bound(const std::string& text, const std::string& defaultText);

// [Setup]: what start-up reads.
struct Setup {
  std::string languageName;  // "English.lng" when absent
  bool logOn = true;         // LOGFILE = 1 (absent or not a number: 1)
  bool newGeneration = true; // NEW-QRT = 1 (absent or not a number: 1)
  bool classicPace = false;  // PACE present with a value other than 0: every transfer at the
                             // 16 ms steps of the older program (absent: as fast as the device)
  bool unfinishedWrite = false;  // UNFINISHED-WRITE marked (see UnfinishedWriteMarked): a
                                 // device may have been left in the middle of a parameter write
};
Setup ReadSetup(const platform::profile::ProfileFile& file);

// UNFINISHED-WRITE holds wherever a line sets it (in [Setup], in another or a repeated
// section, before the first section) to anything but an explicit 0: "1", "2", "yes",
// "1 ; note", an empty value. A file without the key (or none at all) does not hold.
bool UnfinishedWriteMarked(const std::string& path);
// On: [Setup] UNFINISHED-WRITE=1. Off: every line of the key set to 0. At once, atomically and
// synced to the disk; false when the file could not be written (it is then as it was).
bool StoreUnfinishedWrite(const std::string& path, bool on);
// The same on a worker thread, so that the window's thread never waits for the disk; the
// future tells the result, and letting it go never waits. Stores of the mark, the background
// stores below and Write take the file one at a time, in the order they were begun: a store
// begun before a Write is on disk before that Write's file.
std::shared_future<bool> StoreUnfinishedWriteInBackground(const std::string& path, bool on);

// The ten keys start-up (new file) and shut-down write, in their order.
struct Written {
  std::string languageName;
  bool logOn = true;
  bool newGeneration = false;
  int left = 0, top = 0, width = 0, height = 0;
  // Written as UNFINISHED-WRITE when set, or when the file holds the key already.
  bool unfinishedWrite = false;
};
// Writes the ten keys (and UNFINISHED-WRITE, see above) at once, each updated in place;
// other keys, as [PATH], stay. The file is replaced whole, so it holds every new key or,
// when the write fails (false), its old contents.
bool Write(platform::profile::ProfileFile& file, const Written& values);

// Writes other keys of the file at `path` ([PATH] of the voice and firmware windows): read and
// written in one turn with the mark's stores and Write, so that no read-modify-write of the
// file loses another's key (the mark above all). False when the file could not be written.
bool WriteEntries(const std::string& path,
                  const std::vector<platform::profile::ProfileFile::Entry>& entries);

// Keys a window stores when it closes ([PATH] of the firmware window): written by a worker in
// the file's turn (as WriteEntries), one store after the other in the order made, so that the
// window's thread never waits for the disk. The future is ready once the store has ended
// (true: written); it never blocks when dropped. The one who stored says a failure.
std::shared_future<bool> StoreEntriesInBackground(
    const std::string& path, std::vector<platform::profile::ProfileFile::Entry> entries);
// Waits until every store made so far has ended.
void WaitForBackgroundStores();

// The name part of a path: the text after its last "/" (or "\").
std::string NamePart(const std::string& path);

// Tells the user the file could not be written: "Unable to write to <path>".
void ShowWriteError(const std::string& path);

}  // namespace config_ini
