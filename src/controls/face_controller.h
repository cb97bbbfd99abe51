// face_controller.h - the link between a control and a face controller: a component that
// holds, per face state, option objects that replace the control's own while it is in that
// state. The program creates no face controller; controls then answer with their own values.
#pragma once

#include "controls/face_states.h"

namespace controls {

class TLuxFont;
class TLux3DCaption;
class TLuxFillObject;
class TLuxBitmapEffectObject;
class TLuxBevel;

enum class FaceObjectKind { Font, Caption3D, Color, CtlSettings, Fill, BackFX, Bevel };

class TLuxFaceClient {
 public:
  virtual ~TLuxFaceClient() = default;
  // The linked controller is going away.
  virtual void FaceControllerFreed() = 0;
};

class TLuxFaceController {
 public:
  virtual ~TLuxFaceController() = default;
  virtual void LinkControl(TLuxFaceClient* control) = 0;
  virtual void UnlinkControl(TLuxFaceClient* control) = 0;
  // The first object of the kind in the first face whose state equals state, or null. Font,
  // Caption3D, Color (TLuxColorObject), CtlSettings (TLuxCtlSettings), Fill, BackFX and Bevel
  // objects are of the classes their names say.
  virtual TLuxObject* FaceObject(const FaceState& state, FaceObjectKind kind) = 0;
};

}  // namespace controls
