#pragma once

#include <QString>

#include "print/headertemplate.h"

class CWordLib;
class QPrinter;
struct PrintSettings;

// Printing a library: the same pages on a printer and into a PDF.
namespace PrintOutput {

// The program's own texts for the header and footer fields, in GBK.
HeaderTemplate::FixedTexts programTexts();

// Prints pages from to to (counted from 1; 0 for the last page) on printer; false when
// the printer cannot be painted on.
bool print(QPrinter &printer, const PrintSettings &settings, const CWordLib &library, int from = 1, int to = 0);

// The whole library as a PDF at path, on the application's paper at 600 pixels per inch.
bool printToPdf(const QString &path, const PrintSettings &settings, const CWordLib &library);

} // namespace PrintOutput
