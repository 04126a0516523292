// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Application.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QLibraryInfo>
#include <QLocale>

void ErrorHandler::report(const std::exception& error)
{
    const auto* known = dynamic_cast<const Exception*>(&error);
    const QString text = known ? known->message() : QString::fromLocal8Bit(error.what());
    m_dialogs.showMessage(MessageKind::Error, QString::fromLatin1(ApplicationTitle), boxText(text));
}

QString ErrorHandler::boxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QuendorlaApplication::QuendorlaApplication(int& argc, char** argv, Dialogs& dialogs)
    : QApplication(argc, argv), m_errorHandler(dialogs)
{
    // The class name of every window, which the desktop matches with the menu entry. No
    // display name: Qt would append it to every title.
    setApplicationName(QString::fromLatin1(ApplicationTitle));
    setDesktopFileName(QStringLiteral(QUENDORLA_APP_ID));
    // Qt's own texts too, in the file dialogs and the fields' context menus, are German.
    if (m_qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
}

bool QuendorlaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        m_errorHandler.report(error);
    }
    return false;
}
