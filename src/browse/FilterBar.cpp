/*
 * Builds the filter bar's two rows of controls and turns their state into a catalog Query and back
 * again. Every control leads to changedNow, which emits changed unless m_quiet is set. The search
 * and camera boxes reach it through the single-shot m_typing timer, so a burst of keystrokes gives
 * one signal. In query, index 0 of a combo box and kAnyDate in a date box both mean "no
 * condition". setQuery writes all the controls with m_quiet raised, then emits changed once. The
 * tag is not a control: m_tag holds it, and showTag mirrors it on TagButton.
 */
#include "browse/FilterBar.h"

#include "browse/ThumbMarksOverlay.h"
#include "engines/catalog/Marks.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvane::catalog;

namespace {

// A date box at its least value says "any".
const QDate kAnyDate(1900, 1, 1);

// The minimum date is kAnyDate, and the special value text is shown at the minimum, so a box at
// kAnyDate reads "Any date". No day before 1900 can be chosen.
QDateEdit *makeDateBox(QWidget *parent, const char *name, const QString &accessible, const QString &hint)
{
    auto *box = makeControl<QDateEdit>(parent, name, accessible, hint);
    box->setMinimumDate(kAnyDate);
    box->setSpecialValueText(QCoreApplication::translate("FilterBar", "Any date"));
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setCalendarPopup(true);
    // Starts at the minimum, so a new box asks for any date.
    box->setDate(kAnyDate);
    return box;
}

// Turns the "any" sentinel into a null QDate, which query, isEmpty and setQuery all read as no
// bound. Any other day is returned as it is.
QDate dateOf(const QDateEdit *box) { return box->date() == kAnyDate ? QDate() : box->date(); }

// Sets the hint as the accessible description too, so it is read out along with the name.
QToolButton *makeButton(QWidget *parent, const char *name, const QString &text, const QString &accessible,
                        const QString &hint)
{
    auto *button = makeControl<QToolButton>(parent, name, accessible, hint);
    button->setText(text);
    button->setAccessibleDescription(hint);
    return button;
}

} // namespace

