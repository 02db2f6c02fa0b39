#pragma once
// The Text sub-tab (TabItem9): the text, its font, size, style and colour,
// and the lamp button that makes a press on the working picture write the
// text there (the drawing tools' FONT mode).
#include "edit/EditPanel.h"

#include <QFont>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class TColorPanel;

class TextSubTab : public EditPanel {
    Q_DECLARE_TR_FUNCTIONS(TextSubTab)
public:
    using EditPanel::EditPanel;
    void build();

    void TDrwOnOffBtn2Click();
    void ApplyFontStyle();
    // Takes the font and the size of the text rectangle (WKFONTWIDTH,
    // WKFONTHEIGHT) from the sub-tab, at the press that places the text.
    void prepareText();

    QFont Image1Font; // the font the text is written in on the working picture
    double WKFONTWIDTH = 100.0, WKFONTHEIGHT = 100.0;

    QPlainTextEdit *Memo1 = nullptr;
    QListWidget *ListBox9 = nullptr, *ListBox10 = nullptr;
    QCheckBox *CHKFONTBOLD = nullptr, *CHKFONTITALIC = nullptr, *CHKFONTUNDRL = nullptr, *CHKFONTSTRKE = nullptr;
    TColorPanel *ColorPanel2 = nullptr;
    QToolButton *TDrwOnOffBtn2 = nullptr;
    TImage *ImageOnOff3 = nullptr;
};
