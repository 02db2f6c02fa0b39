// The Cloud / EMail tab: the mail panel with its own toolbar, and the cloud
// services' tab control.
#include "share/MailArea.h"

#include "core/OptionsStore.h"

#include "core/widgets/Controls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Registers this area as the Cloud / EMail tab of the main window.
MailArea::MailArea(TOrvane1 &window) : TabArea(window, orvane::MainTab::CloudEMail) {}

void MailArea::build()
{
    auto *layout = new QHBoxLayout(page());
    PanelEM = makeControl<QWidget>(page(), "PanelEM", "Mail", QString());
    auto *mail = new QVBoxLayout(PanelEM);
    ToolBar3 = new QToolBar("Mail toolbar", PanelEM);
    ToolBar3->setObjectName("ToolBar3");
    // Helper that creates a toolbar button, stores it in the given pointer, shows its caption as
    // text and adds it to ToolBar3; only DownLoadBtn gets a handler here.
    auto tool = [this](QToolButton *&slot, const char *name, const QString &caption, const QString &hint) {
        slot = makeControl<QToolButton>(ToolBar3, name, caption, hint);
        slot->setText(caption);
        ToolBar3->addWidget(slot);
    };
    tool(ViewBtn, "ViewBtn", "View", "View Message");
    tool(DownLoadBtn, "DownLoadBtn", "Download", "Download Orvane");
    connect(DownLoadBtn, &QToolButton::clicked, this, &MailArea::DownLoadBtnClick);
    // The mail toolbar stays hidden until the tab is activated.
    ToolBar3->hide();
    mail->addWidget(ToolBar3);
    Label36 = makeControl<QLabel>(PanelEM, "Label36", QString(), QString());
    Label36->setText("Download 32bit Orvane to Resolve 64 bit SSL Library Problem & MediaPlayer Plays more MP4s etc. ");
    Label36->hide();
    mail->addWidget(Label36);
    StringGrid4 = makeControl<QTableWidget>(PanelEM, "StringGrid4", "Messages", QString());
    StringGrid4->setColumnCount(3);
    // Only the column count and headers are set here; started sets the column widths.
    StringGrid4->setHorizontalHeaderLabels({"From", "Subject", "Date"});
    mail->addWidget(StringGrid4, 1);
    Panel3 = makeControl<QWidget>(PanelEM, "Panel3", "Message", QString());
    auto *form = new QFormLayout(Panel3);
    Edit15 = makeControl<QLineEdit>(Panel3, "Edit15", "From", QString());
    Edit18 = makeControl<QLineEdit>(Panel3, "Edit18", "To", QString());
    form->addRow("From", Edit15);
    form->addRow("To", Edit18);
    mail->addWidget(Panel3, 1);
    layout->addWidget(PanelEM, 1);

    TabControl3 = makeControl<QTabWidget>(page(), "TabControl3", "Cloud services", QString());
    // Each cloud tab holds an album tree above a photo tree, both with equal stretch, and the tree
    // pointers are handed back through the reference arguments.
    auto cloudTab = [this](const QString &caption, QTreeWidget *&upper, const char *upperName, QTreeWidget *&lower,
                           const char *lowerName) {
        auto *page = new QWidget(TabControl3);
        auto *pageLayout = new QVBoxLayout(page);
        upper = makeControl<QTreeWidget>(page, upperName, caption + " albums", QString());
        lower = makeControl<QTreeWidget>(page, lowerName, caption + " photos", QString());
        pageLayout->addWidget(upper, 1);
        pageLayout->addWidget(lower, 1);
        TabControl3->addTab(page, caption);
    };
    cloudTab("Google Photos", ListVewAlbs, "ListVewAlbs", ListVewPhots, "ListVewPhots");
    cloudTab("Flickr", ListVewSets, "ListVewSets", ListVewPhots2, "ListVewPhots2");
    layout->addWidget(TabControl3, 1);
}

