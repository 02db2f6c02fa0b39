// Get Photos and Multimedia Files over the Internet.
#include "download/TGetUrl1.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "widgets/Controls.h"
#include "models/Models.h"
#include "engines/codec/Codec.h"
#include "engines/net/NetJob.h"
#include "engines/net/PictureAddresses.h"
#include "slideshow/TurningObjectView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvane::net;

namespace {

// The view's background before any colour is chosen, and the fallback when the current colour item
// gives no valid colour; it equals the first swatch, Dim Gray.
const QColor kStartBackground(0xFF696969);

// What a finished download left for the window.
struct PictureDownload {
    // Filled by the worker lambda and read back by the finished handler through the shared
    // pointer; the picture is valid only when error is empty and cancelled is false.
    QImage picture;
    QString error;     // for people; empty when the picture came
    // Set when the send reports ErrorKind::Cancelled; the window then shows a cancellation note
    // instead of a warning.
    bool cancelled = false;
};

// Names what the server sent by its content type for the decode failure message: HTML or XHTML,
// other text, audio or video, or else the raw type, so "application/pdf" is shown as it stands.
QString kindOfAnswer(const Response &answer)
{
    const QByteArray type = answer.contentType();
    // What "the server sent %2" names in TGetUrl1's message.
    if (type.startsWith("text/html") || type.contains("xhtml"))
        return QCoreApplication::translate("TGetUrl1", "a web page", "the server sent ...");
    if (type.startsWith("text/"))
        return QCoreApplication::translate("TGetUrl1", "text", "the server sent ...");
    if (type.startsWith("audio/") || type.startsWith("video/"))
        return QCoreApplication::translate("TGetUrl1", "a media file", "the server sent ...");
    return type.isEmpty() ? QCoreApplication::translate("TGetUrl1", "data of no stated kind", "the server sent ...")
                          : QString::fromLatin1(type);
}

} // namespace

// The HTTP client gets the picture size limit before any download can start; the Internet tool is
// connected last, and it shows this window modally through ShareBtnClick.
TGetUrl1::TGetUrl1(TOrvane1 &window, orvane::models::Models &models, QWidget *parent)
    : QDialog(parent), W(window), M(models)
{
    setObjectName("GetUrl1");
    Options http;
    http.maxBytes = kMaxPictureBytes;
    m_http.setOptions(http);
    setWindowTitle(tr("Get Photos and Multimedia Files over the Internet"));
    build();
    resize(584, 441);
    // The main window's Internet button belongs to this window's Part.
    W.onToolClicked(TOrvane1::Tool::Internet, this, [this] { ShareBtnClick(); });
}

TGetUrl1::~TGetUrl1()
{
    if (m_job)
        m_job->cancel();
}

