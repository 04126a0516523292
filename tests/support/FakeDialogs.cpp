// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeDialogs.h"

#include <QDialog>

void FakeDialogs::showMessage(MessageKind kind, const QString& title, const QString& text)
{
    boxes.append({kind, title, text});
}

bool FakeDialogs::askQuestion(const QString& text)
{
    questions.append(text);
    // Scripted answers are used up in order; once the queue is empty, every question is answered
    // false.
    return answers.isEmpty() ? false : answers.dequeue();
}

int FakeDialogs::execModal(QDialog& dialog)
{
    modalDialogs.append(dialog.objectName());
    // objectName is recorded even when it is empty. Without onModal, every dialog counts as
    // rejected.
    return onModal ? onModal(dialog) : QDialog::Rejected;
}

QString FakeDialogs::getOpenFileName(const FileDialogRequest& request)
{
    fileRequests.append(request);
    // Both file dialogs share fileNames and fileRequests, so the script must follow the order of
    // calls across open and save.
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString FakeDialogs::getSaveFileName(const FileDialogRequest& request)
{
    fileRequests.append(request);
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QStringList FakeDialogs::texts() const
{
    // Keeps only the text of each box; kind and title are dropped.
    QStringList result;
    for (const Box& box : boxes)
        result.append(box.text);
    return result;
}
