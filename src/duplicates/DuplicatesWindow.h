#pragma once
// The duplicates review window: the groups of copies among the catalogued
// pictures, one group at a time, the pictures side by side with what tells
// them apart, a suggested keeper the user may change, and "Keep this one",
// which moves the others to the trash after the keeper took their marks and
// the albums and slide shows moved to it.
//
// The grouping runs on a worker with progress and Cancel; the window stays
// usable meanwhile.
#include "engines/catalog/Duplicates.h"

#include <QDialog>
#include <QFutureWatcher>

#include <atomic>
#include <functional>
#include <memory>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

namespace orvane::models {
class AlbumsModel;
class CatalogModel;
class ShowsModel;
} // namespace orvane::models

namespace orvane::duplicates {

class DuplicatesWindow : public QDialog {
    Q_OBJECT
public:
    DuplicatesWindow(models::CatalogModel &catalog, models::AlbumsModel *albums, models::ShowsModel *shows,
                     QWidget *parent = nullptr);
    ~DuplicatesWindow() override;

    // The slider's steps: exact, identical, default, similar.
    static int distanceOfStep(int step);
    void setStep(int step);

    // Groups the catalogue's pictures on a worker (a running grouping is
    // cancelled first); groupingFinished follows.
    void findGroups();
    // The pictures that look like this one, nearest first, as one group with
    // the picture first (at the slider's distance, at least "similar").
    void findSimilarTo(const QString &path);
    void cancel();
    bool grouping() const { return m_watcher.isRunning(); }

    const QList<catalog::DuplicateGroup> &groups() const { return m_groups; }
    int currentGroup() const { return m_current; }
    void showGroup(int index);
    // The member of the current group the user chose to keep.
    int chosenKeeper() const;
    void chooseKeeper(int member);
    // Keeps the chosen one, trashes the others of the group, shows the next group.
    void keepChosen();
    QString summary() const;

signals:
    // stopped: cancelled, or the pictures could not be read (the window says which).
    void groupingFinished(bool stopped);
    void kept(const QStringList &trashed);
    // The pictures of the group shown are all drawn (they are read on workers).
    void picturesShown();

private:
    using Grouping = std::function<catalog::GroupResult(const QList<catalog::DuplicateCandidate> &candidates,
                                                        int distance, const catalog::GroupOptions &options)>;
    // Reads the catalogue's pictures and groups them on a worker.
    void runGrouping(const QString &looking, Grouping grouping);
    void finished();
    void progressed(qint64 done, qint64 total);
    QWidget *panelFor(const catalog::DuplicateGroup &group, int member);

    models::CatalogModel &m_catalog;
    models::AlbumsModel *m_albums;
    models::ShowsModel *m_shows;
    QSlider *m_slider;
    QLabel *m_sliderLabel, *m_groupLabel, *m_summary;
    QPushButton *m_find, *m_cancel, *m_previous, *m_next, *m_keep;
    QProgressBar *m_progress;
    QWidget *m_panels;
    QHBoxLayout *m_panelLayout;
    QButtonGroup *m_choice;
    QFutureWatcher<catalog::GroupResult> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_cancelFlag;
    QList<catalog::DuplicateGroup> m_groups;
    int m_current = -1;
    int m_picturesComing = 0; // pictures of the group shown still being read
    bool m_searched = false; // a grouping has ended
    qint64 m_freed = 0;
    int m_trashedCount = 0;
    QStringList m_notTrashed;
};

} // namespace orvane::duplicates
