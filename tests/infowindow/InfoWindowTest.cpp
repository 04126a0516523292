// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The information window: its tabs, leaving it by the fourth tab, the intro replayed from the
// second page, the pages read whole, and the credit panel's gradient header lines.
#include "infowindow/HeadingLabel.h"
#include "infowindow/InfoWindow.h"
#include "introwindow/IntroWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/TempFolder.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>

namespace {

// Upper bound on film ticks, so a dialog that never hides ends the loop instead of hanging; the
// film itself needs 435.
constexpr int Enough = 1000;

// Builds an intro window and an info window over fake clock and dialogs and shows the info window
// at once; members are built in declaration order, so the clock and dialogs exist before the
// windows take them.
struct ShownInfoWindow
{
    ShownInfoWindow() { info.show(); }

    // Found by object name; the tests dereference the result directly, so the names must exist.
    QTabWidget* pages() const { return info.findChild<QTabWidget*>(QStringLiteral("pages")); }
    HeadingLabel* head(const char* name) const { return info.findChild<HeadingLabel*>(QString::fromLatin1(name)); }
    // The texts of a page in the order they were laid out.
    QString pageText(const char* sheet) const
    {
        QString all;
        // The sheet is dereferenced without a check, and label texts are joined with no separator
        // between them.
        for (const QLabel* label : info.findChild<QWidget*>(QString::fromLatin1(sheet))->findChildren<QLabel*>())
            all += label->text();
        return all;
    }

    TempFolder folder;
    FakeClock clock;
    FakeDialogs dialogs;
    IntroWindow intro{clock, 0};
    InfoWindow info{dialogs, intro};
};

} // namespace

class InfoWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void tabsCarryTheirExactCaptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Captions are compared with their padding spaces, so the third and fourth tabs must keep
        // them exactly.
        QTest::newRow("1") << 0 << QStringLiteral("generalPage") << QStringLiteral("Allgemeine Informationen");
        QTest::newRow("2") << 1 << QStringLiteral("cranePage") << QStringLiteral("Symbolisch Rechnen mit dem Kran");
        QTest::newRow("3") << 2 << QStringLiteral("settingsPage") << QStringLiteral("      Einstellungen      ");
        QTest::newRow("4") << 3 << QStringLiteral("leavingPage") << QStringLiteral("     Infobereich verlassen     ");
    }

    void tabsCarryTheirExactCaptions()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        ShownInfoWindow window;
        QCOMPARE(window.info.objectName(), QStringLiteral("infoWindow"));
        QCOMPARE(window.info.windowTitle(), QStringLiteral("  Informationen zum Programm Quendorla"));
        QCOMPARE(window.info.size(), QSize(697, 473));
        QCOMPARE(window.pages()->geometry(), QRect(8, 8, 681, 457));
        QCOMPARE(window.pages()->count(), 4);
        QCOMPARE(window.pages()->widget(index)->objectName(), name);
        QCOMPARE(window.pages()->tabText(index), caption);
    }

    // Choosing the fourth tab hides the window but leaves it on that tab; showFirstPage before
    // show is what brings the next opening back to the first page.
    void theFourthTabClosesAndTheNextOpeningShowsTheFirstPage()
    {
        ShownInfoWindow window;
        window.pages()->setCurrentIndex(1);
        QVERIFY(window.info.isVisible());
        window.pages()->setCurrentIndex(3);
        QVERIFY(!window.info.isVisible());
        QCOMPARE(window.pages()->currentIndex(), 3);

        window.info.showFirstPage();
        window.info.show();
        QCOMPARE(window.pages()->currentIndex(), 0);
        QVERIFY(window.info.isVisible());
    }

    void closeClosesTheWindow()
    {
        ShownInfoWindow window;
        // The button text is compared exactly, so a translation changes it.
        auto* close = window.info.findChild<QPushButton*>(QStringLiteral("closeButton"));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QCOMPARE(close->geometry(), QRect(584, 408, 81, 25));
        close->click();
        QVERIFY(!window.info.isVisible());
    }

    void theSecondPageReplaysTheWholeIntroAndStaysOpen()
    {
        ShownInfoWindow window;
        window.pages()->setCurrentIndex(1);
        int ticks = 0;
        // Stands in for running the dialog modally: it shows the dialog, then advances the film
        // one tick at a time until the dialog hides or Enough ticks have passed.
        window.dialogs.onModal = [&](QDialog& dialog) {
            dialog.show();
            while (dialog.isVisible() && ticks < Enough) {
                window.intro.advanceFilm();
                ++ticks;
            }
            // The dialog's own result becomes the modal call's result.
            return dialog.result();
        };
        auto* replay = window.info.findChild<QPushButton*>(QStringLiteral("introButton"));
        QCOMPARE(replay->text(), QStringLiteral("Intro-Beispiel: 48 + 25"));
        QCOMPARE(replay->geometry(), QRect(152, 173, 169, 21));
        QTest::mouseClick(replay, Qt::LeftButton);
        // Exactly one modal dialog is opened, the intro window.
        QCOMPARE(window.dialogs.modalDialogs, QStringList{QStringLiteral("introWindow")});
        // 435 is the sum of all stage lengths that IntroFilmTest checks, so the whole film ran and
        // hid the intro on its own.
        QCOMPARE(ticks, 435);
        QVERIFY(!window.intro.isVisible());
        // Replaying leaves the info window open on the crane page.
        QVERIFY(window.info.isVisible());
        QCOMPARE(window.pages()->currentIndex(), 1);
    }

    void tabsAre24PixelsHigh()
    {
        ShownInfoWindow window;
        for (int index = 0; index < window.pages()->count(); ++index)
            QCOMPARE(window.pages()->tabBar()->tabRect(index).height(), 24);
    }

    // The rule's three lines stand whole inside the 2-pixel frame of its box.
    void theCraneRuleStandsWholeInItsBox()
    {
        ShownInfoWindow window;
        window.pages()->setCurrentIndex(1);
        const auto* rule = window.info.findChild<QLabel*>(QStringLiteral("craneRule"));
        QCOMPARE(rule->text(), QStringLiteral("Es darf auf dem Zug nicht mehr als einen (blauen) <br>"
                                              "unvollständigen Stapel mit weniger als zehn Klötzen <br>"
                                              "geben!"));
        const int frame = 2;
        const QFontMetrics metrics(rule->font());
        // The text's top must clear the 2-pixel frame, and three line spacings from there must end
        // no lower than 2 pixels above the label's bottom.
        QVERIFY(rule->contentsRect().top() >= frame);
        QVERIFY(rule->contentsRect().top() + 3 * metrics.lineSpacing() <= rule->height() - frame);
        // As the label lays its lines out, the last one ends inside the frame too.
        QVERIFY2(rule->heightForWidth(rule->width()) <= rule->height(),
                 qPrintable(QStringLiteral("needs %1, has %2").arg(rule->heightForWidth(rule->width())).arg(rule->height())));
    }

    // The paragraph that says why the rule holds stands directly under its box, in the left
    // column, and speaks of the rule alone.
    void whyFollowsTheRuleDirectly()
    {
        ShownInfoWindow window;
        const auto* rule = window.info.findChild<QLabel*>(QStringLiteral("craneRule"));
        const QLabel* why = nullptr;
        // Searches the crane page for the label containing "Warum?"; if more than one matches, the
        // last one wins.
        for (const QLabel* label : window.info.findChild<QWidget*>(QStringLiteral("cranePage"))->findChildren<QLabel*>()) {
            if (label->text().contains(QStringLiteral("Warum?")))
                why = label;
        }
        QVERIFY(why);
        QCOMPARE(why->x(), rule->x());
        // Its right edge must lie left of x = 336, which keeps it in the left column.
        QVERIFY(why->geometry().right() < 336);
        // QRect's bottom is top + height - 1, so the + 1 gives the first row under the rule: with
        // the rule's bottom at 200 and the paragraph at y = 204, the gap is 3, and 0 to 6 is
        // accepted.
        const int gap = why->y() - (rule->geometry().bottom() + 1);
        QVERIFY2(gap >= 0 && gap <= 6, qPrintable(QString::number(gap)));
        // The paragraph must mention neither Rot nor Gelb, so that it speaks only of the rule.
        QVERIFY(!why->text().contains(QStringLiteral("Rot")));
        QVERIFY(!why->text().contains(QStringLiteral("Gelb")));
    }

    // Where the wording is a promise to the reader.
    void textsSayWhatTheProgramDoes_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("words");
        QTest::newRow("the goal panel at 100 points")
            << QStringLiteral("generalPage") << QStringLiteral("„Herzlichen Glückwunsch, Du hast das Ziel erreicht!“");
        QTest::newRow("the count at the first attempt") << QStringLiteral("generalPage") << QStringLiteral("auf Anhieb richtig");
        QTest::newRow("the frog lifted with the crane")
            << QStringLiteral("generalPage") << QStringLiteral("das Kind hebt den grünen Frosch mit dem Kran auf den Zug");
        QTest::newRow("the celebration") << QStringLiteral("generalPage") << QStringLiteral("Feier mit Herzen und Froschkindern");
        QTest::newRow("crossing a ten") << QStringLiteral("generalPage") << QStringLiteral("auch beim Zehnerübergang");
        QTest::newRow("starting symbolic calculation") << QStringLiteral("generalPage") << QStringLiteral("startet das Kind es");
        QTest::newRow("six levels among the didactics")
            << QStringLiteral("generalPage") << QStringLiteral("Es gibt sechs Schwierigkeitsstufen:");
        QTest::newRow("six levels among the settings")
            << QStringLiteral("settingsPage") << QStringLiteral("Die sechs Stufen werden mit den Balken");
        // 8 + 2 fill the ten, and of the five 5 - 2 = 3 are left.
        QTest::newRow("the split example")
            << QStringLiteral("cranePage")
            << QStringLiteral("Fünf Klötze passen nicht auf einen Stapel mit acht. Sie werden geteilt: zuerst zwei, "
                              "die den blauen Stapel zum Zehner auffüllen, dann die übrigen drei.");
        QTest::newRow("the crane's keys among the crane's texts")
            << QStringLiteral("cranePage") << QStringLiteral("Pfeiltasten, Leertaste und Esc steuern den Kran.");
        QTest::newRow("what each of the crane's keys does")
            << QStringLiteral("generalPage") << QStringLiteral("die Leertaste setzt sie ab, Esc legt sie zurück.");
        QTest::newRow("the fanfare without Sound")
            << QStringLiteral("settingsPage") << QStringLiteral("Die Fanfare beim hundertsten Punkt erklingt auch ohne Sound.");
    }

    void textsSayWhatTheProgramDoes()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, words);
        ShownInfoWindow window;
        // The phrase may lie anywhere in the page's joined label texts.
        const QString text = window.pageText(qPrintable(sheet));
        QVERIFY2(text.contains(words), qPrintable(words));
        // Every row also checks that its page never says "ganz oben".
        QVERIFY(!text.contains(QStringLiteral("ganz oben")));
    }

    // A parent reads every page whole: each text has the height its lines need, and nothing
    // on a page lies over anything else or beyond the page.
    void nothingOnAPageIsCutOffOrCovered_data()
    {
        QTest::addColumn<QString>("sheet");
        // One row per page, named after its object name; the leaving page is not included.
        for (const char* sheet : {"generalPage", "cranePage", "settingsPage"})
            QTest::newRow(sheet) << QString::fromLatin1(sheet);
    }

    void nothingOnAPageIsCutOffOrCovered()
    {
        QFETCH(QString, sheet);
        ShownInfoWindow window;
        QWidget* page = window.info.findChild<QWidget*>(sheet);
        window.pages()->setCurrentWidget(page);
        // Only direct children are compared, so widgets nested inside a part are not checked
        // against each other.
        const QList<QWidget*> parts = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* part : parts) {
            const QString name = part->metaObject()->className() + QStringLiteral(" at ")
                                 + QStringLiteral("%1, %2").arg(part->x()).arg(part->y());
            // The whole geometry must lie inside the page rectangle, not just overlap it.
            QVERIFY2(page->rect().contains(part->geometry()), qPrintable(name + QStringLiteral(" leaves the page")));
            if (const auto* label = qobject_cast<const QLabel*>(part))
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name + QStringLiteral(" is cut off")));
            // Every pair is checked in both orders, and any shared pixel between two parts fails.
            for (const QWidget* other : parts) {
                QVERIFY2(other == part || !other->geometry().intersects(part->geometry()),
                         qPrintable(name + QStringLiteral(" overlaps ") + other->metaObject()->className()));
            }
        }
    }

    void pagesCarryTheirHeadingsInOrder_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("general") << QStringLiteral("generalPage")
                                 << QStringList{QStringLiteral("Didaktische Überlegungen"), QStringLiteral("Bedienungshinweise")};
        QTest::newRow("crane") << QStringLiteral("cranePage")
                               << QStringList{QStringLiteral("Beispiel 1:"), QStringLiteral("Beispiel 2:"),
                                              QStringLiteral("Verschieben von Klötzen:")};
        QTest::newRow("settings") << QStringLiteral("settingsPage")
                                  << QStringList{QStringLiteral("Allgemeine Optionen"),
                                                 QStringLiteral("Optionen für jede einzelne Aufgabe"),
                                                 QStringLiteral("Schwierigkeitsstufen für jede einzelne Aufgabe"),
                                                 QStringLiteral("Löschen"), QStringLiteral("Standard-Einstellungen"),
                                                 QStringLiteral("Änderungen rückgängig machen")};
    }

    void pagesCarryTheirHeadingsInOrder()
    {
        QFETCH(QString, sheet);
        QFETCH(QStringList, headings);
        ShownInfoWindow window;
        const QString text = window.pageText(qPrintable(sheet));
        // Each search starts after the end of the previous match, so headings must appear in the
        // given order and a repeated heading needs two occurrences.
        qsizetype from = 0;
        for (const QString& heading : headings) {
            const qsizetype at = text.indexOf(heading, from);
            QVERIFY2(at >= 0, qPrintable(heading));
            from = at + heading.size();
        }
    }

    // Each header line is checked for its geometry, caption and sub-caption; an empty sub-caption
    // means it must not be shown.
    void creditLinesShowTheirUnscrambledTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("subCaption");
        QTest::newRow("3") << QStringLiteral("authorHeading") << QRect(1, 1, 671, 18) << QStringLiteral("Das Quendorla-Team")
                           << QStringLiteral("November 2003");
        QTest::newRow("4") << QStringLiteral("schoolHeading") << QRect(1, 19, 671, 18)
                           << QStringLiteral("Für die Grundschule: 2. Schuljahr") << QStringLiteral("Bilder und Klänge: eigene Arbeit");
        QTest::newRow("5") << QStringLiteral("mottoHeading") << QRect(174, 1, 325, 18) << QStringLiteral("Rechnen mit Zug und Kran")
                           << QString();
    }

    void creditLinesShowTheirUnscrambledTexts()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(QString, subCaption);
        ShownInfoWindow window;
        const HeadingLabel* line = window.head(qPrintable(name));
        QCOMPARE(line->geometry(), bounds);
        QCOMPARE(line->caption(), caption);
        QCOMPARE(line->subCaption(), subCaption);
        // The sub-caption must be shown exactly when one is set, since each of these lines is wide
        // enough for its text.
        QCOMPARE(line->subCaptionShown(), !subCaption.isEmpty());
    }

    // bandColour splits the span between the two colours into 64 bands and cuts off the fraction;
    // for band 32 of navy, 119 * 32 / 64 = 59.5 gives 59 and 128 + 63.5 gives 191.
    void gradientBandsCutTheirFractions_data()
    {
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("bottom");
        QTest::addColumn<int>("band");
        QTest::addColumn<QColor>("expected");
        const QColor navy(0, 0, 128);
        const QColor lightBlue(119, 119, 255);
        QTest::newRow("navy, top band") << navy << lightBlue << 0 << navy;
        // 119 / 64 = 1.86 and 127 / 64 = 1.98 per band
        QTest::newRow("navy, band 1") << navy << lightBlue << 1 << QColor(1, 1, 129);
        QTest::newRow("navy, band 32") << navy << lightBlue << 32 << QColor(59, 59, 191);
        // At band 63, 119 * 63 / 64 = 117.14 gives 117 and 128 + 125.02 gives 253, so the bottom
        // colour itself is never reached.
        QTest::newRow("navy, last band") << navy << lightBlue << 63 << QColor(117, 117, 253);
        // 136 / 64 = 2.125 per band
        QTest::newRow("light blue, band 1") << lightBlue << QColor(Qt::white) << 1 << QColor(121, 121, 255);
        QTest::newRow("light blue, last band") << lightBlue << QColor(Qt::white) << 63 << QColor(252, 252, 255);
        // Falling colours lose their fraction towards the top colour too.
        QTest::newRow("falling, band 1") << QColor(255, 255, 255) << QColor(0, 0, 128) << 1 << QColor(252, 252, 254);
    }

    void gradientBandsCutTheirFractions()
    {
        QFETCH(QColor, top);
        QFETCH(QColor, bottom);
        QFETCH(int, band);
        QFETCH(QColor, expected);
        QCOMPARE(HeadingLabel::bandColour(top, bottom, band), expected);
    }

    void aHeadLabelIsDrawnFromNavyDownToLightBlue()
    {
        ShownInfoWindow window;
        // The rendered label is read back pixel by pixel, so the painted gradient is tested and
        // not just the stored colours.
        const QImage shot = window.head("authorHeading")->grab().toImage();
        const int right = shot.width() - 2;
        // Row 0 lies in band 0, which is pure navy; the bottom row's band 60 gives 119 * 60 / 64 =
        // 111.56, cut to 111, and 128 + 119.06, cut to 247.
        QCOMPARE(QColor(shot.pixel(right, 0)), QColor(0, 0, 128));
        // The last of 18 rows lies in band 17 * 64 / 18 = 60.
        QCOMPARE(QColor(shot.pixel(right, shot.height() - 1)), QColor(111, 111, 247));
    }

    // Whether the sub-caption shows depends on the label's width and is worked out again on
    // resize: at 40 pixels it is left out, and at 400 it appears.
    void aSubCaptionTooWideForItsLabelIsLeftOut()
    {
        QWidget parent;
        HeadingLabel narrow(&parent, QStringLiteral("narrow"), {0, 0, 40, 18}, {Qt::black, Qt::white, Qt::white});
        narrow.setSubCaption(QStringLiteral("November 2003"));
        QVERIFY(!narrow.subCaptionShown());
        narrow.resize(400, 18);
        QVERIFY(narrow.subCaptionShown());
    }
};

// Uses a full application, since the windows and grabs need widgets.
QTEST_MAIN(InfoWindowTest)

#include "InfoWindowTest.moc"
