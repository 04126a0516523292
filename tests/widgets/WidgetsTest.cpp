// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/TempFolder.h"
#include "widgets/Application.h"
#include "widgets/QtDialogs.h"
#include "widgets/ShapeWidget.h"

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Points at the FakeDialogs that main hands to the application, so the tests can read the boxes
// its error handler shows.
FakeDialogs* applicationDialogs = nullptr;

// Throws from inside event delivery, as a button handler would.
class ThrowingObject : public QObject
{
public:
    // Any QEvent::User event reaching this object throws a ConversionError, so the throw happens
    // while the application is delivering the event.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw ConversionError(QStringLiteral("zwölf"));
        return QObject::event(event);
    }
};

} // namespace

class WidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    // boxText adds a stop only when the last character sorts above '.', so letters and digits get
    // one while '.', '!' and ')' stay as they are; the quote row ends in a letter, and an empty
    // message stays empty.
    void errorBoxAddsAFullStopAfterALetterOrDigit_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Invalid file" << "Invalid file.";
        QTest::newRow("digit") << "Fehler 7" << "Fehler 7.";
        QTest::newRow("full stop") << "Schon fertig." << "Schon fertig.";
        QTest::newRow("exclamation") << "Achtung!" << "Achtung!";
        QTest::newRow("closing bracket") << "(Fehler)" << "(Fehler)";
        QTest::newRow("quote") << "'x' ist kein gültiger Integerwert" << "'x' ist kein gültiger Integerwert.";
        QTest::newRow("empty") << "" << "";
    }

    void errorBoxAddsAFullStopAfterALetterOrDigit()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorHandler::boxText(message), shown);
    }

    void failureThrownByAHandlerIsShownAndTheProgramRunsOn()
    {
        // Cleared so that the count below sees only the box shown for this event.
        applicationDialogs->boxes.clear();
        ThrowingObject object;
        QEvent event(QEvent::User);
        // The event goes through QuendorlaApplication::notify, which catches the throw and reports
        // it, so this call returns normally instead of ending the test run.
        QCoreApplication::sendEvent(&object, &event);

        QCOMPARE(applicationDialogs->boxes.size(), 1);
        const FakeDialogs::Box& box = applicationDialogs->boxes.constFirst();
        QCOMPARE(box.kind, MessageKind::Error);
        QCOMPARE(box.title, QStringLiteral("Quendorla"));
        // The expected text is the exception's message, which ends in a letter, with the full stop
        // boxText adds.
        QCOMPARE(box.text, QStringLiteral("'zwölf' ist kein gültiger Integerwert."));

        // Events keep flowing afterwards.
        QPushButton button;
        bool clicked = false;
        connect(&button, &QPushButton::clicked, [&] { clicked = true; });
        // A real click through the event system after the failure shows that delivery still works.
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(clicked);
    }

    // The program's own save dialog, as the teacher meets it: in German, and a name longer than
    // the file system's 255 bytes, which an umlaut reaches in 130 letters, is explained there.
    void theSaveDialogSpeaksGermanAndExplainsANameTooLong()
    {
        TempFolder folder;
        // In a UTF-8 locale, 126 two-byte umlauts plus the four bytes of ".qdp" make 256 bytes,
        // one more than 255.
        const QString tooLong = QString(126, QChar(u'ä')) + QStringLiteral(".qdp");
        QStringList labels;
        QString box;
        bool stayedOpen = false;
        // getSaveFileName below blocks in the dialog's exec, so this timer fires inside that modal
        // loop and drives the dialog from there.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Without a modal file dialog there is nothing to drive.
            if (!dialog)
                return;
            for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                labels << dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(tooLong);
            // This timer is queued before Return is pressed, so it fires inside the error box's
            // own exec loop. It reads the text and clicks the box's only button to close it.
            QTimer::singleShot(0, [&] {
                if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box = shown->text();
                    shown->buttons().constFirst()->click();
                }
            });
            // The key is delivered at once and returns only after the error box has closed, so
            // stayedOpen records the dialog's state after the long name was refused.
            QTest::keyClick(name, Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            // A short name lets accept go through, which ends the dialog's exec and returns the
            // call below.
            name->setText(QStringLiteral("Anna.qdp"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QtDialogs dialogs;
        const QString chosen = dialogs.getSaveFileName({QStringLiteral("Punktestand speichern"),
                                                        QStringLiteral("Punktestand-Datei (*.qdp)"), QStringLiteral("qdp"), folder.path()});

        // The '&' in "Datei&name:" marks the mnemonic letter.
        QCOMPARE(labels.join(u'|'), QStringLiteral("Suchen in:|Datei&name:|Dateien des Typs:"));
        QCOMPARE(box, QStringLiteral("Der Dateiname ist zu lang. Bitte einen kürzeren Namen wählen!"));
        QVERIFY(stayedOpen);
        // Only the file name is compared, since the folder is the temporary one.
        QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("Anna.qdp"));
    }

    // Qt's own texts in a German program: the answer field's context menu.
    void qtsOwnTextsAreGerman()
    {
        QLineEdit field;
        // The caller owns the menu from createStandardContextMenu, so unique_ptr deletes it.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList actions;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                actions << action->text().section(u'\t', 0, 0); // without the shortcut
        QCOMPARE(actions.join(u'|'),
                 QStringLiteral("&Rückgängig|Wieder&herstellen|&Ausschneiden|&Kopieren|Einf&ügen|Löschen|Alles auswählen"));
    }

    // On Wayland the desktop finds the menu entry by this name.
    void applicationNamesItsMenuEntry()
    {
        // Set by QuendorlaApplication's constructor from QUENDORLA_APP_ID.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.quendorla.quendorla"));
    }

    void shapesPaintTheirBrushAndPen()
    {
        QWidget panel;
        panel.resize(40, 40);
        // A white background makes the corner outside the circle differ from the brush colour.
        panel.setStyleSheet(QStringLiteral("background: white"));
        ShapeWidget shape(&panel, ShapeWidget::Kind::Circle);
        // With pen width 2 the inset is 1, so the drawing area runs from 1 to 39 and the circle
        // has diameter 38 around (20,20). The pen covers y from 0 to 2 at (20,1), and (1,1) lies
        // outside the circle in the corner.
        shape.setGeometry(0, 0, 40, 40);
        shape.setBrushColor(QColor(165, 0, 0));
        shape.setPenColor(Qt::blue);
        shape.setPenWidth(2);
        // grab renders the panel and its child at once into a pixmap.
        const QImage image = panel.grab().toImage();
        QCOMPARE(image.pixelColor(20, 20), QColor(165, 0, 0));
        QCOMPARE(image.pixelColor(20, 1), QColor(Qt::blue));
        QVERIFY(image.pixelColor(1, 1) != QColor(165, 0, 0)); // outside the circle
    }
};

int main(int argc, char** argv)
{
    // Declared first, so it outlives both the application and the tests that read it.
    FakeDialogs dialogs;
    applicationDialogs = &dialogs;
    // The application must exist before any widget. It installs the German translator and the
    // notify handler that all the tests rely on.
    QuendorlaApplication app(argc, argv, dialogs);
    WidgetsTest test;
    // qExec runs each private slot in turn, with the matching _data slot supplying its rows.
    return QTest::qExec(&test, argc, argv);
}

#include "WidgetsTest.moc"
