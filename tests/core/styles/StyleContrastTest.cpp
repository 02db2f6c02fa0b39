// Every style sheet the program ships, applied to real widgets of each kind
// and rendered offscreen: each text must stand out from what is drawn behind
// it by at least 4.5:1 (the WCAG 2 contrast ratio of relative luminances).
// Text is drawn without anti-aliasing, so the text pixels carry exactly the
// colour the style resolves to for that state, and the background is the
// colour most of the text's box is painted with.
#include "OpenControls.h"
#include "engines/core/MainWindowRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using orvane::testing::OpenCheckBox;
using orvane::testing::OpenGroupBox;
using orvane::testing::OpenRadioButton;

namespace {

// Used only by the per-style test; the harness test checks exact colours instead of a ratio.
constexpr double kMinimumContrast = 4.5;

// Turns an 8-bit sRGB channel into linear light: values up to 0.03928 (about 10 of 255) are
// divided by 12.92, higher ones go through the power curve, so 0 gives 0, 255 gives 1 and 128
// gives about 0.216.
double linear(int c8)
{
    const double c = c8 / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1.0 and black 0.0; alpha is ignored.
double luminance(QRgb c) { return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c)); }

// The same for either order of a and b, and always between 1 and 21: white on black gives 1.05 /
// 0.05 = 21, white on #808080 gives 1.05 / 0.266, about 3.95.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Lowercase #rrggbb, the form the harness test's expected colours are written in.
std::string hex(QRgb c) { return QColor(c).name().toStdString(); }

// The colours of a text as drawn: the background is the commonest colour of
// the text's box, the text the commonest of the others.
struct Reading {
    // Stays 0 with textPixels 0 when the box holds a single colour.
    QRgb text = 0;
    QRgb background = 0;
    int textPixels = 0;
    // Stays 1.0, a failing ratio, whenever fewer than 12 text pixels are found.
    double ratio = 1.0;
    QString describe() const
    {
        return QString("%1 on %2 (%3 text pixels): %4").arg(QColor(text).name(), QColor(background).name()).arg(textPixels).arg(ratio, 0, 'f', 2);
    }
};

// Two passes over one colour count: the commonest colour is the background, and the commonest of
// the rest is the text. Alpha is forced opaque so that pixels differing only in alpha count
// together. An empty box, or a null image from a missing tool tip, leaves the counts empty, so
// both colours stay 0 and the ratio 1.0. Ties go to whichever colour QHash yields first.
Reading readText(const QImage &image, const QRect &box)
{
    QHash<QRgb, int> counts;
    const QRect r = box.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    Reading reading;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best)
            best = it.value(), reading.background = it.key();
    // With anti-aliasing off the letters are one colour, so this second-commonest colour is the
    // text's own and not a blend.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.key() != reading.background && it.value() > reading.textPixels)
            reading.textPixels = it.value(), reading.text = it.key();
    // A text drawn in its background's colour leaves no pixels of its own.
    reading.ratio = reading.textPixels >= 12 ? contrast(reading.text, reading.background) : 1.0;
    return reading;
}


// Colours the main window gives its lists after a style change: the list's
// own text colour, and each tree item's.
void giveListColour(QWidget *list, QRgb colour)
{
    // Keeps any alpha of the colour, since the sheet is written in #AARRGGBB form.
    const QColor c = QColor::fromRgba(colour);
    // A sheet on the widget itself takes precedence over the application sheet for that widget, so
    // the list's text colour holds whatever style is applied.
    list->setStyleSheet(QStringLiteral("color: %1;").arg(c.name(QColor::HexArgb)));
    // Only items already in the tree are reached, so callers add their items before calling this.
    if (auto *tree = qobject_cast<QTreeWidget *>(list))
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            (*it)->setForeground(0, c);
}

// Moves each side inward by the given pixels to leave out borders and frames: shrunk(QRect(0, 0,
// 40, 20), 3) is QRect(3, 3, 34, 14).
QRect shrunk(const QRect &r, int by) { return r.adjusted(by, by, -by, -by); }

