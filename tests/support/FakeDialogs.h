// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

// Records every box and answers questions and file dialogs from a script.
class FakeDialogs final : public Dialogs
{
public:
    struct Box
    {
        MessageKind kind;
        QString title;
        QString text;
    };

    void showMessage(MessageKind kind, const QString& title, const QString& text) override;
    bool askQuestion(const QString& text) override;
    int execModal(QDialog& dialog) override;
    QString getOpenFileName(const FileDialogRequest& request) override;
    QString getSaveFileName(const FileDialogRequest& request) override;

    QList<Box> boxes;
    QStringList questions;
    QStringList modalDialogs; // objectName of each dialog shown modally
    QList<FileDialogRequest> fileRequests;

    QQueue<bool> answers;          // for askQuestion; "&Nein" when empty
    QQueue<QString> fileNames;     // for the file dialogs; cancelled when empty
    // Runs while a dialog is "shown", e.g. to click its buttons; its result is exec()'s.
    std::function<int(QDialog&)> onModal;

    QStringList texts() const;
};
