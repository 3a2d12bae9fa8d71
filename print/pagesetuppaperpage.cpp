#include "print/pagesetuppaperpage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/validationtexts.h"
#include "print/paperpreview.h"
#include "ui/dialogunits.h"

namespace {

constexpr int kMostMargin = 200;
constexpr int kMostSpacing = 50;

QLineEdit *numberEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(9);
    return edit;
}

} // namespace

CPageSetupPaperPage::CPageSetupPaperPage(QWidget *parent)
    : QWidget(parent), m_editBottom(numberEdit("bottomMargin")), m_editLeft(numberEdit("leftMargin")),
      m_editSpacing(numberEdit("lineSpacing")), m_editRight(numberEdit("rightMargin")),
      m_editTop(numberEdit("topMargin")), m_preview(new PaperPreview)
{
    const DialogUnits du(font());
    auto *previewGroup = new QGroupBox(QStringLiteral("预览"));
    previewGroup->setMinimumSize(du.size(116, 127));
    auto *previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->addWidget(m_preview, 0, Qt::AlignLeft | Qt::AlignTop);

    auto *spacingGroup = new QGroupBox(QStringLiteral("行距(单位：像素)"));
    auto *spacingForm = new QFormLayout(spacingGroup);
    spacingForm->addRow(QStringLiteral("行距："), m_editSpacing);
    auto *marginGroup = new QGroupBox(QStringLiteral("边距(单位：像素)"));
    auto *marginForm = new QFormLayout(marginGroup);
    marginForm->addRow(QStringLiteral("左边："), m_editLeft);
    marginForm->addRow(QStringLiteral("右边："), m_editRight);
    marginForm->addRow(QStringLiteral("上边："), m_editTop);
    marginForm->addRow(QStringLiteral("下边："), m_editBottom);

    auto *right = new QVBoxLayout;
    right->addWidget(spacingGroup);
    right->addWidget(marginGroup);
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(previewGroup);
    layout->addLayout(right, 1);

    for (const Field &field : fields())
        connect(field.edit, &QLineEdit::textEdited, this, &CPageSetupPaperPage::followEdits);
}

// The exchange order: bottom, left, spacing, right, top.
std::vector<CPageSetupPaperPage::Field> CPageSetupPaperPage::fields()
{
    return {{m_editBottom, &m_nBottomMargin, kMostMargin},
            {m_editLeft, &m_nLeftMargin, kMostMargin},
            {m_editSpacing, &m_nLineSpacing, kMostSpacing},
            {m_editRight, &m_nRightMargin, kMostMargin},
            {m_editTop, &m_nTopMargin, kMostMargin}};
}

void CPageSetupPaperPage::putIntoControls()
{
    for (const Field &field : fields())
        field.edit->setText(QString::number(*field.member));
    m_preview->setMargins(m_nLeftMargin, m_nRightMargin, m_nTopMargin, m_nBottomMargin, m_nLineSpacing);
}

bool CPageSetupPaperPage::readControls(QString *message, QLineEdit **field)
{
    for (const Field &f : fields()) {
        const std::optional<int> value = ValidationTexts::readInteger(f.edit->text(), 0, f.high, message);
        if (!value) {
            if (field)
                *field = f.edit;
            return false;
        }
        *f.member = *value;
    }
    return true;
}

// While the user types, a field that holds no valid value yet is passed over without a
// word; the preview shows the valid ones, the others as they were.
void CPageSetupPaperPage::followEdits()
{
    for (const Field &f : fields()) {
        if (const std::optional<int> value = ValidationTexts::readInteger(f.edit->text(), 0, f.high))
            *f.member = *value;
    }
    m_preview->setMargins(m_nLeftMargin, m_nRightMargin, m_nTopMargin, m_nBottomMargin, m_nLineSpacing);
}