// One of each kind of control the program shows, in the states a person
// meets, under the application's current style sheet.
class Specimen {
public:
    // Builds every control, turns focus off, shows and waits for the window, and only then sends
    // hover events and opens the popups, menu and tool tip, which need a shown window. The window
    // image is grabbed later, on first use, so it sees all of these states.
    explicit Specimen(const QString &styleName)
    {
        window.setObjectName("Specimen");
        auto *toolBar = new QToolBar(&window);
        window.addToolBar(toolBar);
        tool = addTool(toolBar, "Open");
        toolHovered = addTool(toolBar, "Print");

        auto *central = new QWidget(&window);
        auto *grid = new QGridLayout(central);
        window.setCentralWidget(central);

        push = new QPushButton("Options", central);
        pushHovered = new QPushButton("Camera", central);
        grid->addWidget(push, 0, 0);
        grid->addWidget(pushHovered, 0, 1);

        tabs = new QTabWidget(central);
        tabs->setTabPosition(QTabWidget::South);
        for (const char *caption : {"ThumbNails", "Edit", "Organize"})
            tabs->addTab(new QWidget(tabs), caption);
        // Tab 0 stays unselected, tab 1 is the selected one, and tab 2 is hovered below, so the
        // three tab cases each read a different state.
        tabs->setCurrentIndex(1);
        grid->addWidget(tabs, 1, 0, 1, 2);

        list = new QListWidget(central);
        list->addItems({"Shapes item", "Selected item"});
        // Row 1 is the selected item and row 0 the plain one, as the list cases read them.
        list->setCurrentRow(1);
        grid->addWidget(list, 2, 0);

        tree = new QTreeWidget(central);
        tree->setHeaderLabels({"Subject"});
        tree->setRootIsDecorated(false);
        tree->addTopLevelItems({new QTreeWidgetItem(QStringList{"Tree item"}),
                                new QTreeWidgetItem(QStringList{"Chosen item"})});
        // As with the list, item 1 is the chosen one and item 0 the plain one.
        tree->setCurrentItem(tree->topLevelItem(1));
        grid->addWidget(tree, 2, 1);

        edit = new QLineEdit("Line editor", central);
        combo = new QComboBox(central);
        combo->addItems({"All Files", "Jpg"});
        spin = new QSpinBox(central);
        // The range is widened first; under the default maximum of 99 the value 8888 would be
        // clamped to 99.
        spin->setRange(0, 99999);
        spin->setValue(8888);
        memo = new QPlainTextEdit("Memo text", central);
        memo->setFixedHeight(60);
        grid->addWidget(edit, 3, 0);
        grid->addWidget(combo, 3, 1);
        grid->addWidget(spin, 4, 0);
        grid->addWidget(memo, 4, 1);

        label = new QLabel("Label text", central);
        check = new OpenCheckBox("Fill Rectangle", central);
        radio = new OpenRadioButton("Copy mode", central);
        group = new OpenGroupBox("Group title", central);
        // The group box gets a layout holding only a blank label, so the sole text inside it is
        // its title.
        new QVBoxLayout(group);
        group->layout()->addWidget(new QLabel(" ", group));
        grid->addWidget(label, 5, 0);
        grid->addWidget(check, 5, 1);
        grid->addWidget(radio, 6, 0);
        grid->addWidget(group, 6, 1);

        // The lists the main window colours by style, and the album tree,
        // whose colour is the same in every style.
        const QRgb styleColour = orvane::StyleTextColor(orvane::StylePosition(styleName + ".Style"));
        messages = new QTableWidget(1, 1, central);
        messages->setObjectName("StringGrid4");
        messages->setHorizontalHeaderLabels({"Subject"});
        messages->verticalHeader()->hide();
        messages->setItem(0, 0, new QTableWidgetItem("Message subject"));
        giveListColour(messages, styleColour);
        slideShows = colouredTree(central, "TreeView2", "Slide show", styleColour);
        // The same colour whatever the style, which the harness expects as #8a2be2.
        albums = colouredTree(central, "TreeView1", "Album name", 0xFF8A2BE2);
        // The cloud lists are cyan in the four styles the show handler names.
        const bool cyanCloud = QStringList{"Blue", "Green", "Purple", "Gray"}.contains(styleName);
        cloud = new QListWidget(central);
        cloud->setObjectName("ListVewAlbs");
        cloud->addItem("Cloud album");
        giveListColour(cloud, cyanCloud ? 0xFF00FFFF : styleColour);
        grid->addWidget(messages, 7, 0);
        grid->addWidget(slideShows, 7, 1);
        grid->addWidget(albums, 8, 0);
        grid->addWidget(cloud, 8, 1);

        status = new QLabel("Status text", &window);
        window.statusBar()->addWidget(status);

        menu = std::make_unique<QMenu>();
        menu->addAction("Menu item");
        menuSelected = menu->addAction("Chosen entry");

        // No control can take focus, so no focus frame or focus rule in a sheet changes the
        // colours read.
        for (QWidget *w : window.findChildren<QWidget *>())
            w->setFocusPolicy(Qt::NoFocus);
        window.resize(760, 900);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();

        // Hover the last tab, which is not the selected one.
        QTabBar *bar = tabBar();
        const QPoint inside = bar->tabRect(2).center();
        const QPointF global = bar->mapToGlobal(QPointF(inside));
        QHoverEvent enter(QEvent::HoverEnter, inside, global, QPointF(-1, -1));
        QApplication::sendEvent(bar, &enter);
        QHoverEvent move(QEvent::HoverMove, inside, global, inside);
        QApplication::sendEvent(bar, &move);

        // Showing the window sends the pointer's leave events; the hovered
        // buttons are marked after that.
        for (QWidget *w : {static_cast<QWidget *>(toolHovered), static_cast<QWidget *>(pushHovered)}) {
            // The style sheet's :hover rules follow whether the widget counts as under the mouse,
            // so this is set before the events are sent.
            w->setAttribute(Qt::WA_UnderMouse);
            const QPointF centre = QRectF(w->rect()).center();
            QHoverEvent enter(QEvent::HoverEnter, centre, w->mapToGlobal(centre), QPointF(-1, -1));
            QApplication::sendEvent(w, &enter);
            QHoverEvent move(QEvent::HoverMove, centre, w->mapToGlobal(centre), centre);
            QApplication::sendEvent(w, &move);
            // A plain mouse move follows the hover events, so a button that tracks the pointer
            // through mouse moves is hovered as well.
            QMouseEvent mouse(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &mouse);
        }

        // The popup has to be open for the combo list cases to grab its view, the active action
        // gives the selected menu case its state, and the tool tip must be up for toolTip() to
        // find it; the final processEvents lets them all show.
        combo->showPopup();
        menu->popup(QPoint(0, 0));
        menu->setActiveAction(menuSelected);
        QToolTip::showText(window.mapToGlobal(QPoint(20, 20)), "Tool tip text", &window);
        QApplication::processEvents();
    }

