// The information panel: a picture's details read by the metadata engine on
// a worker thread, shown as labels that screen readers announce with their
// field ("Date taken: 2025-06-01 12:34:56"), and the caption and keywords
// written back into the file on a worker thread (atomically, the pixels
// untouched).
#include "browse/InfoPanel.h"

#include "core/Services.h"
#include "engines/codec/Codec.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace md = orvane::metadata;

namespace {

// Splits on commas and semicolons, trims each part, and drops blanks and exact repeats while
// keeping first-seen order. For example, "sea; sun, ,sea" gives sea, sun. The repeat check is
// case-sensitive, so "Sea" and "sea" are both kept.
QStringList splitKeywords(const QString &text)
{
    QStringList words;
    for (const QString &part : text.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        const QString word = part.trimmed();
        if (!word.isEmpty() && !words.contains(word))
            words << word;
    }
    return words;
}

// The date and time taken, as the camera wrote them (year first, in every language).
QString dateText(const QDateTime &t) { return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString(); }

// Empty for an invalid size or a zero area. Megapixels are computed in double so large sizes
// cannot overflow. For example, 300 x 200 is 0.06 MP, so only the pixels are shown, while 4000 x
// 3000 adds "12.0 MP".
QString dimensionsText(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        return QString();
    const QString pixels =
        QCoreApplication::translate("InfoPanel", "%1 x %2 pixels").arg(size.width()).arg(size.height());
    const double megapixels = double(size.width()) * size.height() / 1e6;
    if (megapixels < 0.1)
        return pixels;
    return QCoreApplication::translate("InfoPanel", "%1 (%2 MP)", "dimensions and megapixels")
        .arg(pixels, QLocale().toString(megapixels, 'f', 1));
}

// Empty without a position; an altitude, when present, is added in whole metres.
QString positionText(const md::Summary &s)
{
    if (!s.hasPosition())
        return QString();
    QString text = s.positionText();
    if (s.altitude)
        text = QCoreApplication::translate("InfoPanel", "%1, %2 m", "position and altitude in metres")
                   .arg(text, QLocale().toString(*s.altitude, 'f', 0));
    return text;
}

// Runs work on a worker thread while the GUI keeps painting (user input
// waits), with the busy cursor.
template <typename Work>
auto awayFromTheGuiThread(Work work) -> decltype(work())
{
    using Result = decltype(work());
    // With no application, or off the GUI thread, there is no event loop to keep painting, so the
    // work runs directly.
    if (!qApp || QThread::currentThread() != qApp->thread())
        return work();
    // Result must be default-constructible. The worker's lambda writes into it by reference, which
    // holds because this function does not return before the thread ends.
    Result result{};
    QEventLoop wait;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = work(); }));
    // finished is emitted in the worker, and the queued connection delivers quit to the GUI
    // thread's loop. If the worker ends before exec starts, the queued quit is still pending and
    // ends the loop as soon as it runs.
    QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    // Painting and timers go on, but clicks and keys wait, so no second action can start while the
    // work runs.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    // Waits for the thread to end fully before unique_ptr deletes it and before result is read.
    worker->wait();
    QApplication::restoreOverrideCursor();
    return result;
}

} // namespace

