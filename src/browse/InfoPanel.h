#pragma once
// The information panel beside the thumbnails: what a picture's file says
// about it (name, size, dimensions, date taken, camera and lens, exposure,
// position with a link to a map, keywords, caption), with the caption and
// keywords editable and written back into the file. The file is read and
// written on worker threads; the panel follows the chosen thumbnail.
#include "engines/metadata/Metadata.h"

#include <QFutureWatcher>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class InfoPanel : public QWidget {
    Q_OBJECT
public:
    explicit InfoPanel(QWidget *parent = nullptr);
    // The room the panel takes beside the thumbnails (its own width, the
    // splitter's handle and margins).
    static constexpr int kWidthWanted = 260;
    ~InfoPanel() override;

    // Shows the picture file's information (read in the background); an
    // empty path empties the panel. Unsaved caption or keyword changes of the
    // picture shown before are offered for saving first.
    void showPicture(const QString &path);
    QString picture() const { return m_path; }
    // Runs the event loop until the information shown has been read (tests).
    bool waitUntilRead(int timeoutMs = 10000);
    // Writes the caption and keywords typed into the picture's file. Returns
    // false (the user told why) when they could not be written.
    bool SaveInfoBtnClick();
    bool hasUnsavedChanges() const;
    // Asks whether to save the caption and keywords typed but not saved, and
    // saves them on Yes (before another picture is shown, and when the
    // program closes). Nothing is asked when nothing changed.
    void offerToSaveChanges();

    // The text a thumbnail's tool tip shows of a picture (a few lines).
    static QString toolTipText(const orvane::metadata::Summary &summary);
    // "2.4 MB" and friends.
    static QString sizeText(qint64 bytes);

    QLabel *InfoTitle = nullptr;
    QLabel *InfoName = nullptr, *InfoSize = nullptr, *InfoDimensions = nullptr, *InfoDate = nullptr,
           *InfoCamera = nullptr, *InfoLens = nullptr, *InfoExposure = nullptr, *InfoPosition = nullptr;
    QPushButton *MapBtn = nullptr;
    QPlainTextEdit *InfoCaption = nullptr;
    QLineEdit *InfoKeywords = nullptr;
    QPushButton *SaveInfoBtn = nullptr;
    QLabel *InfoStatus = nullptr;

signals:
    // The information of the picture shown has been read and shown.
    void pictureRead();
    // The caption and keywords of a picture were written into its file.
    void captionSaved(const QString &path);

private:
    void shown(const orvane::metadata::Summary &summary);
    void setValue(QLabel *label, const QString &field, const QString &value);
    void updateSaveButton();
    void MapBtnClick();

    QString m_path;
    orvane::metadata::Summary m_summary;
    QString m_savedCaption, m_savedKeywords; // as read, to see changes
    bool m_reading = false;
    quint64 m_generation = 0;
    QFutureWatcher<orvane::metadata::Summary> m_reader;
};
