#include "transfer/TTetherWin1.h"

#include "transfer/PeerTransfers.h"
#include "transfer/TransferMessages.h"

#include "core/PictureFiles.h"
#include "core/Services.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "models/Models.h"
#include "core/SaveWithMetadata.h"
#include "engines/core/Routines.h"
#include "engines/codec/Codec.h"
#include "engines/core/ProgramSettings.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "engines/packages/Packages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <atomic>
#include <filesystem>

using namespace orvane;
using namespace orvane::lan;

namespace {

const char *const kTitle = QT_TRANSLATE_NOOP("TTetherWin1", "Photos Sent from another Computer or Device");
const char *const kPairingTitle = QT_TRANSLATE_NOOP("TTetherWin1", "Pair with another Computer");

QToolButton *ToolButton(QToolBar *bar, const char *name, const QString &caption, const QString &hint)
{
    auto *button = makeControl<QToolButton>(bar, name, caption, hint);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

// Saves a picture through a temporary file; the format follows the extension.
bool SavePicture(const QImage &picture, const QString &path, QString *error)
{
    // Today's formats go through the codec engine, which writes WebP, AVIF,
    // HEIC and JPEG XL and refuses camera RAW (read only) with a message,
    // instead of PNG data under their names.
    switch (codec::formatForExtension(codec::upperExtension(path))) {
    case codec::Format::Webp:
    case codec::Format::Avif:
    case codec::Format::Heif:
    case codec::Format::JpegXl:
    case codec::Format::Raw:
        return codec::encodeFile(picture, path, error);
    default:
        break;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.canWrite()) {
        writer.setFormat("png");
        if (QFileInfo(path).suffix().isEmpty() || !writer.canWrite()) {
            *error = QCoreApplication::translate("TTetherWin1", "no picture format for this file name");
            file.cancelWriting();
            return false;
        }
    }
    if (!writer.write(picture)) {
        *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Copies a file whole through a temporary file beside the target.
bool CopyWhole(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() || out.write(block) != block.size()) {
            *error = block.isEmpty() ? in.errorString() : out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

// How a received package is named to the user: its list or show name and
// who sent it (the description ends with the receiver's own entry instead).
QString PackageShownName(const QString &description, const QString &senderProfile)
{
    return packages::ReceivedPackageName(packages::PackageListName(description), ProfileUserName(senderProfile));
}

QString ReceivedFolder(const TOrvane1 &W)
{
    QString folder = W.SAVETOTRAN_FOLDER;
    if (folder.trimmed().isEmpty())
        folder = W.ROOTPATH + W.FILE_DELIM + "Pictures" + W.FILE_DELIM;
    if (!folder.endsWith(W.FILE_DELIM))
        folder += W.FILE_DELIM;
    return folder;
}

} // namespace

TTetherWin1::TTetherWin1(TOrvane1 &window, orvane::models::Models &models, TSetOptn1 *options, QWidget *parent)
    : QDialog(parent), W(window), M(models)
{
    setObjectName("TetherWin1");
    setWindowTitle(tr(kTitle));
    setAccessibleName(tr(kTitle));
    resize(760, 520);

    auto *layout = new QVBoxLayout(this);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setAccessibleName(tr("Received photos tools"));
    SaveBtn = ToolButton(ToolBar1, "SaveBtn", tr("Save"), tr("Save the selected Photo to a Folder"));
    SaveAllBtn = ToolButton(ToolBar1, "SaveAllBtn", tr("Save All"), tr("Save All Photos to a Folder"));
    SelctBtn = ToolButton(ToolBar1, "SelctBtn", tr("Select"), tr("Select Photo here to Edit"));
    HelpBtn = ToolButton(ToolBar1, "HelpBtn", tr("Help"), tr("Help on Photos sent from another Computer"));
    AddThmbBtn = ToolButton(ToolBar1, "AddThmbBtn", tr("ThumbNail"), tr("Add the Photo to the ThumbNails"));
    ToolBar1->actions().last()->setVisible(false);
    SaveBtn->setEnabled(false);
    layout->addWidget(ToolBar1);

    auto *body = new QHBoxLayout;
    Image1 = makeControl<TImage>(this, "Image1", tr("Received photo"), tr("The photo selected in the list"));
    Image1->setWrapMode(TImage::WrapMode::Fit);
    Image1->setMinimumSize(360, 300);
    body->addWidget(Image1, 1);
    ListBox1 = makeControl<QListWidget>(this, "ListBox1", tr("Received photos"), tr("Photos received, newest last"));
    ListBox1->setViewMode(QListView::IconMode);
    ListBox1->setIconSize(QSize(120, 90));
    ListBox1->setGridSize(QSize(140, 124));
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setMovement(QListView::Static);
    ListBox1->setWordWrap(true);
    ListBox1->setFixedWidth(2 * 140 + 2 * ListBox1->frameWidth() + 20); // two columns
    body->addWidget(ListBox1);
    layout->addLayout(body, 1);
    Label1 = makeControl<QLabel>(this, "Label1", tr("Status"), QString());
    Label1->setText(" ");
    layout->addWidget(Label1);

    connect(SaveBtn, &QToolButton::clicked, this, &TTetherWin1::SaveBtnClick);
    connect(SaveAllBtn, &QToolButton::clicked, this, &TTetherWin1::SaveAllBtnClick);
    connect(SelctBtn, &QToolButton::clicked, this, &TTetherWin1::SelctBtnClick);
    connect(HelpBtn, &QToolButton::clicked, this, &TTetherWin1::HelpBtnClick);
    connect(AddThmbBtn, &QToolButton::clicked, this, &TTetherWin1::AddThmbBtnClick);
    connect(ListBox1, &QListWidget::itemClicked, this, &TTetherWin1::ListBox1Click);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TTetherWin1::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TTetherWin1::SelctBtnClick);

    // Closing the main window ends the program: a code question must not
    // outlive it, nor the link go on answering other computers.
    W.installEventFilter(this);
    // The options window's user list and Connect button.
    if (options) {
        connect(options, &TSetOptn1::findComputersRequested, this, [this] { M.doors.peers->findPeers(); });
        connect(options, &TSetOptn1::computerChosen, this, [this](int index) {
            if (index < 0 || index >= UserProfiles.size() || !link())
                return;
            W.Connected = link()->connectProfile(UserProfiles[index]);
        });
    }
    // The main window's transfers (finding peers, sending by tab, adding
    // received packages): owned by the main window, made here with the link.
    auto *transfers = new PeerTransfers(W, M, *this, options);
    m_transfers = transfers;
    W.onToolClicked(TOrvane1::Tool::SendPicture, transfers, [transfers] { transfers->SendPictBtnClick(); });
    FormCreate();
}

TTetherWin1::~TTetherWin1()
{
    if (m_link)
        m_link->stop();
}

QString TTetherWin1::ProfileText(const QString &localUser, int number)
{
    return localUser.trimmed().isEmpty() ? kProfilePrefix + ":" + QString::number(number)
                                         : kProfilePrefix + ":" + localUser + " " + QString::number(number);
}

QString TTetherWin1::MakeThumbName(const QString &text)
{
    QString name;
    for (const QChar c : text) {
        if (c != '/' && c != ':' && c != ' ')
            name += c;
    }
    return name + ".jpg";
}

QString TTetherWin1::TethMangr1RequestManagerPassword(const QString &)
{
    return kManagerPassword;
}

TetherLink *TTetherWin1::link()
{
    if (m_link)
        return m_link.get();
    if (m_linkFailed)
        return nullptr;
    EngineConfig config;
    config.rootFolder = W.ROOTPATH;
    config.receiveFolder = ReceivedFolder(W);
    const SettingsRead settings = ReadProgramSettings(W.ROOTPATH + W.FILE_DELIM + kSettingsFileName);
    config.scope = EffectiveLanScope(settings.settings) == LanScope::LocalNetwork ? Scope::LocalNetwork : Scope::Loopback;
    config.confirmNewPeers = settings.settings.confirmNewComputers;
    config.profileText = ProfileText(W.LOCAL_USER, services().random->bounded(150));
    config.passwordForManager = &TTetherWin1::TethMangr1RequestManagerPassword;
    auto link = std::make_unique<TetherLink>();
    if (!link->start(config)) {
        m_linkFailed = true;
        W.setStatus(tr("Transfers between Computers are not available: %1")
                        .arg(orvane::transfer::TransferMessage(link->startFailure())));
        return nullptr;
    }
    m_link = std::move(link);
    connectLink();
    return m_link.get();
}

void TTetherWin1::connectLink()
{
    TetherLink *l = m_link.get();
    connect(l, &TetherLink::endManagersDiscovery, this, &TTetherWin1::TethMangr1EndManagersDiscovery);
    connect(l, &TetherLink::endProfilesDiscovery, this, &TTetherWin1::TethMangr1EndProfilesDiscovery);
    connect(l, &TetherLink::remoteManagerShutdown, this, &TTetherWin1::TethMangr1RemoteManagerShutdown);
    connect(l, &TetherLink::resourceReceived, this,
            [this](const QString &managerId, const QString &description, const QString &path) {
                if (description.startsWith("File"))
                    endReceive(managerId);
                TetheringAppProfile1ResourceReceived(description, path, senderOf(managerId));
            });
    connect(l, &TetherLink::pairingCodeNeeded, this, &TTetherWin1::askPairingCode);
    connect(l, &TetherLink::pairingWithdrawn, this, [this](const QString &managerId) {
        if (m_question && m_questionPeer == managerId) {
            m_questionWithdrawn = true;
            m_question->reject();
        }
    });
    // A pairing that fails goes to the status bar: computers that connect
    // unasked never put a box on the screen. Only a pairing this user
    // started with a computer whose certificate changed warns in a box.
    connect(l, &TetherLink::pairingFailed, this, [this](const QString &, const Outcome &outcome, bool ownRequest) {
        if (orvane::transfer::PairingFailureNeedsBox(outcome, ownRequest))
            showTransferWarning(orvane::transfer::TransferMessage(outcome));
        else
            W.setStatus(orvane::transfer::TransferMessage(outcome));
    });
    connect(l, &TetherLink::receiveRefused, this, [this](const QString &managerId, const Outcome &outcome) {
        endReceive(managerId);
        showTransferWarning(orvane::transfer::TransferMessage(outcome));
    });
    // A package being received shows its progress and a Cancel that stops
    // it (the sender is told; the partial file is dropped).
    connect(l, &TetherLink::receiveStarted, this, [this](const QString &managerId, const QString &description, qint64 size) {
        if (!description.startsWith("File"))
            return;
        endReceive(managerId);
        const QString what = tr("Receiving %1").arg(PackageShownName(description, senderOf(managerId)));
        const int job = beginProgress(what, [this, managerId, what] {
            if (m_link)
                m_link->cancelReceive(managerId);
            endReceive(managerId);
            W.setStatus(tr("%1 was cancelled.").arg(what));
        });
        setProgress(job, 0, size);
        m_receiveJobs.insert(managerId, job);
    });
    connect(l, &TetherLink::receiveProgress, this, [this](const QString &managerId, qint64 done, qint64 total) {
        if (const int job = m_receiveJobs.value(managerId))
            setProgress(job, done, total);
    });
    connect(l, &TetherLink::receiveCancelled, this, [this](const QString &managerId, const QString &description) {
        endReceive(managerId);
        if (description.startsWith("File"))
            W.setStatus(tr("Receiving %1 was cancelled by the other Computer.")
                            .arg(PackageShownName(description, senderOf(managerId))));
    });
    connect(l, &TetherLink::remoteManagerShutdown, this, [this](const QString &managerId) {
        endReceive(managerId);
    });
}

QString TTetherWin1::senderOf(const QString &managerId) const
{
    if (!m_link)
        return QString();
    for (const RemoteProfile &p : m_link->remoteProfiles()) {
        if (p.managerId == managerId)
            return p.text;
    }
    return QString();
}

bool TTetherWin1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &W)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        // The close always goes on (the main window saves the options and
        // closes every other window). A question still up is answered No
        // first, so nothing is paired unasked and no window is left whose
        // end would no longer end the program.
        m_mainClosing = true;
        if (m_question) {
            m_questionAnswered = true;
            if (m_link)
                m_link->confirmPairing(m_questionPeer, false);
            m_question->reject();
        }
    } else if (event->type() == QEvent::Hide && m_mainClosing && m_link) {
        // The main window is gone: other computers no longer find this one.
        m_link->stop();
    }
    return QDialog::eventFilter(watched, event);
}

