#include "voice/side_file_write.h"

#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/added_texts.h"

namespace voice {

SideFileWrite::~SideFileWrite() {
  if (pending_.valid()) pending_.wait();
}

void SideFileWrite::Start(std::vector<SideFile> files) {
  if (pending_.valid()) pending_.wait();
  pending_ = std::async(std::launch::async, [files = std::move(files)] {
    std::vector<std::string> failed;
    for (const SideFile& file : files)
      if (!platform::WriteFileAtomically(file.path, file.bytes)) failed.push_back(file.path);
    return failed;
  });
}

void SideFileWrite::ReportFailures() {
  if (!pending_.valid()) return;
  for (const std::string& path : pending_.get())
    platform::dialogs::ShowMessage(platform::Fill(platform::Added().CannotWriteFile, path));
}

}  // namespace voice
