/*
 * Builds the Fonts page of page setup: a form of five buttons, one per font role, beside a preview
 * box. The page edits the PrintSettings records in place through record(). putIntoControls labels
 * every button with its font and caption and refreshes the preview. A button's click runs
 * chooseFont, which writes the dialog's changes into that role's record, then refreshes that
 * button and the sample.
 */
#include "print/pagesetupfontpage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fontdialog.h"
#include "print/fontpreview.h"
#include "print/printsettings.h"
#include "ui/dialogunits.h"

namespace {

struct Row
{
    CPageSetupFontPage::Role role;
    const char *label;
    const char *name;
};

// The table's order is the order of the form rows; role indexes m_buttons, and name becomes the
// button's object name.
const Row kRows[] = {
    {CPageSetupFontPage::Header, QT_TRANSLATE_NOOP("CPageSetupFontPage", "页眉："), "headerFont"}, {CPageSetupFontPage::Footer, QT_TRANSLATE_NOOP("CPageSetupFontPage", "页脚："), "footerFont"},
    {CPageSetupFontPage::Word, QT_TRANSLATE_NOOP("CPageSetupFontPage", "单词："), "wordFont"},     {CPageSetupFontPage::Phonetic, QT_TRANSLATE_NOOP("CPageSetupFontPage", "音标："), "phoneticFont"},
    {CPageSetupFontPage::Text, QT_TRANSLATE_NOOP("CPageSetupFontPage", "正文："), "textFont"},
};

} // namespace

CPageSetupFontPage::CPageSetupFontPage(PrintSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_preview(new FontPreview)
{
    // Sizes are in dialog units of the page's font; both group boxes get a minimum of 116 by 127
    // units.
    const DialogUnits du(font());
    auto *fonts = new QGroupBox(tr("字体"));
    fonts->setMinimumSize(du.size(116, 127));
    auto *form = new QFormLayout(fonts);
    for (const Row &row : kRows) {
        auto *button = new QPushButton;
        button->setObjectName(QLatin1String(row.name));
        button->setMinimumWidth(du.x(70));
        // The role is captured by value, so each button opens its own record.
        connect(button, &QPushButton::clicked, this, [this, role = row.role] { chooseFont(role); });
        m_buttons[row.role] = button;
        form->addRow(tr(row.label), button);
    }
    auto *sample = new QGroupBox(tr("预览"));
    sample->setMinimumSize(du.size(116, 127));
    auto *sampleLayout = new QVBoxLayout(sample);
    sampleLayout->addWidget(m_preview, 0, Qt::AlignLeft | Qt::AlignTop);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(fonts, 1);
    layout->addWidget(sample);
}

LogFont &CPageSetupFontPage::record(Role role)
{
    PrintSettings &s = m_settings;
    // Indexed by role, so this order must follow the Role values: header, footer, word, phonetic,
    // text.
    LogFont *records[RoleCount] = {&s.m_lfHeader, &s.m_lfFooter, &s.m_lfWord, &s.m_lfPhonetic, &s.m_lfText};
    return *records[role];
}

void CPageSetupFontPage::showSample()
{
    const PrintSettings &s = m_settings;
    m_preview->setFonts(s.m_lfHeader, s.m_lfFooter, s.m_lfWord, s.m_lfPhonetic, s.m_lfText);
}

void CPageSetupFontPage::putIntoControls()
{
    for (int role = 0; role < RoleCount; ++role)
        showFont(Role(role));
    showSample();
}

void CPageSetupFontPage::showFont(Role role)
{
    // The button shows its font in that font, at its size in points.
    m_buttons[role]->setFont(record(role).toPointFont());
    m_buttons[role]->setText(record(role).caption());
}

// The font dialog opens on the family that prints the record, at its size, weight and style;
// only what the user changes there reaches the record, kept to the tenth of a point, so that
// 10 points stays 10.
void CPageSetupFontPage::chooseFont(Role role)
{
    // An empty choice means the dialog was cancelled; the record stays as it was.
    const std::optional<FontDialog::Choice> choice = FontDialog::choose(this, record(role).toResolvedFont());
    if (!choice)
        return;
    // Only the attributes changed from the font the dialog opened on reach the record.
    record(role).applyChoice(choice->shown, choice->chosen);
    showFont(role);
    showSample();
}
