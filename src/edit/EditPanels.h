#pragma once
// Every sub-tab of the Edit tab, for code that works with the tab's
// controls as a whole (the tab's own sources and its window tests).
#include "edit/DrawingTools.h"
#include "edit/EditArea.h"
#include "edit/EditSubTab.h"
#include "edit/FilterPanel.h"
#include "edit/MergeSubTab.h"
#include "edit/ShapesSubTab.h"
#include "edit/TextSubTab.h"
#include "edit/UndoSteps.h"
