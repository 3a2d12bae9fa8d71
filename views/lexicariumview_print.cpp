// Printing from the grid: Print, Print Preview and Page Setup, and the start after another
// program handed the library over.
#include "platform/commandids.h"
#include "platform/messagebox.h"
#include "print/libraryprinting.h"
#include "print/pagesetupsheet.h"
#include "print/printsettingsstore.h"
#include "views/entryrows.h"
#include "views/lexicariumview.h"

std::vector<size_t> CLexicariumView::selectedPositions() const
{
    // Rows become 0-based entry positions in selection order, and printing receives them in that
    // order.
    std::vector<size_t> positions;
    positions.reserve(size_t(m_selection.size()));
    m_selection.forEach([&positions](int row) { positions.push_back(size_t(EntryRows::positionOf(row))); });
    return positions;
}

void CLexicariumView::OnFilePrint()
{
    // Text still in the editor is stored first, so the printout includes it.
    CommitEdit();
    LibraryPrinting(m_printSettings, m_pDocument->library(), selectedPositions()).print(this);
}

void CLexicariumView::OnFilePrintPreview()
{
    CommitEdit();
    LibraryPrinting(m_printSettings, m_pDocument->library(), selectedPositions()).preview(this);
}

void CLexicariumView::OnFilePageSetup()
{
    CPageSetupSheet sheet(this);
    sheet.load(m_printSettings);
    // Settings change, and are kept for later runs, only when the sheet is accepted.
    if (sheet.run() == QDialog::Accepted) {
        sheet.store(m_printSettings);
        PrintSettingsStore::remember(m_printSettings);
    }
}

void CLexicariumView::startHandOver()
{
    // The grid takes focus before the notice, and printing starts once the notice is dismissed.
    setFocus(Qt::OtherFocusReason);
    MessageBox::show(this,
                     QStringLiteral("《翰墨星舟》已把选定单词载入了《vador》中，请使用《vador》浏览、编辑、打印词库。"),
                     QMessageBox::Ok, QMessageBox::Information);
    onCommand(ID_FILE_PRINT);
}
