#pragma once
// "Options.cds": reading and writing the options record is the main window's
// (OptionsStore.cpp); its layout is an engine (core/engine/OptionsLayout.h).
#include "core/engine/OptionsLayout.h"
