#pragma once

class Dialogs;
class SettingsFile;

// Loads the settings as the program starts. False after any fault, whose message has been
// shown; the program then ends and leaves the file as it was.
bool loadSettingsAtStart(SettingsFile& settingsFile, Dialogs& dialogs);
