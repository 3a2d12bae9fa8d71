/*
 * Assembles the three pages on tabs, each page built with a reference to the sheet's single
 * m_settings. load copies incoming settings into that object and has each page refill its
 * controls; store copies it back out. accept reads the paper page and then the layout page through
 * one FieldReader, and closes the dialog only if both succeed. The font page is not read back
 * here.
 */
#include "print/pagesetupsheet.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "platform/normalcursorscope.h"
#include "print/pagesetupfontpage.h"
#include "print/pagesetuppagepage.h"
#include "print/pagesetuppaperpage.h"
#include "print/printsettings.h"
#include "ui/dialogunits.h"
#include "ui/fieldreader.h"

// m_settings is declared before the page pointers, so it is already constructed when each page
// binds its reference to it; addTab later reparents the pages.
CPageSetupSheet::CPageSetupSheet(QWidget *parent)
    : QDialog(parent), m_paperPage(new CPageSetupPaperPage(m_settings)),
      m_pagePage(new CPageSetupPagePage(m_settings)), m_fontPage(new CPageSetupFontPage(m_settings)),
      m_tabs(new QTabWidget)
{
    setWindowTitle(tr("页面设置"));
    m_tabs->addTab(m_paperPage, tr("纸张类型"));
    m_tabs->addTab(m_pagePage, tr("版面控制"));
    m_tabs->addTab(m_fontPage, tr("字体设置"));
    m_tabs->setMinimumSize(DialogUnits(font()).size(250, 141));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    // A ResetRole button neither accepts nor rejects, so restoring the defaults leaves the sheet
    // open.
    QPushButton *builtIn = buttons->addButton(tr("恢复默认"), QDialogButtonBox::ResetRole);
    builtIn->setObjectName(QStringLiteral("restoreDefaults"));
    connect(builtIn, &QPushButton::clicked, this, &CPageSetupSheet::restoreBuiltInSettings);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPageSetupSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPageSetupSheet::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void CPageSetupSheet::load(const PrintSettings &settings)
{
    // The copy comes first because each page's putIntoControls reads the settings through its
    // reference.
    m_settings = settings;
    m_paperPage->putIntoControls();
    m_pagePage->putIntoControls();
    m_fontPage->putIntoControls();
}

void CPageSetupSheet::store(PrintSettings &settings) const
{
    settings = m_settings;
}

void CPageSetupSheet::restoreBuiltInSettings()
{
    // Only the sheet's copy changes; nothing reaches the caller until OK and store.
    load(PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData()));
}

void CPageSetupSheet::accept()
{
    // A refused field is shown on its own tab.
    FieldReader reader(this, [this](QLineEdit *field) {
        // The walk climbs from the refused edit to the ancestor that is a tab page. For example,
        // the header edit sits in the band group, inside the layout page, so the second tab is
        // shown.
        for (QWidget *w = field; w; w = w->parentWidget()) {
            if (m_tabs->indexOf(w) >= 0) {
                m_tabs->setCurrentWidget(w);
                return;
            }
        }
    });
    // The && skips the layout page when the paper page refuses, so only one message is ever shown.
    if (m_paperPage->readControls(reader) && m_pagePage->readControls(reader))
        QDialog::accept();
}

int CPageSetupSheet::run()
{
    // A replaced seam returns its own result and exec() is never called.
    if (runSeam().isReplaced())
        return runSeam().call(*this);
    NormalCursorScope arrow;
    return exec();
}

CPageSetupSheet::RunSeam &CPageSetupSheet::runSeam()
{
    // A function-local static, made on the first call and shared by every sheet.
    static RunSeam seam;
    return seam;
}
