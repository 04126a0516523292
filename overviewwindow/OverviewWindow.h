// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningrecord/ClassOverview.h"

#include <QStringList>
#include <QWidget>

class Clock;
class Dialogs;
class PupilPage;
class QLabel;
class QSortFilterProxyModel;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

// "Lernstand", the teacher's overview of the learning records: one row per pupil, sortable by
// every column, the errors most frequent in the class above it, a pupil's page with the chart,
// and the exports. A file that cannot be read is named and skipped.
class OverviewWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NameColumn = 0;

    // files: the learning records to read, each a pupil's or a whole computer's; retentionDays:
    // how long they keep a line, as the window tells.
    OverviewWindow(const QStringList& files, int retentionDays, Dialogs& dialogs, Clock& clock, QWidget* parent = nullptr);

    // Reads the files again, as they may have grown.
    void readAgain();
    void showSelectedPupil();
    void showClass();
    void exportTable();
    void exportReports();
    // After a question that names the pupil and the number of lines.
    void deleteSelectedPupil();

    const ClassOverview& overview() const { return m_overview; }

private:
    void fillTable();
    QString selectedPupil() const;

    QStringList m_files;
    Dialogs& m_dialogs;
    Clock& m_clock;
    ClassOverview m_overview;
    QStackedWidget* m_pages;
    QLabel* m_classErrors;
    QLabel* m_skipped;
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTableView* m_table;
    PupilPage* m_pupilPage;
};
