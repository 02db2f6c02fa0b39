// The slide show tables under a restore of the tables (options window): the
// store writes and closes its three files before any of them is replaced,
// then reads the restored files, and the tree and the show choices are built
// from them again.
#include "slideshow/SlideShowArea.h"

void SlideShowArea::tablesReplacing(const QStringList &files)
{
    for (const QString &f : {Store.pictures().FileName(), Store.audio().FileName(), Store.headers().FileName()}) {
        if (!f.isEmpty() && files.contains(f)) {
            m_tablesLetGo = true;
            Store.close();
            return;
        }
    }
}

void SlideShowArea::tablesReplaced(const QStringList &)
{
    if (!m_tablesLetGo)
        return;
    m_tablesLetGo = false;
    m_settingsOf.clear(); // the restored header may hold other settings
    created();
    LoadSlideShowTree();
    FillSlideShowChoices();
}
