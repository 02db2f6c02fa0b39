#pragma once
// Select Favorite or Slide Show: a small modal window in which the user picks
// one photo album of the organizer. The main window's FRMSAVE_FLG tells what
// the choice is for ("OO": the current photo album, from the Favorite button
// on the Organize tab). Select sets CURR_PHOTOALBUM and clears CANCEL_FLG;
// Cancel, Escape and the close box leave CANCEL_FLG true.
// Created at start-up and refilled at every showing.
#include <QColor>
#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class AlbumItemDelegate;
class TOrvane1;
namespace orvane::models {
struct Models;
}
namespace orvane::thumbs {
class ThumbnailLoader;
struct ThumbResult;
}

class TSelectFile1 : public QDialog {
    Q_OBJECT
public:
    TSelectFile1(TOrvane1 &window, orvane::models::Models &models, QWidget *parent = nullptr);
    ~TSelectFile1() override;

    QListWidget *ListBox1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label1 = nullptr;

    void FormShow();
    void OKBtnClick();
    void ListBox1DblClick();
    void CancelBtnClick();

    // Item layout: 60 high, the album's picture 20 x 20 at (10, 2), its name
    // word-wrapped in 105 x 40 at (35, 0), three items to a row.
    static constexpr int kItemHeight = 60;
    static constexpr int kPictureSide = 20;
    static constexpr int kColumns = 3;

    // The album pictures are decoded on worker threads and shown as they
    // arrive; this waits for the last one (tools, tests, screenshots).
    bool waitForPictures(int timeoutMs = 10000);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TOrvane1 &W;
    orvane::models::Models &M;
    void listAlbums();
    void addAlbumItem(const QString &name);
    void pictureArrived(const orvane::thumbs::ThumbResult &result);
    void fitItems();
    void updateColours();
    void showSelection();
    bool chosen() const;

    orvane::thumbs::ThumbnailLoader *m_loader = nullptr;
    AlbumItemDelegate *m_delegate = nullptr;
    QList<QListWidgetItem *> m_pictureItems; // by position in the loader's listing
    QColor m_text, m_selectedText;           // the names of plain and chosen albums
};