FilterBar::FilterBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FilterBar"));
    setAccessibleName(tr("Filter"));
    // Two horizontal rows stacked in a vertical layout; the problem line is added under both of
    // them further down.
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto *first = new QHBoxLayout;
    auto *second = new QHBoxLayout;
    rows->addLayout(first);
    rows->addLayout(second);

    Search = makeControl<QLineEdit>(this, "FilterSearch", tr("Search"),
                                    tr("Words of the caption, tags, file name, camera or album names; "
                                                   "the start of a word is enough"));
    Search->setAccessibleDescription(Search->toolTip());
    Search->setPlaceholderText(tr("Search pictures…"));
    Search->setClearButtonEnabled(true);
    ScopeBox = makeControl<QComboBox>(this, "FilterScope", tr("Search in"),
                                      tr("Narrow the folder shown, or search every picture of the library"));
    // Index 0 is the folder and 1 the whole library; scope and setScope depend on this order.
    ScopeBox->addItems({tr("This folder"), tr("All pictures")});
    Rating = makeControl<QComboBox>(this, "FilterRating", tr("Minimum rating"),
                                    tr("Pictures with at least this many stars"));
    // Item 0 carries no data and means any rating. Items 1 to 5 carry their star count, so an
    // item's index equals its stars, which setQuery relies on.
    Rating->addItem(tr("Any rating"));
    for (int stars = 1; stars <= 5; ++stars)
        Rating->addItem(tr("%1 or more", "a number of stars").arg(QString(stars, QChar(0x2605))), stars);
    Label = makeControl<QComboBox>(this, "FilterLabel", tr("Colour label"),
                                   tr("Pictures with this colour label"));
    // Index 0 means any label; query and setQuery treat index 0 as no label.
    Label->addItem(tr("Any label"));
    // The label kept in the files is the English name (the item's data).
    for (const QString &label : colourLabels())
        Label->addItem(ThumbMarksOverlay::labelName(label), label);
    Pick = makeControl<QComboBox>(this, "FilterPick", tr("Pick state"),
                                  tr("Picked, rejected or unmarked pictures"));
    // This order must match picks[] in query and the int(q.pick) cast in setQuery.
    Pick->addItems({tr("Picked or not"), tr("Picked"), tr("Rejected"),
                    tr("Unmarked")});
    // Hidden and blank until showTag finds a tag.
    TagButton = makeButton(this, "FilterTag", QString(), tr("Tag"),
                           tr("The tag chosen in the tag tree; click to stop filtering by it"));
    TagButton->hide();
    ClearButton = makeButton(this, "FilterClear", tr("Clear"), tr("Clear the filter"),
                             tr("Show the whole folder again"));
    SaveButton = makeButton(this, "FilterSave", tr("Save as smart album…"),
                            tr("Save as smart album"),
                            tr("Keep this search under a name in the Organize tab; it lists what "
                                           "matches each time it is opened"));
    // The search box takes the spare width of the first row.
    first->addWidget(Search, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{ScopeBox, Rating, Label, Pick, TagButton, ClearButton, SaveButton})
        first->addWidget(w);

    From = makeDateBox(this, "FilterFrom", tr("Taken from"), tr("Taken on or after this day"));
    To = makeDateBox(this, "FilterTo", tr("Taken until"), tr("Taken on or before this day"));
    Camera = makeControl<QLineEdit>(this, "FilterCamera", tr("Camera"),
                                    tr("A part of the camera's make or model"));
    Camera->setAccessibleDescription(Camera->toolTip());
    Camera->setPlaceholderText(tr("Camera"));
    Camera->setClearButtonEnabled(true);
    Format = makeControl<QComboBox>(this, "FilterFormat", tr("File format"),
                                    tr("Pictures of this file format"));
    Format->addItem(tr("Any format"));
    // The item texts are the values query puts into q.format.
    Format->addItems({QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("TIFF"), QStringLiteral("WebP"),
                      QStringLiteral("HEIF"), QStringLiteral("AVIF"), QStringLiteral("JPEG XL"), QStringLiteral("GIF"),
                      QStringLiteral("BMP")});
    Position = makeControl<QComboBox>(this, "FilterPosition", tr("Position"),
                                      tr("Pictures with or without a GPS position"));
    // This order must match positions[] in query and int(q.position) in setQuery.
    Position->addItems({tr("With or without position"), tr("With position"),
                        tr("Without position")});
    TagsToggle = makeButton(this, "FilterTagsToggle", tr("Tags"), tr("Tag tree"),
                            tr("Show or hide the tag tree"));
    TimelineToggle = makeButton(this, "FilterTimelineToggle", tr("Timeline"), tr("Timeline"),
                                tr("Show or hide the timeline"));
    for (QToolButton *b : {TagsToggle, TimelineToggle})
        b->setCheckable(true);
    // The tag tree at first; the timeline when asked for (it takes the
    // height of two rows of thumbnails from a window of the first size).
    TagsToggle->setChecked(true);
    second->addWidget(From);
    second->addWidget(To);
    second->addWidget(Camera, 1);
    second->addWidget(Format);
    second->addWidget(Position);
    second->addStretch(1);
    second->addWidget(TagsToggle);
    second->addWidget(TimelineToggle);
    for (QComboBox *box : {ScopeBox, Rating, Label, Pick, Format, Position}) {
        box->setAccessibleDescription(box->toolTip());
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The box counts its room in widths of an "x": the longest entry in
        // those (Japanese and Chinese letters are about two each), and two
        // more for the styles' padding, which is not in the contents' width.
        const QFontMetrics metrics = box->fontMetrics();
        // Clamped to at least 1, so the division below never divides by zero.
        const int x = std::max(1, metrics.horizontalAdvance(QLatin1Char('x')));
        int longest = 0;
        for (int i = 0; i < box->count(); ++i)
            longest = std::max(longest, metrics.horizontalAdvance(box->itemText(i)));
        // The width is rounded up to whole x widths, plus two. For example, a longest entry of 130
        // px with an x of 7 px gives (130 + 6) / 7 = 19, then 21.
        box->setMinimumContentsLength((longest + x - 1) / x + 2);
    }
    for (QDateEdit *box : {From, To})
        box->setAccessibleDescription(box->toolTip());
    // The problem line sits under both rows and stays hidden until setProblem gets some text.
    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("FilterProblem"));
    Problem->setAccessibleName(tr("Search problem"));
    Problem->setWordWrap(true);
    Problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Problem->hide();
    rows->addWidget(Problem);

    // Each textEdited restarts this timer, so changed fires kTypingPauseMs after the last
    // keystroke.
    m_typing = new QTimer(this);
    m_typing->setSingleShot(true);
    m_typing->setInterval(kTypingPauseMs);
    connect(m_typing, &QTimer::timeout, this, &FilterBar::changedNow);
    for (QLineEdit *edit : {Search, Camera}) {
        // textEdited comes only from user edits, so setText in setQuery never starts the pause.
        connect(edit, &QLineEdit::textEdited, m_typing, qOverload<>(&QTimer::start));
        // The clear button and Return: at once.
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString &text) {
            // textChanged also fires on setText. When setQuery empties a box this way, m_quiet
            // still keeps changedNow from emitting.
            if (text.isEmpty() && !edit->hasFocus())
                changedNow();
        });
        // Return skips the pause. changedNow also stops a pending timer, so the search is not
        // signalled a second time.
        connect(edit, &QLineEdit::returnPressed, this, &FilterBar::changedNow);
    }
    // A choice takes effect at once. Changes made by setQuery are muted by m_quiet.
    for (QComboBox *box : {ScopeBox, Rating, Label, Pick, Format, Position})
        connect(box, &QComboBox::currentIndexChanged, this, &FilterBar::changedNow);
    for (QDateEdit *box : {From, To})
        connect(box, &QDateEdit::dateChanged, this, &FilterBar::changedNow);
    // Clicking the tag drops it through setTag, which emits changed.
    connect(TagButton, &QToolButton::clicked, this, [this] { setTag(QString()); });
    connect(ClearButton, &QToolButton::clicked, this, &FilterBar::clear);
    connect(SaveButton, &QToolButton::clicked, this, &FilterBar::saveAsSmartAlbum);
}