    // Closes the popup windows so they don't stay open into the next style's run; the menu itself
    // is freed by its unique_ptr after this body.
    ~Specimen()
    {
        QToolTip::hideText();
        menu->hide();
        combo->hidePopup();
    }

    // The tab widget's one tab bar, found as its child.
    QTabBar *tabBar() const { return tabs->findChild<QTabBar *>(); }

    // The image of a control and the box of its text, in that image's pixels.
    struct Shot {
        QImage image;
        QRect box;
    };
    // The box is given in w's own coordinates and mapped into the window's image; item cases pass
    // the viewport, because item rectangles are measured in viewport coordinates.
    Shot inWindow(const QWidget *w, const QRect &box) const
    {
        return {windowImage(), QRect(w->mapTo(&window, box.topLeft()), box.size())};
    }
    // Grabbed once, on first use, and shared by every case that reads the window, so state changes
    // made after that first call are not seen. The RGB32 format makes every pixel opaque.
    QImage windowImage() const
    {
        if (m_windowImage.isNull())
            m_windowImage = const_cast<QMainWindow &>(window).grab().toImage().convertToFormat(QImage::Format_RGB32);
        return m_windowImage;
    }

    // The tool tip is a top-level widget of class QTipLabel, picked out by its text; null if it
    // has already gone.
    QWidget *toolTip() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && static_cast<QLabel *>(w)->text() == "Tool tip text")
                return w;
        return nullptr;
    }

    QMainWindow window;
    QToolButton *tool, *toolHovered;
    QPushButton *push, *pushHovered;
    QTabWidget *tabs;
    QListWidget *list;
    QTreeWidget *tree;
    QLineEdit *edit;
    QComboBox *combo;
    QSpinBox *spin;
    QPlainTextEdit *memo;
    QLabel *label;
    OpenCheckBox *check;
    OpenRadioButton *radio;
    OpenGroupBox *group;
    QTableWidget *messages;
    QTreeWidget *slideShows, *albums;
    QListWidget *cloud;
    QLabel *status;
    // The menu has no parent, so the specimen owns it here.
    std::unique_ptr<QMenu> menu;
    // The second entry of the menu, the one made active.
    QAction *menuSelected;

