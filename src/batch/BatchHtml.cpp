// The Batch tab's HTML album: its settings panel (title, thumbnail size,
// local or web use, colours, zip file), the page location the OK button
// checks, and the run that writes the pages and thumbnails.
#include "batch/BatchArea.h"

#include "batch/BatchRun.h"
#include "core/Services.h"
#include "engines/batch/HtmlAlbum.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The colours' names as colourText() gives them, for the translations of the
// colour boxes (which show them through translate()).
[[maybe_unused]] constexpr const char *kColourNames[] = {
    QT_TRANSLATE_NOOP("BatchArea", "Black"),  QT_TRANSLATE_NOOP("BatchArea", "Maroon"),
    QT_TRANSLATE_NOOP("BatchArea", "Green"),  QT_TRANSLATE_NOOP("BatchArea", "Olive"),
    QT_TRANSLATE_NOOP("BatchArea", "Navy"),   QT_TRANSLATE_NOOP("BatchArea", "Purple"),
    QT_TRANSLATE_NOOP("BatchArea", "Teal"),   QT_TRANSLATE_NOOP("BatchArea", "Gray"),
    QT_TRANSLATE_NOOP("BatchArea", "Silver"), QT_TRANSLATE_NOOP("BatchArea", "Red"),
    QT_TRANSLATE_NOOP("BatchArea", "Lime"),   QT_TRANSLATE_NOOP("BatchArea", "Yellow"),
    QT_TRANSLATE_NOOP("BatchArea", "Blue"),   QT_TRANSLATE_NOOP("BatchArea", "Fuchsia"),
    QT_TRANSLATE_NOOP("BatchArea", "Aqua"),   QT_TRANSLATE_NOOP("BatchArea", "White")};

// The colour boxes: the sixteen basic colours, each with a swatch.
void fillColours(QComboBox *box, unsigned selected)
{
    const unsigned colours[] = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                0xFF008080, 0xFF808080, 0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
    // Each value is the item's data and, through colourText(), both the name shown and the colour
    // written into the pages.
    for (unsigned c : colours) {
        // Swatches at 1x to 3x, so high-resolution screens get sharp ones.
        QIcon swatch;
        for (int side : {16, 24, 32, 48}) {
            QPixmap pixels(side, side);
            pixels.fill(QColor::fromRgba(c));
            // A gray frame is drawn on the outermost pixels: side - 1 keeps the rectangle inside
            // the pixmap. The painter is ended before the pixmap is added to the icon.
            QPainter frame(&pixels);
            frame.setPen(Qt::gray);
            frame.drawRect(0, 0, side - 1, side - 1);
            frame.end();
            swatch.addPixmap(pixels);
        }
        // The name shown is translated; the pages get colourText() of the item's colour.
        box->addItem(swatch, QCoreApplication::translate("BatchArea", orvane::batch::colourText(c).toUtf8().constData()),
                     c);
        // An item is made current only when its value equals selected. With no match, the box
        // stays on the first item, which Qt selects when the first item is added.
        if (c == selected)
            box->setCurrentIndex(box->count() - 1);
    }
}

// The current item's data as the colour value. An empty box gives 0.
unsigned colourOf(const QComboBox *box) { return box->currentData().toUInt(); }

} // namespace

