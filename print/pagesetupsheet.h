#pragma once

#include <QDialog>

#include "platform/seam.h"

class CPageSetupFontPage;
class CPageSetupPagePage;
class CPageSetupPaperPage;
class QTabWidget;
struct PrintSettings;

// "页面设置": margins and spacing, layout and templates, and the five fonts, on three tabs
// with OK and Cancel. It works on copies; only OK with every field valid gives them back.
class CPageSetupSheet : public QDialog
{
    Q_OBJECT

public:
    explicit CPageSetupSheet(QWidget *parent = nullptr);

    // Copies the settings into the pages.
    void load(const PrintSettings &settings);
    // Copies the pages' values into settings; paper and orientation are left to Print Setup.
    void store(PrintSettings &settings) const;

    // OK: every field read back in order; at the first bad one its message, its tab and the
    // focus on it, and the sheet stays open.
    void accept() override;

    // Shows the sheet modally; tests put their own code in its place.
    int run();
    using RunSeam = Seam<int(CPageSetupSheet &sheet)>;
    static RunSeam &runSeam();

    QTabWidget *tabs() const { return m_tabs; }
    CPageSetupPaperPage *m_paperPage;
    CPageSetupPagePage *m_pagePage;
    CPageSetupFontPage *m_fontPage;

private:
    QTabWidget *m_tabs;
};
