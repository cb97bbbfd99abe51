// command_result.h - the status bar's last panel tells how the last command that changed a
// device ended ("Parameters written"), so a result is seen even when no message box comes.
#pragma once

#include <string>

class TForm1Parameters;

// The status bar panel that holds the last result.
constexpr int kResultPanel = 5;

// What a result speaks of: the result of a parameter write stops being true once the
// parameters on screen are replaced; a voice message's result does not.
enum class ResultAbout { Parameters, VoiceMessage };

void ShowCommandResult(TForm1Parameters& form, const std::string& text,
                       ResultAbout about = ResultAbout::Parameters);
// The parameters on screen were replaced (a new document, a file, a read): the result of a
// parameter write goes, since the window no longer shows what was written.
void ForgetParameterResult(TForm1Parameters& form);
