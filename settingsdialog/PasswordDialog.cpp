// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsdialog/PasswordDialog.h"

#include "platform/Dialogs.h"
#include "settings/SettingsModel.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace {

// All geometry below is in pixels inside the fixed client area that setFixedSize applies.
constexpr QSize ClientSize{337, 166};
constexpr QPoint FirstLine{16, 14};
constexpr QPoint SecondLine{16, 32};
constexpr QRect Entry{16, 60, 305, 28};
constexpr QRect OkButton{16, 112, 121, 36};
constexpr QRect CancelButton{200, 112, 121, 36};
constexpr QColor Red{255, 0, 0};

// Creates a bold 10 pt label, places it and shrinks it to its text. The returned pointer lets the
// caller change its colour.
QLabel* boldLabel(QWidget* parent, const QString& name, QPoint at, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(uiFont(FontSize::Pt10, true));
    label->move(at);
    label->adjustSize();
    return label;
}

// Creates a bold 10 pt button with fixed geometry and a standard icon from the current style.
QPushButton* button(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                    QStyle::StandardPixmap glyph)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    button->setFont(uiFont(FontSize::Pt10, true));
    button->setIcon(button->style()->standardIcon(glyph));
    // The glyph stands right of the caption.
    button->setLayoutDirection(Qt::RightToLeft);
    return button;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint requests a title bar without close or other system
// buttons. That leaves OK and abbrechen as the ways out.
PasswordDialog::PasswordDialog(const SettingsModel& model, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_model(model), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("passwordDialog"));
    setWindowTitle(QStringLiteral("  Kennworteingabe"));
    setFixedSize(ClientSize);
    // A star for each character typed.
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));

    boldLabel(this, QStringLiteral("requestFirstLine"), FirstLine, QStringLiteral("Zum Verändern der Einstellungen bitte das"));
    boldLabel(this, QStringLiteral("requestSecondLine"), SecondLine, QStringLiteral("Kennwort eingeben!"));
    // Lies over the same word of the second line, so that the word shows red.
    setTextColor(boldLabel(this, QStringLiteral("highlightedWord"), SecondLine, QStringLiteral("Kennwort")), Red);

    // The entry shows only echo characters, never the password itself.
    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("passwordField"));
    // Screen readers announce the field by this name, since the visible text beside it is split
    // over two labels.
    m_entry->setAccessibleName(QStringLiteral("Kennwort"));
    m_entry->setGeometry(Entry);
    m_entry->setFont(uiFont(FontSize::Pt10));
    m_entry->setEchoMode(QLineEdit::Password);

    // OK is the default button: Enter in the entry checks the password once.
    QPushButton* ok = button(this, QStringLiteral("okButton"), OkButton, QStringLiteral("OK"), QStyle::SP_DialogOkButton);
    ok->setDefault(true);
    QPushButton* cancel = button(this, QStringLiteral("cancelButton"), CancelButton, QStringLiteral("abbrechen"),
                                 QStyle::SP_DialogCancelButton);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &PasswordDialog::cancel);
}

// OK and Enter both land here, because OK is the default button.
void PasswordDialog::confirm()
{
    checkPassword();
}

// Rejecting needs no check. The caller tells the outcome from the dialog's result.
void PasswordDialog::cancel()
{
    reject();
}

// Empty input is ignored and the dialog stays open. Wrong input shows an error, clears the entry
// and puts focus back for another attempt. Only input exactly equal to the model's password, case
// included, accepts the dialog.
void PasswordDialog::checkPassword()
{
    if (m_entry->text().isEmpty())
        return;
    if (m_entry->text() != m_model.password) {
        m_dialogs.error(QStringLiteral("Das eingegebene Kennwort ist leider falsch!"));
        m_entry->clear();
        m_entry->setFocus();
        return;
    }
    accept();
}

// Empties the entry and leaves focus and the model as they are.
void PasswordDialog::clearEntry()
{
    m_entry->clear();
}

// Focus moves into the entry only on shows the program starts, not on spontaneous ones from the
// window system such as restoring a minimised window.
void PasswordDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        m_entry->setFocus();
}
