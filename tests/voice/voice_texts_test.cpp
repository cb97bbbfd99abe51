// Every message of both voice windows comes whole from the language file. With a language file
// whose every text is marked ("X-" before it), each line of every message shown, and the
// result the window shows, must be made of the texts as loaded, with nothing in them but the
// values put in (the file's path, a figure): a fixed English word anywhere fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/text_table.h"
#include "platform/added_texts.h"
#include "platform/atomic_file.h"
#include "platform/program_dir.h"
#include "support/marked_language.h"
#include "voice_upload_paths.h"

namespace {

// The texts loaded from the marked file, as templates whose "%1".."%3" take a value.
class MarkedTexts {
 public:
  void Add(const std::string& text) {
    std::vector<Part> parts;
    std::string literal;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3') {
        if (!literal.empty()) parts.push_back({literal, false});
        literal.clear();
        parts.push_back({"", true});
        ++i;
      } else {
        literal += text[i];
      }
    }
    if (!literal.empty()) parts.push_back({literal, false});
    templates_.push_back(std::move(parts));
  }
  void AllowValue(const std::string& value) { values_.insert(value); }

  // Whether `line` is one or more of the texts, each with values put in and nothing else.
  bool Marked(const std::string& line) const {
    std::vector<char> reach(line.size() + 1, 0);
    reach[0] = 1;
    for (size_t pos = 0; pos < line.size(); ++pos) {
      if (!reach[pos]) continue;
      for (const auto& parts : templates_) Ends(line, pos, pos, parts, 0, reach);
    }
    return !line.empty() && reach[line.size()];
  }

  // Every line of `text` (lines broken by CR, LF or both; empty ones aside) is marked.
  ::testing::AssertionResult AllMarked(const std::string& text) const {
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line, '\n')) {
      std::istringstream parts(line);
      for (std::string piece; std::getline(parts, piece, '\r');)
        if (!piece.empty() && !Marked(piece))
          return ::testing::AssertionFailure() << "not from the language file: \"" << piece
                                               << "\" in \"" << text << "\"";
    }
    return ::testing::AssertionSuccess();
  }

 private:
  struct Part {
    std::string text;
    bool value;
  };
  void Ends(const std::string& line, size_t start, size_t pos, const std::vector<Part>& parts,
            size_t i, std::vector<char>& reach) const {
    if (i == parts.size()) {
      if (pos > start) reach[pos] = 1;
      return;
    }
    const Part& part = parts[i];
    if (!part.value) {
      if (line.compare(pos, part.text.size(), part.text) == 0)
        Ends(line, start, pos + part.text.size(), parts, i + 1, reach);
      return;
    }
    for (const std::string& value : values_)
      if (line.compare(pos, value.size(), value) == 0)
        Ends(line, start, pos + value.size(), parts, i + 1, reach);
    for (size_t end = pos; end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]));)
      Ends(line, start, ++end, parts, i + 1, reach);
  }

  std::vector<std::vector<Part>> templates_;
  std::set<std::string> values_;
};

class VoiceTexts : public VoicePathTest {
 protected:
  VoiceTexts() {
    // The shipped English file with every value marked.
    const std::string marked = MarkedLanguageFileText();
    const std::string file = platform::ProgramDir() + "Marked.lng";
    EXPECT_TRUE(platform::WriteFileAtomically(file, marked));
    F().LanguageFile = file;
    F().LoadLanguage();
    // The texts messages are made of: those kept in fields, as the load left them.
    for (const TextRow& row : TextTable()) {
      if (row.target.kind != TextTargetKind::Field) continue;
      if (const std::string* text = row.target.field(F()); text && text->find("X-") != std::string::npos)
        texts_.Add(*text);
    }
    EXPECT_EQ(platform::Added().WavNotWav, "X-The file is not a WAV file.");
  }
  ~VoiceTexts() override { platform::ResetAddedTexts(); }

