/*
 * Builds the paper page: a preview group on the left and, on the right, the spacing and margin
 * forms, each margin edit followed by a label in millimetres. fields() pairs each edit with its
 * settings member, its upper bound and its label, and every other method walks that list in the
 * same order. While the user types, each edit that parses within range is written straight into
 * the shared settings, and the preview is redrawn. readControls then checks every field through
 * the reader and stops at the first bad one.
 */
#include "print/pagesetuppaperpage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/validationtexts.h"
#include "print/papermargins.h"
#include "print/paperpreview.h"
#include "print/printsettings.h"
#include "ui/dialogunits.h"
#include "ui/fieldreader.h"

namespace {

// The upper bounds for readInteger and FieldReader: margins up to 200 tenths (20.0 mm), spacing up
// to 50 pixels; the lower bound is 0 for all fields.
constexpr int kMostMargin = 200;
constexpr int kMostSpacing = 50;

QLineEdit *numberEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    // The length cap only limits the text; the value's range is checked against the field's high
    // bound.
    edit->setMaxLength(9);
    return edit;
}

QLabel *newMillimetresLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    // The width is sized for millimetresText(2000), "200.0 毫米", which is wider than any allowed
    // margin, so the row does not jump as the number changes.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(PaperMargins::millimetresText(2000)));
    return label;
}

QHBoxLayout *withMillimetres(QLineEdit *edit, QLabel *label)
{
    auto *row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(label);
    return row;
}

} // namespace

CPageSetupPaperPage::CPageSetupPaperPage(PrintSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_editBottom(numberEdit("bottomMargin")),
      m_editLeft(numberEdit("leftMargin")), m_editSpacing(numberEdit("lineSpacing")),
      m_editRight(numberEdit("rightMargin")), m_editTop(numberEdit("topMargin")), m_preview(new PaperPreview),
      m_mmBottom(newMillimetresLabel("bottomMillimetres")), m_mmLeft(newMillimetresLabel("leftMillimetres")),
      m_mmRight(newMillimetresLabel("rightMillimetres")), m_mmTop(newMillimetresLabel("topMillimetres"))
{
    const DialogUnits du(font());
    auto *previewGroup = new QGroupBox(tr("预览"));
    previewGroup->setMinimumSize(du.size(116, 127));
    auto *previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->addWidget(m_preview, 0, Qt::AlignLeft | Qt::AlignTop);

    auto *spacingGroup = new QGroupBox(tr("行距(单位：像素)"));
    auto *spacingForm = new QFormLayout(spacingGroup);
    spacingForm->addRow(tr("行距："), m_editSpacing);
    auto *marginGroup = new QGroupBox(tr("边距(单位：0.1 毫米，自纸边算起)"));
    auto *marginForm = new QFormLayout(marginGroup);
    marginForm->addRow(tr("左边："), withMillimetres(m_editLeft, m_mmLeft));
    marginForm->addRow(tr("右边："), withMillimetres(m_editRight, m_mmRight));
    marginForm->addRow(tr("上边："), withMillimetres(m_editTop, m_mmTop));
    marginForm->addRow(tr("下边："), withMillimetres(m_editBottom, m_mmBottom));

    auto *right = new QVBoxLayout;
    right->addWidget(spacingGroup);
    right->addWidget(marginGroup);
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(previewGroup);
    layout->addLayout(right, 1);

    // textEdited fires only on user edits, not on setText, so putIntoControls does not trigger
    // followEdits and calls showValues itself.
    for (const Field &field : fields())
        connect(field.edit, &QLineEdit::textEdited, this, &CPageSetupPaperPage::followEdits);
}

// The exchange order: bottom, left, spacing, right, top.
std::vector<CPageSetupPaperPage::Field> CPageSetupPaperPage::fields() const
{
    // The reference member is not made const by this const method, so non-const member pointers
    // can be handed out.
    PrintSettings &s = m_settings;
    return {{m_editBottom, &s.m_nBottomMargin, kMostMargin, m_mmBottom},
            {m_editLeft, &s.m_nLeftMargin, kMostMargin, m_mmLeft},
            {m_editSpacing, &s.m_nLineSpacing, kMostSpacing, nullptr},
            {m_editRight, &s.m_nRightMargin, kMostMargin, m_mmRight},
            {m_editTop, &s.m_nTopMargin, kMostMargin, m_mmTop}};
}

QLabel *CPageSetupPaperPage::millimetresLabel(QLineEdit *marginEdit) const
{
    // The spacing edit, or an edit that is not on this page, gives null.
    for (const Field &f : fields())
        if (f.edit == marginEdit)
            return f.millimetres;
    return nullptr;
}

void CPageSetupPaperPage::putIntoControls()
{
    for (const Field &field : fields())
        field.edit->setText(QString::number(*field.member));
    showValues();
}

// The preview and the millimetres from the values the settings hold now.
void CPageSetupPaperPage::showValues()
{
    const PrintSettings &s = m_settings;
    for (const Field &f : fields())
        if (f.millimetres)
            f.millimetres->setText(PaperMargins::millimetresText(*f.member));
    // PaperPreview::setMargins takes left, right, top, bottom, spacing, not the exchange order of
    // fields().
    m_preview->setMargins(s.m_nLeftMargin, s.m_nRightMargin, s.m_nTopMargin, s.m_nBottomMargin, s.m_nLineSpacing);
}

bool CPageSetupPaperPage::readControls(FieldReader &reader)
{
    for (const Field &f : fields()) {
        // Fields before the failing one have already been written. For example, a bottom of "30"
        // followed by a left of "abc" stores the bottom of 30 and returns false at the left.
        if (!reader.integer(f.edit, 0, f.high, f.member))
            return false;
    }
    return true;
}

// While the user types, a field that holds no valid value yet is passed over without a
// word; the preview and the millimetres show the valid ones, the others as they were.
void CPageSetupPaperPage::followEdits()
{
    for (const Field &f : fields()) {
        // For example, with a high bound of 200, "25" stores 25, while "250" or an empty text
        // keeps the member's earlier value.
        if (const std::optional<int> value = ValidationTexts::readInteger(f.edit->text(), 0, f.high))
            *f.member = *value;
    }
    showValues();
}
