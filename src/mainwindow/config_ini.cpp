#include "mainwindow/config_ini.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <optional>
#include <string_view>
#include <vector>

#include "mainwindow/application_title.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/profile_document.h"
#include "platform/worker_queue.h"

namespace config_ini {

namespace {
constexpr const char* kInfoKeyPrefix = "Config file with basic setting of program ";
constexpr const char* kUnfinishedWriteKey = "UNFINISHED-WRITE";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Where a line of the file sets UNFINISHED-WRITE: the bytes of its value.
struct MarkLine {
  size_t valueBegin, valueEnd;
};

// Every line that sets the key, in any section or none. The lines and the key names are those
// the profile file's own reader and writer see (line ends CR LF, LF or CR; ASCII letters
// without regard to case, every other byte as it is), so the line the mark is written to is
// the line the start reads. The key is plain ASCII, which reads the same in either encoding of
// the file, so the bytes are searched as they are.
std::vector<MarkLine> MarkLines(const std::string& bytes) {
  std::vector<MarkLine> found;
  for (const platform::profile::LineSpan& span : platform::profile::SplitLines(bytes)) {
    size_t first = span.begin, last = span.end;
    if (first == 0 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) first = 3;
    while (first < last && IsBlank(bytes[first])) ++first;
    while (last > first && IsBlank(bytes[last - 1])) --last;
    const size_t equals = bytes.find('=', first);
    if (first < last && bytes[first] != ';' && bytes[first] != '[' && equals < last) {
      const std::string_view name(bytes.data() + first, equals - first);
      if (platform::profile::SameName(name, kUnfinishedWriteKey))
        found.push_back({equals + 1, last});
    }
  }
  return found;
}

// A value as the profile reader gives it: without surrounding blanks and one pair of quotes.
std::string ValueText(const std::string& bytes, const MarkLine& line) {
  std::string_view value(bytes.data() + line.valueBegin, line.valueEnd - line.valueBegin);
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

std::string PathIn(const std::string& programDir) {
  if (auto found = platform::FindFileIgnoringCase(programDir, kFileName)) return *found;
  return programDir + kFileName;
}

bool ExistsIn(const std::string& programDir) {
  return platform::FindFileIgnoringCase(programDir, kFileName).has_value();
}

SizeTexts ReadSize(const platform::profile::ProfileFile& file, const SizeTexts& defaults) {
  SizeTexts size;
  size.top = file.ReadString("SIZE", "Top", defaults.top);
  size.left = file.ReadString("SIZE", "Left", defaults.left);
  size.height = file.ReadString("SIZE", "Height", defaults.height);
  size.width = file.ReadString("SIZE", "Width", defaults.width);
  return size;
}

int Bound(const std::string& text, const std::string& defaultText) {
  if (auto value = platform::profile::ParseInteger(text)) return *value;
  return platform::profile::ParseInteger(defaultText).value_or(0);
}

Setup ReadSetup(const platform::profile::ProfileFile& file) {
  Setup setup;
  // Only the file name counts: the language files sit beside the program.
  setup.languageName = NamePart(file.ReadString("Setup", "Lang", "English.lng"));
  setup.logOn = file.ReadInteger("Setup", "LOGFILE", 1) == 1;
  setup.newGeneration = file.ReadInteger("Setup", "NEW-QRT", 1) == 1;
  const std::string pace = file.ReadString("Setup", "PACE", "");
  setup.classicPace = !pace.empty() && pace != "0";
  setup.unfinishedWrite = UnfinishedWriteMarked(file.Path());
  return setup;
}

bool UnfinishedWriteMarked(const std::string& path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return false;
  for (const MarkLine& line : MarkLines(*bytes))
    if (ValueText(*bytes, line) != "0") return true;
  return false;
}

// The mark's stores and the writes of the whole file, one at a time, in the order begun. The
// count of stores begun has a lock of its own, held only for a moment: beginning a store never
// waits for the one on the disk.
class FileTurns {
 public:
  // Waits for the stores begun before, then holds the file until the guard goes.
  std::unique_lock<std::mutex> Take() {
    {
      std::unique_lock<std::mutex> lock(countMutex_);
      done_.wait(lock, [this] { return pendingStores_ == 0; });
    }
    return Hold();
  }
  // Holds the file now, whatever stores were begun: for the worker of the other keys, which
  // takes its own stores in their order.
  std::unique_lock<std::mutex> Hold() { return std::unique_lock<std::mutex>(fileMutex_); }
  // A background store has been begun: it comes before anything taken after this, and after
  // every store begun before. Its turn's number.
  uint64_t StoreBegun() {
    std::lock_guard<std::mutex> lock(countMutex_);
    ++pendingStores_;
    return issued_++;
  }
  // The background store of turn `turn` runs `store` holding the file once the stores begun
  // before it have run, then lets the next one in.
  bool RunStore(uint64_t turn, const std::function<bool()>& store) {
    {
      std::unique_lock<std::mutex> lock(countMutex_);
      done_.wait(lock, [this, turn] { return serving_ == turn; });
    }
    bool result = false;
    {
      auto file = Hold();
      result = store();
    }
    {
      std::lock_guard<std::mutex> lock(countMutex_);
      ++serving_;
      --pendingStores_;
    }
    done_.notify_all();
    return result;
  }

 private:
  std::mutex fileMutex_;
  std::mutex countMutex_;
  std::condition_variable done_;
  int pendingStores_ = 0;
  uint64_t issued_ = 0;
  uint64_t serving_ = 0;
};

// Never destroyed: a store's thread may still be letting the next one in as the program ends.
FileTurns& Turns() {
  static FileTurns* turns = new FileTurns;
  return *turns;
}

bool StoreUnfinishedWriteNow(const std::string& path, bool on) {
  if (on) {
    platform::profile::ProfileFile file(path);
    return file.WriteString("Setup", kUnfinishedWriteKey, "1");
  }
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) {  // no file marks nothing; one that cannot be read stays as it is
    std::error_code error;
    return !std::filesystem::exists(path, error) && !error;
  }
  // Every marking value becomes "0"; the bytes around them stay as they are.
  std::string cleared;
  size_t from = 0;
  for (const MarkLine& line : MarkLines(*bytes)) {  // in file order
    cleared.append(*bytes, from, line.valueBegin - from);
    cleared += '0';
    from = line.valueEnd;
  }
  cleared.append(*bytes, from);
  return cleared == *bytes || platform::WriteFileAtomically(path, cleared);
}

bool StoreUnfinishedWrite(const std::string& path, bool on) {
  auto turn = Turns().Take();
  return StoreUnfinishedWriteNow(path, on);
}

bool Write(platform::profile::ProfileFile& file, const Written& values) {
  auto turn = Turns().Take();
  // One file with every key, or the old one: never a mix of old and new keys.
  std::vector<platform::profile::ProfileFile::Entry> entries{
      {"Info", std::string(kInfoKeyPrefix) + kApplicationTitle, "OK"},
      {"-", "-", "-"},
      {"Setup", "USB", "1"},
      {"Setup", "Lang", values.languageName},
      {"Setup", "LOGFILE", values.logOn ? "1" : "0"},
      {"Setup", "NEW-QRT", values.newGeneration ? "1" : "0"},
      {"SIZE", "Left", std::to_string(values.left)},
      {"SIZE", "Top", std::to_string(values.top)},
      {"SIZE", "Height", std::to_string(values.height)},
      {"SIZE", "Width", std::to_string(values.width)},
  };
  // Only a program that left a write unfinished needs the key; once there, it follows.
  if (values.unfinishedWrite || !file.ReadString("Setup", kUnfinishedWriteKey, "").empty())
    entries.push_back({"Setup", kUnfinishedWriteKey, values.unfinishedWrite ? "1" : "0"});
  return file.WriteStrings(entries);
}

bool WriteEntries(const std::string& path,
                  const std::vector<platform::profile::ProfileFile::Entry>& entries) {
  auto turn = Turns().Take();
  platform::profile::ProfileFile file(path);  // as the turn finds it
  return file.WriteStrings(entries);
}

namespace {

// The worker of StoreEntriesInBackground: started with the first store, it takes the stores in
// the order made and ends with the program, once every store made is in.
platform::WorkerQueue& Stores() {
  Turns();  // made first, so it outlives the worker's last store at the program's end
  static platform::WorkerQueue stores;
  return stores;
}

}  // namespace

std::shared_future<bool> StoreUnfinishedWriteInBackground(const std::string& path, bool on) {
  const uint64_t turn = Turns().StoreBegun();
  // A thread of its own, begun here: it is there whatever became of the threads before (a
  // forked copy of the program has none of them).
  auto done = std::make_shared<std::promise<bool>>();
  std::shared_future<bool> result = done->get_future().share();
  std::thread([path, on, turn, done] {
    done->set_value(Turns().RunStore(turn, [&] { return StoreUnfinishedWriteNow(path, on); }));
  }).detach();
  return result;
}

std::shared_future<bool> StoreEntriesInBackground(
    const std::string& path, std::vector<platform::profile::ProfileFile::Entry> entries) {
  auto done = std::make_shared<std::promise<bool>>();
  std::shared_future<bool> result = done->get_future().share();
  Stores().Add([path, entries = std::move(entries), done] {
    auto turn = Turns().Hold();
    platform::profile::ProfileFile file(path);  // as the turn finds it
    done->set_value(file.WriteStrings(entries));
  });
  return result;
}

void WaitForBackgroundStores() { Stores().WaitForAll(); }

std::string NamePart(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowWriteError(const std::string& path) {
  platform::dialogs::MessageBox("Unable to write to " + path,
                                platform::dialogs::ApplicationTitle(),
                                platform::dialogs::Buttons::Ok, platform::dialogs::Icon::Error);
}

}  // namespace config_ini
