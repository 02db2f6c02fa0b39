#include "core/TabArea.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "widgets/Controls.h"

#include <QLineEdit>
#include <QTabWidget>

TabArea::TabArea(TOrvane1 &window, orvane::MainTab tab) : QObject(&window), W(window), m_tab(tab) {}

TabArea::~TabArea() = default;

void TabArea::buildOn(QWidget *page)
{
    m_page = page;
    build();
}

bool TabArea::requireName(QLineEdit *field, const QString &warning)
{
    if (field && !field->text().trimmed().isEmpty())
        return true;
    orvane::services().dialogs->warning(QStringLiteral("Orvane"), warning);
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
