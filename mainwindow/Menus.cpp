// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/Menus.h"

#include "assets/PictureNames.h"
#include "widgets/Widgets.h"

#include <QFrame>
#include <QPushButton>

// Builds both menus as children of the window, and the window is also the QObject parent of Menus,
// so the window deletes all of them. Every position is a fixed pixel rectangle inside the fixed
// client area.
Menus::Menus(QWidget& window) : QObject(&window)
{
    // The large menu sits below the exercise, with its buttons on two rows at y 16 and y 72.
    menu = makePanel(&window, QStringLiteral("menu"), {296, 440, 489, 129}, Bevel::Sunken);
    m_settings = makeButton(menu, QStringLiteral("settingsButton"), {16, 16, 153, 41}, QStringLiteral("Einstellungen"),
                            Pictures::SettingsButton);
    m_info = makeButton(menu, QStringLiteral("infoButton"), {184, 16, 73, 41}, QStringLiteral("Info"), Pictures::InfoButton);
    QPushButton* quit = makeButton(menu, QStringLiteral("quitButton"), {272, 16, 201, 41},
                                   QStringLiteral("Programm Beenden"), Pictures::QuitButton);
    m_save = makeButton(menu, QStringLiteral("saveScoreButton"), {16, 72, 281, 41}, QStringLiteral("Punktestand Speichern"),
                        Pictures::SaveButton);
    m_load = makeButton(menu, QStringLiteral("loadScoreButton"), {312, 72, 161, 41}, QStringLiteral("Laden"), Pictures::OpenButton);

    // The small menu repeats settings, info and quit but has no save or load. Its buttons stay
    // local because nothing reaches them later.
    smallMenu = makePanel(&window, QStringLiteral("smallMenu"), {7, 8, 274, 129}, Bevel::Sunken);
    QPushButton* settingsSmall = makeButton(smallMenu, QStringLiteral("smallSettingsButton"), {16, 16, 153, 41},
                                            QStringLiteral("Einstellungen"), Pictures::SettingsButton);
    QPushButton* infoSmall = makeButton(smallMenu, QStringLiteral("smallInfoButton"), {184, 16, 73, 41}, QStringLiteral("Info"),
                                        Pictures::InfoButton);
    QPushButton* quitSmall = makeButton(smallMenu, QStringLiteral("smallQuitButton"), {36, 72, 201, 41},
                                        QStringLiteral("Programm Beenden"), Pictures::QuitButton);

    // Each pair of matching buttons emits one signal, so the window handles a request the same way
    // whichever menu it came from.
    for (QPushButton* button : {quit, quitSmall})
        connect(button, &QPushButton::clicked, this, &Menus::quitRequested);
    for (QPushButton* button : {m_settings, settingsSmall})
        connect(button, &QPushButton::clicked, this, &Menus::settingsRequested);
    for (QPushButton* button : {m_info, infoSmall})
        connect(button, &QPushButton::clicked, this, &Menus::infoRequested);
    connect(m_save, &QPushButton::clicked, this, &Menus::saveRequested);
    connect(m_load, &QPushButton::clicked, this, &Menus::loadRequested);
}

void Menus::offerOnlyQuitting()
{
    // Only the four large-menu buttons kept as members are disabled, and nothing here enables them
    // again. Both quit buttons stay live.
    for (QPushButton* button : {m_settings, m_info, m_save, m_load})
        button->setEnabled(false);
}