private:
    // Text only, so the button holds no icon and its box holds just the caption.
    static QToolButton *addTool(QToolBar *bar, const QString &caption)
    {
        auto *b = new QToolButton(bar);
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(b);
        return b;
    }
    // The item is added before the colour is given, since giveListColour reaches only items
    // already in the tree.
    static QTreeWidget *colouredTree(QWidget *parent, const char *name, const QString &text, QRgb colour)
    {
        auto *t = new QTreeWidget(parent);
        t->setObjectName(name);
        t->setHeaderHidden(true);
        t->setRootIsDecorated(false);
        t->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
        giveListColour(t, colour);
        return t;
    }
    // Mutable so the const windowImage can fill this cache.
    mutable QImage m_windowImage;
};

// The name is also the key the harness test looks up its expected colours by; a new case without
// an entry there fails that test.
struct TextCase {
    const char *name;
    std::function<Specimen::Shot(const Specimen &)> shoot;
};

// The cast gives access to initStyleOption; the box passed is the specimen's OpenCheckBox.
QRect textRectOf(const QCheckBox *b)
{
    QStyleOptionButton o;
    static_cast<const OpenCheckBox *>(b)->initStyleOption(&o);
    return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
}

// Built once and shared by both tests; the order here is the order of checks and messages. Each
// case returns the image to read and the text's box in it.
const std::vector<TextCase> &textCases()
{
    using S = Specimen;
    static const std::vector<TextCase> cases = {
        {"tool button", [](const S &s) { return s.inWindow(s.tool, shrunk(s.tool->rect(), 3)); }},
        {"tool button hovered", [](const S &s) { return s.inWindow(s.toolHovered, shrunk(s.toolHovered->rect(), 3)); }},
        {"push button", [](const S &s) { return s.inWindow(s.push, shrunk(s.push->rect(), 5)); }},
        {"push button hovered", [](const S &s) { return s.inWindow(s.pushHovered, shrunk(s.pushHovered->rect(), 5)); }},
        {"tab", [](const S &s) { return s.inWindow(s.tabBar(), shrunk(s.tabBar()->tabRect(0), 3)); }},
        {"tab selected", [](const S &s) { return s.inWindow(s.tabBar(), shrunk(s.tabBar()->tabRect(1), 3)); }},
        {"tab hovered", [](const S &s) { return s.inWindow(s.tabBar(), shrunk(s.tabBar()->tabRect(2), 3)); }},
        {"list item",
         [](const S &s) { return s.inWindow(s.list->viewport(), s.list->visualItemRect(s.list->item(0))); }},
        {"list item selected",
         [](const S &s) { return s.inWindow(s.list->viewport(), s.list->visualItemRect(s.list->item(1))); }},
        {"tree item",
         [](const S &s) { return s.inWindow(s.tree->viewport(), s.tree->visualItemRect(s.tree->topLevelItem(0))); }},
        {"tree item selected",
         [](const S &s) { return s.inWindow(s.tree->viewport(), s.tree->visualItemRect(s.tree->topLevelItem(1))); }},
        {"header section",
         [](const S &s) {
             const QHeaderView *h = s.tree->header();
             // The first section's rectangle in the header's own coordinates, its full height,
             // then shrunk by 2.
             return s.inWindow(h, shrunk(QRect(h->sectionViewportPosition(0), 0, h->sectionSize(0), h->height()), 2));
         }},
        {"line editor", [](const S &s) { return s.inWindow(s.edit, shrunk(s.edit->rect(), 3)); }},
        {"combo box",
         [](const S &s) {
             // The option is filled by hand, as the field the text sits in depends only on the
             // frame, editability and current text.
             QStyleOptionComboBox o;
             o.initFrom(s.combo);
             o.editable = false;
             o.currentText = s.combo->currentText();
             return s.inWindow(s.combo, shrunk(s.combo->style()->subControlRect(QStyle::CC_ComboBox, &o,
                                                                                QStyle::SC_ComboBoxEditField, s.combo), 1));
         }},
        {"combo list item",
         [](const S &s) {
             const QAbstractItemView *v = s.combo->view();
             // The popup list is a separate window, so it is grabbed on its own and not read from
             // the window image. Entry 1 is not the current one and shows plainly.
             const QImage image = v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
             // Inside the outline some styles draw around the current entry.
             return S::Shot{image, shrunk(v->visualRect(v->model()->index(1, 0)).intersected(image.rect()), 2)};
         }},
        {"combo list item selected",
         [](const S &s) {
             const QAbstractItemView *v = s.combo->view();
             // Entry 0 is the combo's current item and shows selected in the open popup.
             const QImage image = v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
             // Inside the outline some styles draw around the current entry.
             return S::Shot{image, shrunk(v->visualRect(v->model()->index(0, 0)).intersected(image.rect()), 2)};
         }},
        {"spin box",
         [](const S &s) {
             // The spin box's number is drawn by the line editor inside it.
             const QLineEdit *e = s.spin->findChild<QLineEdit *>();
             return s.inWindow(e, shrunk(e->rect(), 1));
         }},
        {"memo", [](const S &s) { return s.inWindow(s.memo->viewport(), shrunk(s.memo->viewport()->rect(), 1)); }},
        {"label", [](const S &s) { return s.inWindow(s.label, s.label->rect()); }},
        {"check box", [](const S &s) { return s.inWindow(s.check, textRectOf(s.check)); }},
        {"radio button",
         [](const S &s) {
             QStyleOptionButton o;
             s.radio->initStyleOption(&o);
             return s.inWindow(s.radio, s.radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, s.radio));
         }},
        {"group box title",
         [](const S &s) {
             QStyleOptionGroupBox o;
             s.group->initStyleOption(&o);
             return s.inWindow(s.group, s.group->style()->subControlRect(QStyle::CC_GroupBox, &o,
                                                                         QStyle::SC_GroupBoxLabel, s.group));
         }},
        {"status bar text", [](const S &s) { return s.inWindow(s.status, s.status->rect()); }},
        {"message list (style colour)",
         [](const S &s) {
             // The cell's rectangle in viewport coordinates, shrunk by 1 to leave out the grid
             // lines.
             return s.inWindow(s.messages->viewport(), shrunk(s.messages->visualItemRect(s.messages->item(0, 0)), 1));
         }},
        {"message list header",
         [](const S &s) {
             const QHeaderView *h = s.messages->horizontalHeader();
             return s.inWindow(h, shrunk(QRect(h->sectionViewportPosition(0), 0, h->sectionSize(0), h->height()), 2));
         }},
        {"slide show tree (style colour)",
         [](const S &s) {
             return s.inWindow(s.slideShows->viewport(), s.slideShows->visualItemRect(s.slideShows->topLevelItem(0)));
         }},
        {"album tree (fixed colour)",
         [](const S &s) {
             return s.inWindow(s.albums->viewport(), s.albums->visualItemRect(s.albums->topLevelItem(0)));
         }},
        {"cloud list (style colour)",
         [](const S &s) { return s.inWindow(s.cloud->viewport(), s.cloud->visualItemRect(s.cloud->item(0))); }},
        {"menu item",
         [](const S &s) {
             // The menu is its own window, so it is grabbed separately; entry 0 is the one not
             // made active.
             return S::Shot{s.menu->grab().toImage().convertToFormat(QImage::Format_RGB32),
                            shrunk(s.menu->actionGeometry(s.menu->actions().at(0)), 1)};
         }},
        {"menu item selected",
         [](const S &s) {
             return S::Shot{s.menu->grab().toImage().convertToFormat(QImage::Format_RGB32),
                            shrunk(s.menu->actionGeometry(s.menuSelected), 1)};
         }},
        {"tool tip",
         [](const S &s) {
             QWidget *tip = s.toolTip();
             // With no tool tip the empty shot reads as no text pixels and a ratio of 1, so the
             // case fails and is not skipped.
             if (!tip)
                 return S::Shot{};
             return S::Shot{tip->grab().toImage().convertToFormat(QImage::Format_RGB32), shrunk(tip->rect(), 2)};
         }},
    };
    return cases;
}

