#pragma once

#include "platform/seam.h"

class QPrinter;
class QWidget;

// The Print and Print Setup dialogs on a printer. Tests put an answer in their place.
namespace PrintDialogs {

// What is offered and, after the dialog, what was chosen.
struct PrintChoice
{
    enum class Range { All, Selection, Pages };

    bool selectionOffered = false;
    int lastPage = 1;
    Range range = Range::All;
    int fromPage = 1;
    int toPage = 1;
    // A tab of the caller's own choices, shown in the dialog and handed back to the caller
    // (without a parent) when it closes.
    QWidget *optionsTab = nullptr;
};

using PrintSeam = Seam<bool(QPrinter &printer, PrintChoice &choice)>;
using SetupSeam = Seam<bool(QPrinter &printer)>;

// The Print dialog: printer, pages or selection, copies, and a PDF file always among the
// printers. False when cancelled.
bool choosePrint(QWidget *parent, QPrinter &printer, PrintChoice &choice);
// Printer, paper and orientation for later jobs. False when cancelled.
bool setUpPrinter(QWidget *parent, QPrinter &printer);

// While they hold a replacement, no real dialog is shown.
PrintSeam &printSeam();
SetupSeam &setupSeam();

} // namespace PrintDialogs