InfoPanel::InfoPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InfoPanel"));
    setAccessibleName(tr("Picture information"));
    setAccessibleDescription(tr("Details of the chosen picture, with its caption and keywords"));
    setMinimumWidth(220);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 0, 0);
    InfoTitle = makeControl<QLabel>(this, "InfoTitle", QString(), QString(), tr("Information"));
    QFont bold = InfoTitle->font();
    bold.setBold(true);
    InfoTitle->setFont(bold);
    layout->addWidget(InfoTitle);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // Builds a wrapping, selectable, plain-text value label with a "Field:" caption as its buddy,
    // and returns the value label. Plain text keeps file metadata from being read as markup.
    auto value = [&](const char *name, const QString &field, const QString &hint) {
        auto *label = makeControl<QLabel>(this, name, field, hint);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setTextFormat(Qt::PlainText);
        auto *caption = new QLabel(tr("%1:", "a field's caption: File:").arg(field), this);
        caption->setBuddy(label);
        form->addRow(caption, label);
        return label;
    };
    InfoName = value("InfoName", tr("File"), tr("The picture's file name"));
    InfoSize = value("InfoSize", tr("Size"), tr("The size of the file"));
    InfoDimensions = value("InfoDimensions", tr("Dimensions"), tr("Width and height, as shown"));
    InfoDate = value("InfoDate", tr("Date taken"), tr("When the picture was taken"));
    InfoCamera = value("InfoCamera", tr("Camera"), tr("The camera's make and model"));
    InfoLens = value("InfoLens", tr("Lens"), tr("The lens the picture was taken with"));
    InfoExposure = value("InfoExposure", tr("Exposure"),
                         tr("Shutter time, aperture, ISO speed and focal length"));
    InfoPosition = value("InfoPosition", tr("Position"),
                         tr("Where the picture was taken: latitude and longitude in degrees"));
    MapBtn = makeControl<QPushButton>(this, "MapBtn", QString(), tr("Show the position in the web browser"),
                                      tr("Show on a Map"));
    // Enabled only when a summary with a position has been shown.
    MapBtn->setEnabled(false);
    form->addRow(QString(), MapBtn);

    InfoCaption = makeControl<QPlainTextEdit>(this, "InfoCaption", tr("Caption"),
                                              tr("A caption kept in the picture's file"));
    InfoCaption->setTabChangesFocus(true);
    // Four text lines, plus 12 px for the frame and margins.
    InfoCaption->setFixedHeight(InfoCaption->fontMetrics().lineSpacing() * 4 + 12);
    auto *captionLabel = new QLabel(tr("Caption:"), this);
    captionLabel->setBuddy(InfoCaption);
    form->addRow(captionLabel, InfoCaption);
    InfoKeywords = makeControl<QLineEdit>(this, "InfoKeywords", tr("Keywords"),
                                          tr("Keywords kept in the picture's file, separated by commas"));
    InfoKeywords->setPlaceholderText(tr("holiday, family"));
    auto *keywordsLabel = new QLabel(tr("Keywords:"), this);
    keywordsLabel->setBuddy(InfoKeywords);
    form->addRow(keywordsLabel, InfoKeywords);
    layout->addLayout(form);

    SaveInfoBtn = makeControl<QPushButton>(this, "SaveInfoBtn", QString(),
                                           tr("Write the caption and keywords into the picture's file"),
                                           tr("Save Caption and Keywords"));
    // updateSaveButton enables it once there are edits that can be written.
    SaveInfoBtn->setEnabled(false);
    layout->addWidget(SaveInfoBtn);
    InfoStatus = makeControl<QLabel>(this, "InfoStatus", QString(), QString());
    InfoStatus->setWordWrap(true);
    layout->addWidget(InfoStatus);
    layout->addStretch(1);

    connect(MapBtn, &QPushButton::clicked, this, &InfoPanel::MapBtnClick);
    connect(SaveInfoBtn, &QPushButton::clicked, this, [this] { SaveInfoBtnClick(); });
    connect(InfoCaption, &QPlainTextEdit::textChanged, this, &InfoPanel::updateSaveButton);
    connect(InfoKeywords, &QLineEdit::textChanged, this, &InfoPanel::updateSaveButton);
    connect(&m_reader, &QFutureWatcher<md::Summary>::finished, this, [this] {
        // showPicture tags the watcher with the generation of its read. A result from an older
        // picture no longer matches m_generation and is dropped, so it never overwrites a newer
        // one. resultCount guards against a future with no result.
        const quint64 generation = m_reader.property("generation").toULongLong();
        if (generation == m_generation && m_reader.future().resultCount() > 0)
            shown(m_reader.result());
    });
    // Starts in the "choose a picture" state.
    showPicture(QString());
}

// Waits for a read still in flight before the watcher is destroyed.
InfoPanel::~InfoPanel() { m_reader.waitForFinished(); }

QString InfoPanel::sizeText(qint64 bytes)
{
    // A negative size means unknown and gives an empty text. Below 1024 only the bytes are shown;
    // above that, a 1024-based size comes first, e.g. 2048 gives something like "2.0 KB (2,048
    // bytes)".
    if (bytes < 0)
        return QString();
    const QLocale locale;
    if (bytes < 1024)
        return tr("%1 bytes").arg(locale.toString(bytes));
    return tr("%1 (%2 bytes)")
        .arg(locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat), locale.toString(bytes));
}

