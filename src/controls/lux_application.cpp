/*
 * The application object. The first one constructed becomes the current one, returned by
 * LuxApplication. It takes check-box metrics from the widget style, sets the timer pool's minimum
 * interval, derives the log file name, measures the monotonic clock's frequency and takes a
 * single-instance lock named after the program file. Pool timers get ids kTimerIdBase + 1 to
 * kTimerIdBase + kTimerSlots from a slot table shared by all application objects. ReleaseTimer and
 * the destructor give those slots back.
 */
#include "controls/lux_application.h"

#include <time.h>

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "controls/folders.h"
#include "controls/lux_errors.h"
#include "controls/theme.h"
#include "platform/instance.h"

namespace controls {
namespace {

TLuxApplication*& Current() {
  static TLuxApplication* application = nullptr;
  return application;
}

// Shared by every application object, as the slots are numbered program-wide; 0 = free.
std::array<uint8_t, TLuxApplication::kTimerSlots>& SlotTable() {
  // Value-initialised, so every slot starts free.
  static std::array<uint8_t, TLuxApplication::kTimerSlots> table{};
  return table;
}

std::string ProgramFileName() {
  // Qt's path is used when an application object exists; otherwise the /proc/self/exe link is
  // used, and an error there gives an empty name.
  if (QCoreApplication::instance()) {
    const std::string path = QCoreApplication::applicationFilePath().toStdString();
    if (!path.empty()) return std::filesystem::path(path).filename().string();
  }
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
}

std::string FilePart(const std::string& name) {
  // Both slash kinds count, so "dir\\trace.txt" and "dir/trace.txt" both give "trace.txt".
  const size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Only the file part is checked: any dot counts, so "trace" gets ".LOG" but "trace.v2" keeps its
// name.
bool HasExtension(const std::string& fileName) { return fileName.find('.') != std::string::npos; }

uint64_t ClockFrequency() {
  timespec resolution{};
  // Ticks per second from the clock's resolution: 1 ns gives 1000000000 and 1000 ns gives 1000000.
  // A failed call or a resolution of a second or more falls back to 1000000000.
  if (clock_getres(CLOCK_MONOTONIC, &resolution) != 0 || resolution.tv_sec != 0 || resolution.tv_nsec <= 0)
    return 1000000000;
  return 1000000000 / static_cast<uint64_t>(resolution.tv_nsec);
}

}  // namespace

QImage MakeCheckerBitmap(TColor color) {
  QImage bitmap(8, 8, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  const QRgb rgb = ToQColor(color).rgb();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x ^ y) & 1) bitmap.setPixel(x, y, rgb);
  return bitmap;
}

TLuxApplication::TLuxApplication() {
  // A later application object does not replace the current one.
  if (!Current()) Current() = this;
  // Style metrics are read only under a widget QApplication; otherwise the defaults stay.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    if (QStyle* style = QApplication::style()) {
      checkBoxWidth_ = style->pixelMetric(QStyle::PM_IndicatorWidth);
      checkBoxHeight_ = style->pixelMetric(QStyle::PM_IndicatorHeight);
    }
  }
  timerPool_.Loading = true;
  timerPool_.SetMinInterval(kPoolMinInterval);
  timerPool_.Loading = false;
  SetLogFileName({});
  performanceFrequency_ = ClockFrequency();
  // Named after the program file, upper-cased, beside the program's own single-instance lock.
  std::string lockName = ProgramFileName();
  std::transform(lockName.begin(), lockName.end(), lockName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  instanceLock_ = std::make_unique<platform::SingleInstanceLock>(lockName);
  // The lock is already held when another instance runs, which is what previousInstance_ records.
  previousInstance_ = !instanceLock_->Acquired();
}

TLuxApplication::~TLuxApplication() {
  // Slots of timers still in the pool go back to the shared table with it.
  for (int slot = 1; slot <= kTimerSlots; ++slot)
    if (timerPool_.Item(static_cast<uint16_t>(kTimerIdBase + slot))) SlotTable()[slot - 1] = 0;
  timerPool_.Clear();
  if (Current() == this) Current() = nullptr;
}

TLuxApplication* LuxApplication() { return Current(); }

const QImage& TLuxApplication::CheckerBrush(TColor color) {
  // The bitmap is cached and rebuilt only when the colour changes.
  if (checker_.isNull() || color != checkerColor_) {
    checker_ = MakeCheckerBitmap(color);
    checkerColor_ = color;
  }
  return checker_;
}

void TLuxApplication::SetLogFileName(const std::string& name) {
  std::string fileName;
  if (name.empty()) {
    fileName = ProgramFileName();
    const size_t dot = fileName.rfind('.');
    // A dot at position 0 is kept, so ".hidden" gives ".hidden.LOG"; "editor.bin" gives
    // "editor.LOG".
    if (dot != std::string::npos && dot > 0) fileName.resize(dot);
    fileName += ".LOG";
  } else {
    fileName = FilePart(name);
    if (!HasExtension(fileName)) fileName += ".LOG";
  }
  // With ppFixed the bare file name is kept, with no folder in front.
  logFileName_ = pathPrefix_ == ppFixed ? fileName : PrefixFolder(pathPrefix_, true) + fileName;
}

bool TLuxApplication::ThemesActive() const { return CurrentTheme().ThemesActive(); }

bool TLuxApplication::ThemesEnabled() const { return ThemeManager::Instance().ThemesEnabled(); }

void TLuxApplication::SetThemesEnabled(bool on) { ThemeManager::Instance().SetThemesEnabled(on); }

void TLuxApplication::ReadThemes() { SetThemesEnabled(ThemesActive()); }

bool TLuxApplication::CanUseThemes() const { return ThemeManager::Instance().CanUseThemes(); }

uint16_t TLuxApplication::AddTimer(uint16_t interval, TLuxTimerItemEvent handler) {
  auto& table = SlotTable();
  const auto freeSlot = std::find(table.begin(), table.end(), 0);
  if (freeSlot == table.end()) return 0;
  // Slot index 0 gives id kTimerIdBase + 1.
  const auto id = static_cast<uint16_t>(kTimerIdBase + 1 + (freeSlot - table.begin()));
  try {
    // A slot is marked taken only after the pool accepts the timer; a refused timer returns 0 and
    // leaves the slot free.
    timerPool_.AddItem(id, interval, std::move(handler));
  } catch (const ELuxError&) {
    return 0;
  }
  *freeSlot = 1;
  return id;
}

void TLuxApplication::ReleaseTimer(uint16_t id) {
  // Ids outside this application's range are ignored, so 0 from a failed AddTimer is harmless.
  if (id <= kTimerIdBase || id > kTimerIdBase + kTimerSlots) return;
  timerPool_.RemoveItem(id);
  SlotTable()[id - kTimerIdBase - 1] = 0;
}

TLuxTimerItem* TLuxApplication::TimerItem(uint16_t id) const { return timerPool_.Item(id); }

}  // namespace controls
