#pragma once
// The Slide Show tab's video and motion controls: the show's length (its
// pictures, its audio and the difference), "Fit to Music", "Export Video...",
// and the selected picture's Ken Burns motion (none, gentle zoom in, random,
// or custom with the two rectangles drawn on the picture), with a button that
// gives every picture of the show the chosen motion.
#include "engines/shows/SlideShowStore.h"
#include "models/ShowsModel.h"

#include <QHash>
#include <QPair>
#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;
class MotionEditor;

class ShowVideoPanel : public QWidget {
    Q_OBJECT
public:
    ShowVideoPanel(orvane::models::ShowsModel &shows, QWidget *parent = nullptr);

    // The show the controls work on (empty: none), and its selected picture
    // (id 0: none selected).
    void setShow(const QString &show);
    void setPicture(int id, const QString &path);
    QString show() const { return m_show; }
    int pictureId() const { return m_pictureId; }

    // The length line again (after pictures or audio files changed).
    void refreshLength();
    // Handlers (also for tests).
    void SSFitBtnClick();
    void SSExportBtnClick();
    void CMBMOTIONChange();
    void SSMotionAllBtnClick();

    QLabel *SSLengthLbl = nullptr;
    QToolButton *SSFitBtn = nullptr, *SSExportBtn = nullptr, *SSMotionAllBtn = nullptr;
    QComboBox *CMBMOTION = nullptr;
    MotionEditor *MotionEdit = nullptr;

    // The motion the choice gives a picture (a new seed for Random; the
    // editor's rectangles for Custom).
    orvane::slideshow::KenBurns chosenMotion() const;

signals:
    // The pictures' times changed (the tree's captions show them).
    void timesChanged();

private:
    void loadPictureMotion();
    void customChanged();
    qint64 audioMs(const QStringList &paths);

    orvane::models::ShowsModel &m_store;
    QString m_show;
    int m_pictureId = 0;
    QString m_picturePath;
    bool m_loading = false;
    QHash<QString, QPair<qint64, qint64>> m_audioLengths; // path: (modified, ms)
};
