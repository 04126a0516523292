// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreFile.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Random.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr auto Filter = "Punktestand-Datei (*.qdp)";
constexpr auto Suffix = "qdp";
constexpr int ScoreCellCount = ScoreGridColumns * ScoreGridRows;

QString faultText(ScoreFault fault, const QString& path)
{
    const QString file = QStringLiteral("Fataler Fehler: Punktestands-Datei \"%1\"").arg(path);
    switch (fault) {
    case ScoreFault::WrongData: return file + QStringLiteral(" enthält falsche Daten!");
    case ScoreFault::WrongVersion: return file + QStringLiteral(" enthält falsche Versionsnummer!");
    case ScoreFault::ScoreTooHigh: break;
    }
    return QStringLiteral("Der gespeicherte Punktestand beträgt mind. 100 und kann nicht geladen werden werden!");
}

} // namespace

ScoreFile::ScoreFile(Dialogs& dialogs, Clock& clock) : m_dialogs(dialogs), m_clock(clock), m_grid(clock, processRandom())
{
    configureProgramGrid(m_grid, ScoreGridColumns, ScoreGridRows);
}

FileDialogRequest ScoreFile::saveDialog()
{
    return {QStringLiteral("Punktestand speichern"), QString::fromLatin1(Filter), QString::fromLatin1(Suffix),
            programFolder()};
}

FileDialogRequest ScoreFile::openDialog()
{
    return {QStringLiteral("Punktestand laden"), QString::fromLatin1(Filter), QString::fromLatin1(Suffix),
            programFolder()};
}

void ScoreFile::save(const QString& path, const SavedScore& values)
{
    // A slip in the dialog must not cost the settings or any other file.
    if (QFileInfo::exists(path) && !holdsScore(path)) {
        m_dialogs.error(QStringLiteral("Datei \"%1\" ist keine Punktestands-Datei und wird nicht überschrieben. "
                                       "Bitte einen anderen Dateinamen wählen!").arg(path));
        return;
    }
    m_grid.fileName = path;
    ScoreRows::write(values, m_clock.now().date(), m_grid);
    m_grid.save();
}

std::optional<SavedScore> ScoreFile::load(const QString& path)
{
    m_grid.fileName = path;
    std::variant<SavedScore, ScoreFault> read = ScoreFault::WrongData;
    try {
        // Cells a short file does not reach still hold an earlier save or load.
        if (m_grid.load() == ScoreCellCount)
            read = ScoreRows::read(m_grid);
    } catch (const FileError& error) {
        // A pipe or a device is no score file either; one that cannot be read is another fault.
        if (error.cause() != FileCause::NotARegularFile)
            throw;
    } catch (const Exception&) {
        // No grid file of this size, or a cell that is no number: no score file either way.
    }
    if (const auto* fault = std::get_if<ScoreFault>(&read)) {
        const QString text = faultText(*fault, path);
        if (*fault == ScoreFault::ScoreTooHigh)
            m_dialogs.showMessage(MessageKind::Plain, QString::fromLatin1(ApplicationTitle), text);
        else
            m_dialogs.error(text);
        return std::nullopt;
    }
    return std::get<SavedScore>(read);
}

void ScoreFile::remove(const QString& path)
{
    // Read-only as for the settings file: no write permission, whoever runs the program.
    if (!isReadOnly(path) && QFile::remove(path))
        m_dialogs.information(QStringLiteral("Datei %1 wurde eingelesen und gelöscht.").arg(path));
    else
        m_dialogs.error(QStringLiteral("Datei %1 konnte nicht gelöscht werden.").arg(path));
}

QString ScoreFile::saveToChosenFile(const SavedScore& values)
{
    const QString path = m_dialogs.getSaveFileName(saveDialog());
    if (!path.isEmpty())
        save(path, values);
    return path;
}

bool ScoreFile::holdsScore(const QString& path)
{
    GridFile probe(m_clock, processRandom());
    configureProgramGrid(probe, ScoreGridColumns, ScoreGridRows);
    probe.fileName = path;
    try {
        return probe.load() == ScoreCellCount && ScoreRows::isSigned(probe);
    } catch (const std::exception&) {
        return false; // unreadable, or no grid file of this size
    }
}