void MailArea::started() { SetMailGridColumns(); }

void MailArea::optionsRead(orvane::table::ClientDataSet &options)
{
    namespace F = orvane::OptionsField;
    // Null option fields leave the edits as they were.
    if (!options.IsNull(F::FromEMail))
        Edit15->setText(options.Fields(F::FromEMail).AsString());
    if (!options.IsNull(F::ToEMail1))
        Edit18->setText(options.Fields(F::ToEMail1).AsString());
    // When stored To addresses are in use, they override the ToEMail1 text just set.
    if (W.USETOEMAIL_FLG)
        FillToAddresses();
}

void MailArea::FillToAddresses()
{
    const QStringList to = W.StoredToAddresses();
    for (int i = 0; i < to.size(); ++i) {
        // Blank entries are skipped; each kept address is followed by ";", so "A" and "B" give
        // "A;B;".
        if (to[i].trimmed().isEmpty())
            continue;
        // The first address replaces the text; the others are added to it.
        Edit18->setText((i == 0 ? QString() : Edit18->text()) + to[i] + ";");
    }
}

void MailArea::shown()
{
    LayoutMailPanel();
    static const QStringList cyanStyles = {"Blue.Style", "Green.Style", "Purple.Style", "Gray.Style"};
    // Only for these styles, the four cloud trees get one fixed text colour; the message grid is
    // left alone.
    if (cyanStyles.contains(W.STYLE_NAME)) {
        for (QTreeWidget *view : {ListVewAlbs, ListVewPhots, ListVewSets, ListVewPhots2})
            TOrvane1::ApplyTextColor(view, 0xFF00FFFF);
    }
}

void MailArea::deactivated() { ToolBar3->hide(); }

void MailArea::activated()
{
    // The main toolbar is hidden while the mail toolbar shows; deactivated only hides the mail
    // toolbar again.
    W.ToolBar1->hide();
    ToolBar3->show();
    LayoutMailPanel();
}

void MailArea::styleChanged(orvane::AlphaColor textColour)
{
    for (QWidget *list : std::initializer_list<QWidget *>{StringGrid4, ListVewAlbs, ListVewPhots, ListVewSets,
                                                          ListVewPhots2})
        TOrvane1::ApplyTextColor(list, textColour);
}

void MailArea::relayout(int)
{
    // First pass, with zero sizes, is used only for the tab height, which must be set before the
    // lists are sized from the tab's real height.
    TabControl3->setFixedHeight(orvane::CloudListLayout(W.height(), 0, 0, 0).tabsHeight);
    const std::pair<QTreeWidget *, QTreeWidget *> pairs[] = {{ListVewAlbs, ListVewPhots}, {ListVewSets, ListVewPhots2}};
    for (auto [upper, lower] : pairs) {
        const orvane::CloudListSizes s =
            orvane::CloudListLayout(W.height(), TabControl3->width(), TabControl3->height(), upper->height());
        // Both trees of a page get the same width, and only the lower one gets a fixed height,
        // computed from the upper one's current height.
        upper->setFixedWidth(s.listWidth);
        lower->setFixedWidth(s.listWidth);
        lower->setFixedHeight(s.lowerHeight);
    }
    LayoutMailPanel();
}

void MailArea::DownLoadBtnClick() { W.ShellOpen("https://orvane.example/download/orvane8-32bit"); }

void MailArea::SetMailGridColumns()
{
    // From gets 100 pixels, and Subject and Date 200 each.
    StringGrid4->setColumnWidth(0, 100);
    StringGrid4->setColumnWidth(1, 200);
    StringGrid4->setColumnWidth(2, 200);
}

void MailArea::LayoutMailPanel()
{
    // The message edits follow the width of the mail panel.
    const int w = qMax(60, Panel3->width() - 125);
    for (QLineEdit *edit : {Edit15, Edit18})
        edit->setFixedWidth(w);
}
