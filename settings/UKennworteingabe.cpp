// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/UKennworteingabe.h"

#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "settings/SettingsModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace {

// Every position and size below is in pixels inside this fixed client area.
constexpr QSize ClientSize{337, 166};
constexpr QPoint FirstLine{16, 14};
constexpr QPoint SecondLine{16, 32};
constexpr QRect Entry{16, 60, 305, 28};
constexpr QRect OkButton{16, 112, 121, 36};
constexpr QRect CancelButton{200, 112, 121, 36};
constexpr QColor Red{255, 0, 0};

// Makes a bold 10 pt label owned by parent, moves it to the given point and sizes it to its text.
// It returns the label so that a caller can recolour it afterwards.
QLabel* boldLabel(QWidget* parent, const QString& name, QPoint at, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(uiFont(FontSize::Pt10, true));
    label->move(at);
    label->adjustSize();
    return label;
}

// Makes a bold 10 pt push button with fixed bounds, carrying the standard style icon for glyph.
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

// Only the title hint is set together with CustomizeWindowHint, which asks for a title bar without
// the system buttons, so the dialog is meant to end through OK or abbrechen.
TKennworteingabe::TKennworteingabe(const SettingsModel& model, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_model(model), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Kennworteingabe"));
    setWindowTitle(QStringLiteral("  Kennworteingabe"));
    setFixedSize(ClientSize);
    // A star for each character typed.
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));

    boldLabel(this, QStringLiteral("Label1"), FirstLine, QStringLiteral("Zum Verändern der Einstellungen bitte das"));
    boldLabel(this, QStringLiteral("Label2"), SecondLine, QStringLiteral("Kennwort eingeben!"));
    // Lies over the same word of Label2, so that the word shows red.
    setTextColor(boldLabel(this, QStringLiteral("Label3"), SecondLine, QStringLiteral("Kennwort")), Red);

    // Password echo mode keeps the typed text hidden on screen.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(Entry);
    Edit1->setFont(uiFont(FontSize::Pt10));
    Edit1->setEchoMode(QLineEdit::Password);

    // OK is the default button: Enter in the entry checks the password once.
    QPushButton* ok = button(this, QStringLiteral("BitBtn2"), OkButton, QStringLiteral("OK"), QStyle::SP_DialogOkButton);
    ok->setDefault(true);
    QPushButton* cancel = button(this, QStringLiteral("BitBtn1"), CancelButton, QStringLiteral("abbrechen"),
                                 QStyle::SP_DialogCancelButton);
    connect(ok, &QPushButton::clicked, this, &TKennworteingabe::BitBtn2Click);
    connect(cancel, &QPushButton::clicked, this, &TKennworteingabe::BitBtn1Click);
}

// Focus goes to the entry so that typing starts at once; showEvent calls this on each opening.
void TKennworteingabe::FormActivate()
{
    Edit1->setFocus();
}

void TKennworteingabe::BitBtn2Click()
{
    KennwortPruefen();
}

void TKennworteingabe::BitBtn1Click()
{
    reject();
}

// An empty entry does nothing and leaves the dialog open. A wrong password reports the error,
// empties the entry and refocuses it for another try. Only an exact, case-sensitive match with the
// model's Kennwort accepts the dialog.
void TKennworteingabe::KennwortPruefen()
{
    if (Edit1->text().isEmpty())
        return;
    if (Edit1->text() != m_model.Kennwort) {
        m_dialogs.error(QStringLiteral("Das eingegebene Kennwort ist leider falsch!"));
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    accept();
}

// Empties the entry without touching focus or the model.
void TKennworteingabe::clearEntry()
{
    Edit1->clear();
}

// A spontaneous show event comes from the window system, for example when a minimised window comes
// back. Only a show the program itself starts moves focus into the entry.
void TKennworteingabe::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}
