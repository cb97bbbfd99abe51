// TEMPORARY STUB until the remote-programming code lands: there is no interface-box link yet,
// so there is nothing to hang up. Delete this file when the real HangUpBox arrives.
#include "remote/hang_up_box.h"

void HangUpBox() {}
