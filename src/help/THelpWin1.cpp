#include "help/THelpWin1.h"

#include "core/TOrvane1.h"
#include "engines/core/HelpTopics.h"
#include "engines/core/Translations.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using orvane::MainTab;

THelpWin1::THelpWin1(TOrvane1 &window) : QDialog(&window, Qt::Window), W(window)
{
    setObjectName("HelpWin1");
    setWindowTitle(tr("Orvane Help"));
    resize(475, 498);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setAccessibleName(tr("Help tools"));
    auto button = [this](const char *name, const QString &caption, const QString &hint, QStyle::StandardPixmap icon) {
        auto *b = makeControl<QToolButton>(ToolBar1, name, caption, hint);
        b->setText(caption);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        ToolBar1->addWidget(b);
        return b;
    };
    PreviousBtn = button("PreviousBtn", tr("Previous"), tr("Previous Help Text"), QStyle::SP_ArrowBack);
    auto *gap1 = new QWidget(ToolBar1);
    gap1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(gap1);
    NextBtn = button("NextBtn", tr("Next"), tr("Next Help Text"), QStyle::SP_ArrowForward);
    auto *gap2 = new QWidget(ToolBar1);
    gap2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(gap2);
    ContentBtn = button("ContentBtn", tr("Contents"), tr("Help Table of Contents"), QStyle::SP_FileDialogContentsView);
    layout->addWidget(ToolBar1);

    // The text and the contents list share the place below the toolbar; the
    // list is laid over the text while it is shown.
    auto *area = new QWidget(this);
    area->setObjectName("HelpArea");
    auto *stack = new QVBoxLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    Memo1 = makeControl<QTextEdit>(area, "Memo1", tr("Help text"), tr("Double Click to Enlarge Text"));
    Memo1->setReadOnly(true);
    SetTextSize(14);
    stack->addWidget(Memo1);
    ListBox1 = makeControl<QListWidget>(area, "ListBox1", tr("Help contents"), tr("Select a Help Topic"));
    ListBox1->setAccessibleDescription(ListBox1->toolTip());
    for (const QString &entry : orvane::HelpContents())
        ListBox1->addItem(entry.isEmpty() ? entry : QCoreApplication::translate("HelpTopics", entry.toUtf8().constData()));
    // The empty entry cannot be chosen with the keyboard either.
    ListBox1->item(3)->setFlags(Qt::NoItemFlags);
    ListBox1->item(3)->setSizeHint(QSize(10, 8));
    stack->addWidget(ListBox1);
    ListBox1->hide();
    layout->addWidget(area, 1);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->hide();
    LoadHelpText(orvane::CurrentLanguage());

    connect(PreviousBtn, &QToolButton::clicked, this, &THelpWin1::PreviousBtnClick);
    connect(NextBtn, &QToolButton::clicked, this, &THelpWin1::NextBtnClick);
    connect(ContentBtn, &QToolButton::clicked, this, &THelpWin1::ContentBtnClick);
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ListBox1Click(ListBox1->row(item)); });
    EventHook::onEnterKey(ListBox1, [this] { ListBox1Click(ListBox1->currentRow()); });
    EventHook::install(Memo1->viewport(), [this](QEvent *e) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            Memo1DblClick();
            return true;
        }
        return false;
    });

    // Create handler.
    HELPWIN_FLG = true;
    move(W.geometry().topLeft());
    ListBox1->setCurrentRow(0);
}

THelpWin1::~THelpWin1()
{
    HELPWIN_FLG = false;
}

void THelpWin1::LoadHelpText(const QString &language)
{
    // Every topic's text file, one after the other; a topic's range is where
    // its lines start in the whole text and how many there are.
    QStringList all;
    m_ranges.clear();
    for (int topic = 1; topic <= orvane::HelpTopicCount; ++topic) {
        const QString text = orvane::ReadHelpText(orvane::HelpTopicResource(topic), language).trimmed();
        QStringList lines;
        if (!text.isEmpty())
            lines = text.split(QLatin1Char('\n'));
        m_ranges.append({int(all.size()), int(lines.size())});
        all += lines;
    }
    Memo2->setPlainText(all.join(QLatin1Char('\n')));
}

QString THelpWin1::TopicText(int topic) const
{
    if (topic < 1 || topic > m_ranges.size())
        return {};
    const QTextDocument *doc = Memo2->document();
    QStringList lines;
    const auto [first, count] = m_ranges.at(topic - 1);
    for (int line = first; line < first + count; ++line)
        lines << doc->findBlockByNumber(line).text();
    return lines.join(QLatin1Char('\n'));
}

