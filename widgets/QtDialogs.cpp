// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/QtDialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <climits>

namespace {

// Plain gets no icon, as does any value the switch does not list.
QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

void showBox(QWidget* parent, MessageKind kind, const QString& title, const QString& text)
{
    QMessageBox box(iconOf(kind), title, text, QMessageBox::NoButton, parent);
    // A single button, labelled OK, with the accept role. exec blocks until the box closes.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// Qt's dialog stays open without a word on a name the file system cannot hold; this one says why.
class FileDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // encodeName converts to the file system's 8-bit encoding, so the limit counts bytes, not
        // letters, and only the file's own name is measured, not its folder. An empty selection
        // goes on to the base accept.
        if (!chosen.isEmpty() && QFile::encodeName(QFileInfo(chosen.constFirst()).fileName()).size() > NAME_MAX) {
            showBox(this, MessageKind::Error, QStringLiteral("Fehler"),
                    QStringLiteral("Der Dateiname ist zu lang. Bitte einen kürzeren Namen wählen!"));
            // Returning without the base accept keeps the dialog open, so another name can be
            // typed.
            return;
        }
        QFileDialog::accept();
    }
};

QString fileName(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    // The subclass is used so that its accept check applies to every open and save.
    FileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Qt's own dialog, which looks alike everywhere: neither an overwrite question nor an
    // existing file is asked for, as the callers check the file themselves.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // AnyFile accepts names of files that do not exist yet, in open mode as well as save mode.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    // Cancelling, or accepting with nothing selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtDialogs::showMessage(MessageKind kind, const QString& title, const QString& text)
{
    showBox(m_parent, kind, title, text);
}

bool QtDialogs::askQuestion(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"), text, QMessageBox::NoButton, m_parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    // "Nein" is both the default and the escape button, so Enter or Escape answers no.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // The answer is true only when "Ja" was clicked; closing the box any other way gives false.
    return box.clickedButton() == yes;
}

int QtDialogs::execModal(QDialog& dialog)
{
    return dialog.exec();
}

QString QtDialogs::getOpenFileName(const FileDialogRequest& request)
{
    return fileName(m_parent, request, QFileDialog::AcceptOpen);
}

QString QtDialogs::getSaveFileName(const FileDialogRequest& request)
{
    return fileName(m_parent, request, QFileDialog::AcceptSave);
}