void TTetherWin1::askPairingCode(const QString &managerId, const QString &code)
{
    // One question at a time; the engine asks one at a time too. None once
    // the main window is closing or closed (a question that came in just
    // then): a window shown now would keep the ended program running.
    if (m_question || m_mainClosing || !W.isVisible()) {
        if (m_link)
            m_link->confirmPairing(managerId, false);
        return;
    }
    QDialog question(&W);
    question.setObjectName("PairingQuestion");
    question.setWindowTitle(tr(kPairingTitle));
    question.setAccessibleName(tr(kPairingTitle));
    auto *layout = new QVBoxLayout(&question);
    auto *label = makeControl<QLabel>(&question, "Label1", tr("Pairing code"), QString());
    label->setText(tr("Another Computer wants to exchange Photos with this one.\n\nDoes it show the code %1"
                      " ?\n\nAnswer Yes only if both Computers show the same code.")
                       .arg(code));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *buttons = new QHBoxLayout;
    auto *yes = makeControl<QPushButton>(&question, "YesBtn", tr("Yes"), tr("Both Computers show the same code"));
    auto *no =
        makeControl<QPushButton>(&question, "NoBtn", tr("No"), tr("The codes differ, or you did not ask for this"));
    yes->setText(tr("Yes"));
    no->setText(tr("No"));
    no->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    connect(yes, &QPushButton::clicked, &question, &QDialog::accept);
    connect(no, &QPushButton::clicked, &question, &QDialog::reject);

    QPointer<TTetherWin1> self(this);
    m_question = &question;
    m_questionPeer = managerId;
    m_questionWithdrawn = false;
    m_questionAnswered = false;
    services().dialogs->execModal(question);
    if (!self)
        return;
    m_question = nullptr;
    if (m_questionAnswered)
        return; // No, when the main window closed
    const bool accepted = question.result() == QDialog::Accepted;
    if (m_questionWithdrawn) {
        // The other computer went away or gave up meanwhile: a late Yes pairs nothing.
        W.setStatus(tr("The other Computer stopped the pairing before the code was confirmed; nothing was paired."));
        return;
    }
    if (m_link)
        m_link->confirmPairing(managerId, accepted);
}

