#pragma once
// File > Export tables: the result tables as CSV files.

#include "model/Records.h"
#include "scenario/CsvTables.h"

#include <QString>

#include <string>

class QWidget;

// File > Export tables: the summary (the alternatives under their headers) under the name asked
// for and the three detail tables beside it. Stops at the first file that cannot be written.
// True when all were written.
bool ExportTables(QWidget* parent, const TMvUitvoer& results, const TAlternativeHeaders& headers,
                  const QString& proposed);
