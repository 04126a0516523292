// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsModel.h"
#include "settingsdialog/PasswordDialog.h"
#include "tests/support/FakeDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The password dialog shown for the password "Teich".
struct ShownPasswordDialog
{
    // The members are built before this body runs, so the dialog already holds the model when
    // protection and the password "Teich" are set here. The tests below can only pass if the
    // dialog compares against the model as it is when the user confirms.
    ShownPasswordDialog()
    {
        model.passwordProtected = true;
        model.password = QStringLiteral("Teich");
        dialog.show();
        // The test waits until the window is exposed so that key events and focus reach it.
        // activateWindow then makes it the active window, which the focusWidget checks depend on.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
    }

    // Both lookups go by object name and return null if no child has that name. The tests
    // dereference the result without checking it.
    QLineEdit* entry() const { return dialog.findChild<QLineEdit*>(QStringLiteral("passwordField")); }
    QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(QString::fromLatin1(name)); }

    SettingsModel model;
    FakeDialogs dialogs;
    // The dialog is declared after model and dialogs because members are initialized in
    // declaration order and it is given both of them.
    PasswordDialog dialog{model, dialogs};
};

// This is the only text expected in a recorded message box when a non-empty wrong password is
// confirmed.
const QString wrong = QStringLiteral("Das eingegebene Kennwort ist leider falsch!");

} // namespace

class PasswordTest : public QObject
{
    Q_OBJECT

private slots:
    // The match is exact and case-sensitive over the whole string. "teich" and "Teiche" are both
    // refused with one error box. An empty entry is refused silently, with no box.
    void onlyTheExactPasswordOpens_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("right") << "Teich" << true << QStringList{};
        QTest::newRow("letter case differs") << "teich" << false << QStringList{wrong};
        QTest::newRow("one letter more") << "Teiche" << false << QStringList{wrong};
        QTest::newRow("empty does nothing") << "" << false << QStringList{};
    }
    void onlyTheExactPasswordOpens()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QStringList, boxes);
        ShownPasswordDialog p;
        // Focus must already be in the password field when the dialog appears, so the user can
        // type at once.
        QCOMPARE(p.dialog.focusWidget(), p.entry());
        QTest::keyClicks(p.entry(), typed);
        QTest::keyClick(p.entry(), Qt::Key_Return);

        QCOMPARE(p.dialogs.texts(), boxes);
        // An accepted dialog is hidden, and a refused one stays visible. This line and the next
        // together tie visibility to the result.
        QCOMPARE(p.dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(p.dialog.isVisible(), !accepted);
        // After a refusal the field is emptied and keeps focus, so the next attempt starts from a
        // clean field.
        if (!accepted) {
            QCOMPARE(p.entry()->text(), QString());
            QCOMPARE(p.dialog.focusWidget(), p.entry());
        }
    }

    // The OK button runs the same check as Return. "TEICH" differs only in case, so it yields
    // exactly one Error box. The second keyClicks only types "Teich" into an empty field because
    // the refusal cleared the field; otherwise the field would read "TEICHTeich".
    void okButtonChecksLikeEnter()
    {
        ShownPasswordDialog p;
        QTest::keyClicks(p.entry(), "TEICH");
        p.button("okButton")->click();
        QCOMPARE(p.dialogs.boxes.size(), 1);
        QCOMPARE(p.dialogs.boxes[0].kind, MessageKind::Error);
        QTest::keyClicks(p.entry(), "Teich");
        p.button("okButton")->click();
        QCOMPARE(p.dialog.result(), int(QDialog::Accepted));
    }

    // Cancel rejects even when the correct password has been typed, and it must not raise any
    // message box.
    void abbrechenClosesWithoutOpening()
    {
        ShownPasswordDialog p;
        QTest::keyClicks(p.entry(), "Teich");
        p.button("cancelButton")->click();
        QVERIFY(!p.dialog.isVisible());
        QCOMPARE(p.dialog.result(), int(QDialog::Rejected));
        QVERIFY(p.dialogs.boxes.isEmpty());
    }

    // These are fixed expectations for the window: the title with its leading spaces, the size,
    // and no close button. OK is the default button, which makes Return trigger it.
    void dialogReadsAsTheTeacherKnowsIt()
    {
        ShownPasswordDialog p;
        QCOMPARE(p.dialog.windowTitle(), QStringLiteral("  Kennworteingabe"));
        QCOMPARE(p.dialog.size(), QSize(337, 166));
        QVERIFY(!(p.dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(p.button("okButton")->text(), QStringLiteral("OK"));
        QVERIFY(p.button("okButton")->isDefault());
        QCOMPARE(p.button("cancelButton")->text(), QStringLiteral("abbrechen"));
        auto* label2 = p.dialog.findChild<QLabel*>(QStringLiteral("requestSecondLine"));
        auto* label3 = p.dialog.findChild<QLabel*>(QStringLiteral("highlightedWord"));
        QCOMPARE(p.dialog.findChild<QLabel*>(QStringLiteral("requestFirstLine"))->text(),
                 QStringLiteral("Zum Verändern der Einstellungen bitte das"));
        QCOMPARE(label2->text(), QStringLiteral("Kennwort eingeben!"));
        QCOMPARE(label3->text(), QStringLiteral("Kennwort"));
        // label3 sits exactly on top of label2, so its red "Kennwort" covers the same word in the
        // black second line.
        QCOMPARE(label3->pos(), label2->pos());
        QCOMPARE(label3->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(p.entry()->size(), QSize(305, 28));
        QTest::keyClicks(p.entry(), "Teich");
        // Five typed characters show as five asterisks, one per character.
        QCOMPARE(p.entry()->displayText(), QStringLiteral("*****"));
    }
};

QTEST_MAIN(PasswordTest)

#include "PasswordTest.moc"
