#pragma once
// The picture being edited, as the windows see it: its file, whether it has
// edits not saved, and the file it was last saved as.
//
// The Edit tab is its only writer: it says when a picture is opened (with
// its file, or none for a picture without one: a captured frame, a received
// picture), when an edit changes it, when it is saved and when it is put
// away. The other tabs and windows that ask which picture is being edited,
// or whether it has unsaved edits, read it here and follow its signals
// instead of asking the Edit tab.
#include <QObject>
#include <QString>

namespace orvane::models {

class PictureModel : public QObject {
    Q_OBJECT
public:
    explicit PictureModel(QObject *parent = nullptr) : QObject(parent) {}

    // ---- Reads
    bool isOpen() const { return m_open; }
    // The file of the picture being edited; empty for a picture without one.
    QString path() const { return m_path; }
    // Edits made since it was opened or saved.
    bool isChanged() const { return m_changed; }

    // ---- The Edit tab's side
    // A picture becomes the one being edited (path empty: it has no file).
    void setOpened(const QString &path);
    // An edit changed it (announced once until it is saved or replaced), or
    // its edits were given up (changed false: nothing unsaved any more).
    void setChanged(bool changed = true);
    // It was saved as path: that file is the picture being edited from now on.
    void setSaved(const QString &path);
    // No picture is being edited any more.
    void setClosed();

signals:
    void opened(const QString &path);
    // The first edit since it was opened or saved (isChanged() true), or its
    // edits given up (false).
    void changed(bool changed);
    void saved(const QString &path);
    void closed();

private:
    bool m_open = false;
    bool m_changed = false;
    QString m_path;
};

} // namespace orvane::models
