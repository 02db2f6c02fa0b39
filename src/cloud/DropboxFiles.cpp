// The Dropbox page's folder tree, details, uploads, downloads and folders.
#include "cloud/DropboxFiles.h"

#include "cloud/CloudArea.h"
#include "core/Services.h"
#include "engines/codec/Codec.h"
#include "engines/core/Routines.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <numeric>

using namespace orvane::cloud;
using orvane::net::JobControl;

// The area and the client are held by reference and must outlive this object.
DropboxFiles::DropboxFiles(CloudArea &area, DropboxClient &client) : m_area(area), m_client(client) {}

// The page must already have a layout, because the tree and the details are appended to
// page->layout().
void DropboxFiles::build(QWidget *page)
{
    TreeView4 = makeControl<QTreeWidget>(page, "TreeView4", tr("Dropbox files"), QString());
    TreeView4->setHeaderHidden(true);
    TreeView4->setUniformRowHeights(true);
    page->layout()->addWidget(TreeView4);
    Details = makeControl<QGroupBox>(page, "Details", tr("Dropbox item details"), QString());
    Details->setTitle(tr("Details"));
    // Name, date, size, progress bar and progress label stack in column 0, which takes the spare
    // width, while the preview spans all five rows of column 1.
    auto *grid = new QGridLayout(Details);
    FileName = makeControl<QLabel>(Details, "FileName", QString(), QString());
    Created = makeControl<QLabel>(Details, "Created", QString(), QString());
    Size = makeControl<QLabel>(Details, "Size", QString(), QString());
    ProgressBar1 = makeControl<QProgressBar>(Details, "ProgressBar1", tr("Dropbox transfer progress"), QString());
    // The progress bar stays hidden except while a transfer runs.
    ProgressBar1->hide();
    ProgressLabel = makeControl<QLabel>(Details, "ProgressLabel", QString(), QString());
    CloudImage1 = makeControl<TImage>(Details, "CloudImage1", tr("Dropbox preview"), QString());
    CloudImage1->setWrapMode(TImage::WrapMode::Fit);
    CloudImage1->setFixedSize(96, 72);
    CloudImage1->hide();
    grid->addWidget(FileName, 0, 0);
    grid->addWidget(Created, 1, 0);
    grid->addWidget(Size, 2, 0);
    grid->addWidget(ProgressBar1, 3, 0);
    grid->addWidget(ProgressLabel, 4, 0);
    grid->addWidget(CloudImage1, 0, 1, 5, 1);
    grid->setColumnStretch(0, 1);
    page->layout()->addWidget(Details);
    connect(TreeView4, &QTreeWidget::itemClicked, this, [this] { TreeView4Click(); });
}

int DropboxFiles::selectedItem() const
{
    const int i = CloudArea::rowIndex(TreeView4);
    // The index is checked against m_items, so both "nothing selected" and an index outside the
    // current list come out as -1.
    return i >= 0 && i < m_items.size() ? i : -1;
}

