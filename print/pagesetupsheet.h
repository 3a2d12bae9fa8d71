#pragma once

#include <QDialog>

#include "platform/seam.h"
#include "print/printsettings.h"

class CPageSetupFontPage;
class CPageSetupPagePage;
class CPageSetupPaperPage;
class QTabWidget;

// "页面设置": margins and spacing, layout and templates, and the five fonts, on three tabs
// with OK, Cancel and "恢复默认". It works on a copy of the settings, each page on its part;
// only OK with every field valid gives them back.
class CPageSetupSheet : public QDialog
{
    Q_OBJECT

public:
    explicit CPageSetupSheet(QWidget *parent = nullptr);

    // Copies the settings into the pages.
    void load(const PrintSettings &settings);
    // Copies the pages' values into settings; paper and orientation are left to Print Setup.
    void store(PrintSettings &settings) const;
    // The values the pages hold now.
    const PrintSettings &settings() const { return m_settings; }
    // "恢复默认": the program's built-in settings into the pages.
    void restoreBuiltInSettings();

    // OK: every field read back in order; at the first bad one its message, its tab and the
    // focus on it, and the sheet stays open.
    void accept() override;

    // Shows the sheet modally; tests put their own code in its place.
    int run();
    using RunSeam = Seam<int(CPageSetupSheet &sheet)>;
    static RunSeam &runSeam();

private:
    PrintSettings m_settings;   // before the pages, which work on it

public:
    QTabWidget *tabs() const { return m_tabs; }
    CPageSetupPaperPage *m_paperPage;
    CPageSetupPagePage *m_pagePage;
    CPageSetupFontPage *m_fontPage;

private:
    QTabWidget *m_tabs;
};
