#include "voice/side_file_write.h"

#include <chrono>

#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/added_texts.h"

namespace voice {

SideFileWrite::~SideFileWrite() {
  if (pending_.valid()) pending_.wait();
}

void SideFileWrite::Start(std::vector<SideFile> files) {
  // Reported at the end of the transfer this write belongs to, not in the middle of it.
  reportWatch_.Stop();
  pending_ = std::async(std::launch::async,
                        [before = std::move(pending_), files = std::move(files)]() mutable {
                          // One write after the other, so the newer files are the ones left.
                          std::vector<std::string> failed;
                          if (before.valid()) failed = before.get();
                          for (const SideFile& file : files)
                            if (!platform::WriteFileAtomically(file.path, file.bytes))
                              failed.push_back(file.path);
                          return failed;
                        });
}

bool SideFileWrite::Ended() const {
  return pending_.valid() &&
         pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SideFileWrite::ReportFailures() {
  if (!pending_.valid()) return;
  reportWatch_.Watch([this] { return Ended(); },
                     [this] {
                       // Taken before the first message: a write started while it is shown
                       // keeps its own failures.
                       const std::vector<std::string> failed = pending_.get();
                       for (const std::string& path : failed)
                         platform::dialogs::ShowMessage(
                             platform::Fill(platform::Added().CannotWriteFile, path));
                     });
}

}  // namespace voice
