#include "app/Startup.h"
#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/SettingsModel.h"
#include "settings/UEinstellungen.h"
#include "sound/QtSoundOutput.h"

#include <QStyleFactory>

int main(int argc, char** argv)
{
    QtDialogs dialogs;
    QuendorlaApplication app(argc, argv, dialogs);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    SettingsModel settings;
    TFormEinstellungen einstellungen(settings, dialogs, Clock::system());
    QtSoundOutput soundOutput;
    TForm1 form({settings, einstellungen, dialogs, Clock::system(), soundOutput});
    dialogs.setParent(&form);

    if (!loadSettingsAtStart(einstellungen, dialogs))
        return 1;

    form.show();
    return QApplication::exec();
}
