#pragma once
// A report with known inputs and placeholder pictures of the program's sizes.

#include "report/ReportData.h"

ReportData SampleReportData();
// A picture of the given size in one colour, with a dark border.
QImage PlaceholderPicture(int width, int height, const QColor& color);
