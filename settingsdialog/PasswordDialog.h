// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class Dialogs;
class QLineEdit;
class QPushButton;
struct SettingsModel;

// Asks for the password before the settings open. It accepts only the right password, and
// stays open after a wrong one for another attempt.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    PasswordDialog(const SettingsModel& model, Dialogs& dialogs, QWidget* parent = nullptr);

    void confirm();
    void cancel();
    void checkPassword();

    // Each opening starts with an empty entry.
    void clearEntry();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const SettingsModel& m_model;
    Dialogs& m_dialogs;
    QLineEdit* m_entry = nullptr;
};
