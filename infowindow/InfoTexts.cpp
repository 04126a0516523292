// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowindow/InfoTexts.h"

namespace InfoTexts {

namespace {

QString heading(const char* text)
{
    // A bold line with no space above and 3 px below, so it sits closer to its paragraph than
    // paragraphs (6 px) sit to each other. The zero top margin puts the first line at the label's
    // top edge.
    return QStringLiteral("<p style=\"margin-top:0; margin-bottom:3px\"><b>") + QString::fromUtf8(text)
           + QStringLiteral("</b></p>");
}

QString paragraph(const QString& html)
{
    // Takes ready HTML, for texts that already hold markup such as button names.
    return QStringLiteral("<p style=\"margin-top:0; margin-bottom:6px\">") + html + QStringLiteral("</p>");
}

QString paragraph(const char* text)
{
    // The literal is read as UTF-8, so its umlauts and quotation marks come through.
    return paragraph(QString::fromUtf8(text));
}

// The names of the settings dialog's buttons, white as on the buttons themselves.
QString button(const char* name)
{
    // Non-breaking spaces on both sides widen the coloured background beyond the letters.
    return QStringLiteral("<span style=\"color:#FFFFFF; background-color:#3469A5\">&nbsp;") + QString::fromUtf8(name)
           + QStringLiteral("&nbsp;</span>");
}

} // namespace

QString didactics()
{
    // A heading and three paragraphs: the block train as a way to calculate, the six levels, and
    // how points move the two frogs up their ladders.
    return heading("Didaktische Überlegungen")
           + paragraph("Quendorla macht Kinder mit dem Addieren und Subtrahieren im Zahlenraum bis 100 "
                       "vertraut. Beim symbolischen Rechnen beladen sie einen Zug mit Klötzen oder laden "
                       "Klötze ab. So entdecken sie den Rechenweg selbst, auch beim Zehnerübergang. "
                       "Später hilft das beim Kopfrechnen: Die Kinder stellen sich die Zahlen als Klötze "
                       "auf dem Zug vor, die Zehner als rote Stapel, die Einer als blauen Stapel.")
           + paragraph("Es gibt sechs Schwierigkeitsstufen: vom Zählen über das Addieren und Subtrahieren "
                       "einstelliger Zahlen ohne und mit Zehnerübergang bis zu beliebigen Aufgaben im "
                       "Zahlenraum 100. Weil sich die Einstellungen frei verändern lassen, kann das "
                       "Programm schon im ersten Schuljahr eingesetzt werden, zum Beispiel nur zum Zählen.")
           + paragraph("Für jede gelöste Aufgabe gibt es einen Punkt: Der gelbe Frosch auf der blauen "
                       "Einer-Leiter klettert eine Sprosse höher. Ist er oben angekommen, steigt der grüne "
                       "Frosch auf der roten Zehner-Leiter eine Sprosse, und der gelbe Frosch beginnt "
                       "wieder unten.");
}

QString goal()
{
    // Opens the right column of the general page; handling follows under it without a heading of
    // its own.
    return heading("Bedienungshinweise")
           + paragraph("Das Ziel sind 100 Punkte. Dann machen die Leitern Platz für eine Tafel: "
                       "„Herzlichen Glückwunsch, Du hast das Ziel erreicht!“ Daneben steht, wie viele "
                       "Aufgaben das Kind auf Anhieb richtig gelöst hat. Nun bringt der Zug den gelben "
                       "Frosch, das Kind hebt den grünen Frosch mit dem Kran auf den Zug, und es folgt "
                       "eine Feier mit Herzen und Froschkindern.");
}

QString handling()
{
    // Two paragraphs: saving and loading the score, and the password for the settings.
    return paragraph("Mit „Punktestand Speichern“ wird der Punktestand in einer Datei gesichert, mit "
                       "„Laden“ geht es später weiter; die Datei wird dabei gelöscht. So kann ein Kind "
                       "jederzeit unterbrechen. Das passt gut zu einem Klassencomputer, an dem mehrere "
                       "Kinder arbeiten: Jedes Kind hat seine eigene Datei.")
           + paragraph("Die Einstellungen lassen sich durch ein Kennwort schützen, damit nur die "
                       "Lehrkraft sie ändern kann.");
}

QString symbolicHint()
{
    // Placed under the train picture box on the general page.
    return paragraph("Ist das symbolische Rechnen eingestellt, startet das Kind es mit der Schaltfläche "
                     "„Symbolisch Rechnen“. Das Ergebnis muss es danach trotzdem als Zahl eintippen.");
}

QString craneIntro()
{
    // No heading: it is the first text on the crane page.
    return paragraph("Mit dem Kran wird das Rechnen sichtbar, besonders der Übergang über einen Zehner. "
                     "Beim Addieren kommen Klötze von der Mauer auf den Zug, beim Subtrahieren vom Zug "
                     "auf die Mauer.");
}

QString moving()
{
    // Both rules share one paragraph, with bullets as entities and a line break between them.
    return heading("Verschieben von Klötzen:")
           + paragraph("&bull; Einen ganzen Zehnerstapel fasst man an seinem untersten Klotz.<br>"
                       "&bull; Von kleineren Stapeln kommen der gefasste Klotz und alle darüber mit.");
}

QString craneKeysInDetail()
{
    // Stands in the left column of the general page, below didactics; craneKeys is its one-line
    // short form on the crane page.
    return heading("Der Kran ohne Maus")
           + paragraph("Die Pfeiltasten links und rechts führen den gelben Punkt von Stapel zu Stapel, hoch und "
                       "runter innerhalb eines Stapels; die Leertaste greift. Mit den Klötzen am Seil führen links "
                       "und rechts zu den Stellen, wo sie abgesetzt werden können; die Leertaste setzt sie ab, Esc "
                       "legt sie zurück. Ziffern, Rücktaste und Eingabe gehören weiter dem Ergebnisfeld.");
}

QString craneKeys()
{
    // A bold lead-in inside the paragraph takes the place of a heading line.
    return paragraph("<b>Ohne Maus:</b> Pfeiltasten, Leertaste und Esc steuern den Kran.");
}

QString craneSignals()
{
    // Stands under the replay button on the crane page.
    return paragraph("Der gelbe Punkt zeigt, welche Klötze der Kran greifen kann. Grün an der Ampel "
                     "heißt: Hier dürfen sie abgesetzt werden. Rot heißt: hier nicht absetzen; Gelb: "
                     "kein Ziel unter dem Seil.");
}

QString craneRule()
{
    // No paragraph wrapper: the rule sits in a framed label, its lines break only where the <br>
    // tags stand, and no paragraph margin adds space inside the frame.
    return QStringLiteral("Es darf auf dem Zug nicht mehr als einen (blauen) <br>"
                          "unvollständigen Stapel mit weniger als zehn Klötzen <br>"
                          "geben!");
}

QString craneWhy()
{
    // Shown right under the framed rule.
    return paragraph("Warum? Eine Zahl hat nur eine Einerstelle, und die kann auch null sein.");
}

QString example1()
{
    // Underlined inside the bold heading. Each example text is NarrowText wide and stands beside
    // its two pictures.
    return heading("<u>Beispiel 1:</u>")
           + paragraph("Ein ganzer Zehner kommt auf einen leeren Waggon oder auf den Waggon mit dem blauen "
                       "Stapel, nie auf einen vollen.");
}

QString example2()
{
    // Same form as example1.
    return heading("<u>Beispiel 2:</u>")
           + paragraph("Einzelne Klötze dürfen nur dann auf einen leeren Waggon, wenn es noch keinen "
                       "blauen Stapel gibt. Sonst gehören sie auf den blauen Stapel.");
}

QString example3()
{
    // Five blocks onto a stack of eight are split as 2, which complete the ten, and then the
    // remaining 3.
    return heading("<u>Beispiel 3:</u>")
           + paragraph("Fünf Klötze passen nicht auf einen Stapel mit acht. Sie werden geteilt: zuerst zwei, "
                       "die den blauen Stapel zum Zehner auffüllen, dann die übrigen drei.");
}

QString unloading()
{
    // The same rule applied to unloading: a ten is split only once no blue stack is left.
    return paragraph("Beim Abladen gilt dasselbe: Ein Zehner auf dem Zug wird erst geteilt, wenn es "
                     "keinen blauen Stapel mehr gibt.");
}

QString generalOptions()
{
    // Three options in one paragraph, each led by its bold name and ended by a line break.
    return heading("Allgemeine Optionen")
           + paragraph("<b>Sound:</b> Lob, Fehlerton, Zug und Fanfare sind zu hören. Die Fanfare beim "
                       "hundertsten Punkt erklingt auch ohne Sound.<br>"
                       "<b>Punktabzug bei falschem Ergebnis:</b> Nach einer falschen Antwort steigt der "
                       "Frosch eine Sprosse hinab. So wird eine Stufe, die noch nicht verstanden ist, "
                       "länger geübt.<br>"
                       "<b>Kennwort:</b> Der Bereich „Einstellungen“ kann durch ein Kennwort geschützt "
                       "werden; zur Sicherheit wird es zweimal eingegeben.");
}

QString aidOptions()
{
    // The numbered aids are plain lines with breaks, not an HTML list, so they keep the
    // paragraph's margins.
    return heading("Optionen für jede einzelne Aufgabe")
           + paragraph("Für jeden der 100 Punkte lässt sich einstellen, welche Hilfen die Aufgabe bietet:<br>"
                       "1. die Stellenwerte durch farbige Ziffern (Zehner rot, Einer blau),<br>"
                       "2. die erste Zahl als Klötze auf dem Zug,<br>"
                       "3. das symbolische Rechnen mit dem Kran.")
           + paragraph("Die Balken werden mit der Maus eingestellt: Jedes kleine Feld steht für eine "
                       "Aufgabe, also für einen Punktestand. Ein Klick schaltet ein Feld ein oder aus, "
                       "mit gedrückter Maustaste werden viele Felder auf einmal gesetzt. Ein dunkelblaues "
                       "Feld ist eingeschaltet.");
}

QString levelOptions()
{
    // The closing paragraph mixes a button() span with plain text, so it goes through the QString
    // overload of paragraph.
    return heading("Schwierigkeitsstufen für jede einzelne Aufgabe")
           + paragraph("Die sechs Stufen werden mit den Balken genauso eingestellt. Sind für eine Aufgabe "
                       "mehrere Stufen aktiv, wird eine davon zufällig gewählt. Ist zum Beispiel nur "
                       "Stufe 1 aktiv, wird nur gezählt. Zu jeder Stufe gehört außerdem, ob addiert, "
                       "subtrahiert oder beides geübt wird (bei Stufe 1: Klötze zählen oder den Zug beladen).")
           + paragraph(button("Löschen") + QString::fromUtf8(" schaltet alle Felder eines Balkens aus."));
}

QString presets()
{
    // Same pattern as levelOptions, here for the undo button.
    return heading("Standard-Einstellungen")
           + paragraph("Drei vorbereitete Einstellungen: zum ersten Kennenlernen des Programms, für "
                       "einfache und für allgemeine Rechenübungen.")
           + paragraph(button("Änderungen rückgängig machen")
                       + QString::fromUtf8(" stellt die zuletzt gespeicherten Einstellungen wieder her."));
}

} // namespace InfoTexts
