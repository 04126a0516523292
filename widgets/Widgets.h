// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The controls of the windows' panels, made the same way everywhere.
enum class Bevel { None, Raised, Sunken, Border };

inline constexpr QSize MenuPictureSize{32, 32};

// A hidden panel.
QFrame* makePanel(QWidget* parent, const QString& name, const QRect& bounds, Bevel bevel);
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& bounds, const QString& text = {});
// A sunken box of the status line.
QLabel* makeStatusBox(QWidget* parent, const QString& name, const QRect& bounds, const QString& text = {});
// A button in bold 10 pt with its picture to the right of the caption.
QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                        const char* picture, QSize pictureSize = MenuPictureSize);
