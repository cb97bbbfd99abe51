// report_command.h - the File menu's Print command: the printed parameter report of every
// parameter the main window shows. It only reads the window; nothing goes to the device.
#pragma once

#include <string>

#include "platform/printing.h"

class TForm1;

// The whole job on `printer`: the printer choice, then the pages. A cancelled choice prints
// nothing; a printer whose figures cannot hold the report gets a message and prints nothing.
// An error of the printing system ends the job and is thrown as PrintError.
void PrintReport(const TForm1& form, platform::printing::Printer& printer, const std::string& date);
// The job on the program's printer (platform::printing::CreatePrinter) with today's date.
void PrintReport(const TForm1& form);

// Today's date in the system's short date form.
std::string ReportDate();

// The menu command: hourglass and Print1 disabled while the job runs, both restored however it
// ends.
void Print1Click(TForm1& form);

// Binds Print1 to its handler.
void WireReport(TForm1& form);
