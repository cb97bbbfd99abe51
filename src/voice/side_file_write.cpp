#include "voice/side_file_write.h"

#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/added_texts.h"

namespace voice {

SideFileWrite::~SideFileWrite() {
  if (pending_.valid()) pending_.wait();
}

void SideFileWrite::Start(std::vector<SideFile> files) {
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

void SideFileWrite::ReportFailures() {
  if (!pending_.valid()) return;
  for (const std::string& path : pending_.get())
    platform::dialogs::ShowMessage(platform::Fill(platform::Added().CannotWriteFile, path));
}

}  // namespace voice
