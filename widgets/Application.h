// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>

class Dialogs;

// Shows a failure that no handler caught, and lets the program run on.
class ErrorHandler
{
public:
    explicit ErrorHandler(Dialogs& dialogs) : m_dialogs(dialogs) {}

    void report(const std::exception& error);

    // The text as the error box shows it: a full stop is added after a letter or a digit.
    static QString boxText(const QString& message);

private:
    Dialogs& m_dialogs;
};

// Every event goes through notify(), so a failure thrown by a handler ends only the user
// action in progress.
class QuendorlaApplication : public QApplication
{
    Q_OBJECT

public:
    QuendorlaApplication(int& argc, char** argv, Dialogs& dialogs);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorHandler m_errorHandler;
    QTranslator m_qtTexts;
};
