#include "settings/UEinstellungen.h"

namespace {

constexpr QSize ClientSize{792, 575};

} // namespace

TFormEinstellungen::TFormEinstellungen(SettingsModel& model, Dialogs& dialogs, Clock& clock, QWidget* parent)
    : QDialog(parent), m_settingsFile(model, dialogs, clock)
{
    setObjectName(QStringLiteral("FormEinstellungen"));
    setWindowTitle(QStringLiteral("  Einstellungen für das Programm Quendorla"));
    setFixedSize(ClientSize);
}
