#include "print/pagesetupsheet.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "platform/normalcursorscope.h"
#include "print/pagesetupfontpage.h"
#include "print/pagesetuppagepage.h"
#include "print/pagesetuppaperpage.h"
#include "print/printsettings.h"
#include "ui/dialogunits.h"

CPageSetupSheet::CPageSetupSheet(QWidget *parent)
    : QDialog(parent), m_paperPage(new CPageSetupPaperPage), m_pagePage(new CPageSetupPagePage),
      m_fontPage(new CPageSetupFontPage), m_tabs(new QTabWidget)
{
    setWindowTitle(QStringLiteral("页面设置"));
    m_tabs->addTab(m_paperPage, QStringLiteral("纸张类型"));
    m_tabs->addTab(m_pagePage, QStringLiteral("版面控制"));
    m_tabs->addTab(m_fontPage, QStringLiteral("字体设置"));
    m_tabs->setMinimumSize(DialogUnits(font()).size(250, 141));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CPageSetupSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPageSetupSheet::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void CPageSetupSheet::load(const PrintSettings &s)
{
    CPageSetupPaperPage &paper = *m_paperPage;
    paper.m_nLeftMargin = s.m_nLeftMargin;
    paper.m_nRightMargin = s.m_nRightMargin;
    paper.m_nTopMargin = s.m_nTopMargin;
    paper.m_nBottomMargin = s.m_nBottomMargin;
    paper.m_nLineSpacing = s.m_nLineSpacing;
    paper.putIntoControls();

    CPageSetupPagePage &page = *m_pagePage;
    page.m_bPrintHeader = s.m_bPrintHeader;
    page.m_bPrintFooter = s.m_bPrintFooter;
    page.m_strHeader = s.m_strHeader;
    page.m_strFooter = s.m_strFooter;
    page.m_bPrintNumber = s.m_bPrintNumber;
    page.m_bPrintWord = s.m_bPrintWord;
    page.m_bPrintPhonetic = s.m_bPrintPhonetic;
    page.m_bPrintMeaning = s.m_bPrintMeaning;
    page.m_bPrintLesson = s.m_bPrintLesson;
    page.m_bMirrorHeader = s.m_bMirrorHeader;
    page.putIntoControls();

    CPageSetupFontPage &fonts = *m_fontPage;
    fonts.m_lfWord = s.m_lfWord;
    fonts.m_lfPhonetic = s.m_lfPhonetic;
    fonts.m_lfText = s.m_lfText;
    fonts.m_lfHeader = s.m_lfHeader;
    fonts.m_lfFooter = s.m_lfFooter;
    fonts.putIntoControls();
}

void CPageSetupSheet::store(PrintSettings &s) const
{
    const CPageSetupPaperPage &paper = *m_paperPage;
    s.m_nLeftMargin = paper.m_nLeftMargin;
    s.m_nRightMargin = paper.m_nRightMargin;
    s.m_nTopMargin = paper.m_nTopMargin;
    s.m_nBottomMargin = paper.m_nBottomMargin;
    s.m_nLineSpacing = paper.m_nLineSpacing;

    const CPageSetupPagePage &page = *m_pagePage;
    s.m_bPrintHeader = page.m_bPrintHeader;
    s.m_bPrintFooter = page.m_bPrintFooter;
    s.m_strHeader = page.m_strHeader;
    s.m_strFooter = page.m_strFooter;
    s.m_bPrintNumber = page.m_bPrintNumber;
    s.m_bPrintWord = page.m_bPrintWord;
    s.m_bPrintPhonetic = page.m_bPrintPhonetic;
    s.m_bPrintMeaning = page.m_bPrintMeaning;
    s.m_bPrintLesson = page.m_bPrintLesson;
    s.m_bMirrorHeader = page.m_bMirrorHeader;

    const CPageSetupFontPage &fonts = *m_fontPage;
    s.m_lfWord = fonts.m_lfWord;
    s.m_lfPhonetic = fonts.m_lfPhonetic;
    s.m_lfText = fonts.m_lfText;
    s.m_lfHeader = fonts.m_lfHeader;
    s.m_lfFooter = fonts.m_lfFooter;
}

void CPageSetupSheet::accept()
{
    QString message;
    QLineEdit *field = nullptr;
    QWidget *page = nullptr;
    if (!m_paperPage->readControls(&message, &field))
        page = m_paperPage;
    else if (!m_pagePage->readControls(&message, &field))
        page = m_pagePage;
    if (page) {
        m_tabs->setCurrentWidget(page);
        MessageBox::show(this, message, QMessageBox::Ok, QMessageBox::Warning);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return;
    }
    QDialog::accept();
}

int CPageSetupSheet::run()
{
    if (runSeam().isReplaced())
        return runSeam().call(*this);
    NormalCursorScope arrow;
    return exec();
}

CPageSetupSheet::RunSeam &CPageSetupSheet::runSeam()
{
    static RunSeam seam;
    return seam;
}