void TTetherWin1::showTransferWarning(const QString &message)
{
    // One box at a time: what comes while one is open goes to the status bar.
    if (m_warningOpen) {
        W.setStatus(message);
        return;
    }
    m_warningOpen = true;
    QPointer<TTetherWin1> self(this);
    services().dialogs->warning(tr("Transfers between Computers"), message);
    if (self)
        m_warningOpen = false;
}

void TTetherWin1::endReceive(const QString &managerId)
{
    endProgress(m_receiveJobs.take(managerId));
}

// ---------------------------------------------------------------- peers

void TTetherWin1::TethMangr1EndManagersDiscovery(const QList<RemoteManager> &managers)
{
    if (!m_link)
        return;
    for (const RemoteManager &m : managers) {
        if (m.managerText == kManagerText)
            m_link->pairManager(m.id);
    }
    if (!managers.isEmpty())
        W.setToolEnabled(TOrvane1::Tool::SendPicture, true);
}

void TTetherWin1::TethMangr1EndProfilesDiscovery()
{
    if (m_transfers)
        m_transfers->ListRemoteUsers();
}

void TTetherWin1::TethMangr1RemoteManagerShutdown(const QString &)
{
    if (m_transfers)
        m_transfers->ListRemoteUsers();
}

// ---------------------------------------------------------------- receiving

