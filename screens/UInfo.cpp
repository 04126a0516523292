// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/UInfo.h"

#include "screens/InfoPages.h"
#include "screens/UIntro.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The pages keep an 8 px margin on every side: 8+681+8=697 and 8+457+8=473.
constexpr QSize ClientSize{697, 473};
constexpr QRect CloseBounds{584, 408, 81, 25};
constexpr QRect PagesBounds{8, 8, 681, 457};
// The index of the fourth entry in the tabs array, the way out.
constexpr int LeavingTab = 3;
constexpr int TabHeight = 24;

// Tabs of one fixed height, whatever the style would make of the bold captions.
class FixedHeightTabs : public QTabBar
{
protected:
    // The width still comes from the style; only the height is fixed.
    QSize tabSizeHint(int index) const override { return {QTabBar::tabSizeHint(index).width(), TabHeight}; }
};

class PageControl : public QTabWidget
{
public:
    // Qt requires the tab bar to be replaced before any tab is added, so it happens in the
    // constructor.
    explicit PageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new FixedHeightTabs); }
};

} // namespace

TInfo::TInfo(Dialogs& dialogs, TIntro& intro, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_dialogs(dialogs), m_intro(intro)
{
    setObjectName(QStringLiteral("Info"));
    setWindowTitle(QStringLiteral("  Informationen zum Programm Quendorla"));
    setFixedSize(ClientSize);
    setFont(uiFont(FontSize::Pt8));

    // Beneath the pages, but first to take the keyboard: Enter closes the window.
    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(CloseBounds);
    connect(Button1, &QPushButton::clicked, this, &TInfo::Button1Click);

    m_pages = new PageControl(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setGeometry(PagesBounds);
    m_pages->tabBar()->setFont(uiFont(FontSize::Pt8, true));
    m_pages->tabBar()->setExpanding(false);
    m_pages->setUsesScrollButtons(false);

    // InfoPages::crane sets this while the array is being initialized, which is before the connect
    // below uses it.
    QPushButton* Button2 = nullptr;
    const struct
    {
        QWidget* sheet;
        const char* name;
        const char* caption;
    } tabs[] = {
        {InfoPages::general(), "TabSheet1", "Allgemeine Informationen"},
        {InfoPages::crane(Button2), "TabSheet2", "Symbolisch Rechnen mit dem Kran"},
        {InfoPages::settings(), "TabSheet3", "      Einstellungen      "},
        {new QWidget, "TabSheet4", "     Infobereich verlassen     "},
    };
    for (const auto& tab : tabs) {
        tab.sheet->setObjectName(QString::fromLatin1(tab.name));
        m_pages->addTab(tab.sheet, QString::fromLatin1(tab.caption));
    }
    connect(Button2, &QPushButton::clicked, this, &TInfo::Button2Click);
    // Choosing the fourth tab closes the window. Only a change of tab emits this signal.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == LeavingTab)
            TabSheet4Show();
    });
    setTabOrder(Button1, m_pages);

    // The window is centred in the available area of its screen. Without a screen it keeps Qt's
    // default place.
    if (QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void TInfo::showFirstPage()
{
    // After leaving through the fourth tab, the window would otherwise reopen on that empty tab.
    // Switching back to index 0 emits the signal with 0, so the window does not close.
    m_pages->setCurrentIndex(0);
}

void TInfo::Button1Click()
{
    close();
}

void TInfo::Button2Click()
{
    // The intro film runs modally over the information window through Dialogs.
    m_dialogs.execModal(m_intro);
}

void TInfo::TabSheet4Show()
{
    close();
}
