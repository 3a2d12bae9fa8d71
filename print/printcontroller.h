#pragma once

#include <QObject>
#include <functional>

#include "model/lexicariumdoc.h"
#include "platform/commandtarget.h"
#include "print/printsettings.h"

class WordGridAccess;

// Printing the library shown in the word grid: the print settings, Print, Print Preview,
// Page Setup, and the start after another program handed the library over. It reads the
// selected entries and stores the typed text through the grid's narrow interface.
class PrintController : public QObject, public CDocumentView, public CommandTarget
{
    Q_OBJECT

public:
    PrintController(CLexicariumDoc *doc, WordGridAccess *grid, QObject *parent = nullptr);
    ~PrintController() override;

    // Back to the default settings at every New and Open; then the hand-over, once.
    void OnInitialUpdate() override;

    bool handlesCommand(int id) const override;
    bool isCommandEnabled(int id) const override;
    void onCommand(int id) override;

    // How the library prints; back to the defaults at every New and Open.
    PrintSettings &printSettings() { return m_printSettings; }
    // The Print dialog, then printing: all pages, a page range, or the selected entries.
    void OnFilePrint();
    void OnFilePrintPreview();
    // The page-setup sheet on copies of the print settings, taken back on OK.
    void OnFilePageSetup();
    // Asked at every initial update: true once when another program handed the library
    // over to be printed, which then opens the Print dialog after telling the user.
    void setHandOverQuery(std::function<bool()> takeHandOver) { m_takeHandOver = std::move(takeHandOver); }

private:
    void startHandOver();

    CLexicariumDoc *m_pDocument;
    WordGridAccess *m_grid;
    PrintSettings m_printSettings;
    std::function<bool()> m_takeHandOver;
};