void BatchArea::BuildHtmlOptions(QWidget *parent)
{
    Panel7 = makeControl<QWidget>(parent, "Panel7", tr("HTML options"), QString());
    auto *form = new QFormLayout(Panel7);
    form->setContentsMargins(4, 4, 4, 4);
    Edit7 = makeControl<QLineEdit>(Panel7, "Edit7", tr("Album title"), tr("The title of the pages (and the zip file's name)"));
    Edit5 = makeControl<QLineEdit>(Panel7, "Edit5", tr("Thumbnail height"), tr("Height of the thumbnails in pixels (50 to 750)"));
    Edit6 = makeControl<QLineEdit>(Panel7, "Edit6", tr("Thumbnail width"), tr("Width of the thumbnails in pixels (50 to 600)"));
    form->addRow(tr("Title:"), Edit7);
    CMBSTYLE = makeControl<QComboBox>(Panel7, "CMBSTYLE", tr("Album style"),
                                      tr("Classic pages of thumbnail tables, or one page with a grid that fits any "
                                         "screen and a full-screen viewer"));
    // The item data is the AlbumStyle as an int, read back by HtmlStyleChanged and BuildHtmlAlbum.
    CMBSTYLE->addItem(tr("Classic pages"), int(orvane::batch::AlbumStyle::Classic));
    CMBSTYLE->addItem(tr("Modern web page"), int(orvane::batch::AlbumStyle::Modern));
    form->addRow(tr("Style:"), CMBSTYLE);
    EditDescription = makeControl<QLineEdit>(Panel7, "EditDescription", tr("Album description"),
                                             tr("Text under the title of the modern page"));
    form->addRow(tr("Description:"), EditDescription);
    auto *sizes = new QHBoxLayout;
    auto *heightLabel = new QLabel(tr("Height:"), Panel7);
    heightLabel->setBuddy(Edit5);
    auto *widthLabel = new QLabel(tr("Width:"), Panel7);
    widthLabel->setBuddy(Edit6);
    sizes->addWidget(heightLabel);
    sizes->addWidget(Edit5);
    sizes->addWidget(widthLabel);
    sizes->addWidget(Edit6);
    form->addRow(sizes);
    CHKASPECTRATIO = makeControl<QCheckBox>(Panel7, "CHKASPECTRATIO", QString(),
                                            tr("Thumbnails keep the picture's proportions"),
                                            tr("Maintain Picture Aspect Ratio (Height/Width)"));
    CHKASPECTRATIO->setChecked(true);
    form->addRow(CHKASPECTRATIO);
    RDUSE = new QGroupBox(" " + tr("Create HTML Pages for Local or Web Use") + " ", Panel7);
    RDUSE->setObjectName("RDUSE");
    RDUSE->setAccessibleName(tr("Create HTML pages for local or web use"));
    auto *use = new QVBoxLayout(RDUSE);
    RDUSE1 = makeControl<QRadioButton>(RDUSE, "RDUSE1", QString(), tr("Pictures linked where they are on this computer"),
                                       tr("Use HTML Pages on Local Computer"));
    RDUSE2 = makeControl<QRadioButton>(RDUSE, "RDUSE2", QString(), tr("Pictures linked by name, beside the pages"),
                                       tr("Use HTML Pages on the Web"));
    // RDUSE1 is checked before the toggled connections below exist, so building the panel does not
    // switch the mode to HTML.
    RDUSE1->setChecked(true);
    use->addWidget(RDUSE1);
    use->addWidget(RDUSE2);
    form->addRow(RDUSE);
    CMBCLRB = makeControl<QComboBox>(Panel7, "CMBCLRB", tr("Background colour"), tr("Background colour of the pages"));
    CMBCLRT = makeControl<QComboBox>(Panel7, "CMBCLRT", tr("Text colour"), tr("Text colour of the pages"));
    fillColours(CMBCLRB, 0xFFFFFFFF);
    fillColours(CMBCLRT, 0xFF000000);
    auto *colours = new QHBoxLayout;
    auto *backLabel = new QLabel(tr("BackGround"), Panel7);
    backLabel->setBuddy(CMBCLRB);
    auto *textLabel = new QLabel(tr("Text Color"), Panel7);
    textLabel->setBuddy(CMBCLRT);
    colours->addWidget(backLabel);
    colours->addWidget(CMBCLRB);
    colours->addWidget(textLabel);
    colours->addWidget(CMBCLRT);
    form->addRow(colours);
    CHKZIP = makeControl<QCheckBox>(Panel7, "CHKZIP", QString(), tr("Pack the pages, thumbnails and pictures into a zip file"),
                                    tr("Create Zip File using Title as Name"));
    form->addRow(CHKZIP);
    // The size fields start from HPWIDTH and HPHEIGHT, which BuildHtmlAlbum writes back from the
    // fields on each run.
    Edit6->setText(HPWIDTH);
    Edit5->setText(HPHEIGHT);
    // The connection is made before the first call, and that call sets the enabled controls for
    // the style chosen at start.
    connect(CMBSTYLE, &QComboBox::currentIndexChanged, this, [this] { HtmlStyleChanged(); });
    HtmlStyleChanged();
    // toggled fires for both the button turned off and the one turned on. Only the one turned on
    // calls RDBTHTMLClick, so each change of use selects the HTML mode once.
    for (QRadioButton *use : {RDUSE1, RDUSE2})
        connect(use, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RDBTHTMLClick();
        });
}