QString InfoPanel::toolTipText(const md::Summary &s)
{
    // The file name always comes first; each other line appears only when its value is known.
    QStringList lines{s.fileName};
    const QString dims = dimensionsText(s.dimensions);
    if (!dims.isEmpty())
        lines << dims;
    if (s.dateTaken.isValid())
        lines << tr("Taken %1").arg(dateText(s.dateTaken));
    if (!s.camera().isEmpty())
        lines << s.camera();
    if (!s.exposureText().isEmpty())
        lines << s.exposureText();
    if (!s.caption.isEmpty())
        lines << s.caption;
    if (!s.keywords.isEmpty())
        lines << tr("Keywords: %1").arg(s.keywords.join(QStringLiteral(", ")));
    return lines.join(u'\n');
}

bool InfoPanel::hasUnsavedChanges() const
{
    // Never true without a picture or while a read is in flight. The keywords are compared after
    // the same split and join used when saving, so "a,b" against a saved "a, b" counts as
    // unchanged.
    return !m_path.isEmpty() && !m_reading &&
           (InfoCaption->toPlainText().trimmed() != m_savedCaption ||
            splitKeywords(InfoKeywords->text()).join(QStringLiteral(", ")) != m_savedKeywords);
}

void InfoPanel::offerToSaveChanges()
{
    // Runs before the panel leaves the picture. Yes saves to m_path; a failed save shows
    // SaveInfoBtnClick's own warning, and its return value is not used here.
    if (hasUnsavedChanges() &&
        orvane::services().dialogs->yesNo(
            tr("Picture information"),
            tr("Save the caption and keywords you typed for \"%1\"?").arg(QFileInfo(m_path).fileName())))
        SaveInfoBtnClick();
}

void InfoPanel::updateSaveButton()
{
    // The caption box is enabled only after shown found the file writable, so this also keeps
    // saving off while reading.
    const bool writable = !m_path.isEmpty() && InfoCaption->isEnabled();
    SaveInfoBtn->setEnabled(writable && hasUnsavedChanges());
}

void InfoPanel::setValue(QLabel *label, const QString &field, const QString &value)
{
    // An empty value shows "-", and the accessible name says "unknown", so a screen reader never
    // reads out a bare dash.
    label->setText(value.isEmpty() ? QStringLiteral("-") : value);
    label->setAccessibleName(tr("%1: %2", "a field and its value").arg(field, value.isEmpty() ? tr("unknown") : value));
}

void InfoPanel::showPicture(const QString &path)
{
    // The same picture is not read again, which keeps any typing. An empty path always resets the
    // panel.
    if (path == m_path && !path.isEmpty())
        return;
    // Must come before m_path changes, because the save writes to m_path.
    offerToSaveChanges();
    m_path = path;
    // Bumping the generation turns any read still running into one whose result is dropped.
    ++m_generation;
    m_summary = md::Summary();
    // The blockers keep the clears from reaching updateSaveButton with half-reset state.
    const QSignalBlocker a(InfoCaption), b(InfoKeywords);
    InfoCaption->clear();
    InfoKeywords->clear();
    m_savedCaption.clear();
    m_savedKeywords.clear();
    // The field names are marked with QT_TR_NOOP and translated by tr where they are used.
    for (auto [label, field] :
         {std::pair{InfoName, QT_TR_NOOP("File")}, {InfoSize, QT_TR_NOOP("Size")},
          {InfoDimensions, QT_TR_NOOP("Dimensions")}, {InfoDate, QT_TR_NOOP("Date taken")},
          {InfoCamera, QT_TR_NOOP("Camera")}, {InfoLens, QT_TR_NOOP("Lens")}, {InfoExposure, QT_TR_NOOP("Exposure")},
          {InfoPosition, QT_TR_NOOP("Position")}})
        setValue(label, tr(field), QString());
    MapBtn->setEnabled(false);
    // Editing stays off until shown has read the file and decided whether it can be written.
    InfoCaption->setEnabled(false);
    InfoKeywords->setEnabled(false);
    SaveInfoBtn->setEnabled(false);
    if (path.isEmpty()) {
        m_reading = false;
        InfoStatus->setText(tr("Choose a picture to see its details."));
        return;
    }
    m_reading = true;
    setValue(InfoName, tr("File"), QFileInfo(path).fileName());
    InfoStatus->setText(tr("Reading..."));
    // The generation is set before setFuture, so the finished handler compares against this read.
    m_reader.setProperty("generation", QVariant::fromValue(m_generation));
    // The path is captured by value, and the read runs on the global thread pool.
    m_reader.setFuture(QtConcurrent::run([path] { return md::readSummary(path); }));
}

