// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overviewwindow/OverviewWindow.h"

#include "overviewwindow/PupilPage.h"
#include "overviewwindow/PupilReports.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// As the main window: on a whiteboard every window grows by one factor.
constexpr QSize ClientSize{792, 573};
// Each cell keeps a separate sort key under this role, and the proxy sorts by that key. Dates,
// numbers and rates therefore sort by value, not by their shown text.
constexpr int SortRole = Qt::UserRole;

// Cells are read-only: text is what shows, and sortBy is what sorting compares.
QStandardItem* item(const QString& text, const QVariant& sortBy)
{
    auto* cell = new QStandardItem(text);
    cell->setData(sortBy, SortRole);
    cell->setEditable(false);
    return cell;
}

QStandardItem* rateItem(std::optional<double> rate)
{
    // Without a rate it sorts below every rate.
    return item(percent(rate), rate ? *rate : -1.0);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// The suggested name is "Lernstand-", then the clock's date as year-month-day, then the given
// suffix. The date comes from the injected clock, not from the system time.
FileDialogRequest exportDialog(const QString& title, const QString& filter, const QString& suffix, const QDateTime& now)
{
    return {title, filter, suffix,
            QStringLiteral("Lernstand-%1.%2").arg(now.toString(QStringLiteral("yyyy-MM-dd")), suffix)};
}

} // namespace

