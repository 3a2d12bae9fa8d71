/*
 * Shows how a word list file would import, using only its first bytes, and lets the user override
 * the guessed encoding, format, transcription form and each field's column before turning those
 * choices into import options. The constructor builds the widgets, calls refresh once, then sets
 * the transcription box from what that preview holds. Encoding and format changes rerun refresh,
 * which rebuilds m_preview, then the choice boxes in table row 0 through showColumns, then the
 * data rows through fillRows. Toggling the header box reruns only fillRows. Combo box indexes map
 * by position to kEncodings, kFormats and kColumnNames, so those arrays must stay in the order of
 * the items added.
 */
#include "app/wordlistimportdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Encoding = TextEncoding::Encoding;
using Format = WordListFormat::Format;
using Column = WordListColumns::Column;

// Same order as the items added to m_encoding; chosenEncoding indexes this array by that box's
// current index.
const Encoding kEncodings[] = {Encoding::Auto, Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian,
                               Encoding::Gbk};
// Same order as the items added to m_format; chosenFormat indexes this array by that box's current
// index.
const Format kFormats[] = {Format::Auto, Format::Csv, Format::Tsv, Format::Lines};
// The choices of a field's column; the last leaves the field out.
const char *const kColumnNames[] = {QT_TRANSLATE_NOOP("WordListImportDlg", "单词"), QT_TRANSLATE_NOOP("WordListImportDlg", "音标"),
                                    QT_TRANSLATE_NOOP("WordListImportDlg", "词义"), QT_TRANSLATE_NOOP("WordListImportDlg", "课号"),
                                    QT_TRANSLATE_NOOP("WordListImportDlg", "（不导入）")};

// Labels the format the preview was read as, for the guess line; Auto and any other value give an
// empty string.
QString formatName(Format format)
{
    switch (format) {
    case Format::Csv: return QStringLiteral("CSV");
    case Format::Tsv: return QStringLiteral("TSV");
    case Format::Lines: return WordListImportDlg::tr("单词表");
    default: return QString();
    }
}

// Transcriptions in phonetic symbols have characters past U+00FF, which codes never have.
bool looksLikeSymbols(const WordListPreview &preview)
{
    // A negative field means no column holds transcriptions; the check below then skips every row
    // and the result is false.
    const int field = preview.columns.field(WordListColumns::Phonetic);
    for (const auto &row : preview.rows) {
        if (field < 0 || size_t(field) >= row.size())
            continue;
        // For example, "ˈwelkəm" holds U+02C8 and returns true, while the all-ASCII "5welkEm"
        // never passes 0xFF.
        for (const char32_t c : QString::fromStdString(row[size_t(field)]).toUcs4()) {
            if (c > 0xFF)
                return true;
        }
    }
    return false;
}

} // namespace