bool InfoPanel::waitUntilRead(int timeoutMs)
{
    // Returns at once when nothing is being read. Otherwise a local loop runs until pictureRead or
    // the timeout; user input is still handled. False means the timeout came first.
    if (!m_reading)
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    connect(this, &InfoPanel::pictureRead, &loop, &QEventLoop::quit);
    loop.exec();
    return !m_reading;
}

void InfoPanel::shown(const md::Summary &s)
{
    // Cleared first, so that hasUnsavedChanges and updateSaveButton below see a finished read.
    m_reading = false;
    m_summary = s;
    setValue(InfoName, tr("File"), s.fileName);
    // On an error only the name and message are shown; the fields stay "-", editing stays off, and
    // pictureRead still wakes waiters.
    if (!s.error.isEmpty()) {
        InfoStatus->setText(s.error);
        emit pictureRead();
        return;
    }
    setValue(InfoSize, tr("Size"), sizeText(s.fileSize));
    setValue(InfoDimensions, tr("Dimensions"), dimensionsText(s.dimensions));
    setValue(InfoDate, tr("Date taken"), dateText(s.dateTaken));
    setValue(InfoCamera, tr("Camera"), s.camera());
    setValue(InfoLens, tr("Lens"), s.lens);
    setValue(InfoExposure, tr("Exposure"), s.exposureText());
    setValue(InfoPosition, tr("Position"), positionText(s));
    MapBtn->setEnabled(s.hasPosition());
    {
        // The blockers stop textChanged from calling updateSaveButton before the saved values are
        // set below.
        const QSignalBlocker a(InfoCaption), b(InfoKeywords);
        InfoCaption->setPlainText(s.caption);
        InfoKeywords->setText(s.keywords.join(QStringLiteral(", ")));
    }
    // The saved values are kept in the same normalized form that hasUnsavedChanges compares
    // against.
    m_savedCaption = s.caption.trimmed();
    m_savedKeywords = s.keywords.join(QStringLiteral(", "));
    // A caption can be kept only where the file's type holds one and the
    // file may be written.
    const QFileInfo info(m_path);
    QString why;
    // The file type is checked by its upper-case extension before writability, so each reason gets
    // its own message.
    if (!md::canWriteMetadata(orvane::codec::upperExtension(m_path)))
        why = tr("Pictures of this type cannot keep a caption or keywords.");
    else if (!info.isWritable())
        why = tr("The file is read-only: its caption and keywords cannot be changed.");
    InfoCaption->setEnabled(why.isEmpty());
    InfoKeywords->setEnabled(why.isEmpty());
    InfoStatus->setText(why);
    updateSaveButton();
    emit pictureRead();
}

bool InfoPanel::SaveInfoBtnClick()
{
    // Not while reading, because the boxes do not yet hold the file's values.
    if (m_path.isEmpty() || m_reading)
        return false;
    // Copies are taken on the GUI thread, so the worker touches no widgets.
    const QString path = m_path, caption = InfoCaption->toPlainText().trimmed();
    const QStringList keywords = splitKeywords(InfoKeywords->text());
    struct Written {
        bool ok = false;
        QString error;
    };
    // The write runs off the GUI thread; r.error gets the writer's message.
    const Written w = awayFromTheGuiThread([&] {
        Written r;
        r.ok = md::writeCaptionAndKeywords(path, caption, keywords, &r.error);
        return r;
    });
    // On failure the saved values stay as they were, so the edits still count as unsaved and the
    // button stays enabled.
    if (!w.ok) {
        InfoStatus->setText(tr("The caption and keywords were not saved."));
        orvane::services().dialogs->warning(
            tr("Picture information"),
            tr("The caption and keywords of \"%1\" could not be saved: %2").arg(QFileInfo(path).fileName(), w.error));
        return false;
    }
    m_savedCaption = caption;
    m_savedKeywords = keywords.join(QStringLiteral(", "));
    {
        const QSignalBlocker b(InfoKeywords);
        // The keywords are shown again in their normalized form, e.g. "a;b ,a" becomes "a, b";
        // updateSaveButton then runs explicitly.
        InfoKeywords->setText(m_savedKeywords);
    }
    InfoStatus->setText(tr("Caption and keywords saved."));
    updateSaveButton();
    // Carries the path captured before the write, even if the panel moves on afterwards.
    emit captionSaved(path);
    return true;
}

void InfoPanel::MapBtnClick()
{
    // An empty address opens nothing.
    const QString address = m_summary.mapAddress();
    if (!address.isEmpty())
        orvane::services().shell->open(address);
}
