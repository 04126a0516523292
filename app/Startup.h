#pragma once

class Dialogs;
class TFormEinstellungen;

// Loads the settings as the program starts. False after any fault, whose message has been
// shown; the program then ends and leaves the file as it was.
bool loadSettingsAtStart(TFormEinstellungen& einstellungen, Dialogs& dialogs);
