#include "invoicelayout.h"

namespace Layouts {

// Amounts are text with a comma and two places, as the work sheets keep them;
// the date is dd/mm/yyyy and the year its four digits, kept apart so that the
// numbering of a year counts without reading dates.
const RecordLayout &fattura() {
    static const RecordLayout layout("TFattura", {
        {"Numero", 20}, {"Data", 10}, {"Anno", 4},
        {"NumScheda", 30}, {"AnnoScheda", 4},
        {"Cliente", 80}, {"CodFiscPartitaIva", 16},
        {"Imponibile", 15}, {"Imposta", 15}, {"Totale", 15},
        {"NomeFile", 40}});
    return layout;
}

}
