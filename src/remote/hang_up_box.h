// hang_up_box.h - ends a call of the telephone-line interface box: the hang-up commands go to
// the box a second or so apart, paced by a window timer (about 3.5 s in all), so the window
// stays responsive meanwhile; nothing is shown. Without a box link it does nothing.
//
// A hang-up that could not reach the box (pulled at that moment) leaves the call's line held:
// it is owed, the status bar says so, and it goes out when that box is reached again. Every
// box owed one keeps it until it is reached.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TForm1;

// Starts the hang-up; `then` runs once its last command is out (at once without a box link).
// A hang-up already under way goes on; `then` runs after it.
void HangUpBox(std::function<void()> then = {});
// A hang-up is still under way.
bool HangingUp();
// Waits, handling window messages, until the hang-up under way is complete (before the box
// link is replaced, and at the program's end).
void FinishHangUp();
// The box link is open again: a hang-up owed to that box goes out now.
void SendOwedHangUp();
// The box of a call answered its reset: its line is free again, nothing is owed to it.
void LineReset(TForm1& form);
// The status bar's link panel, once no call is up: "Local", or that the line may still be held.
void ShowLineState(TForm1& form);
// The boxes owed a hang-up, oldest first (kept in the main window's HangUpOwedTo).
std::vector<std::string> OwedHangUps(const TForm1& form);
// The program closes: each box still owed a hang-up gets it once when it is there; for the
// boxes it cannot reach a message says that their line may still be held.
void HangUpOwedAtClose(TForm1& form);
