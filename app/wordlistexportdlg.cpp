/*
 * Builds the export options dialog and, once it is accepted, reads the choices back from its
 * widgets: which entries, CSV or TSV, whether to add a byte order mark, and which phonetic form.
 */
#include "app/wordlistexportdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

WordListExportDlg::WordListExportDlg(int selected, QWidget *parent)
    : QDialog(parent), m_selection(new QRadioButton(tr("选中的单词（%1 个）").arg(selected), this)),
      m_format(new QComboBox(this)), m_bom(new QCheckBox(tr("UTF-8 带 BOM（供电子表格程序打开）"), this)),
      m_phonetic(new QComboBox(this))
{
    setWindowTitle(tr("导出单词"));
    auto *all = new QRadioButton(tr("全部单词"), this);
    all->setObjectName(QStringLiteral("all"));
    m_selection->setObjectName(QStringLiteral("selection"));
    // With nothing selected the selection choice is disabled; it starts checked only from two
    // selected entries up, so one selected entry still starts on all words.
    m_selection->setEnabled(selected > 0);
    (selected > 1 ? m_selection : all)->setChecked(true);
    m_format->setObjectName(QStringLiteral("format"));
    m_format->addItems({tr("CSV（逗号分隔）"), tr("TSV（制表符分隔）")});
    m_bom->setObjectName(QStringLiteral("bom"));
    m_bom->setChecked(true);
    m_phonetic->setObjectName(QStringLiteral("phonetic"));
    m_phonetic->addItems({tr("音标符号（ˈwelkəm）"), tr("音标字体代码（5welkEm）")});

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto *which = new QVBoxLayout;
    which->addWidget(all);
    which->addWidget(m_selection);
    form->addRow(tr("导出："), which);
    form->addRow(tr("格式："), m_format);
    form->addRow(QString(), m_bom);
    form->addRow(tr("音标："), m_phonetic);
    layout->addLayout(form);
    // OK and Cancel close the dialog as Accepted or Rejected, which exportWords checks before it
    // reads any choice.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool WordListExportDlg::selectionOnly() const
{
    return m_selection->isChecked();
}

bool WordListExportDlg::tabSeparated() const
{
    // Follows the order of the items added above: index 1 is TSV, and any other index means CSV.
    return m_format->currentIndex() == 1;
}

bool WordListExportDlg::byteOrderMark() const
{
    return m_bom->isChecked();
}

EntryText::PhoneticForm WordListExportDlg::phoneticForm() const
{
    // Index 0 is the symbol item added first; any other index means the code form.
    return m_phonetic->currentIndex() == 0 ? EntryText::PhoneticForm::Symbols : EntryText::PhoneticForm::Codes;
}