  // A file of the test's folder; its path may stand in a message.
  std::string File(const std::string& name) {
    const std::string path = PathIn(name);
    texts_.AllowValue(path);
    return path;
  }
  // Chooses `path` for the window's message and writes it.
  void Write(const std::string& path) {
    if (path_ == VoicePath::OlderModule) {
      F().VoicePath2 = path;
      form15_->Edit2.SetText(path);
      form15_->Button4.UserClick();
    } else {
      voice::VoicePath(F(), kSlot) = path;
      form8_->SlotControls(kSlot).edit->SetText(path);
      form8_->SlotControls(kSlot).write->UserClick();
    }
  }
  void Play(const std::string& path) {
    if (path_ == VoicePath::OlderModule) {
      F().VoicePath2 = path;
      form15_->BitBtn2.UserClick();
    } else {
      voice::VoicePath(F(), kSlot) = path;
      form8_->SlotControls(kSlot).play->UserClick();
    }
  }
  // A WAV file of the window's format (11 kHz for the older window), or of `format`.
  std::string GoodWav(const std::string& name, const std::string& samples) {
    wav_bytes::Format format;
    if (path_ == VoicePath::OlderModule) format.rate = 11025;
    const std::string path = File(name);
    wav_bytes::WriteFile(path, wav_bytes::Wav(samples, format));
    return path;
  }
  std::string ResultText() {
    return path_ == VoicePath::OlderModule ? form15_->LabelResult.Caption()
                                           : form8_->LabelResult.Caption();
  }

  MarkedTexts texts_;
};

// A header of its own: "RIFF", "WAVE" and the chunks given.
std::string Riff(const std::string& chunks) {
  const std::string body = "WAVE" + chunks;
  return "RIFF" + wav_bytes::Le32(static_cast<uint32_t>(body.size())) + body;
}
std::string FmtChunk(uint32_t rate) {
  return "fmt " + wav_bytes::Le32(16) + wav_bytes::Le16(1) + wav_bytes::Le16(1) +
         wav_bytes::Le32(rate) + wav_bytes::Le32(rate) + wav_bytes::Le16(1) + wav_bytes::Le16(8);
}

class VoiceMessageTexts : public VoiceTexts, public ::testing::WithParamInterface<VoicePath> {};

}  // namespace

// Every refusal of a chosen file, every refusal of the upload's settings, every end of an
// upload and of a preview, in each voice window: each line marked, the result too.
TEST_P(VoiceMessageTexts, EveryMessageComesWholeFromTheLanguageFile) {
  Use(GetParam());
  const bool older = GetParam() == VoicePath::OlderModule;
  const uint32_t rate = older ? 11025 : 8000;
  auto wav = [&](const std::string& name, const std::string& bytes) {
    const std::string path = File(name);
    wav_bytes::WriteFile(path, bytes);
    return path;
  };
  auto format = [&](uint16_t tag, uint16_t channels, uint32_t r, uint16_t bits) {
    return wav_bytes::Wav(Tone(64, 1), wav_bytes::Format{tag, channels, r, bits});
  };
  // Each scene, then what it showed.
  const std::vector<std::pair<const char*, std::function<void()>>> scenes = {
      {"no WAV file", [&] { Write(wav("plain.wav", "just some text")); }},
      {"format cut short", [&] { Write(wav("cut.wav", Riff("fmt " + wav_bytes::Le32(8) + "12345678"))); }},
      {"samples first", [&] { Write(wav("first.wav", Riff("data" + wav_bytes::Le32(2) + "ab" + FmtChunk(rate)))); }},
      {"ends early", [&] { Write(wav("early.wav", wav_bytes::Wav("abc", {1, 1, rate, 8}, {}, 900))); }},
      {"no format", [&] { Write(wav("nofmt.wav", Riff("LIST" + wav_bytes::Le32(4) + "abcd"))); }},
      {"no samples", [&] { Write(wav("nodata.wav", Riff(FmtChunk(rate)))); }},
      {"A-law", [&] { Write(wav("alaw.wav", format(6, 1, rate, 8))); }},
      {"stereo", [&] { Write(wav("stereo.wav", format(1, 2, rate, 8))); }},
      {"16-bit", [&] { Write(wav("16bit.wav", format(1, 1, rate, 16))); }},
      {"other rate", [&] { Write(wav("rate.wav", format(1, 1, older ? 8000 : 11025, 8))); }},
      {"missing file", [&] { Write(File("missing.wav")); }},
      {"a folder", [&] {
         const std::string path = File("folder.wav");
         std::filesystem::create_directory(path);
         Write(path);
       }},
      {"a named pipe", [&] {
         const std::string path = File("pipe.wav");
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
         Write(path);
       }},
      {"its own side file", [&] { Write(GoodWav("side.txt", Tone(64, 2))); }},
      {"too big", [&] { Write(GoodWav("long.wav", Tone(older ? 40000 : 70000, 3))); }},
      {"no device answers", [&] {
         Faults().silent = true;
         Write(GoodWav("short.wav", Tone(640, 4)));
         Clock().RunUntil([&] { return WindowIdle(); }, 120000);
         Faults().silent = false;
       }},
      {"a wrong reply", [&] {
         Faults().replaceReply = 2;
         Faults().replaceWith = "?";
         Write(GoodWav("short.wav", Tone(640, 5)));
         Clock().RunUntil([&] { return WindowIdle(); }, 120000);
         Faults().replaceReply = 0;
       }},
      {"the cable pulled", [&] {
         Pull();
         Write(GoodWav("short.wav", Tone(640, 6)));
         Clock().RunUntil([&] { return WindowIdle(); }, 120000);
       }},
      {"a damaged file played", [&] { Play(wav("early.wav", wav_bytes::Wav("abc", {1, 1, rate, 8}, {}, 900))); }},
      {"a missing file played", [&] { Play(File("gone.wav")); }},
      {"nothing chosen to play", [&] { Play(""); }},
  };
  for (const auto& [name, act] : scenes) {
    SCOPED_TRACE(name);
    const size_t shown = Messages().size();
    act();
    Clock().RunFor(3000);
    ASSERT_GT(Messages().size(), shown) << "the scene shows a message";
    for (size_t i = shown; i < Messages().size(); ++i) EXPECT_TRUE(texts_.AllMarked(Messages()[i]));
    EXPECT_TRUE(ResultText().empty() || texts_.AllMarked(ResultText())) << ResultText();
  }
}

