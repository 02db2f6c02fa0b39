#pragma once
// The filter bar above the thumbnails: a search box and the marks, dates,
// camera, format and position a search can ask for, and whether it narrows
// the folder shown or the whole library. It only gathers the search; the
// library view (LibraryView) runs it. Typing is debounced: the search runs
// once the keys have paused for kTypingPauseMs; a choice runs it at once.
#include "engines/catalog/Catalog.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

class FilterBar : public QWidget {
    Q_OBJECT
public:
    enum class Scope { Folder, AllPictures };
    static constexpr int kTypingPauseMs = 150;

    explicit FilterBar(QWidget *parent = nullptr);

    // The search the bar asks for (the folder is the caller's: the scope says).
    orvane::catalog::Query query() const;
    Scope scope() const;
    void setScope(Scope scope);
    // Nothing narrows (the scope alone does not).
    bool isEmpty() const;
    // Every part back to "any" (one change signal).
    void clear();
    // The date range (the timeline's bars set it), the tag (the tag tree's).
    void setDates(const QDate &from, const QDate &to);
    void setTag(const QString &tag);
    QString tag() const { return m_tag; }
    // The parts of a saved search shown in the bar.
    void setQuery(const orvane::catalog::Query &query);
    // A line under the bar saying why the search could not be run (empty:
    // hidden); a search that failed is not shown as one that found nothing.
    void setProblem(const QString &text);
    QString problem() const;

    QLineEdit *Search = nullptr, *Camera = nullptr;
    QComboBox *Rating = nullptr, *Label = nullptr, *Pick = nullptr, *Format = nullptr, *Position = nullptr,
              *ScopeBox = nullptr;
    QDateEdit *From = nullptr, *To = nullptr;
    QToolButton *TagButton = nullptr; // the tag chosen in the tag tree; a click drops it
    QToolButton *ClearButton = nullptr, *SaveButton = nullptr;
    QToolButton *TagsToggle = nullptr, *TimelineToggle = nullptr; // show or hide the panels
    QLabel *Problem = nullptr;

signals:
    // The search changed (after the typing pause).
    void changed();
    void saveAsSmartAlbum();

private:
    void changedNow();
    void showTag();
    QTimer *m_typing = nullptr;
    QString m_tag;
    bool m_quiet = false; // set while several parts change as one
};
