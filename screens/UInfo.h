// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class Dialogs;
class QPushButton;
class QTabWidget;
class TIntro;

// The information window for teachers and parents: what the program wants, how the crane's
// rules work, what the settings mean. Its fourth tab is the way out.
class TInfo : public QDialog
{
    Q_OBJECT

public:
    // intro: the film that the second page shows again.
    TInfo(Dialogs& dialogs, TIntro& intro, QWidget* parent = nullptr);

    // What the opener does before every showing.
    void showFirstPage();
    void Button1Click();
    void Button2Click();
    void TabSheet4Show();

private:
    Dialogs& m_dialogs;
    TIntro& m_intro;
    QPushButton* Button1 = nullptr;
    QTabWidget* m_pages = nullptr;
};