// Builds a stack of two pages, the class page and the pupil page, and then reads the files once.
// The read comes last because readAgain writes into the widgets made above.
OverviewWindow::OverviewWindow(const QStringList& files, int retentionDays, Dialogs& dialogs, Clock& clock, QWidget* parent)
    : QWidget(parent), m_files(files), m_dialogs(dialogs), m_clock(clock)
{
    setObjectName(QStringLiteral("overviewWindow"));
    setWindowTitle(QStringLiteral("Lernstand"));
    resize(ClientSize);

    auto* classPage = new QWidget;
    m_classErrors = new QLabel(classPage);
    m_classErrors->setObjectName(QStringLiteral("classErrors"));
    m_classErrors->setWordWrap(true);
    m_skipped = new QLabel(classPage);
    m_skipped->setObjectName(QStringLiteral("skippedFiles"));
    m_skipped->setWordWrap(true);
    m_skipped->setStyleSheet(QStringLiteral("color: #a00000;"));

    // The table shows the proxy, not the model, so after sorting a view row is not a model row.
    // selectedPupil reads through the proxy for this reason.
    m_model = new QStandardItemModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(SortRole);
    m_table = new QTableView(classPage);
    m_table->setObjectName(QStringLiteral("classTable"));
    m_table->setAccessibleName(QStringLiteral("Lernstand der Klasse"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    // Activating a row, for example by double-click or Enter, opens the same pupil page as the
    // button.
    connect(m_table, &QTableView::activated, this, &OverviewWindow::showSelectedPupil);

    QPushButton* open = button(classPage, "showPupilButton", QStringLiteral("Kind ansehen"));
    QPushButton* again = button(classPage, "readAgainButton", QStringLiteral("Neu einlesen"));
    QPushButton* table = button(classPage, "exportTableButton", QStringLiteral("Tabelle als CSV speichern"));
    QPushButton* reports = button(classPage, "exportReportsButton", QStringLiteral("Seiten als PDF speichern"));
    QPushButton* remove = button(classPage, "deletePupilButton", QStringLiteral("Kind löschen …"));
    QPushButton* close = button(classPage, "closeButton", QStringLiteral("Schließen"));
    connect(remove, &QPushButton::clicked, this, &OverviewWindow::deleteSelectedPupil);
    connect(open, &QPushButton::clicked, this, &OverviewWindow::showSelectedPupil);
    connect(again, &QPushButton::clicked, this, &OverviewWindow::readAgain);
    connect(table, &QPushButton::clicked, this, &OverviewWindow::exportTable);
    connect(reports, &QPushButton::clicked, this, &OverviewWindow::exportReports);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {open, again, table, reports, remove})
        buttons->addWidget(each);
    buttons->addStretch();
    buttons->addWidget(close);

    // Only states the number of days; nothing in this window deletes lines by age.
    auto* retention = new QLabel(QStringLiteral("Quendorla löscht jede Zeile des Lernverlaufs nach %1 Tagen.").arg(retentionDays),
                                 classPage);
    retention->setObjectName(QStringLiteral("retention"));
    auto* classLayout = new QVBoxLayout(classPage);
    classLayout->addWidget(m_classErrors);
    classLayout->addWidget(m_skipped);
    classLayout->addWidget(m_table, 1);
    classLayout->addWidget(retention);
    classLayout->addLayout(buttons);

    // Made without a parent; addWidget on the stack takes ownership.
    m_pupilPage = new PupilPage;
    connect(m_pupilPage, &PupilPage::backToTheClass, this, &OverviewWindow::showClass);
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(classPage);
    m_pages->addWidget(m_pupilPage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    readAgain();
}

void OverviewWindow::readAgain()
{
    // Each read replaces the whole overview from the files, using the clock's current time, and
    // drops what was read before.
    m_overview = ClassOverview::read(m_files, m_clock.now());
    QStringList errors;
    // An error shared by 3 of 12 pupils reads "3 von 12 Kindern:" followed by its name. The total
    // is the number of pupil summaries read, not the number of files.
    for (const ClassError& error : m_overview.frequentErrors) {
        errors << QStringLiteral("%1 von %2 Kindern: %3")
                      .arg(error.pupils)
                      .arg(m_overview.pupils.size())
                      .arg(textOf(error.error).name);
    }
    m_classErrors->setText(errors.isEmpty() ? QStringLiteral("Kein Fehler kehrt bei einem Kind wieder.")
                                            : QStringLiteral("Häufigste Fehler der Klasse: ") + errors.join(QStringLiteral("; ")));
    // The text is set even when the list is empty; the label is then hidden.
    m_skipped->setText(QStringLiteral("Nicht gelesen: ") + m_overview.skippedFiles.join(QStringLiteral("; ")));
    m_skipped->setVisible(!m_overview.skippedFiles.isEmpty());
    fillTable();
    // Returns to the class page, so reading again while a pupil page is open leaves that page.
    showClass();
}

void OverviewWindow::fillTable()
{
    QStringList headings{QStringLiteral("Kind"), QStringLiteral("Zuletzt geübt"), QStringLiteral("Tage (4 Wochen)"),
                         QStringLiteral("Aufgaben"), QStringLiteral("Auf Anhieb richtig")};
    // Five fixed columns come first, then one column per exercise kind, then time, errors and
    // help.
    for (int kind = 0; kind < ExerciseKindCount; ++kind)
        headings << kindName(ExerciseKind(kind));
    headings << QStringLiteral("Zeit je Antwort") << QStringLiteral("Wiederkehrende Fehler") << QStringLiteral("Braucht Hilfe");
    // clear also drops the headers, so they are set again on every fill.
    m_model->clear();
    m_model->setHorizontalHeaderLabels(headings);
    for (const PupilSummary& pupil : m_overview.pupils) {
        QList<QStandardItem*> row{item(pupil.name, pupil.name.toLower()),
                                  item(QLocale(QLocale::German).toString(pupil.lastPractice, QStringLiteral("dd.MM.yyyy")),
                                       pupil.lastPractice),
                                  item(QString::number(pupil.daysInLastFourWeeks), pupil.daysInLastFourWeeks),
                                  item(QString::number(pupil.exercises), pupil.exercises), rateItem(pupil.firstAttemptRate)};
        // Adds one rate cell for each entry, placed after the five fixed columns.
        for (const std::optional<double>& rate : pupil.firstAttemptRateByKind)
            row << rateItem(rate);
        // A missing median becomes -1, which shows a dash and sorts below every time. A value of
        // 1500 ms shows as "1.5 s".
        const qint64 ms = pupil.medianMilliseconds.value_or(-1);
        row << item(ms < 0 ? QStringLiteral("–") : QStringLiteral("%1 s").arg(double(ms) / 1000, 0, 'f', 1), ms);
        QStringList errors;
        for (const RecurringError& error : pupil.recurringErrors)
            errors << textOf(error.error).name;
        // The error column sorts by how many errors there are, not alphabetically.
        row << item(errors.join(QStringLiteral(", ")), int(errors.size()));
        // The help column sorts as 0 or 1, so pupils who need help group together.
        row << item(pupil.helpReason.isEmpty() ? QString() : QStringLiteral("braucht Hilfe: ") + pupil.helpReason,
                    pupil.helpReason.isEmpty() ? 0 : 1);
        m_model->appendRow(row);
    }
    // Each fill starts sorted by name, and names compare in lower case through their sort key.
    m_table->sortByColumn(NameColumn, Qt::AscendingOrder);
    m_table->resizeColumnsToContents();
}

QString OverviewWindow::selectedPupil() const
{
    // currentIndex belongs to the proxy, so the name is read from the name column of the same
    // proxy row. With no current row the name is empty, which callers treat as nothing to do.
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? m_sorted->index(current.row(), NameColumn).data().toString() : QString();
}

void OverviewWindow::deleteSelectedPupil()
{
    const QString name = selectedPupil();
    if (name.isEmpty())
        return;
    // The line count shown comes from the last read, taken before the removal.
    const int lines = m_overview.linesOf(name);
    if (!m_dialogs.askQuestion(QStringLiteral("Alle %1 Zeilen von %2 aus dem Lernverlauf löschen? Das lässt sich nicht "
                                              "rückgängig machen.")
                                   .arg(lines)
                                   .arg(name)))
        return;
    // A failed removal is reported, and the files are read again either way, so the table matches
    // the files after whatever removal took place.
    try {
        ClassOverview::removePupil(m_files, name);
    } catch (const FileError& error) {
        m_dialogs.error(error.message());
    }
    readAgain();
}

void OverviewWindow::showSelectedPupil()
{
    const QString name = selectedPupil();
    if (name.isEmpty())
        return;
    // If no summary has exactly this name, the class page stays.
    for (const PupilSummary& pupil : m_overview.pupils) {
        if (pupil.name == name) {
            m_pupilPage->showPupil(pupil);
            m_pages->setCurrentWidget(m_pupilPage);
            return;
        }
    }
}

void OverviewWindow::showClass()
{
    // Index 0 is the class page, because it was added first.
    m_pages->setCurrentIndex(0);
}

void OverviewWindow::exportTable()
{
    const QString path = m_dialogs.getSaveFileName(exportDialog(QStringLiteral("Tabelle speichern"),
                                                                QStringLiteral("Tabelle (*.csv)"), QStringLiteral("csv"),
                                                                m_clock.now()));
    // An empty path ends here without writing anything.
    if (path.isEmpty())
        return;
    try {
        // The CSV is built from the last read; the files are not read again.
        saveFile(path, m_overview.csv());
    } catch (const FileError& error) {
        m_dialogs.error(error.message());
    }
}

void OverviewWindow::exportReports()
{
    const QString path = m_dialogs.getSaveFileName(exportDialog(QStringLiteral("Seiten speichern"),
                                                                QStringLiteral("PDF-Datei (*.pdf)"), QStringLiteral("pdf"),
                                                                m_clock.now()));
    // writePupilReports reports failure by its return value rather than by FileError, so the error
    // message is built here.
    if (!path.isEmpty() && !writePupilReports(path, m_overview))
        m_dialogs.error(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(path));
}
