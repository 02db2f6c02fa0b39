#pragma once
// The filter panel of the Edit sub-tab: the category and filter lists
// (ListBox1, ListBox2, in the sub-tab's Panel10), the parameter rows of the
// chosen filter (ListBox3 in Layout1), a grip on the working picture per
// point parameter, and RunFilter.
#include "edit/EditPanel.h"

#include <memory>

class QListWidget;
class TColorComboBox;
class TSelectionPoint;
class TTrackBar;
namespace orvane::filters {
class Filter;
}

class FilterPanel : public EditPanel {
    Q_DECLARE_TR_FUNCTIONS(FilterPanel)
public:
    using EditPanel::EditPanel;
    // Builds the lists into the Edit sub-tab (its Panel10 and its page).
    void build();

    void ListBox1Click();
    void ListBox2Click();
    void RunFilter();
    void FilterTrackChange(TTrackBar *track);
    void FilterColorChange(TColorComboBox *box);
    void FilterPointChange(TSelectionPoint *point);
    void FillFilterLists();
    void ResizePanel10();

    // The filter chosen on the Edit sub-tab: what its parameter rows and points
    // set and what RunFilter runs (a quick adjustment does not replace it).
    std::shared_ptr<orvane::filters::Filter> EditFilter;

    QWidget *Layout1 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr;

private:
    // The same run as RunFilter on a worker thread, for settings that change
    // while the pointer drags.
    void runFilterInBackground();
    // The parameter of the chosen filter at a row's or grip's tag.
    QString parameterAt(int tag) const;
};
