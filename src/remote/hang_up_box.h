// hang_up_box.h - ends a call of the telephone-line interface box: the hang-up commands go to
// the box a second or so apart, paced by a window timer (about 3.5 s in all), so the window
// stays responsive meanwhile; nothing is shown. Without a box link it does nothing.
#pragma once

#include <functional>

// Starts the hang-up; `then` runs once its last command is out (at once without a box link).
// A hang-up already under way goes on; `then` runs after it.
void HangUpBox(std::function<void()> then = {});
// A hang-up is still under way.
bool HangingUp();
// Waits, handling window messages, until the hang-up under way is complete (before the box
// link is replaced, and at the program's end).
void FinishHangUp();