void TTetherWin1::TetheringAppProfile1ResourceReceived(const QString &description, const QString &filePath,
                                                       const QString &sender)
{
    TOrvane1 &m = W;
    if (description.startsWith("Media")) {
        QFile::remove(filePath);
        return;
    }
    if (description.startsWith("File")) {
        // The description ends with the receiver's own entry of the sender's
        // user list: the question names the list and who sent it instead.
        const QString name = PackageShownName(description, sender);
        packages::RemoveTransferFiles(m.ROOTPATH);
        const QString target = ReceivedFolder(W) + packages::kAlbumZip;
        QDir().mkpath(ReceivedFolder(W));
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(filePath).toStdString(), QFile::encodeName(target).toStdString(), ec);
        QString writeError;
        if (ec) {
            // Another disk: copy, then drop the received file.
            QFile::remove(target);
            if (!QFile::copy(filePath, target))
                writeError = tr("The received package could not be stored as %1.").arg(target);
            QFile::remove(filePath);
        }
        const bool add = services().dialogs->yesNo(tr(kTitle), packages::ReceiveQuestion(name));
        if (!writeError.isEmpty())
            services().dialogs->error(writeError);
        // The received archive is only a carrier: it goes once its files are
        // added (or when they are not wanted).
        if (add)
            ImportReceivedPackage(target, true);
        else
            QFile::remove(target);
        return;
    }
    if (description.startsWith("Picture")) {
        QImage picture;
        try {
            M.doors.editor->offerToSaveEdits();
            picture = LoadPictureFile(filePath);
            // The file is kept (in Temp, emptied at close), so saving the
            // picture keeps what the file holds: its own bytes when saved in
            // its format, its metadata in another.
            m_shownFile = keepReceivedFile(filePath);
            if (!isVisible())
                show();
            raise();
            Image1->setBitmap(picture);
            AddThmbBtnClick();
        } catch (...) {
            // Showing a received picture never stops the program.
        }
        QFile::remove(filePath);
        m.WKCOUNT += 1;
        return;
    }
    QFile::remove(filePath);
}

