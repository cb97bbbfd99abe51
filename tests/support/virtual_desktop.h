// virtual_desktop.h - a desktop of its own for a test that needs a real window manager: an X
// server (Xvfb) on a display number it picks itself (a free one), the desktop's font scale as
// a desktop sets it (Xft.dpi on the root window), and the openbox window manager on it. Both
// stop when the object goes. The X tools that read a window's place back (xprop, xwininfo)
// are needed too.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <memory>
#include <optional>

namespace support {

// The process `process` starts ends when this one does, even when this one is killed (a
// desktop left behind would hold its display).
inline void EndWithParent(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}


// The frame of the top-level window `window` as the X server has it on `display` (title bar and
// border included, in screen pixels): its client area where xwininfo finds it, widened by the
// borders the window manager says it put round it. Nothing when a tool fails.
inline std::optional<QRect> FrameOnScreen(const QProcessEnvironment& env, unsigned long window) {
  const auto run = [&env](const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(tool, arguments);
    process.waitForFinished(10000);
    return QString::fromLatin1(process.readAll());
  };
  const QString id = QString::number(window);
  const QString info = run("xwininfo", {"-id", id});
  if (!info.contains("IsViewable")) return std::nullopt;  // not shown (or no longer)
  const auto field = [&info](const QString& name) -> std::optional<int> {
    const qsizetype at = info.indexOf(name + ":");
    if (at < 0) return std::nullopt;
    bool ok = false;
    const int value = info.mid(at + name.size() + 1).section('\n', 0, 0).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
  };
  const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y"),
             width = field("Width"), height = field("Height");
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const QStringList extents =
      run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
  if (!x || !y || !width || !height || extents.size() != 4) return std::nullopt;
  const int left = extents[0].trimmed().toInt(), right = extents[1].trimmed().toInt(),
            top = extents[2].trimmed().toInt(), bottom = extents[3].trimmed().toInt();
  if (top <= 0) return std::nullopt;  // not framed (yet, or any more): no title bar
  return QRect(*x - left, *y - top, *width + left + right, *height + top + bottom);
}

class VirtualDesktop {
 public:
  // The programs a desktop needs that are not installed, by name; empty when all are.
  static QStringList MissingTools() {
    QStringList missing;
    for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo"})
      if (QStandardPaths::findExecutable(tool).isEmpty()) missing << tool;
    return missing;
  }

  VirtualDesktop() = default;
  VirtualDesktop(const VirtualDesktop&) = delete;
  VirtualDesktop& operator=(const VirtualDesktop&) = delete;
  ~VirtualDesktop() {
    Stop(windowManager_);
    Stop(server_);
  }

  // Begins the X server; Finish() waits for it and starts the window manager. Several desktops
  // may begin at once.
  void Begin(QSize screen, int dpi) {
    dpi_ = dpi;
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::SeparateChannels);
    EndWithParent(*server_);
    // -displayfd: the server takes the first free display and writes its number once it
    // accepts connections. -noreset: the root window's settings outlive the tools that set them.
    server_->start("Xvfb", {"-displayfd", "1", "-screen", "0",
                            QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                            "-nolisten", "tcp", "-noreset"});
  }

  // The display name (":n") once the desktop is up, with its window manager managing it.
  std::optional<QString> Finish() {
    QElapsedTimer waited;
    waited.start();
    while (!server_->canReadLine() && server_->state() != QProcess::NotRunning &&
           waited.elapsed() < kStartMs)
      server_->waitForReadyRead(100);
    const QString number = QString::fromLatin1(server_->readLine()).trimmed();
    if (number.isEmpty()) return std::nullopt;
    display_ = ":" + number;
    if (!Run("xprop", {"-root", "-format", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                       QString("Xft.dpi:\t%1\n").arg(dpi_)}))
      return std::nullopt;
    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(Environment());
    EndWithParent(*windowManager_);
    windowManager_->start("openbox", {"--sm-disable"});
    // The window manager is there once it names itself on the root window.
    while (waited.elapsed() < kStartMs) {
      QProcess check;
      check.setProcessEnvironment(Environment());
      check.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
      if (check.waitForFinished(kStartMs) && check.readAll().contains("window id")) return display_;
      QThread::msleep(20);
    }
    return std::nullopt;
  }

  // The frame of the one window the window manager manages now; nothing while it manages none
  // (or several).
  std::optional<QRect> ManagedFrame() const {
    QProcess list;
    list.setProcessEnvironment(Environment());
    list.start("xprop", {"-root", "_NET_CLIENT_LIST"});
    list.waitForFinished(10000);
    // "_NET_CLIENT_LIST(WINDOW): window id # 0x400006"
    const QStringList ids = QString::fromLatin1(list.readAll()).section('#', 1).split(',');
    bool ok = false;
    const unsigned long window = ids.value(0).trimmed().toULong(&ok, 16);
    if (ids.size() != 1 || !ok) return std::nullopt;
    return FrameOnScreen(Environment(), window);
  }

  // The environment of a program shown on this desktop.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("XAUTHORITY");
    env.remove("WAYLAND_DISPLAY");
    return env;
  }

 private:
  static constexpr int kStartMs = 20000;

  bool Run(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(tool, arguments);
    return process.waitForFinished(kStartMs) && process.exitCode() == 0;
  }

  static void Stop(std::unique_ptr<QProcess>& process) {
    if (!process || process->state() == QProcess::NotRunning) return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
      process->kill();
      process->waitForFinished(5000);
    }
  }

  int dpi_ = 96;
  QString display_;
  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> windowManager_;
};

}  // namespace support
