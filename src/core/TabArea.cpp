#include "core/TabArea.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "widgets/Controls.h"

#include <QLineEdit>
#include <QTabWidget>

TabArea::TabArea(TOrvane1 &window, orvane::MainTab tab) : QObject(&window), W(window), m_tab(tab) {}

TabArea::~TabArea() = default;

void TabArea::buildControls()
{
    if (m_built)
        return;
    // Controls made under a page on the screen would stay hidden (a widget
    // made under a visible parent is not shown with it): the page is hidden
    // while they are made and shown again with them.
    const bool visible = m_page && m_page->isVisible();
    if (visible)
        m_page->hide();
    m_built = true;
    build();
    if (visible)
        m_page->show();
}

void TabArea::ensureBuilt()
{
    if (!m_built)
        W.buildTab(m_tab);
}

bool TabArea::requireName(QLineEdit *field, const QString &warning)
{
    if (field && !field->text().trimmed().isEmpty())
        return true;
    orvane::services().dialogs->warning(tr("Orvane"), warning);
    if (field)
        field->setFocus();
    return false;
}

QWidget *addTabPage(QTabWidget *tabs, const char *name, const QString &caption)
{
    auto *page = new QWidget(tabs);
    page->setObjectName(QString::fromLatin1(name));
    page->setAccessibleName(caption);
    tabs->addTab(page, caption);
    return page;
}
