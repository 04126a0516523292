// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowindow/InfoWindow.h"

#include "infowindow/InfoPages.h"
#include "introwindow/IntroWindow.h"
#include "platform/Dialogs.h"
#include "widgets/Fonts.h"
#include "widgets/SmallerView.h"

#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Set with setFixedSize, so the window cannot be resized.
constexpr QSize ClientSize{697, 473};
constexpr QRect CloseBounds{584, 408, 81, 25};
constexpr QRect PagesBounds{8, 8, 681, 457};
// Index of the fourth entry in the tabs array, the empty leaving page.
constexpr int LeavingTab = 3;
constexpr int TabHeight = 24;

// Tabs of one fixed height, whatever the style would make of the bold captions.
class FixedHeightTabs : public QTabBar
{
protected:
    // Keeps the style's width for each tab and fixes only the height.
    QSize tabSizeHint(int index) const override { return {QTabBar::tabSizeHint(index).width(), TabHeight}; }
};

class PageControl : public QTabWidget
{
public:
    explicit PageControl(QWidget* parent) : QTabWidget(parent)
    {
        auto* tabs = new FixedHeightTabs;
        tabs->setObjectName(QStringLiteral("tabs"));
        // The tab bar has to be replaced before any tab is added, and the constructor runs before
        // any addTab.
        setTabBar(tabs);
    }
};

} // namespace

InfoWindow::InfoWindow(Dialogs& dialogs, IntroWindow& intro, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_dialogs(dialogs), m_intro(intro)
{
    setObjectName(QStringLiteral("infoWindow"));
    setWindowTitle(QStringLiteral("  Informationen zum Programm Quendorla"));
    setFixedSize(ClientSize);
    setFont(uiFont(FontSize::Pt8));

    // Beneath the pages, but first to take the keyboard: Enter closes the window.
    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setGeometry(CloseBounds);
    connect(m_closeButton, &QPushButton::clicked, this, &InfoWindow::closeWindow);

    m_pages = new PageControl(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setGeometry(PagesBounds);
    m_pages->tabBar()->setFont(uiFont(FontSize::Pt8, true));
    m_pages->tabBar()->setExpanding(false);
    m_pages->setUsesScrollButtons(false);

    // Filled in by InfoPages::crane while the tabs array is built, so it is set before the connect
    // below.
    QPushButton* introButton = nullptr;
    const struct
    {
        QWidget* sheet;
        const char* name;
        const char* caption;
    } tabs[] = {
        {InfoPages::general(), "generalPage", "Allgemeine Informationen"},
        {InfoPages::crane(introButton), "cranePage", "Symbolisch Rechnen mit dem Kran"},
        {InfoPages::settings(), "settingsPage", "      Einstellungen      "},
        {new QWidget, "leavingPage", "     Infobereich verlassen     "},
    };
    for (const auto& tab : tabs) {
        tab.sheet->setObjectName(QString::fromLatin1(tab.name));
        // addTab reparents each sheet to the tab widget, which then owns it.
        m_pages->addTab(tab.sheet, QString::fromLatin1(tab.caption));
    }
    connect(introButton, &QPushButton::clicked, this, &InfoWindow::showIntroAgain);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        // Choosing the leaving tab closes the window and leaves that tab selected, so the opener
        // calls showFirstPage before the next showing.
        if (index == LeavingTab)
            leavingTabShown();
    });
    setTabOrder(m_closeButton, m_pages);

    // After fitWindowToScreen the window is centred on the available area of its own screen;
    // without a screen it keeps its position.
    fitWindowToScreen(*this);
    if (QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void InfoWindow::showFirstPage()
{
    m_pages->setCurrentIndex(0);
}

void InfoWindow::closeWindow()
{
    close();
}

void InfoWindow::showIntroAgain()
{
    m_intro.play(m_dialogs);
}

void InfoWindow::leavingTabShown()
{
    close();
}