void TTetherWin1::ImportReceivedPackage(const QString &zipPath, bool removeArchive)
{
    const QString root = W.ROOTPATH;
    auto *watcher = new QFutureWatcher<packages::ExtractResult>(this);
    ++m_busy;
    auto stop = std::make_shared<std::atomic_bool>(false);
    const QString what = tr("Adding the received Photos");
    const int job = beginProgress(what, [stop] { *stop = true; });
    QPointer<TTetherWin1> self(this);
    auto progress = [self, stop, job](double fraction) {
        QMetaObject::invokeMethod(self, [self, fraction, job] {
            if (self)
                self->setProgress(job, qint64(fraction * 1000), 1000);
        }, Qt::QueuedConnection);
        return !*stop;
    };
    connect(watcher, &QFutureWatcher<packages::ExtractResult>::finished, this,
            [this, watcher, job, what, root, zipPath, removeArchive] {
        const packages::ExtractResult got = watcher->result();
        watcher->deleteLater();
        --m_busy;
        endProgress(job);
        // The package's tables and the received archive are not the user's
        // pictures: they go once the package is added, whatever the result.
        const struct Tidy {
            QString pictures, zip;
            ~Tidy()
            {
                for (const QString &table : {packages::kAlbumTable, packages::kShowTable})
                    QFile::remove(pictures + table);
                if (!zip.isEmpty())
                    QFile::remove(zip);
            }
        } tidy{root + QDir::separator() + "Pictures" + QDir::separator(), removeArchive ? zipPath : QString()};
        // Cancelled: the files were left out of Pictures and nothing is added
        // to the tables; the received package stays where it was stored.
        if (got.cancelled()) {
            W.setStatus(tr("%1 was cancelled; nothing was added.").arg(what));
            return;
        }
        if (!got.ok()) {
            services().dialogs->warning(tr(kTitle), tr("The Photos sent could not be added: %1").arg(got.error));
            return;
        }
        if (got.hasAlbum && m_transfers)
            m_transfers->ImportAlbumPackage(got.storedAs);
        if (got.hasSlideShow && m_transfers)
            m_transfers->ImportSlideShowPackage(got.storedAs);
        W.setStatus(tr("The Photos sent were added."));
    });
    watcher->setFuture(QtConcurrent::run([zipPath, root, progress] { return packages::ExtractPackage(zipPath, root, progress); }));
}

// ---------------------------------------------------------------- window

void TTetherWin1::FormCreate()
{
    const QDateTime now = services().clock ? services().clock->now() : QDateTime::currentDateTime();
    WKTHMBNAME = MakeThumbName("CAM" + QLocale().toString(now, QLocale::ShortFormat));
    WKFILTER = PictureDialogFilter();
}

void TTetherWin1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TTetherWin1::FormShow()
{
    // The save dialog's settings are given with each request (SaveBtnClick).
}

namespace {
// The date and time as text, to the second, so pictures received a few
// seconds apart get different names.
QString NowText()
{
    const QDateTime now = services().clock->now();
    return QLocale().toString(now.date(), QLocale::ShortFormat) + " " + now.time().toString("HH:mm:ss");
}
} // namespace

void TTetherWin1::AddThmbBtnClick()
{
    // A name already in the list gets a number, so Save All keeps every picture.
    const QString base = MakeThumbName("LAN" + NowText());
    WKTHMBNAME = base;
    for (int n = 2; !ListBox1->findItems(WKTHMBNAME, Qt::MatchExactly).isEmpty(); ++n)
        WKTHMBNAME = base.chopped(4) + "-" + QString::number(n) + ".jpg";
    const QImage picture = Image1->Bitmap();
    M.doors.thumbnails->addPicture(picture, WKTHMBNAME);
    // AddThumbNailBitmap counts the new thumbnail in TOTLTHMBDSP already; a
    // second count here would leave a gap before the next one.
    AddReceivedItem(picture, WKTHMBNAME);
    SaveBtn->setEnabled(true);
}

