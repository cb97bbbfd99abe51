// lux_label_design.h - how the main window's library labels are laid out: opaque, centred,
// on one line, with a bevel, so the colours the program gives them show.
#pragma once

class TForm1;

// The state lamps and the voltage units: small squares in a plain 1-pixel frame; the I/O
// labels: a raised edge framed in the highlight colour.
void SetUpLuxLabels(TForm1& form);
