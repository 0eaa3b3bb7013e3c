#pragma once
// The document information of a PDF file (Title, Creator, Pages, ...) as pdfinfo reads it.

#include <QMap>
#include <QString>

// Whether pdfinfo is installed.
bool HasPdfInfo();
// Each field by its name; empty when the file cannot be read.
QMap<QString, QString> PdfInfo(const QString& pdfPath);