// The older window's own refusals before any file is read.
TEST_F(VoiceTexts, TheOlderWindowsSettingsRefusalsComeFromTheLanguageFile) {
  Use(VoicePath::OlderModule);
  const std::string path = GoodWav("h1.wav", Tone(640, 7));
  const std::vector<std::pair<const char*, std::function<void()>>> scenes = {
      {"no file chosen", [&] { Write(""); }},
      {"a compression ratio of 9", [&] {
         form15_->ComboBox2.SetText("9");
         Write(path);
         form15_->ComboBox2.SetText("0");
       }},
      {"no coding", [&] {
         form15_->CompressVoiceMessage = nullptr;
         Write(path);
       }},
  };
  for (const auto& [name, act] : scenes) {
    SCOPED_TRACE(name);
    const size_t shown = Messages().size();
    act();
    Clock().RunFor(3000);
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_TRUE(texts_.AllMarked(Messages().back()));
  }
}

// The paths a window keeps in "Config.ini": a file that cannot be written says so, marked.
TEST_F(VoiceTexts, TheVoicePathsThatCannotBeStoredAreSaidInTheLanguage) {
  Use(VoicePath::Communicator);
  // A folder under its name: the file cannot be replaced.
  std::filesystem::create_directories(PathIn("Config.ini") + "/inside");
  texts_.AllowValue(PathIn("Config.ini"));
  form8_->Show();
  voice::VoicePath(F(), kSlot) = GoodWav("kept.wav", Tone(64, 8));
  form8_->Close();
  const size_t shown = Messages().size();
  form8_->Show();  // told once the write of the last close is over
  ASSERT_TRUE(AwaitWorker([&] { return Messages().size() > shown; }));
  ASSERT_EQ(Messages().size(), shown + 1);
  EXPECT_TRUE(texts_.AllMarked(Messages().back()));
  form8_->Close();
}

INSTANTIATE_TEST_SUITE_P(Windows, VoiceMessageTexts,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule,
                                           VoicePath::OlderModule),
                         [](const auto& info) { return std::string(VoicePathName(info.param)); });