void FilterBar::changedNow()
{
    // Stopping the timer first means an immediate change never has a delayed duplicate after it.
    m_typing->stop();
    if (!m_quiet)
        emit changed();
}

Query FilterBar::query() const
{
    Query q;
    // simplified trims the words and folds inner runs of spaces into one; the camera text below is
    // only trimmed.
    q.words = Search->text().simplified();
    // At index 0 minRating stays unset; any other item gives its star count from the item data.
    if (Rating->currentIndex() > 0)
        q.minRating = Rating->currentData().toInt();
    if (Label->currentIndex() > 0)
        q.label = Label->currentData().toString();
    static const PickFilter picks[] = {PickFilter::Any, PickFilter::Picked, PickFilter::Rejected, PickFilter::Unmarked};
    // qBound maps the -1 of an empty box, or any stray index, to a valid entry of picks.
    q.pick = picks[qBound(0, Pick->currentIndex(), 3)];
    q.from = dateOf(From);
    q.to = dateOf(To);
    q.camera = Camera->text().trimmed();
    // Read by its text, so a format that setQuery appended is returned just as it was given.
    if (Format->currentIndex() > 0)
        q.format = Format->currentText();
    static const PositionFilter positions[] = {PositionFilter::Any, PositionFilter::With, PositionFilter::Without};
    q.position = positions[qBound(0, Position->currentIndex(), 2)];
    // The tag comes from m_tag, because no control holds it.
    q.tag = m_tag;
    return q;
}