void DropboxFiles::FillTreeView()
{
    m_area.run(
        tr("Listing the Dropbox files"),
        [this](JobControl &c, CloudJobResult &r) {
            const DropboxSpace space = m_client.driveInfo(&c.cancel);
            const QLocale locale;
            // Shifting right by 20 divides by 1,048,576 and drops the remainder, so 3,000,000
            // becomes 2.
            r.text = tr("Dropbox of %1: %2 MB of %3 MB used")
                         .arg(space.accountName, locale.toString(space.used >> 20),
                              locale.toString(space.allocated >> 20));
            r.dbItems = m_client.listFolder(QString(), true, 20000, &c.cancel);
        },
        [this](CloudJobResult &r) {
            // The tree nodes store indexes into m_items, so m_items is replaced before the tree is
            // rebuilt.
            m_items = r.dbItems;
            // By path, so parents come before their children.
            QList<int> order(m_items.size());
            std::iota(order.begin(), order.end(), 0);
            // A parent path is a prefix of its children's paths, so it sorts first: "/Photos"
            // comes before "/Photos/a.jpg".
            std::sort(order.begin(), order.end(), [this](int a, int b) {
                return m_items[a].path.compare(m_items[b].path, Qt::CaseInsensitive) < 0;
            });
            TreeView4->clear();
            QHash<QString, QTreeWidgetItem *> folders;
            for (int i : order) {
                const DropboxItem &item = m_items[i];
                // The lookup is by lower-cased path, matching the case-insensitive sort; when no
                // parent folder is found, the item goes at the top level.
                QTreeWidgetItem *parent = folders.value(item.parentPath().toLower());
                auto *node = parent ? new QTreeWidgetItem(parent, {item.name}) : new QTreeWidgetItem(TreeView4, {item.name});
                // The node's user data holds the item's index into m_items, and selectedItem
                // relies on it.
                node->setData(0, Qt::UserRole, i);
                node->setIcon(0, TreeView4->style()->standardIcon(item.folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
                // Only folders are registered, so only folders can become parents.
                if (item.folder)
                    folders.insert(item.path.toLower(), node);
            }
            m_area.window().setStatus(r.text);
        });
}

void DropboxFiles::TreeView4Click()
{
    const int i = selectedItem();
    if (i < 0)
        return;
    // The item is copied, because the job below may still be running when FillTreeView replaces
    // m_items.
    const DropboxItem item = m_items[i];
    FileName->setText(item.name);
    const QLocale locale;
    // The modification time is shown in local time as a short date and time; an invalid time
    // leaves the field empty.
    Created->setText(item.modified.isValid() ? locale.toString(item.modified.toLocalTime().date(), QLocale::ShortFormat) +
                                                   " " + locale.toString(item.modified.toLocalTime().time(), QLocale::ShortFormat)
                                             : QString());
    Size->setText(item.folder ? QString() : QString::number(item.size));
    // The preview is cleared first, so folders and non-picture files show none.
    CloudImage1->hide();
    CloudImage1->clearBitmap();
    const QString ext = QFileInfo(item.name).suffix().toUpper();
    // The extension test ignores case: "a.Jpeg" gives "JPEG" and gets a preview, while "a.gif"
    // does not.
    if (item.folder || !(ext == "PNG" || ext == "JPG" || ext == "JPEG"))
        return;
    m_area.run(
        tr("Loading %1").arg(item.name),
        [this, item](JobControl &c, CloudJobResult &r) {
            // The file is fetched from a temporary link with a plain HTTP get, and a failed answer
            // throws, so the failure handler of run gets it.
            const QUrl link = m_client.temporaryLink(item.path, &c.cancel);
            const orvane::net::Response answer = orvane::net::HttpClient(m_client.config().http).get(link, c.progress(), &c.cancel);
            if (!answer.ok())
                ThrowFor(answer, QStringLiteral("Dropbox"));
            r.picture = CloudArea::decodePicture(answer.body, item.name);
        },
        [this, item](CloudJobResult &r) {
            CloudImage1->setBitmap(r.picture);
            // The preview stays hidden when the download did not decode into a picture.
            CloudImage1->setVisible(!r.picture.isNull());
            m_area.showReceived(r.picture, item.name);
        });
}

void DropboxFiles::DBUploadBtnClick()
{
    TOrvane1 &W = m_area.window();
    orvane::FileDialogRequest request;
    request.title = tr("Upload to DropBox");
    request.filter = W.OpenDialog1Filter;
    request.filterIndex = W.OpenDialog1FilterIndex;
    request.multiple = true;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // The folder selected for the first file takes them all.
    QString folder;
    // The upload goes into the selected folder, or into the parent of a selected file; with
    // nothing selected, folder stays empty and the paths become "/name".
    if (const int i = selectedItem(); i >= 0)
        folder = m_items[i].folder ? m_items[i].path : m_items[i].parentPath();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const QStringList files = chosen.files;
    m_area.run(
        tr("Uploading to Dropbox"),
        [this, files, folder](JobControl &c, CloudJobResult &r) {
            for (const QString &file : files) {
                QString name = QFileInfo(file).fileName();
                // A path with no dot anywhere in it gets ".jpg" added to the uploaded name.
                if (!file.contains(QLatin1Char('.')))
                    name += ".jpg";
                r.dbItems.append(m_client.upload(file, folder + "/" + name, c.progress(), &c.cancel));
                r.notes.append(name);
            }
        },
        [this, files](CloudJobResult &r) {
            ProgressBar1->hide();
            ProgressLabel->setText(tr("Uploading File - %1").arg(r.notes.join(", ")));
            // The last picture sent shows as the photo to send; other files are sent without a picture.
            for (const QString &file : files) {
                const orvane::codec::DecodeResult picture = orvane::codec::decodeFile(file);
                if (picture.ok())
                    m_area.setPhotoToSend(picture.image, file);
            }
            // The tree is reloaded so the new files appear in it.
            FillTreeView();
        },
        [this](const CloudError &e) {
            ProgressBar1->hide();
            m_area.failed(e);
            // The tree is reloaded after a failure too, because files uploaded before the error
            // are already on the server.
            FillTreeView();
        });
    // The Dropbox details show the transfer too.
    if (orvane::net::NetJob *job = m_area.job())
        connect(job, &orvane::net::NetJob::progressed, ProgressBar1, [this](qint64 done, qint64 total) {
            // An unknown total is skipped, which also avoids dividing by zero.
            if (total <= 0)
                return;
            ProgressBar1->setRange(0, 1000);
            // The range is in thousandths: 3 MB done out of 12 MB gives 250 of 1000.
            ProgressBar1->setValue(int(done * 1000 / total));
            const QLocale locale;
            ProgressLabel->setText(tr("%1 of %2 uploaded").arg(locale.toString(done), locale.toString(total)));
        });
}

void DropboxFiles::DBDownloadBtnClick()
{
    const int i = selectedItem();
    // Folders cannot be downloaded, so the button does nothing when one is selected.
    if (i < 0 || m_items[i].folder)
        return;
    TOrvane1 &W = m_area.window();
    const DropboxItem item = m_items[i];
    // The filter is stored on the main window's WKFILTER, where it replaces whatever was there
    // before.
    W.WKFILTER = "Bitmap | *.bmp;|Icon | *.ico;|Jpg | *.jpg;|Jpeg | *.jpeg;|Png | *.png;|Gif | *.gif;|Tif | *.tif;|Wmf | "
                 "*.wmf;|Txt | *.txt;|Htm | *.htm;*html;|" +
                 tr("All Files") + " | *.*";
    orvane::FileDialogRequest request;
    request.title = tr("Save File from DropBox");
    request.filter = W.WKFILTER;
    request.filterIndex = 2;
    request.defaultExt = "jpg";
    // The suggested name is WKDWNLD_PATH and the item name joined without a separator.
    request.fileName = W.WKDWNLD_PATH + item.name;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // Only the first chosen file is used as the target.
    const QString target = chosen.files.first();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    m_area.run(
        tr("Downloading %1").arg(item.name),
        [this, item, target](JobControl &c, CloudJobResult &) { m_client.download(item.path, target, c.progress(), &c.cancel); },
        [this, target](CloudJobResult &) {
            ProgressBar1->hide();
            ProgressLabel->clear();
            // Success is reported through the warning dialog, showing the target's file name.
            orvane::services().dialogs->warning(tr("DropBox", "the name of a cloud service"),
                                                tr("File %1 downloaded").arg(QFileInfo(target).fileName()));
        },
        [this](const CloudError &e) {
            ProgressBar1->hide();
            ProgressLabel->clear();
            m_area.failed(e);
        });
}

void DropboxFiles::DBCrtFolderBtnClick()
{
    // The input box is pre-filled from the area's Edit14; a cancelled or blank answer creates
    // nothing.
    const std::optional<QString> answer =
        orvane::services().dialogs->inputBox(tr("Name"), tr("Name for new folder"), m_area.Edit14->text());
    if (!answer || answer->trimmed().isEmpty())
        return;
    QString parent;
    // The new folder goes into the selected folder; with a file selected or nothing selected,
    // parent stays empty and the folder is made at "/name".
    if (const int i = selectedItem(); i >= 0 && m_items[i].folder)
        parent = m_items[i].path;
    // The trimmed name is passed through SafeFileName, with "New Folder" as its fallback.
    const QString name = orvane::SafeFileName(answer->trimmed(), QStringLiteral("New Folder"));
    m_area.run(
        tr("Making the folder %1").arg(name),
        [this, parent, name](JobControl &c, CloudJobResult &) { m_client.createFolder(parent + "/" + name, &c.cancel); },
        [this](CloudJobResult &) { FillTreeView(); });
}
