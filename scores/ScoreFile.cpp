#include "scores/ScoreFile.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Random.h"

#include <QFile>

namespace {

constexpr auto Filter = "Punktestand-Datei (*.qdp)";
constexpr auto Suffix = "qdp";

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
    m_grid.Filename = path;
    ScoreRows::write(values, m_clock.now().date(), m_grid);
    m_grid.SaveToFile();
}

std::optional<SavedScore> ScoreFile::load(const QString& path)
{
    m_grid.Filename = path;
    m_grid.LoadFromFile();
    const std::variant<SavedScore, ScoreFault> read = ScoreRows::read(m_grid);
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
    if (QFile::remove(path))
        m_dialogs.information(QStringLiteral("Datei %1 wurde eingelesen und gelöscht.").arg(path));
    else
        m_dialogs.error(QStringLiteral("Datei %1 konnte nicht gelöscht werden.").arg(path));
}
