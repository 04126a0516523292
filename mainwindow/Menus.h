// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QFrame;
class QPushButton;
class QWidget;

// The main window's two menus: menu below the exercise, and smallMenu, which stands over the
// ladders while the scene is shown. The window connects to their buttons.
class Menus : public QObject
{
    Q_OBJECT

public:
    explicit Menus(QWidget& window);

    QFrame* menu = nullptr;
    QFrame* smallMenu = nullptr;

    // At the goal only quitting is left.
    void offerOnlyQuitting();

signals:
    void quitRequested();
    void settingsRequested();
    void saveRequested();
    void loadRequested();
    void infoRequested();

private:
    QPushButton* m_settings = nullptr;
    QPushButton* m_info = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_load = nullptr;
};
