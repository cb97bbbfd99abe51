// hang_up_box.h - ends a call of the telephone-line interface box: hang-up commands sent to
// the box, about 3.5 s, nothing shown; without a box link it does nothing.
#pragma once

void HangUpBox();