// The shipped sheets, or those of a folder named by ORVANE_STYLE_DIR (a
// root folder's edited Styles, say).
QString readSheet(const QString &styleName)
{
    // An empty ORVANE_STYLE_DIR counts as unset.
    const QString folder = qEnvironmentVariableIsEmpty("ORVANE_STYLE_DIR")
                               ? QStringLiteral(ORVANE_SOURCE_DIR "/resources/styles")
                               : qEnvironmentVariable("ORVANE_STYLE_DIR");
    QFile f(folder + "/" + styleName + ".Style");
    // An empty result makes the per-style test stop on its assert.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Text drawn without anti-aliasing, so each text pixel has the text's colour.
class StyleFixture {
public:
    // Saves the application font and sets a copy without anti-aliasing; the destructor clears the
    // sheet and brings back the saved font. It must be made before the Specimen so it outlives it.
    StyleFixture()
    {
        QFont f = m_previousFont = QApplication::font();
        f.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(f);
    }
    ~StyleFixture()
    {
        qApp->setStyleSheet(QString());
        QApplication::setFont(m_previousFont);
    }

private:
    QFont m_previousFont;
};

} // namespace

// Each parameter is one style name.
class StyleContrastTest : public ::testing::TestWithParam<QString> {};

TEST_P(StyleContrastTest, EveryTextStandsOutFromItsBackground)
{
    const QString name = GetParam();
    const QString sheet = readSheet(name);
    ASSERT_FALSE(sheet.isEmpty()) << "no style sheet for " << name.toStdString();
    // Made after reading the sheet and before applying it; destroyed after the specimen, so the
    // specimen's windows go before the sheet and font are reset.
    StyleFixture fixture;
    qApp->setStyleSheet(sheet);
    const Specimen specimen(name);

    double worst = 1e9;
    QString worstCase;
    // EXPECT keeps the loop going, so every failing case of a style is reported, and the lowest
    // ratio is kept for the summary line.
    for (const TextCase &c : textCases()) {
        const Specimen::Shot shot = c.shoot(specimen);
        const Reading r = readText(shot.image, shot.box);
        EXPECT_GE(r.ratio, kMinimumContrast) << name.toStdString() << ", " << c.name << ": "
                                             << r.describe().toStdString();
        if (r.ratio < worst)
            worst = r.ratio, worstCase = c.name;
    }
    // A per-style summary printed whether the test passes or fails.
    std::printf("[ contrast ] %-22s worst %5.2f  (%s)\n", qPrintable(name), worst, qPrintable(worstCase));
}