void BatchArea::HtmlStyleChanged()
{
    // The modern page has sizes and colours of its own (and follows the
    // viewer's light or dark setting); the classic pages have no description.
    const bool modern = CMBSTYLE->currentData().toInt() == int(orvane::batch::AlbumStyle::Modern);
    // A braced list of different widget pointer types needs the explicit initializer_list of
    // QWidget pointers.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit5, Edit6, CHKASPECTRATIO, CMBCLRB, CMBCLRT})
        w->setEnabled(!modern);
    EditDescription->setEnabled(modern);
}

void BatchArea::WriteHtmlAlbum()
{
    // The location is checked and completed in Edit4 first, and BuildHtmlAlbum reads the completed
    // text from there.
    if (!CheckHtmlLocation())
        return;
    BuildHtmlAlbum();
}

bool BatchArea::CheckHtmlLocation()
{
    QString text = Edit4->text().trimmed();
    // A bare name without FILE_DELIM2 is put under ROOTPATH. So "album" becomes ROOTPATH, the
    // separator and "album", and the field shows it.
    if (!text.contains(W.FILE_DELIM2)) {
        text = W.ROOTPATH + W.FILE_DELIM + text;
        Edit4->setText(text);
    }
    // A folder (one that is there, or a name ending with the separator) gets
    // the album inside it, its first page "index.htm" as a web server looks
    // for, the thumbnails and pictures beside it in that folder.
    if (text.endsWith(W.FILE_DELIM) || text.endsWith(QLatin1Char('/')) || QFileInfo(text).isDir()) {
        // All trailing separators are cut, but never the last character. "D:\Web\\" becomes
        // "D:\Web\index.htm".
        while (text.size() > 1 && (text.endsWith(W.FILE_DELIM) || text.endsWith(QLatin1Char('/'))))
            text.chop(1);
        text += W.FILE_DELIM + QStringLiteral("index.htm");
        Edit4->setText(text);
    }
    // A page name without an extension gets ".Htm" (a dot in a folder's name does not count).
    if (!text.mid(text.lastIndexOf(W.FILE_DELIM2) + 1).contains(QLatin1Char('.'))) {
        text += ".Htm";
        Edit4->setText(text);
    }
    HTML_PATH = text;
    // An existing page is replaced only after a yes; no ends the check with false and nothing is
    // built.
    if (QFileInfo::exists(text.trimmed())) {
        if (!orvane::services().dialogs->yesNo(tr("HTML"), tr("Do you want to Replace HTML File - %1").arg(text)))
            return false;
        Edit4->setFocus();
    }
    return true;
}

