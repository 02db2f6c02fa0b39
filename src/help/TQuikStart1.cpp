/*
 * A paged getting-started tour. The whole tour text is loaded into the hidden Memo2, one line per
 * block, and each page copies a fixed range of those lines into the visible Memo1 and centres
 * them. kPageLines holds the ranges, and WkIndex is the 1-based page shown. WkIndex is reset to 1
 * on every show, moved forward with wrap-around by Next, and moved back by Back, stopping at 1.
 * The constructor registers the window as the main window's QuikStart, which ShowQuikStart shows
 * when it is set.
 */
#include "help/TQuikStart1.h"

#include "core/TOrvane1.h"
#include "engines/core/HelpTopics.h"
#include "engines/core/Translations.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// First and last line (0-based, inclusive) of each page in the tour text.
constexpr int kPageLines[TQuikStart1::kPages][2] = {{0, 4},   {5, 9},   {10, 14}, {15, 18}, {19, 22},
                                                    {23, 26}, {27, 30}, {31, 34}, {35, 38}};
} // namespace

TQuikStart1::TQuikStart1(TOrvane1 &window, QWidget *parent) : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    // Without this registration ShowQuikStart has nothing to show.
    window.QuikStart = this;
    setObjectName("QuikStart1");
    setWindowTitle(tr("Getting Started"));
    resize(633, 524);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(this);
    bar->setObjectName("ToolBar1");
    auto button = [bar, this](const char *name, const QString &caption, QStyle::StandardPixmap icon) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAccessibleName(caption);
        bar->addWidget(b);
        return b;
    };
    PrevBtn = button("PrevBtn", tr("Back"), QStyle::SP_ArrowBack);
    NextBtn = button("NextBtn", tr("Next"), QStyle::SP_ArrowForward);
    CloseBtn = button("CloseBtn", tr("Close"), QStyle::SP_DialogCloseButton);
    CHKQUIKTIPS = new QCheckBox(tr("Do Not Dipslay Start Up Tips Next Start Up."), this);
    CHKQUIKTIPS->setObjectName("CHKQUIKTIPS");
    CHKQUIKTIPS->hide();
    layout->addWidget(bar);
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setAccessibleName(tr("Getting Started"));
    Memo1->setReadOnly(true);
    // The page's large type: as the memo's own style, so that the style sheet
    // of the program's style (which sets every control's font) does not
    // replace it.
    QFont font = Memo1->font();
    font.setPointSize(16);
    Memo1->setFont(font);
    Memo1->setStyleSheet("QTextEdit { font-size: 16pt; }");
    layout->addWidget(Memo1, 1);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->hide();
    // Memo2 is filled here, once, so that every later ShowPage reads its lines from it.
    LoadTour(orvane::CurrentLanguage());
    connect(PrevBtn, &QToolButton::clicked, this, &TQuikStart1::PrevBtnClick);
    connect(NextBtn, &QToolButton::clicked, this, &TQuikStart1::NextBtnClick);
    connect(CloseBtn, &QToolButton::clicked, this, &TQuikStart1::CloseBtnClick);
}

TQuikStart1::~TQuikStart1()
{
}

void TQuikStart1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The application-wide style sheet already gives this window the main window's look.
    WkIndex = 1;
    // Each show starts the tour again at its first page.
    ShowPage(WkIndex);
}

void TQuikStart1::ShowPage(int page)
{
    Memo1->clear();
    const QTextDocument *doc = Memo2->document();
    QStringList lines;
    for (int line = kPageLines[page - 1][0]; line <= kPageLines[page - 1][1]; ++line)
        lines << doc->findBlockByNumber(line).text();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    // Centre every paragraph of the page.
    QTextCursor cursor(Memo1->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The selection spans the whole document, so the alignment is merged into every paragraph of
    // the page.
    cursor.mergeBlockFormat(centred);
}

void TQuikStart1::LoadTour(const QString &language)
{
    Memo2->setPlainText(orvane::ReadHelpText(QStringLiteral(":/help/Tour.txt"), language).trimmed());
}

void TQuikStart1::NextBtnClick()
{
    // Next wraps around: from the last page, kPages, it goes back to page 1.
    WkIndex = WkIndex >= kPages ? 1 : WkIndex + 1;
    ShowPage(WkIndex);
}

void TQuikStart1::PrevBtnClick()
{
    // Back does not wrap: on page 1 it stays on page 1 and only redraws it.
    WkIndex = qMax(1, WkIndex - 1);
    ShowPage(WkIndex);
}

void TQuikStart1::CloseBtnClick() { close(); }

void TOrvane1::ShowQuikStart()
{
    // Nothing happens when no tour window has been registered.
    if (QuikStart)
        QuikStart->show();
}
