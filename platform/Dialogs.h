// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QDialog;

// The application title, shown in the task bar and on the general error box.
inline constexpr auto ApplicationTitle = "Quendorla";

enum class MessageKind { Error, Information, Warning, Plain };

struct FileDialogRequest
{
    QString title;
    QString filter;        // e.g. "Punktestand-Datei (*.qdp)"
    QString defaultSuffix; // without the full stop
    QString folder;
};

// Message boxes, modal dialogs and the file dialogs. Tests replace it with a fake that
// records every box and answers from a script.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual void showMessage(MessageKind kind, const QString& title, const QString& text) = 0;
    // The warning question with "&Ja" and "&Nein"; true for "&Ja".
    virtual bool askQuestion(const QString& text) = 0;
    virtual int execModal(QDialog& dialog) = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString getOpenFileName(const FileDialogRequest& request) = 0;
    virtual QString getSaveFileName(const FileDialogRequest& request) = 0;

    void error(const QString& text) { showMessage(MessageKind::Error, QStringLiteral("Fehler"), text); }
    void information(const QString& text)
    {
        showMessage(MessageKind::Information, QStringLiteral("Information"), text);
    }
};
