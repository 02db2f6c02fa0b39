#pragma once
// One tab of the main window: its controls, its handlers and its part of
// what the main window does for every tab. The main window keeps a list of
// areas and calls the hooks below; an area overrides those it takes part in.
// Areas live in their subsystem folders and reach the shared state, the
// toolbar and the other areas through the main window (W).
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
    // Builds the controls on the page (the window's constructor, in tab order).
    void buildOn(QWidget *page);

    // After every area is built: connections to other areas' controls.
    virtual void connectAreas() {}
    // Start-up, before the options are read: tables and lists of the area.
    virtual void created() {}
    // Start-up, after the options: listings, trees and choices.
    virtual void started() {}
    // The options store's record was read at start-up (its current record).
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
};
