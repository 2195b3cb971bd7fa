#pragma once
#include "recordlayout.h"

// The record of the energy-efficiency check reports: one heat generator with
// up to four thermal modules, three analyser readings each.
namespace Layouts {
const RecordLayout &rapporto(); // TRapporto, Rapporti.pro
}
