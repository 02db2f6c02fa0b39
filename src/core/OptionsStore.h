#pragma once
// "Options.cds": reading and writing the options record is the main window's
// (OptionsStore.cpp); its layout is an engine (engines/core/OptionsLayout.h).
#include "engines/core/OptionsLayout.h"

#include <QList>
#include <QVariant>

#include <utility>

class TOrvane1;

namespace orvane {

// Writes the given fields (positions of OptionsField) into the stored options
// record and leaves every other field as it is stored, so a caller that
// changes one value (an album counter) never writes the options window's
// fields, which are empty until that window has been opened. "LastUpdated"
// becomes now. A file without a record receives the default record first.
// Nothing happens when there is no options file. Throws orvane::Error when
// the file cannot be read or written.
void UpdateStoredOptions(TOrvane1 &window, const QList<std::pair<int, QVariant>> &fields);

// The style name stored in the options file, read without changing anything
// (an unreadable file is left for the start-up's own read to set aside and
// report); empty when there is no file, no record or no style stored.
QString StoredStyleName(const QString &optionsFile);

} // namespace orvane