void THelpWin1::ShowTopic(int topic)
{
    CurrentTopic = topic;
    Memo1->clear();
    const QString text = TopicText(topic);
    if (text.isEmpty())
        return;
    // Into the document: the edit's own text would take the format at its
    // cursor (the last title's bold).
    Memo1->document()->setPlainText(text);
    // Every paragraph centred; the first line is the topic's title.
    QTextCursor cursor(Memo1->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(10); // a little room between paragraphs
    cursor.mergeBlockFormat(centred);
    QTextCursor title(Memo1->document()->firstBlock());
    title.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    title.mergeCharFormat(bold);
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setAccessibleName(tr("Help: %1").arg(Memo1->document()->firstBlock().text()));
}

// ---------------------------------------------------------------- show

void THelpWin1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void THelpWin1::FormShow()
{
    TOrvane1 &m = W;
    orvane::HelpOrigin origin;
    origin.cloud = m.FRMCLOUD_FLG;
    origin.tether = m.FRMTETH_FLG;
    origin.camera = m.FRMCAM_FLG;
    origin.print = m.FRMPRINT_FLG;
    origin.options = m.FRMOPTIONS_FLG;
    origin.tab = m.activeTab();
    if (m.Upcalls.editSubTabShown)
        origin.editSubTabActive = m.Upcalls.editSubTabShown();
    ShowTopic(orvane::HelpTopicFor(origin));
    SyncContents();
    m.FRMCLOUD_FLG = m.FRMTETH_FLG = m.FRMCAM_FLG = m.FRMPRINT_FLG = m.FRMOPTIONS_FLG = false;
    // The main window's tab change handler runs for the Slide Show tab and
    // then again for the tab that was active, which is shown as before.
    const MainTab active = m.activeTab();
    if (active != MainTab::SlideShow) {
        m.setActiveTab(MainTab::SlideShow);
        m.setActiveTab(active);
    }
}

void THelpWin1::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // In the macOS mode the topic follows the place each time the window is activated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && W.MAC_FLG)
        FormShow();
}

void THelpWin1::resizeEvent(QResizeEvent *event)
{
    // The toolbar's stretches keep Next in the middle and Contents at the right.
    QDialog::resizeEvent(event);
}

// ---------------------------------------------------------------- contents and walking

void THelpWin1::SyncContents()
{
    // The contents list marks the entry of the topic shown (none when it has none).
    const int entry = orvane::HelpContentsEntryOfTopic(CurrentTopic);
    const QSignalBlocker block(ListBox1);
    if (entry >= 0)
        ListBox1->setCurrentRow(entry);
    else
        ListBox1->setCurrentRow(-1);
}

void THelpWin1::ContentBtnClick()
{
    if (ListBox1->isVisible()) {
        ListBox1->hide();
        Memo1->show();
        ContentBtn->setText(tr("Contents"));
    } else {
        ContentBtn->setText(tr("Contents Off"));
        Memo1->hide();
        ListBox1->show();
        ListBox1->setFocus();
    }
    ContentBtn->setAccessibleName(ContentBtn->text());
}

void THelpWin1::ListBox1Click(int position)
{
    const int topic = orvane::HelpTopicOfContentsEntry(position);
    if (topic == orvane::NoHelpTopic)
        return; // the empty entry: the list stays open
    ShowTopic(topic);
    SyncContents();
    ListBox1->hide();
    Memo1->show();
    ContentBtn->setText(tr("Contents"));
    ContentBtn->setAccessibleName(ContentBtn->text());
}

void THelpWin1::NextBtnClick()
{
    ShowTopic(orvane::NextHelpTopic(CurrentTopic));
    SyncContents();
}

void THelpWin1::PreviousBtnClick()
{
    ShowTopic(orvane::PreviousHelpTopic(CurrentTopic));
    SyncContents();
}

void THelpWin1::Memo1DblClick() { SetTextSize(TextSize + 1); }

void THelpWin1::SetTextSize(int points)
{
    // The size is the text's own rule, so the style's font size for text
    // fields does not replace it; the colours stay the style's.
    TextSize = points;
    Memo1->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(points));
}

// ---------------------------------------------------------------- main window

void TOrvane1::ShowHelpWin()
{
    // Owned by the main window, closed with it: its child once made.
    auto *help = findChild<THelpWin1 *>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new THelpWin1(*this);
    if (help->isVisible())
        help->FormShow(); // asked again while open: the topic follows the new place
    else
        help->show();
    help->raise();
    help->activateWindow();
}

void TOrvane1::THelpBtnClick() { ShowHelpWin(); }
