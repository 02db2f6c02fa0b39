// The Text sub-tab: the text to write on the working picture, its font,
// size, style and colour, and the lamp button of text mode. The text itself
// is written by the drawing tools' pointer release (edit/DrawingTools.cpp).
#include "edit/TextSubTab.h"

#include "core/TOrvane1.h"
#include "edit/ColorPanel.h"
#include "edit/DrawingTools.h"
#include "edit/EditArea.h"
#include "engines/shapes/Strokes.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using orvane::edit::label;
using orvane::edit::lampRow;

// Stacks the text box and the font and size lists (each given stretch 1), then the style row, the
// colour panel and the lamp row on TabItem9.
void TextSubTab::build()
{
    auto *layout = new QVBoxLayout(A.TabItem9);
    Memo1 = makeControl<QPlainTextEdit>(A.TabItem9, "Memo1", tr("Text"), tr("Enter Text to Add to Photo"));
    layout->addWidget(Memo1, 1);

    auto *lists = new QHBoxLayout;
    ListBox9 = makeControl<QListWidget>(A.TabItem9, "ListBox9", tr("Font"), tr("Select Font to Add to Photo"));
    ListBox9->addItems({"Arial", "Arial Black", "Botang", "Book Antiqua", "Calibri", "Comic Sans MS", "Courier",
                        "Courier New", "Impact", "Modern", "MS Serif", "MS San Serif", "Papyrus",
                        "Times New Roman", "Script", "Segove UI", "Small Fonts", "System", "Tahoma", "Verdana"});
    // Selecting rows here means prepareText finds a family and a size before the user picks any.
    ListBox9->setCurrentRow(0);
    ListBox10 = makeControl<QListWidget>(A.TabItem9, "ListBox10", tr("Size", "of the font"), tr("Set Size of Font"));
    ListBox10->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "28", "36", "48", "72"});
    ListBox10->setCurrentRow(4); // "12"
    ListBox10->setFixedWidth(70);
    lists->addWidget(ListBox9, 1);
    lists->addWidget(ListBox10);
    layout->addLayout(lists, 1);

    auto *styles = new QHBoxLayout;
    // The box is taken by reference so the lambda fills the member pointer; the boxes enter the
    // row in call order.
    auto style = [this, styles](QCheckBox *&box, const char *name, const QString &caption) {
        box = makeControl<QCheckBox>(A.TabItem9, name, caption, QString());
        box->setText(caption);
        styles->addWidget(box);
    };
    style(CHKFONTBOLD, "CHKFONTBOLD", tr("Bold"));
    style(CHKFONTITALIC, "CHKFONTITALIC", tr("Italic"));
    style(CHKFONTUNDRL, "CHKFONTUNDRL", tr("UnderLine"));
    style(CHKFONTSTRKE, "CHKFONTSTRKE", tr("Strike"));
    // The stretch keeps the four boxes at the left of the row.
    styles->addStretch(1);
    layout->addLayout(styles);

    layout->addWidget(label(A.TabItem9, tr("Select Font Color:")));
    ColorPanel2 = makeControl<TColorPanel>(A.TabItem9, "ColorPanel2", tr("Select Font Color:"), QString(), Qt::white);
    layout->addWidget(ColorPanel2);
    layout->addLayout(lampRow(A.TabItem9, ImageOnOff3, "ImageOnOff3", TDrwOnOffBtn2, "TDrwOnOffBtn2", QString(),
                              tr("Add Text to Photo"), tr("Activate Add Text to Photo")));

    connect(TDrwOnOffBtn2, &QToolButton::clicked, this, &TextSubTab::TDrwOnOffBtn2Click);
    // The lamp image and the button run the same toggle.
    connect(ImageOnOff3, &TImage::clicked, this, &TextSubTab::TDrwOnOffBtn2Click);
}

// Toggles text mode on DRAW4_FLG. Turning it on calls ResetDrawModes first, then lights the lamp
// and sets DRAW_MODE to FONT. Turning it off only clears this mode's flags and lamp.
void TextSubTab::TDrwOnOffBtn2Click()
{
    DrawingTools &draw = *A.Draw;
    if (draw.DRAW4_FLG) {
        showLamp(ImageOnOff3, false);
        draw.DRAW_FLG = false;
        draw.DRAW_MODE.clear();
        draw.DRAW4_FLG = false;
        return;
    }
    draw.ResetDrawModes();
    showLamp(ImageOnOff3, true);
    draw.DRAW_FLG = true;
    draw.DRAW_MODE = QStringLiteral("FONT");
    draw.DRAW4_FLG = true;
}

void TextSubTab::ApplyFontStyle()
{
    // Each flag is set or cleared, so unchecking a box removes that style from the font.
    Image1Font.setBold(CHKFONTBOLD->isChecked());
    Image1Font.setItalic(CHKFONTITALIC->isChecked());
    Image1Font.setUnderline(CHKFONTUNDRL->isChecked());
    Image1Font.setStrikeOut(CHKFONTSTRKE->isChecked());
}

void TextSubTab::prepareText()
{
    if (QListWidgetItem *family = ListBox9->currentItem())
        Image1Font.setFamily(family->text());
    if (QListWidgetItem *size = ListBox10->currentItem()) {
        // The list's numbers become pixel sizes: "12" gives 12 pixels. Text that is not a number
        // converts to 0 and is skipped, keeping the previous size.
        const int pixels = size->text().toInt();
        if (pixels > 0)
            Image1Font.setPixelSize(pixels);
    }
    ApplyFontStyle();
    // The box is measured from the text box's content at the font's pixel size, after the style
    // flags are applied.
    const QSizeF box = orvane::shapes::TextBoxSize(Memo1->toPlainText(), Image1Font.pixelSize());
    WKFONTWIDTH = box.width();
    WKFONTHEIGHT = box.height();
}