void TTetherWin1::AddReceivedItem(const QImage &picture, const QString &name)
{
    // The picture first: adding the item may make it current at once.
    m_pictures.append(picture);
    m_files.append(m_shownFile);
    auto *item = new QListWidgetItem(name, ListBox1);
    item->setData(Qt::UserRole, name);
    item->setToolTip(name);
    if (picture.height() > 0)
        item->setIcon(QIcon(QPixmap::fromImage(picture.scaled(ListBox1->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    ListBox1->setCurrentItem(item);
}

QImage TTetherWin1::itemPicture(int row) const
{
    return row >= 0 && row < m_pictures.size() ? m_pictures[row] : QImage();
}

void TTetherWin1::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    if (row >= 0) {
        Image1->setBitmap(itemPicture(row));
        m_shownFile = row < m_files.size() ? m_files[row] : ReceivedFile{};
    }
}

TTetherWin1::ReceivedFile TTetherWin1::keepReceivedFile(const QString &filePath)
{
    ReceivedFile kept;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    kept.format = codec::sniffFormat(file.read(64));
    file.close();
    const QString folder = W.ROOTPATH + W.FILE_DELIM + "Temp" + W.FILE_DELIM;
    QDir().mkpath(folder);
    const QString target = FreeFileName(folder, "received-" + QString::number(++m_receivedCount), QString());
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(filePath).toStdString(), QFile::encodeName(target).toStdString(), ec);
    if (ec && !QFile::copy(filePath, target))
        return {};
    kept.path = target;
    return kept;
}

bool TTetherWin1::saveItem(int row, const QString &path, QString *error) const
{
    const ReceivedFile received = row >= 0 && row < m_files.size() ? m_files[row] : ReceivedFile{};
    if (!received.path.isEmpty() && QFileInfo(received.path).isFile()) {
        const codec::Format format = codec::formatForExtension(codec::upperExtension(path));
        // In the format it came in: the bytes as sent, every tag included.
        if (format != codec::Format::Unknown && format == received.format)
            return CopyWhole(received.path, path, error);
        // In another format: the picture with the received file's metadata.
        if (format != codec::Format::Unknown && codec::canWrite(format)) {
            try {
                SaveEditedPicture(itemPicture(row), received.path, path);
                return true;
            } catch (const std::exception &e) {
                *error = QString::fromUtf8(e.what());
                return false;
            }
        }
    }
    return SavePicture(itemPicture(row), path, error);
}

void TTetherWin1::SelctBtnClick()
{
    if (ListBox1->count() == 0)
        return;
    WKTHMBNAME = MakeThumbName("LAN" + NowText());
    M.doors.editor->offerToSaveEdits();
    W.CURRENT_PATH = WKTHMBNAME;
    M.doors.editor->openPicture(Image1->Bitmap());
}

void TTetherWin1::SaveBtnClick()
{
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    FileDialogRequest request;
    request.title = tr("Save Photo in ThumbNail to a Folder");
    request.filter = WKFILTER;
    request.filterIndex = 3;
    request.fileName = ListBox1->item(row)->data(Qt::UserRole).toString();
    const FileDialogResult chosen = services().dialogs->saveFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QString path = chosen.files.first();
    QString error;
    if (!saveItem(row, path, &error)) {
        services().dialogs->warning(tr(kTitle), tr("The Photo could not be saved as %1: %2").arg(path, error));
        return;
    }
    Label1->setText(tr("%1 Successfully Saved.").arg(path));
}

void TTetherWin1::SaveAllBtnClick()
{
    if (ListBox1->count() == 0)
        return;
    FileDialogRequest request;
    request.title = tr("Save All Photos in ThumbNails to Selected Folder");
    request.filter = WKFILTER;
    request.filterIndex = 3;
    request.fileName = ReceivedFolder(W) + tr("any name", "a file name: only the folder chosen is used");
    const FileDialogResult chosen = services().dialogs->saveFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QString file = chosen.files.first();
    const QString folder = file.left(file.lastIndexOf(W.FILE_DELIM2) + 1);
    QStringList failed;
    for (int row = 0; row < ListBox1->count(); ++row) {
        const QString path = folder + ListBox1->item(row)->data(Qt::UserRole).toString();
        QString error;
        if (!saveItem(row, path, &error))
            failed << path + ": " + error;
    }
    if (!failed.isEmpty())
        services().dialogs->warning(tr(kTitle), tr("These Photos could not be saved:\n%1").arg(failed.join('\n')));
    else
        Label1->setText(tr("%1 Successfully Saved.").arg(folder));
}

void TTetherWin1::HelpBtnClick()
{
    W.FRMTETH_FLG = true;
    W.ShowHelpWin();
}
