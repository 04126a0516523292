// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"
#include "scores/UntrustedFile.h"
#include "storage/GridExceptions.h"

#include <QDir>
#include <QtTest>

#include <functional>

namespace {

// The interesting inputs the fuzz target found, kept so that every build replays them.
const QString corpusFolder = QStringLiteral(QUENDORLA_SCORE_CORPUS);

// True when reading ended in one of the failures the general error box shows for a bad file.
bool failsAsABadFile(const std::function<void()>& read)
{
    try {
        read();
    } catch (const InvalidGridFileError&) {
        return true;
    } catch (const GridTooSmallError&) {
        return true;
    } catch (const ConversionError& error) {
        return error.message().endsWith(QStringLiteral("' ist kein gültiger Integerwert"));
    }
    return false;
}

} // namespace

class ScoreCorpusTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFileEndsInAValueOrAnExpectedError_data()
    {
        QTest::addColumn<QString>("path");
        const QFileInfoList files = QDir(corpusFolder).entryInfoList(QDir::Files);
        QVERIFY(files.size() >= 150); // the seeds and what the fuzz target kept
        for (const QFileInfo& file : files)
            QTest::newRow(qPrintable(file.fileName())) << file.filePath();
    }

    void everyFileEndsInAValueOrAnExpectedError()
    {
        QFETCH(QString, path);
        bool settingsRead = false;
        const bool settingsFailed = failsAsABadFile([&] {
            UntrustedFile::readAsSettings(path);
            settingsRead = true;
        });
        QVERIFY(settingsRead != settingsFailed);

        std::variant<SavedScore, ScoreFault> score = ScoreFault::WrongData;
        bool scoreRead = false;
        const bool scoreFailed = failsAsABadFile([&] {
            score = UntrustedFile::readAsScore(path);
            scoreRead = true;
        });
        QVERIFY(scoreRead != scoreFailed);
        if (const auto* values = std::get_if<SavedScore>(&score)) {
            QVERIFY(values->score >= 0 && values->score < 100);
            QVERIFY(values->exercisesWorked >= 0);
            QVERIFY(values->rightFirstTime >= 0);
        }
    }
};

QTEST_MAIN(ScoreCorpusTest)

#include "ScoreCorpusTest.moc"
