// generation_view.h - one set of pages for two hardware generations: what is shown, enabled,
// checked and captioned follows the generation flags, the feature bits a newer device reports,
// the service mode and the generation check box. Applied by every completed poll tick.
#pragma once

class TForm1;

void ApplyGenerationView(TForm1& form);
// The remote menu serves the older protocol only; whoever enables it asks here first.
bool RemoteMenuAllowed(const TForm1& form);