void BatchArea::BuildHtmlAlbum()
{
    // TOTAL_PICS is the progress bar's total and the total in the status line.
    TOTAL_PICS = ListBox11->count();
    HPHEIGHT = Edit5->text();
    HPWIDTH = Edit6->text();
    HBACKCOLOR = orvane::batch::colourText(colourOf(CMBCLRB));
    HTEXTCOLOR = orvane::batch::colourText(colourOf(CMBCLRT));
    PAGE_TITLE = Edit7->text();
    const QString location = Edit4->text();
    const int cut = location.lastIndexOf(W.FILE_DELIM2);
    // TOPATH is the page's folder, where a zip named by a relative title is written.
    TOPATH = cut >= 0 ? location.left(cut) : QString();

    orvane::batch::AlbumOptions o;
    o.style = orvane::batch::AlbumStyle(CMBSTYLE->currentData().toInt());
    o.description = EditDescription->text();
    o.pictures = BatchFiles();
    o.pagePath = location.trimmed();
    o.title = PAGE_TITLE;
    o.widthText = HPWIDTH;
    o.heightText = HPHEIGHT;
    // PICSPERROW and PICSPERCOL are those the last build returned, and they stay 0 before the
    // first build.
    o.perRow = PICSPERROW;
    o.perColumn = PICSPERCOL;
    o.keepAspect = CHKASPECTRATIO->isChecked();
    o.localUse = RDUSE1->isChecked();
    o.backColour = HBACKCOLOR;
    o.textColour = HTEXTCOLOR;
    if (CHKZIP->isChecked()) {
        // Named by the title; a title without a folder puts it beside the pages.
        QString name = Edit7->text().trimmed();
        // An empty title names the zip after the page: "index.htm" gives "index".
        if (name.isEmpty())
            name = QFileInfo(o.pagePath).completeBaseName();
        // An absolute title is used as the zip's path as it stands, with only ".Zip" added and no
        // character replaced.
        if (QFileInfo(name).isAbsolute()) {
            o.zipPath = name + ".Zip";
        } else {
            // Characters no file name may hold on some system become "-".
            for (QChar &c : name)
                if (QStringLiteral("<>:\"/\\|?*").contains(c) || c.unicode() < 32)
                    c = QLatin1Char('-');
            // A relative title, with its characters replaced, is written into the page's folder.
            o.zipPath = TOPATH + W.FILE_DELIM + name + ".Zip";
        }
    }
    auto result = std::make_shared<orvane::batch::AlbumResult>();
    startRun(
        TOTAL_PICS,
        [o, result](RunState &run) {
            *result = orvane::batch::buildAlbum(
                o,
                [&run](int done, int, const QString &line) {
                    run.done = done;
                    const QMutexLocker locked(&run.lock);
                    run.line = line;
                },
                &run.cancel);
        },
        [this, result] {
            const orvane::batch::AlbumResult &r = *result;
            // The row, column and page counts of this build are kept for the status line and the
            // next build.
            PICSPERROW = r.perRow;
            PICSPERCOL = r.perColumn;
            LAST_PAGE = r.pages;
            // A cancelled build reports the thumbnails made so far and that no page was written.
            if (r.cancelled()) {
                W.setStatus(tr("Cancelled: %1 made, no HTML page written")
                                .arg(countText(r.added, QT_TR_N_NOOP("%n thumbnail"), QT_TR_N_NOOP("%n thumbnails"))));
                return;
            }
            // On an error the status line shows it, and the first page is still opened when some
            // page files were written.
            if (!r.ok()) {
                W.setStatus(tr("Error Creating HTML Page - %1").arg(r.error));
                if (!r.pageFiles.isEmpty())
                    W.ShellOpen(HTML_PATH);
                return;
            }
            // The time comes from the clock service and is shown in the locale's short date and
            // time formats.
            const QDateTime now = orvane::services().clock->now();
            const QLocale locale;
            QString text = "     " + tr("%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages")
                                         .arg(QString::number(r.added), locale.toString(now.date(), QLocale::ShortFormat),
                                              locale.toString(now.time(), QLocale::ShortFormat),
                                              QString::number(TOTAL_PICS), QString::number(LAST_PAGE));
            if (!r.unreadable.isEmpty())
                text += "; " + tr("cannot be read: %1").arg(QDir::toNativeSeparators(r.unreadable.join(", ")));
            W.setStatus(text);
            // After a build without error the first page is opened at HTML_PATH.
            W.ShellOpen(HTML_PATH);
        });
}