FilterBar::Scope FilterBar::scope() const
{
    return ScopeBox->currentIndex() == 1 ? Scope::AllPictures : Scope::Folder;
}

void FilterBar::setScope(Scope scope) { ScopeBox->setCurrentIndex(scope == Scope::AllPictures ? 1 : 0); }

bool FilterBar::isEmpty() const
{
    const Query q = query();
    // The scope is not part of the Query, so it never makes the bar non-empty; a tag alone does.
    return q.words.isEmpty() && !q.minRating && q.label.isEmpty() && q.pick == PickFilter::Any && !q.from.isValid() &&
           !q.to.isValid() && q.camera.isEmpty() && q.format.isEmpty() && q.position == PositionFilter::Any &&
           q.tag.isEmpty();
}

// A default Query leaves every part empty, so each control goes back to "any", with one change
// signal.
void FilterBar::clear() { setQuery({}); }

void FilterBar::setQuery(const Query &q)
{
    // Quiet while every control is set, so their own change signals emit nothing; one changedNow
    // follows at the end.
    m_quiet = true;
    Search->setText(q.words);
    // Clamped to the five star items, so 7 shows as 5 and anything below 1 shows as any rating.
    Rating->setCurrentIndex(q.minRating ? qBound(0, *q.minRating, 5) : 0);
    // Looks the label up by its item data, the English name. MatchFixedString ignores case. An
    // unknown label gives -1, which is shown as any label.
    const int label = q.label.isEmpty() ? 0 : Label->findData(q.label, Qt::UserRole, Qt::MatchFixedString);
    Label->setCurrentIndex(qMax(0, label));
    Pick->setCurrentIndex(int(q.pick));
    From->setDate(q.from.isValid() ? q.from : kAnyDate);
    To->setDate(q.to.isValid() ? q.to : kAnyDate);
    Camera->setText(q.camera);
    // The format is matched without regard to case, so "jpeg" selects JPEG. A format not in the
    // list is appended as a new item, so it can still be shown and read back.
    int format = q.format.isEmpty() ? 0 : Format->findText(q.format, Qt::MatchFixedString);
    if (format < 0) {
        Format->addItem(q.format);
        format = Format->count() - 1;
    }
    Format->setCurrentIndex(format);
    Position->setCurrentIndex(int(q.position));
    // The tag is passed through tidyTagPath before it is stored and shown, just as in setTag.
    m_tag = tidyTagPath(q.tag);
    showTag();
    m_quiet = false;
    // Emits once, even when the new query equals the old one.
    changedNow();
}

void FilterBar::setDates(const QDate &from, const QDate &to)
{
    m_quiet = true;
    // An invalid date means no bound and is shown as "Any date".
    From->setDate(from.isValid() ? from : kAnyDate);
    To->setDate(to.isValid() ? to : kAnyDate);
    m_quiet = false;
    changedNow();
}

void FilterBar::setTag(const QString &tag)
{
    // Not quiet: a tag change from the tag tree emits changed at once.
    m_tag = tidyTagPath(tag);
    showTag();
    changedNow();
}

void FilterBar::showTag()
{
    // Without a tag the button is hidden and blank; with one, its text and accessible name both
    // carry the tag.
    TagButton->setVisible(!m_tag.isEmpty());
    TagButton->setText(m_tag.isEmpty() ? QString() : tr("Tag: %1 ✕").arg(m_tag));
    TagButton->setAccessibleName(m_tag.isEmpty() ? tr("Tag") : tr("Tag %1").arg(m_tag));
}

void FilterBar::setProblem(const QString &text)
{
    Problem->setText(text);
    // Empty text hides the line, so a later successful search clears it by passing an empty
    // string.
    Problem->setVisible(!text.isEmpty());
}

QString FilterBar::problem() const { return Problem->text(); }
