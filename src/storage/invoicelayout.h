#pragma once
#include "recordlayout.h"

// The record of the invoices issued: what the numbering counts and the list
// of invoices shows; the invoice itself is its XML file in Fatture/.
namespace Layouts {
const RecordLayout &fattura(); // TFattura, Fatture.pro
}
