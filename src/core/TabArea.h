#pragma once
// One tab of the main window: its controls, its handlers and its part of
// what the main window does for every tab. The main window keeps a list of
// areas and calls the hooks below; an area overrides those it takes part in.
// Areas live in their subsystem folders and reach the shared state, the
// toolbar and the status bar through the main window (W).
//
// An area is made with the window but its controls are built when its tab is
// first shown (the tab shown at start-up before the window is first drawn),
// or when something asks the area for an action (a door) before that. The
// window calls the hooks below on built areas only; an area built later gets
// the start-up hooks the window has passed at once, after build(), in their
// order (connectAreas, created, started, styleChanged, shown, relayout).
// optionsRead is the exception: every area hears it, built or not, and an
// area not built yet keeps what it needs until build().
#include "engines/core/MainWindowRules.h"
#include "engines/core/FileTypes.h"

#include <QObject>
#include <QStringList>

class QMenu;
class QWidget;
class TOrvane1;
namespace orvane::table {
class ClientDataSet;
}

class TabArea : public QObject {
    Q_OBJECT
public:
    TabArea(TOrvane1 &window, orvane::MainTab tab);
    ~TabArea() override;

    orvane::MainTab tab() const { return m_tab; }
    // The tab page the area's controls are built on.
    QWidget *page() const { return m_page; }
    // The controls exist.
    bool built() const { return m_built; }
    // Builds this area's tab now when it is not built yet (the window's
    // hooks the area missed follow at once); a door's action calls it first.
    void ensureBuilt();
    // The window's part: the page the area is built on when its tab is first
    // shown, and the building itself (the hooks missed are the window's).
    void setPage(QWidget *page) { m_page = page; }
    void buildControls();

    // After the area is built: connections to the window's toolbar and status bar.
    virtual void connectAreas() {}
    // Start-up, before the options are read: tables and lists of the area.
    virtual void created() {}
    // Start-up, after the options: listings, trees and choices.
    virtual void started() {}
    // The options store's record was read (at start-up, and when the options
    // window reads it): called on every area, built or not; an area not built
    // keeps the values and shows them when it is built.
    virtual void optionsRead(orvane::table::ClientDataSet &options) { Q_UNUSED(options); }
    // The window's first show.
    virtual void shown() {}
    // The close sequence (after the save offer and the options).
    virtual void closing() {}
    // The main tabs switched: every area leaves, then the new one is activated
    // (the toolbar was reset before).
    virtual void deactivated() {}
    virtual void activated() {}
    // The toolbar's buttons on this tab; Open has the files chosen in the
    // open dialog and the filter index the user left it on.
    virtual void open(const QStringList &files, int filterIndex)
    {
        Q_UNUSED(files);
        Q_UNUSED(filterIndex);
    }
    virtual void save() {}
    virtual void favorite() {}
    virtual void deleteItem() {}
    virtual void print() {}
    // The Send button of a transfer to another computer (LAN): what this tab
    // has to send, if anything.
    virtual void sendToPeer() {}
    // The package this tab offers (the hidden EMail button mails it): the
    // album or list shown, the slide show shown, or nothing.
    enum class Package { None, Album, SlideShow };
    virtual Package package() const { return Package::None; }
    // The status bar's menu button: the menu of this tab, if any.
    virtual QMenu *menu() { return nullptr; }
    // The window was resized (W: its width) or a panel of the area settled.
    virtual void relayout(int windowWidth) { Q_UNUSED(windowWidth); }
    // The style changed: lists of the area take the style's text colour.
    virtual void styleChanged(orvane::AlphaColor textColour) { Q_UNUSED(textColour); }
    // A restore of the tables (options window) is about to replace these
    // table files (full paths): an area holding one of them open writes and
    // closes it now, and reads it again at tablesReplaced (which comes also
    // when the restore failed and the files are unchanged).
    virtual void tablesReplacing(const QStringList &files) { Q_UNUSED(files); }
    virtual void tablesReplaced(const QStringList &files) { Q_UNUSED(files); }

protected:
    virtual void build() = 0;
    // A name field must not be blank before a save; otherwise a warning, and
    // the focus goes to the field.
    static bool requireName(class QLineEdit *field, const QString &warning);
    TOrvane1 &W;

private:
    orvane::MainTab m_tab;
    QWidget *m_page = nullptr;
    bool m_built = false;
};

// A typed reference to one of the window's areas for the composition root
// and the tests: using the area through it builds the area's tab first, as
// showing the tab would.
template <class Area>
class AreaRef {
public:
    AreaRef() = default;
    AreaRef(Area *area, TabArea *asTabArea) : m_area(area), m_tabArea(asTabArea) {}
    explicit operator bool() const { return m_area != nullptr; }
    Area *operator->() const { return get(); }
    Area &operator*() const { return *get(); }
    operator Area *() const { return get(); }
    // The area, built.
    Area *get() const
    {
        if (m_tabArea)
            m_tabArea->ensureBuilt();
        return m_area;
    }
    // The area as it is, built or not (its controls may not exist yet).
    Area *unbuilt() const { return m_area; }

private:
    Area *m_area = nullptr;
    TabArea *m_tabArea = nullptr;
};
