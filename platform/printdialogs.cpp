/*
 * Shows Qt's Print and Page Setup dialogs on the caller's printer, or hands the call to the seam's
 * replacement when a test has set one. The real path shows the arrow cursor while the dialog waits
 * and sets the shared resolution on the printer afterwards. choosePrint fills the caller's
 * PrintChoice from the dialog only when it is accepted.
 */
#include "platform/printdialogs.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "platform/normalcursorscope.h"
#include "platform/printersettings.h"

namespace PrintDialogs {

namespace {

// Any other range, such as AllPages or CurrentPage, is reported as All.
PrintChoice::Range rangeOf(QAbstractPrintDialog::PrintRange range)
{
    switch (range) {
    case QAbstractPrintDialog::Selection: return PrintChoice::Range::Selection;
    case QAbstractPrintDialog::PageRange: return PrintChoice::Range::Pages;
    default: return PrintChoice::Range::All;
    }
}

} // namespace

bool choosePrint(QWidget *parent, QPrinter &printer, PrintChoice &choice)
{
    // A replacement gets the printer and choice untouched and its result is returned; the cursor
    // and the resolution are left alone.
    if (printSeam().isReplaced())
        return printSeam().call(printer, choice);
    NormalCursorScope arrow;
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("PrintDialogs", "打印"));
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintPageRange |
                                                       QAbstractPrintDialog::PrintShowPageSize |
                                                       QAbstractPrintDialog::PrintCollateCopies;
    if (choice.selectionOffered)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    // The dialog offers pages 1 to lastPage and starts with all of them selected; with lastPage 5
    // it offers 1 to 5.
    dialog.setMinMax(1, choice.lastPage);
    dialog.setFromTo(1, choice.lastPage);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (choice.optionsTab)
        dialog.setOptionTabs({choice.optionsTab});
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The tab is detached whether or not the dialog was accepted, before the dialog is destroyed
    // along with its children.
    if (choice.optionsTab) {
        choice.optionsTab->hide();
        choice.optionsTab->setParent(nullptr);   // the caller's, not to go with the dialog
    }
    if (!accepted)
        return false;
    // Set again after the dialog, so that printer pixels keep PrinterSettings::kResolution
    // whatever the dialog changed.
    printer.setResolution(PrinterSettings::kResolution);
    choice.range = rangeOf(dialog.printRange());
    choice.fromPage = dialog.fromPage();
    choice.toPage = dialog.toPage();
    return true;
}

bool setUpPrinter(QWidget *parent, QPrinter &printer)
{
    if (setupSeam().isReplaced())
        return setupSeam().call(printer);
    NormalCursorScope arrow;
    // The page-setup dialog, not the Print dialog: nothing is printed here, so there is no
    // output file to name and no Print button.
    QPageSetupDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printSetupDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("PrintDialogs", "打印设置"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Unlike choosePrint, the resolution is set again even when the dialog is cancelled.
    printer.setResolution(PrinterSettings::kResolution);
    return accepted;
}

PrintSeam &printSeam()
{
    static PrintSeam dialogs;
    return dialogs;
}

SetupSeam &setupSeam()
{
    static SetupSeam dialogs;
    return dialogs;
}

} // namespace PrintDialogs
