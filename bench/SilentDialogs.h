// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dialogs.h"

// Boxes and file dialogs that show nothing, so that a benchmark times the work alone; the
// number of boxes tells whether the work failed.
class SilentDialogs final : public Dialogs
{
public:
    void showMessage(MessageKind, const QString&, const QString&) override { ++boxes; }
    bool askQuestion(const QString&) override { return false; }
    int execModal(QDialog&) override { return 0; }
    QString getOpenFileName(const FileDialogRequest&) override { return {}; }
    QString getSaveFileName(const FileDialogRequest&) override { return {}; }

    int boxes = 0;
};