WordListImportDlg::WordListImportDlg(const QString &path, std::string start, bool whole, const QString &where,
                                     QWidget *parent)
    : QDialog(parent), m_path(path), m_start(std::move(start)), m_bWhole(whole), m_encoding(new QComboBox(this)),
      m_format(new QComboBox(this)), m_phonetic(new QComboBox(this)),
      m_header(new QCheckBox(tr("第一行是列名"), this)),
      m_replace(new QCheckBox(tr("GBK 中没有的字符写成“?”（否则略过该行）"), this)),
      m_guess(new QLabel(this)), m_table(new QTableWidget(this))
{
    setWindowTitle(tr("导入单词 - %1").arg(QFileInfo(path).fileName()));
    m_encoding->setObjectName(QStringLiteral("encoding"));
    m_encoding->addItems({tr("自动"), QStringLiteral("UTF-8"), QStringLiteral("UTF-16LE"),
                          QStringLiteral("UTF-16BE"), QStringLiteral("GBK / GB18030")});
    m_format->setObjectName(QStringLiteral("format"));
    m_format->addItems({tr("自动"), tr("CSV（逗号分隔）"), tr("TSV（制表符分隔）"),
                        tr("单词表（每行一个单词）")});
    m_phonetic->setObjectName(QStringLiteral("phonetic"));
    m_phonetic->addItems({tr("音标字体代码（5welkEm）"), tr("音标符号（ˈwelkəm）")});
    m_header->setObjectName(QStringLiteral("header"));
    m_replace->setObjectName(QStringLiteral("replaceUnstorable"));
    m_guess->setObjectName(QStringLiteral("guess"));
    m_table->setObjectName(QStringLiteral("preview"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    auto *left = new QFormLayout;
    left->addRow(tr("编码："), m_encoding);
    left->addRow(tr("格式："), m_format);
    left->addRow(tr("音标列："), m_phonetic);
    choices->addLayout(left);
    auto *right = new QVBoxLayout;
    right->addWidget(m_header);
    right->addWidget(m_replace);
    right->addWidget(m_guess);
    choices->addLayout(right);
    layout->addLayout(choices);
    layout->addWidget(new QLabel(tr("前 %1 行预览（每列上方可选该列的内容）：").arg(kPreviewRows), this));
    layout->addWidget(m_table);
    layout->addWidget(new QLabel(where, this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("导入"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Encoding and format change how the bytes are read, so they redo the whole guess; the header
    // box changes only labels and which rows show, so it needs just fillRows.
    connect(m_encoding, &QComboBox::currentIndexChanged, this, &WordListImportDlg::refresh);
    connect(m_format, &QComboBox::currentIndexChanged, this, &WordListImportDlg::refresh);
    connect(m_header, &QCheckBox::toggled, this, &WordListImportDlg::fillRows);
    // Must come before the next line, which reads m_preview; the transcription box is set from the
    // guess only here, and later refreshes leave it alone.
    refresh();
    m_phonetic->setCurrentIndex(looksLikeSymbols(m_preview) ? 1 : 0);
    resize(760, 480);
}

TextEncoding::Encoding WordListImportDlg::chosenEncoding() const
{
    // currentIndex is -1 when the box has no current item; clamping to 0 falls back to Auto
    // instead of reading before the array.
    return kEncodings[std::max(0, m_encoding->currentIndex())];
}

WordListFormat::Format WordListImportDlg::chosenFormat() const
{
    return kFormats[std::max(0, m_format->currentIndex())];
}

// The guess again for the encoding and format chosen: columns, header and rows follow it.
void WordListImportDlg::refresh()
{
    m_preview = WordListPreview::make(m_start, m_bWhole, m_path.toStdString(), chosenEncoding(), chosenFormat(),
                                      kPreviewRows);
    const QString header = m_preview.headerRow.empty() ? tr("无列名") : tr("有列名");
    m_guess->setText(tr("读作：%1，%2，%3")
                         .arg(QString::fromLatin1(TextEncoding::name(m_preview.encoding)),
                              formatName(m_preview.format), header));
    // Blocked so setting the box does not fire fillRows before showColumns has rebuilt the table;
    // fillRows runs once, at the end.
    m_header->blockSignals(true);
    m_header->setChecked(!m_preview.headerRow.empty());
    m_header->blockSignals(false);
    showColumns();
    fillRows();
}

// One choice box above each field, set to the column the guess gives it.
void WordListImportDlg::showColumns()
{
    // At least one column, so even a preview with no fields still offers a choice box.
    const int fields = std::max(1, m_preview.fieldCount);
    // At once, not later as the table would: the old boxes must not stay findable.
    qDeleteAll(m_columns);
    m_columns.clear();
    m_table->clear();
    m_table->setColumnCount(fields);
    m_table->setRowCount(1);
    for (int i = 0; i < fields; ++i) {
        auto *choice = new QComboBox(m_table);
        choice->setObjectName(QStringLiteral("column%1").arg(i + 1));
        for (const char *name : kColumnNames)
            choice->addItem(tr(name));
        // Starts at the last item, which leaves the field out; if two columns name the same field,
        // the higher-numbered column is the one selected.
        int column = WordListColumns::ColumnCount;
        for (int c = 0; c < WordListColumns::ColumnCount; ++c) {
            if (m_preview.columns.field(Column(c)) == i)
                column = c;
        }
        choice->setCurrentIndex(column);
        m_table->setCellWidget(0, i, choice);
        m_columns << choice;
    }
}

void WordListImportDlg::fillRows()
{
    // A copy, so a guessed header can be shown as data without changing m_preview.
    std::vector<std::vector<std::string>> rows = m_preview.rows;
    // An unchecked header becomes the first data row; checking the box when no header was guessed
    // removes nothing, and the labels stay numbered because headerRow is empty.
    if (!m_preview.headerRow.empty() && !m_header->isChecked())
        rows.insert(rows.begin(), m_preview.headerRow);
    QStringList labels;
    for (int i = 0; i < m_table->columnCount(); ++i) {
        const bool named = m_header->isChecked() && size_t(i) < m_preview.headerRow.size();
        labels << (named ? QString::fromStdString(m_preview.headerRow[size_t(i)]) : tr("第 %1 列").arg(i + 1));
    }
    m_table->setHorizontalHeaderLabels(labels);
    // One extra row, because row 0 holds the column choice boxes and data starts at row 1.
    m_table->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < m_table->columnCount(); ++c) {
            const auto &row = rows[size_t(r)];
            // Rows shorter than the table are padded with empty cells.
            const QString text = size_t(c) < row.size() ? QString::fromStdString(row[size_t(c)]) : QString();
            m_table->setItem(r + 1, c, new QTableWidgetItem(text));
        }
    }
}

WordListImport::Options WordListImportDlg::options() const
{
    WordListImport::Options options;
    options.encoding = chosenEncoding();
    options.format = chosenFormat();
    // Index 1 is the symbols item, matching the order added in the constructor.
    options.phonetic = m_phonetic->currentIndex() == 1 ? EntryText::PhoneticForm::Symbols : EntryText::PhoneticForm::Codes;
    options.replaceUnstorable = m_replace->isChecked();
    WordListColumns columns;
    for (int i = 0; i < m_columns.size(); ++i) {
        const int column = m_columns[i]->currentIndex();
        // The first field wins a duplicate choice: with fields 0 and 2 both set to the word, the
        // word maps to field 0 and field 2 is ignored. The last item, ColumnCount, is skipped.
        if (column < WordListColumns::ColumnCount && columns.field(Column(column)) < 0)
            columns.setField(Column(column), i);
    }
    // Passes the header choice together with the number of fields shown.
    columns.setHeaderRow(m_header->isChecked(), int(m_columns.size()));
    options.columns = columns;
    return options;
}
