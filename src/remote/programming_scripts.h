// programming_scripts.h - the scripts of programming codes that a remote write sends, one per
// write group, built from the values the main window's controls show. Each command is
// "ATDE" + code + value + CR LF, dialled by the interface box as DTMF; the box answers "OK".
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TForm1;

struct ScriptLine {
  std::string command;  // sent as it is, CR LF included
  std::string reply;    // the reply line expected, without its line end
};
using RemoteScript = std::vector<ScriptLine>;

// A telephone number's text as dialable DTMF: digits and "#" as they are, "*" doubled, "R" and
// "F" as "*#", "P" as "*0"; anything else is dropped. The number builders send only numbers
// made of these characters.
std::string PhoneToDtmf(std::string_view text);

// The seven write groups, in the order they are written. A builder reads the controls only
// and follows the window's generation (NewGeneration). A parameter without a sendable value
// (its radio buttons all unticked, its list without a selection, an empty text, characters
// the box cannot dial, a telephone number longer than the communicator's 16-character record)
// is never sent; its programming code is added to `unsendable`.
RemoteScript BuildNumbersScript(const TForm1& form, std::vector<std::string>* unsendable = nullptr);
RemoteScript BuildBasicScript(const TForm1& form, std::vector<std::string>* unsendable = nullptr);
RemoteScript BuildTimeScript(const TForm1& form, std::vector<std::string>* unsendable = nullptr);
RemoteScript BuildSystemScript(const TForm1& form, std::vector<std::string>* unsendable = nullptr);
RemoteScript BuildLiftScript(const TForm1& form, std::vector<std::string>* unsendable = nullptr);
RemoteScript BuildHandsFreeScript(const TForm1& form,
                                  std::vector<std::string>* unsendable = nullptr);
RemoteScript BuildOptionScript(const TForm1& form, std::vector<std::string>* unsendable = nullptr);

// The programming code of a command ("44" for "ATDE441234\r\n") is the service password's;
// its value is never written to a report.
bool CarriesPassword(const std::string& command);
// The command with a password value replaced by "*" characters; other commands unchanged.
std::string MaskedCommand(const std::string& command);
