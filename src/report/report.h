#pragma once
// The report renderer: templates (reporttemplate.h), texts that keep user
// input literal (reportmarkup.h), prepared pages with print, preview and PDF
// export (reportpages.h).
#include "reportmarkup.h"
#include "reportpages.h"
#include "reporttemplate.h"
