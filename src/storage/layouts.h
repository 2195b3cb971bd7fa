#pragma once
#include "recordlayout.h"

// The three record types of the archives, fields in file order.
namespace Layouts {
const RecordLayout &contratto(); // TSchedaContratto, Contratti.pro
const RecordLayout &cliente();   // TSchedaCliente, Clienti.pro
const RecordLayout &lavoro();    // TSchedaLavoro, YYYY.lav
}
