/*
 * Builds and runs a modal list dialog in which the user picks one album name, and turns a chosen
 * album into the files of its pictures. The constructor fills the list, preselects a row and ties
 * the OK button's enabled state to there being a current row. choose() runs the dialog through the
 * program's dialog service and reads chosen() only when the dialog was accepted.
 * chooseAlbumFiles() takes the names from the albums model and calls choose() with the window's
 * current album. It then splits the album's pictures into files on disk and a count of missing
 * ones, which missingText() words for the caller's status line.
 */
#include "organizer/AlbumChooser.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "models/AlbumsModel.h"
#include "widgets/Controls.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

AlbumChooser::AlbumChooser(const QString &title, const QString &prompt, const QStringList &albums,
                           const QString &current, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("AlbumChooser");
    setWindowTitle(title);
    setAccessibleName(title);
    auto *layout = new QVBoxLayout(this);
    PromptLabel = makeControl<QLabel>(this, "Label1", QString(), QString(), prompt);
    PromptLabel->setWordWrap(true);
    layout->addWidget(PromptLabel);
    AlbumList = makeControl<QListWidget>(this, "AlbumList", tr("Photo albums"), tr("The photo albums to choose from"));
    AlbumList->addItems(albums);
    PromptLabel->setBuddy(AlbumList);
    // indexOf gives -1 when current is not offered, and then the first row is chosen, or no row
    // (-1) for an empty list. E.g. albums {"A","B"} with current "C" selects row 0.
    const int at = int(albums.indexOf(current));
    AlbumList->setCurrentRow(at >= 0 ? at : (albums.isEmpty() ? -1 : 0));
    layout->addWidget(AlbumList);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    OkBtn = makeControl<QPushButton>(this, "OkBtn", tr("OK"), tr("Use the chosen album"), tr("OK"));
    CancelBtn = makeControl<QPushButton>(this, "CancelBtn", tr("Cancel"), tr("Choose no album"), tr("Cancel"));
    OkBtn->setDefault(true);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    // OK starts enabled only when a row is current, so it is off for an empty list; the next
    // connection keeps it in step as the row changes.
    OkBtn->setEnabled(AlbumList->currentRow() >= 0);
    connect(AlbumList, &QListWidget::currentRowChanged, this, [this](int row) { OkBtn->setEnabled(row >= 0); });
    // itemActivated (a double click or Enter on an item) accepts the dialog as OK does, with that
    // item already current.
    connect(AlbumList, &QListWidget::itemActivated, this, [this] { accept(); });
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 320);
}

QString AlbumChooser::chosen() const
{
    const QListWidgetItem *item = AlbumList->currentItem();
    return item ? item->text() : QString();
}

QString AlbumChooser::choose(QWidget *parent, const QString &title, const QString &prompt, const QStringList &albums,
                             const QString &current)
{
    // With no album the dialog is not shown at all, and the empty text reads the same as a cancel.
    if (albums.isEmpty())
        return {};
    AlbumChooser chooser(title, prompt, albums, current, parent);
    orvane::services().dialogs->execModal(chooser);
    // result() is read after execModal returns; any result other than Accepted yields an empty
    // text.
    return chooser.result() == QDialog::Accepted ? chooser.chosen() : QString();
}

AlbumChooser::Files AlbumChooser::chooseAlbumFiles(TOrvane1 &window, orvane::models::AlbumsModel &store,
                                                   const QString &title, const QString &prompt)
{
    Files files;
    QStringList albums = store.albumNames();
    // Duplicate names are dropped so each album is offered once.
    albums.removeDuplicates();
    if (albums.isEmpty()) {
        window.setStatus(tr("There is no photo album yet: make one on the Organize tab first"));
        return files;
    }
    // The window's current album is offered first; an empty result means the user cancelled, and
    // present and missing stay empty and 0.
    files.album = choose(&window, title, prompt, albums, window.CURR_PHOTOALBUM);
    if (files.album.isEmpty())
        return files;
    for (const orvane::organizer::AlbumPicture &p : store.albumPictures(files.album)) {
        // Each path is tested with isFile, so a directory or a missing path counts as missing;
        // present keeps the album's order.
        if (QFileInfo(p.path).isFile())
            files.present << p.path;
        else
            ++files.missing;
    }
    return files;
}

QString AlbumChooser::Files::missingText() const
{
    // With nothing missing the text is empty, so the caller's sentence ends unchanged.
    if (missing == 0)
        return {};
    // Ends a sentence of the caller's ("The album \"Home\" has no picture to add; 1 file ...").
    return missing == 1 ? AlbumChooser::tr("; 1 file of the album is not on disk and was skipped")
                        : AlbumChooser::tr("; %n files of the album are not on disk and were skipped", nullptr, missing);
}
