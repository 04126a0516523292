// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class Dialogs;
class QPushButton;
class QTabWidget;
class IntroWindow;

// The information window for teachers and parents: what the program wants, how the crane's
// rules work, what the settings mean. Its fourth tab is the way out.
class InfoWindow : public QDialog
{
    Q_OBJECT

public:
    // intro: the film that the second page shows again.
    InfoWindow(Dialogs& dialogs, IntroWindow& intro, QWidget* parent = nullptr);

    // What the opener does before every showing.
    void showFirstPage();
    void closeWindow();
    void showIntroAgain();
    void leavingTabShown();

private:
    Dialogs& m_dialogs;
    IntroWindow& m_intro;
    QPushButton* m_closeButton = nullptr;
    QTabWidget* m_pages = nullptr;
};
