/*
 * Builds a group box that shows and edits a PrintSettings' layout and table-rules flag.
 * putIntoControls copies the settings in, readControls writes them back, and the rules box is
 * enabled only while the table button is checked.
 */
#include "print/printlayoutchoice.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "print/printsettings.h"

// The buttons are created without a parent and become children of the group box once the layout
// places them, which also makes the two radio buttons exclusive.
PrintLayoutChoice::PrintLayoutChoice(QWidget *parent)
    : QGroupBox(tr("版式"), parent), m_list(new QRadioButton(tr("列表"))),
      m_table(new QRadioButton(tr("表格"))), m_rules(new QCheckBox(tr("表格线")))
{
    m_list->setObjectName(QStringLiteral("layoutList"));
    m_table->setObjectName(QStringLiteral("layoutTable"));
    m_rules->setObjectName(QStringLiteral("tableRules"));
    auto *row = new QHBoxLayout(this);
    row->addWidget(m_list);
    row->addWidget(m_table);
    row->addSpacing(20);
    row->addWidget(m_rules);
    row->addStretch();
    // toggled fires on both checking and unchecking, so the rules box follows either way.
    connect(m_table, &QRadioButton::toggled, this, &PrintLayoutChoice::enableRules);
}

void PrintLayoutChoice::putIntoControls(const PrintSettings &settings)
{
    const bool table = settings.m_layout == PrintSettings::Layout::Table;
    m_table->setChecked(table);
    m_list->setChecked(!table);
    m_rules->setChecked(settings.m_bTableRules);
    // Called directly because setChecked emits no toggle when the state is already the same.
    enableRules();
}

void PrintLayoutChoice::readControls(PrintSettings &settings) const
{
    settings.m_layout = m_table->isChecked() ? PrintSettings::Layout::Table : PrintSettings::Layout::List;
    settings.m_bTableRules = m_rules->isChecked();
}

void PrintLayoutChoice::enableRules()
{
    m_rules->setEnabled(m_table->isChecked());
}
