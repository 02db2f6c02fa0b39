#pragma once
// The photo library on the ThumbNails tab: the filter bar above the
// thumbnails, the tag tree beside them and the timeline under them.
//
// A change of the filter searches the catalogue (milliseconds: answered from
// its index, on the GUI thread) and lists the pictures found the way an
// album is listed (ThumbsArea::ListThumbnailFiles), so the result is opened,
// dragged and saved as any listing is; clearing the filter lists the folder
// again. The timeline's counts and the tag tree's are read on workers.
#include "browse/FilterBar.h"
#include "models/Models.h"

#include <QObject>
#include <QPointer>

class QSplitter;
class QThreadPool;
class QVBoxLayout;
class TagTree;
class ThumbsArea;
class Timeline;
class TOrvane1;

class LibraryView : public QObject {
    Q_OBJECT
public:
    // Adds the bar above the list (after the first row of the layout), the
    // tag tree at the splitter's left and the timeline under it.
    LibraryView(ThumbsArea &area, TOrvane1 &window, orvane::models::Models &models, QVBoxLayout *layout,
                QSplitter *split);

    FilterBar *Bar = nullptr;
    TagTree *Tags = nullptr;
    Timeline *Dates = nullptr;

    // The search the bar asks for, in the scope chosen (the folder shown, or
    // every picture).
    orvane::catalog::Query currentQuery() const;
    // Runs the search now and lists what it found (or the folder again when
    // nothing narrows); the pictures listed.
    QStringList applyFilter();
    // The last search's pictures (empty while the folder is shown).
    const QStringList &found() const { return m_found; }
    bool filtering() const { return m_filtering; }
    orvane::catalog::Period timelinePeriod() const { return m_period; }
    // Asks a name and keeps the search as a smart album.
    void saveAsSmartAlbum();
    // The tag tree stays beside the list only where the list keeps the
    // width its columns need (listWanted) in the width left (the window's
    // less the information panel's); its Tags button still shows it.
    void relayout(int widthLeft, int listWanted);
    static constexpr int kTagTreeWidth = 180;
    // The pictures chosen in the thumbnails.
    QStringList selectedPictures() const;
    // The tag dragged onto the thumbnails: the pictures chosen there (or the
    // one under the pointer when it is not chosen) get it.
    void tagDroppedOnThumbnails(const QString &tag, int rowUnderPointer);

signals:
    // A search was listed (the pictures are being decoded) or the folder given back.
    void filterApplied();
    void timelineRead();

private:
    void refreshTimeline();
    void periodChosen(const QString &period);
    void zoomOut();
    // The catalogue changed: a search shown is run again, and listed again
    // only when it finds other pictures.
    void catalogueChanged();
    void otherListing();
    // Whether the folder is one the library keeps (or under one).
    bool folderCatalogued(const QString &folder);

    ThumbsArea &m_area;
    TOrvane1 &W;
    orvane::models::Models &M;
    QStringList m_found;
    QString m_title; // the listing of the search shown
    bool m_filtering = false;
    orvane::catalog::Period m_period = orvane::catalog::Period::Year;
    bool m_datesFromTimeline = false;
    bool m_tagsFit = true; // the tag tree fits beside the list
    QThreadPool *m_readers = nullptr; // the timeline's counts, waited for at the end
    int m_timelineReads = 0;
    bool m_timelineAgain = false;
};
