/*
 * Connects the three printing commands to the print settings and the word grid. Print and Print
 * Preview first commit any edit in the grid, then hand the settings, the library and the grid's
 * selected positions to LibraryPrinting. Page Setup edits the settings in a sheet and, on OK,
 * stores them with PrintSettingsStore for later updates. The controller is registered as a view of
 * the document from construction to destruction.
 */
#include "print/printcontroller.h"

#include <QTimer>
#include <QWidget>

#include "grid/wordgridaccess.h"
#include "platform/commandids.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "print/libraryprinting.h"
#include "print/pagesetupsheet.h"
#include "print/printsettingsstore.h"

PrintController::PrintController(CLexicariumDoc *doc, WordGridAccess *grid, QObject *parent)
    : QObject(parent), m_pDocument(doc), m_grid(grid)
{
    if (m_pDocument)
        m_pDocument->AddView(this);
}

PrintController::~PrintController()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void PrintController::OnInitialUpdate()
{
    // Each initial update reloads the settings from PrintSettingsStore, dropping changes that were
    // never stored.
    m_printSettings = PrintSettingsStore::remembered();
    // After the window is shown: the message and the Print dialog belong on top of it.
    if (m_takeHandOver && m_takeHandOver())
        QTimer::singleShot(0, this, &PrintController::startHandOver);
}

bool PrintController::handlesCommand(int id) const
{
    return id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW || id == ID_FILE_PAGE_SETUP;
}

bool PrintController::isCommandEnabled(int id) const
{
    return handlesCommand(id);
}

void PrintController::onCommand(int id)
{
    switch (id) {
    case ID_FILE_PRINT: OnFilePrint(); break;
    case ID_FILE_PRINT_PREVIEW: OnFilePrintPreview(); break;
    case ID_FILE_PAGE_SETUP: OnFilePageSetup(); break;
    default: break;
    }
}

void PrintController::OnFilePrint()
{
    // Committing first puts text still being typed into the library before it is read for
    // printing.
    m_grid->CommitEdit();
    LibraryPrinting(m_printSettings, m_pDocument->library(), m_grid->selectedPositions()).print(m_grid->gridWidget());
}

void PrintController::OnFilePrintPreview()
{
    m_grid->CommitEdit();
    LibraryPrinting(m_printSettings, m_pDocument->library(), m_grid->selectedPositions()).preview(m_grid->gridWidget());
}

void PrintController::OnFilePageSetup()
{
    CPageSetupSheet sheet(m_grid->gridWidget());
    sheet.load(m_printSettings);
    if (sheet.run() == QDialog::Accepted) {
        sheet.store(m_printSettings);
        PrintSettingsStore::remember(m_printSettings);
    }
}

void PrintController::startHandOver()
{
    QWidget *grid = m_grid->gridWidget();
    // The grid takes focus before the message, so the message and then the Print dialog open over
    // it; the hand-over then follows the same path as the Print command.
    grid->setFocus(Qt::OtherFocusReason);
    MessageBox::show(grid,
                     tr("《翰墨星舟》已把选定单词载入了《vador》中，请使用《vador》浏览、编辑、打印词库。"),
                     QMessageBox::Ok, QMessageBox::Information);
    onCommand(ID_FILE_PRINT);
}
