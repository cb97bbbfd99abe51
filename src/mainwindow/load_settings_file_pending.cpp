// TEMPORARY STUB until the settings-file reader lands. Delete this file when the real
// LoadSettingsFile arrives.
#include "mainwindow/startup_collaborators.h"

void LoadSettingsFile() {}
