// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Widgets.h"

#include "widgets/Fonts.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

QFrame* makePanel(QWidget* parent, const QString& name, const QRect& bounds, Bevel bevel)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(bounds);
    switch (bevel) {
    case Bevel::None: break;
    case Bevel::Raised: panel->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Bevel::Sunken: panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); break;
    case Bevel::Border: panel->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    }
    panel->hide();
    return panel;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& bounds, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    return label;
}

QLabel* makeStatusBox(QWidget* parent, const QString& name, const QRect& bounds, const QString& text)
{
    QLabel* label = makeLabel(parent, name, bounds, text);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

namespace {

// Gives a button its picture when it is first shown: reading SVG pictures costs the program's
// start, and most buttons wait hidden until then.
class PictureOnFirstShow : public QObject
{
public:
    PictureOnFirstShow(QPushButton& button, const char* picture) : QObject(&button), m_picture(picture)
    {
        button.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QPushButton*>(watched)->setIcon(QIcon(QString::fromLatin1(m_picture)));
            deleteLater();
        }
        return false;
    }

private:
    const char* m_picture;
};

} // namespace

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                        const char* picture, QSize pictureSize)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    button->setFont(uiFont(FontSize::Pt10, true));
    button->setLayoutDirection(Qt::RightToLeft);
    new PictureOnFirstShow(*button, picture);
    button->setIconSize(pictureSize);
    // A focused button takes Enter as a click, so a pupil can work from the keyboard.
    button->setAutoDefault(true);
    return button;
}
