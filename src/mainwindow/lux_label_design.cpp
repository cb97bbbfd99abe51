/*
 * Styles the main window's library labels: each label is made opaque, not auto-sized and centred.
 * The four state lamps get a custom 1-pixel frame in the button shadow colour at 20x20. The
 * nineteen I/O labels get a raised inner edge on all sides in the highlight colour at 56x21.
 */
#include "mainwindow/lux_label_design.h"

#include "controls/label.h"
#include "mainwindow/form1.h"

namespace {

// With auto size off, the width and height that Size sets stay as given.
void Common(controls::TLuxLabel& label) {
  label.SetTransparent(false);
  label.SetAutoSize(false);
  label.SetAlignment(controls::agCenter);
}

// Keeps the label's position and changes only its size.
void Size(controls::TLuxLabel& label, int width, int height) {
  label.SetBounds(label.Left(), label.Top(), width, height);
}

void Framed(controls::TLuxLabel& label) {
  Common(label);
  controls::TLuxBevel& bevel = label.Bevel();
  bevel.SetMode(controls::bmCustom);
  bevel.SetBorderColor(controls::clBtnShadow);
  bevel.SetBorderWidth(1);
}

void Edged(controls::TLuxLabel& label) {
  Common(label);
  controls::TLuxBevel& bevel = label.Bevel();
  bevel.SetMode(controls::bmEdge);
  bevel.SetEdgeStyle(controls::etRaisedInner);
  bevel.SetBorderSides(controls::kAllFrameSides);
  bevel.SetBorderColor(controls::clHighlight);
  bevel.SetBorderInnerWidth(1);
}

}  // namespace

void SetUpLuxLabels(TForm1& f) {
  for (controls::TLuxLabel* label : {&f.LuxLabel1, &f.LuxLabel4, &f.LuxLabel2, &f.LuxLabel3})
  {
    Framed(*label);
    Size(*label, 20, 20);
  }
  for (controls::TLuxLabel* label :
       {&f.LuxLabel11, &f.LuxLabel12, &f.LuxLabel13, &f.LuxLabel14, &f.LuxLabel15, &f.LuxLabel16,
        &f.LuxLabel17, &f.LuxLabel18, &f.LuxLabel19, &f.LuxLabel20, &f.LuxLabel21, &f.LuxLabel22,
        &f.LuxLabel23, &f.LuxLabel24, &f.LuxLabel25, &f.LuxLabel26, &f.LuxLabel27, &f.LuxLabel28,
        &f.LuxLabel29})
  {
    Edged(*label);
    Size(*label, 56, 21);
  }
}