void TGetUrl1::build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new QToolBar(tr("Internet tools"), this);
    bar->setObjectName("ToolBar1");
    bar->setAccessibleName(tr("Internet tools"));
    // The member pointer is taken by reference so the helper fills it; the caption serves as text
    // and accessible name, and the button is appended to the bar in call order.
    auto tool = [this, bar](QToolButton *&slot, const char *name, const QString &caption, const QString &hint) {
        slot = makeControl<QToolButton>(bar, name, caption, hint);
        slot->setText(caption);
        bar->addWidget(slot);
    };
    tool(SelectBtn, "SelectBtn", tr("Select"), tr("Select Photo to View or Edit"));
    // NoInsert keeps typed text out of the list; CMBURLEnter adds an address itself, and only
    // after a picture at that address has loaded.
    CMBURL = makeControl<QComboBox>(bar, "CMBURL", tr("Web address"),
                                    tr("List of Photos on line select or enter new correct URL and press Enter"));
    CMBURL->setEditable(true);
    CMBURL->setInsertPolicy(QComboBox::NoInsert);
    CMBURL->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    CMBURL->setMinimumContentsLength(20);
    bar->addWidget(CMBURL);
    ColorPanel1 = makeControl<QComboBox>(bar, "ColorPanel1", tr("Background colour"), tr("Background colour of the view"));
    // The colour is the item's data; its name is shown in the user's language.
    const std::pair<QString, QRgb> colours[] = {{tr("Dim Gray"), 0xFF696969}, {tr("Black"), 0xFF000000},
                                                {tr("White"), 0xFFFFFFFF},    {tr("Silver"), 0xFFC0C0C0},
                                                {tr("Navy"), 0xFF000080},     {tr("Dark Green"), 0xFF006400},
                                                {tr("Maroon"), 0xFF800000},   {tr("Sky Blue"), 0xFF87CEEB}};
    // Each item carries its QColor as data, which ColorPanel1Change reads back, with a 12 by 12
    // swatch as icon.
    for (const auto &[name, rgb] : colours) {
        QPixmap swatch(12, 12);
        swatch.fill(QColor::fromRgba(rgb));
        ColorPanel1->addItem(QIcon(swatch), name, QColor::fromRgba(rgb));
    }
    bar->addWidget(ColorPanel1);
    tool(CloseBtn, "CloseBtn", tr("Close"), tr("Close Window"));
    tool(HelpBtn, "HelpBtn", tr("Help"), tr("Help with View Photo on the Internet"));
    outer->addWidget(bar);

    auto *body = new QHBoxLayout;
    body->setSpacing(2);
    ListBox1 = makeControl<QListWidget>(this, "ListBox1", tr("Saved addresses"),
                                        tr("Click an address to show it; Delete removes it from the list"));
    ListBox1->setFixedWidth(265);
    body->addWidget(ListBox1);
    // With autoFillBackground the viewport paints its Window palette colour, which
    // ColorPanel1Change sets to match the cube's background.
    Viewport3D1 = makeControl<QWidget>(this, "Viewport3D1", tr("Downloaded picture"), QString());
    Viewport3D1->setAutoFillBackground(true);
    auto *viewLayout = new QVBoxLayout(Viewport3D1);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    Cube1 = makeControl<orvane::slideshow::TurningObjectView>(Viewport3D1, "Cube1",
                                                              tr("Downloaded picture on a turning cube"), QString());
    Cube1->setObject(orvane::slideshow::ShowObject::Cube);
    Cube1->setBackground(kStartBackground);
    viewLayout->addWidget(Cube1);
    body->addWidget(Viewport3D1, 1);
    outer->addLayout(body, 1);

    auto *status = new QHBoxLayout;
    status->setContentsMargins(6, 2, 6, 2);
    // Label2 also holds the chosen address: AfterClose reads its text, so setting it changes what
    // is opened.
    Label2 = makeControl<QLabel>(this, "Label2", QString(), QString());
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ProgressBar1 = makeControl<QProgressBar>(this, "ProgressBar1", tr("Download progress"), QString());
    ProgressBar1->setMaximumWidth(140);
    ProgressBar1->hide();
    CancelBtn = makeControl<QPushButton>(this, "CancelBtn", tr("Cancel download"), tr("Stop the download"));
    CancelBtn->setText(tr("Cancel"));
    CancelBtn->setAutoDefault(false);
    CancelBtn->hide();
    Label1 = makeControl<QLabel>(this, "Label1", QString(), QString());
    status->addWidget(Label2, 1);
    status->addWidget(ProgressBar1);
    status->addWidget(CancelBtn);
    status->addWidget(Label1);
    outer->addLayout(status);

    // Ticks once a second while the window is shown; FormShow starts it and FormClose stops it.
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &TGetUrl1::showClock);

    connect(SelectBtn, &QToolButton::clicked, this, &TGetUrl1::SelectBtnClick);
    connect(CloseBtn, &QToolButton::clicked, this, &TGetUrl1::CloseBtnClick);
    connect(HelpBtn, &QToolButton::clicked, this, &TGetUrl1::HelpBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TGetUrl1::CancelBtnClick);
    // activated fires only on the user's choice; FormShow calls ColorPanel1Change itself after
    // resetting the index.
    connect(ColorPanel1, &QComboBox::activated, this, [this](int) { ColorPanel1Change(); });
    connect(CMBURL->lineEdit(), &QLineEdit::returnPressed, this, &TGetUrl1::CMBURLEnter);
    // Choosing an entry can fire this and the line edit's returnPressed both; LoadAddress ignores
    // a request for the address already loading.
    connect(CMBURL, &QComboBox::activated, this, [this](int) { CMBURLEnter(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // The filter turns the Delete key in the list into ListBox1Delete.
    ListBox1->installEventFilter(this);
}

QString TGetUrl1::listPath() const
{
    return W.path(QStringLiteral("PictList.ini"));
}

// ---- show and close ----

void TGetUrl1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows from the window system keep the current state; only shows the program asks
    // for reload the lists.
    if (!event->spontaneous())
        FormShow();
}

void TGetUrl1::FormShow()
{
    // Both lists come from the same file, so the list box and the combo start out equal.
    m_closing = false;
    ListBox1->clear();
    ListBox1->addItems(ReadAddressList(listPath()));
    CMBURL->clear();
    CMBURL->addItems(ReadAddressList(listPath()));
    // Index -1 leaves the address field empty at each showing.
    CMBURL->setCurrentIndex(-1);
    ColorPanel1->setCurrentIndex(0);
    ColorPanel1Change();
    // Set true so that any close other than through Select counts as cancelled in AfterClose.
    W.CANCEL_FLG = true;
    m_clock->start();
    showClock();
    // The cube turns again only if it kept a picture from an earlier showing.
    Cube1->setTurning(Cube1->hasPicture());
}

void TGetUrl1::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TGetUrl1::FormClose()
{
    // FormClose may be reached more than once per showing; m_closing makes the second call do
    // nothing until FormShow clears it.
    if (m_closing)
        return;
    m_closing = true;
    m_clock->stop();
    Cube1->setTurning(false);
    // The running download is cancelled and waited for before the list is saved.
    if (m_job) {
        m_job->cancel();
        m_job->waitForFinished();
    }
    // The list box, not the combo, is saved, so entries removed with Delete stay removed.
    QStringList list;
    for (int i = 0; i < ListBox1->count(); ++i)
        list << ListBox1->item(i)->text();
    QString why;
    if (!WriteAddressList(listPath(), list, &why))
        orvane::services().dialogs->warning(windowTitle(),
                                            tr("The list of addresses could not be saved: %1").arg(why));
}

void TGetUrl1::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the address field; Escape closes as Close does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Escape goes through CloseBtnClick so it sets CANCEL_FLG as Close does; Enter is swallowed so
    // it does not trigger the dialog's default button.
    if (event->key() == Qt::Key_Escape) {
        CloseBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- handlers ----

void TGetUrl1::ColorPanel1Change()
{
    QPalette p = Viewport3D1->palette();
    const QColor chosen = ColorPanel1->currentData().value<QColor>();
    // The colour is invalid when the current item has no colour data, for example at index -1.
    p.setColor(QPalette::Window, chosen.isValid() ? chosen : kStartBackground);
    Viewport3D1->setPalette(p);
    Cube1->setBackground(chosen.isValid() ? chosen : kStartBackground);
}

void TGetUrl1::CMBURLEnter()
{
    const QString address = CMBURL->currentText().trimmed();
    if (address.isEmpty())
        return;
    QStringList list;
    for (int i = 0; i < ListBox1->count(); ++i)
        list << ListBox1->item(i)->text();
    // A listed address is selected and shown through ListBox1Click instead of being downloaded as
    // a new entry; with several matches the last becomes current.
    if (ListHoldsAddress(list, address)) {
        // Already listed: show that entry instead of adding it again.
        for (int i = 0; i < ListBox1->count(); ++i)
            if (ListBox1->item(i)->text().trimmed().compare(address, Qt::CaseInsensitive) == 0)
                ListBox1->setCurrentRow(i);
        ListBox1Click();
        return;
    }
    // The list is checked again in the callback, since the address may have been added while the
    // download ran; a failed or cancelled load adds nothing. A non-picture address gets done(true)
    // at once and so is listed at once.
    LoadAddress(address, [this, address](bool loaded) {
        if (!loaded || ListHoldsAddress([this] {
                QStringList l;
                for (int i = 0; i < ListBox1->count(); ++i)
                    l << ListBox1->item(i)->text();
                return l;
            }(), address))
            return;
        ListBox1->addItem(address);
        ListBox1->setCurrentRow(ListBox1->count() - 1);
        CMBURL->addItem(address);
        Label2->setText(address);
    });
}

void TGetUrl1::ListBox1Click()
{
    if (ListBox1->count() == 0)
        return;
    // With no selected row the first entry is used.
    if (ListBox1->currentRow() < 0)
        ListBox1->setCurrentRow(0);
    const QString address = ListBox1->currentItem()->text();
    Label2->setText(address);
    CMBURL->setCurrentText(address);
    LoadAddress(address);
}

void TGetUrl1::ListBox1Delete()
{
    if (ListBox1->currentRow() >= 0)
        delete ListBox1->takeItem(ListBox1->currentRow());
}

void TGetUrl1::SelectBtnClick()
{
    const QString address = CMBURL->currentText().trimmed();
    Label2->setText(address);
    // Clearing CANCEL_FLG before closing makes AfterClose act on Label2's address.
    auto choose = [this] {
        W.CANCEL_FLG = false;
        close();
    };
    // The picture handed over must be the one of the chosen address: a
    // typed address not shown yet is downloaded first, and a failure keeps
    // the window open with its message.
    if (KindOfAddress(address) == AddressKind::Picture && address != m_shownAddress) {
        LoadAddress(address, [choose](bool loaded) {
            if (loaded)
                choose();
        });
        return;
    }
    // Otherwise an empty field does nothing, and any other address is chosen without a download.
    if (address.isEmpty())
        return;
    choose();
}

void TGetUrl1::CloseBtnClick()
{
    W.CANCEL_FLG = true;
    close();
}

void TGetUrl1::HelpBtnClick()
{
    W.ShowHelpWin();
}

void TGetUrl1::CancelBtnClick()
{
    if (m_job)
        m_job->cancel();
}

bool TGetUrl1::eventFilter(QObject *watched, QEvent *event)
{
    // Only Delete in the list box is consumed; every other event goes on to the dialog.
    if (watched == ListBox1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        ListBox1Delete();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- downloading ----

void TGetUrl1::showClock()
{
    // The time comes from the services clock and is shown in the locale's short date and time
    // format.
    Label1->setText(orvane::services().clock->now().toString(QLocale().dateTimeFormat(QLocale::ShortFormat)));
}

bool TGetUrl1::downloading() const { return m_job && m_job->isRunning(); }

void TGetUrl1::waitForDownload()
{
    // Loops until the job is no longer running.
    while (m_job && m_job->isRunning())
        m_job->waitForFinished();
}

void TGetUrl1::setBusy(bool busy)
{
    ProgressBar1->setVisible(busy);
    CancelBtn->setVisible(busy);
    // A range of 0 to 0 makes the bar an indeterminate busy indicator until the first progress
    // with a known total sets 0 to 1000.
    ProgressBar1->setRange(0, 0);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TGetUrl1::showPicture(const QImage &picture)
{
    // Image1 keeps the picture for AfterClose, which hands it to the editor.
    Image1 = picture;
    Cube1->showPicture(picture);
    Cube1->setTurning(true);
}

void TGetUrl1::LoadAddress(const QString &address, std::function<void(bool)> done)
{
    if (KindOfAddress(address) != AddressKind::Picture) {
        // Media and other addresses are only listed; the player opens them.
        if (done)
            done(true);
        return;
    }
    if (m_job && m_loadingAddress == address)
        return; // already on its way (Enter and the list's activation both ask)
    if (m_job) {
        // A newer address replaces the one still loading.
        m_job->cancel();
        m_job->waitForFinished();
    }
    // Downloads are stored under the program's Temp folder, created when missing.
    const QString tempDir = W.path(QStringLiteral("Temp"));
    QDir().mkpath(tempDir);
    // The last dot-separated piece of the file name part, so "photos/cat.jpg" gives "jpg", becomes
    // the temporary file's suffix.
    const QString extension = FileNamePart(address).section(QLatin1Char('.'), -1);
    auto result = std::make_shared<PictureDownload>();
    // The worker lambda holds copies of the client, address, folder and suffix plus the shared
    // result; it touches no widget.
    const HttpClient http = m_http;
    auto *job = new NetJob(
        [http, address, tempDir, extension, result](JobControl &control) {
            // The file is opened only to get a unique name and closed again; QTemporaryFile
            // removes it when the lambda returns.
            QTemporaryFile file(tempDir + QStringLiteral("/download-XXXXXX.") + extension);
            if (!file.open()) {
                result->error = tr("The download cannot be stored in \"%1\".").arg(tempDir);
                return;
            }
            file.close();
            Request request;
            request.url = QUrl(address);
            request.headers.emplaceBack("Accept", "image/*,*/*;q=0.8");
            request.saveTo = file.fileName();
            // The send gets the job's progress reporter and cancel flag, so CancelBtnClick and
            // FormClose can stop it.
            const Response answer = http.send(request, control.progress(), &control.cancel);
            if (answer.error == ErrorKind::Cancelled) {
                result->cancelled = true;
                return;
            }
            if (!answer.ok()) {
                result->error = tr("The picture at %1 could not be downloaded. %2").arg(address, answer.errorText);
                return;
            }
            // The picture is decoded from the saved file; when the codec gives a reason, it is
            // added in brackets to the message.
            const orvane::codec::DecodeResult decoded = orvane::codec::decodeFile(file.fileName());
            if (!decoded.ok()) {
                result->error = decoded.error.isEmpty()
                    ? tr("The address %1 did not give a picture: the server sent %2.").arg(address, kindOfAnswer(answer))
                    : tr("The address %1 did not give a picture: the server sent %2 (%3).")
                          .arg(address, kindOfAnswer(answer), decoded.error);
                return;
            }
            result->picture = decoded.image;
        },
        this);
    m_job = job;
    m_loadingAddress = address;
    setBusy(true);
    Label2->setText(tr("Downloading %1").arg(address));
    // Progress is shown in thousandths: 250 KB of 1000 KB gives 250; while the total is unknown (0
    // or less) the bar stays indeterminate.
    connect(job, &NetJob::progressed, this, [this](qint64 d, qint64 t) {
        if (t > 0) {
            ProgressBar1->setRange(0, 1000);
            ProgressBar1->setValue(int(d * 1000 / t));
        }
    });
    // The job is deleted later, not at once, because it is still emitting this signal.
    connect(job, &NetJob::finished, this, [this, job, result, address, done] {
        job->deleteLater();
        m_loadingAddress.clear();
        setBusy(false);
        bool loaded = false;
        if (result->cancelled) {
            Label2->setText(tr("Download cancelled: %1").arg(address));
        } else if (!result->error.isEmpty()) {
            // On failure Label2 goes back to the last shown address, so AfterClose never picks the
            // failed one.
            Label2->setText(m_shownAddress);
            orvane::services().dialogs->warning(windowTitle(), result->error);
        } else {
            showPicture(result->picture);
            m_shownAddress = address;
            Label2->setText(address);
            loaded = true;
        }
        // done gets true only when the picture is shown.
        if (done)
            done(loaded);
    });
}

// ---- the main window's side ----

void TGetUrl1::ShareBtnClick()
{
    // The dialog runs until it closes; AfterClose then acts on how it was closed.
    orvane::services().dialogs->execModal(*this);
    AfterClose();
}

void TGetUrl1::AfterClose()
{
    TOrvane1 &w = W;
    // True means the window was closed without Select, so nothing is opened.
    if (w.CANCEL_FLG)
        return;
    const QString address = Label2->text();
    // The full address is stored first; for a picture it is then cut to its file name part.
    w.CURRENT_PATH = address;
    switch (KindOfAddress(address)) {
    case AddressKind::Picture:
        // Unsaved edits are offered for saving before the picture replaces them.
        M.doors.editor->offerToSaveEdits();
        M.doors.editor->openPicture(Image1);
        w.CURRENT_PATH = FileNamePart(address);
        w.setActiveTab(orvane::MainTab::Edit);
        break;
    case AddressKind::Media:
        // Streamed by the MultiMedia tab's player, as a radio stream may be.
        M.doors.media->playMediaFile(address, {QStringLiteral("icy=1")});
        break;
    case AddressKind::Other:
        break;
    }
    // Cleared at the end of every path that reaches the switch.
    w.CANCEL_FLG = false;
}