// One test per style name, named after it, so each name must be one googletest accepts as a test
// name.
INSTANTIATE_TEST_SUITE_P(Styles, StyleContrastTest, ::testing::ValuesIn(orvane::StyleNames().toVector()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

// The measurement itself: a sheet that gives every state its own pair of
// colours must read back exactly those pairs, so the hover, selection, menu
// and tool tip cases really show the state they name.
TEST(StyleContrastHarnessTest, ReadsTheColoursOfEachStateFromThePixels)
{
    struct Expected {
        const char *name;
        const char *text;
        const char *background;
    };
    // Each case's expected colours as the sheet below sets them.
    const Expected expected[] = {
        {"tool button", "#ffe0e0", "#200000"},
        {"tool button hovered", "#ffc0c0", "#400000"},
        {"push button", "#e0ffe0", "#002000"},
        {"push button hovered", "#c0ffc0", "#004000"},
        {"tab", "#e0e0ff", "#000020"},
        {"tab selected", "#c0c0ff", "#000040"},
        {"tab hovered", "#a0a0ff", "#000060"},
        {"list item", "#101000", "#f0f0a0"},
        {"list item selected", "#202000", "#c0c080"},
        {"tree item", "#101000", "#f0f0a0"},
        {"tree item selected", "#202000", "#c0c080"},
        {"header section", "#003030", "#a0ffff"},
        {"line editor", "#300030", "#ffa0ff"},
        {"combo box", "#300030", "#ffa0ff"},
        {"combo list item", "#303000", "#ffffc0"},
        {"combo list item selected", "#ffffff", "#606000"},
        {"spin box", "#300030", "#ffa0ff"},
        {"memo", "#300030", "#ffa0ff"},
        {"label", "#f0f0f0", "#101010"},
        {"check box", "#f0f0f0", "#101010"},
        {"radio button", "#f0f0f0", "#101010"},
        {"group box title", "#f0f0f0", "#101010"},
        {"status bar text", "#f0f0f0", "#101010"},
        {"message list (style colour)", "#ffffff", "#f0f0a0"}, // Air: white, as the main window sets it
        {"message list header", "#003030", "#a0ffff"},
        {"slide show tree (style colour)", "#ffffff", "#f0f0a0"},
        {"album tree (fixed colour)", "#8a2be2", "#f0f0a0"},
        {"cloud list (style colour)", "#ffffff", "#f0f0a0"},
        {"menu item", "#500000", "#ffd0d0"},
        {"menu item selected", "#005000", "#d0ffd0"},
        {"tool tip", "#000050", "#d0d0ff"},
    };
    // Every state has its own pair of colours, so a case that read the wrong state, or picked up
    // the wrong pixels, would read a pair other than its own. The QWidget rule covers the label,
    // check box, radio button, group title and status text.
    const QString sheet = R"(
        QWidget { background-color: #101010; color: #f0f0f0; font-size: 9pt; }
        QToolButton { background-color: #200000; color: #ffe0e0; border: none; }
        QToolButton:hover { background-color: #400000; color: #ffc0c0; }
        QPushButton { background-color: #002000; color: #e0ffe0; border: none; }
        QPushButton:hover { background-color: #004000; color: #c0ffc0; }
        QTabBar::tab { background-color: #000020; color: #e0e0ff; padding: 4px 8px; }
        QTabBar::tab:selected { background-color: #000040; color: #c0c0ff; }
        QTabBar::tab:hover:!selected { background-color: #000060; color: #a0a0ff; }
        QListWidget, QTreeWidget, QTableWidget { background-color: #f0f0a0; color: #101000; border: none;
            selection-background-color: #c0c080; selection-color: #202000; }
        QHeaderView::section { background-color: #a0ffff; color: #003030; border: none; }
        QLineEdit, QComboBox, QSpinBox, QPlainTextEdit { background-color: #ffa0ff; color: #300030; border: none; }
        QComboBox QAbstractItemView { background-color: #ffffc0; }
        QComboBox::item { color: #303000; }
        QComboBox::item:selected { background-color: #606000; color: #ffffff; }
        QMenu { background-color: #ffd0d0; color: #500000; }
        QMenu::item:selected { background-color: #d0ffd0; color: #005000; }
        QToolTip { background-color: #d0d0ff; color: #000050; border: none; }
    )";
    StyleFixture fixture;
    qApp->setStyleSheet(sheet);
    // With "Air", the style-coloured lists get white text and the cloud list is not cyan.
    const Specimen specimen("Air");
    for (const TextCase &c : textCases()) {
        const auto e = std::find_if(std::begin(expected), std::end(expected),
                                    [&c](const Expected &x) { return std::strcmp(x.name, c.name) == 0; });
        // Stops at the first case with no expected entry.
        ASSERT_NE(e, std::end(expected)) << "no expected colours for " << c.name;
        const Specimen::Shot shot = c.shoot(specimen);
        const Reading r = readText(shot.image, shot.box);
        EXPECT_EQ(hex(r.text), e->text) << c.name << ": " << r.describe().toStdString();
        EXPECT_EQ(hex(r.background), e->background) << c.name << ": " << r.describe().toStdString();
        // The same 12-pixel bar readText needs before it computes a ratio.
        EXPECT_GE(r.textPixels, 12) << c.name;
    }
}
