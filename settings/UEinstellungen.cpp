#include "settings/UEinstellungen.h"

#include "settings/SettingsFile.h"

namespace {

constexpr QSize ClientSize{792, 575};

} // namespace

TFormEinstellungen::TFormEinstellungen(SettingsFile& settingsFile, QWidget* parent)
    : QDialog(parent), m_settingsFile(settingsFile)
{
    setObjectName(QStringLiteral("FormEinstellungen"));
    setWindowTitle(QStringLiteral("  Einstellungen für das Programm Quendorla"));
    setFixedSize(ClientSize);
}

bool TFormEinstellungen::LoadSettings()
{
    return m_settingsFile.LoadSettings();
}
