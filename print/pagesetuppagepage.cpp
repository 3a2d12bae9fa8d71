/*
 * Builds the layout page: a header and footer group (per band a check box, a template edit and a
 * field button, plus the mirroring box), a group of entry-field boxes and a layout choice. Check
 * boxes are made by addBox with an object name and found again by that name through box(). This
 * lets switches() pair each box with its bool in the shared settings. putIntoControls and
 * readControls walk that same list. readControls converts both templates through the reader first
 * and writes nothing back unless both pass.
 */
#include "print/pagesetuppagepage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/textcodec.h"
#include "print/printlayoutchoice.h"
#include "print/printsettings.h"
#include "print/templatefieldbutton.h"
#include "ui/fieldreader.h"

CPageSetupPagePage::CPageSetupPagePage(PrintSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_editHeader(new QLineEdit), m_editFooter(new QLineEdit),
      m_layoutChoice(new PrintLayoutChoice)
{
    m_editHeader->setObjectName(QStringLiteral("headerTemplate"));
    m_editFooter->setObjectName(QStringLiteral("footerTemplate"));
    m_headerFields = new TemplateFieldButton(m_editHeader);
    m_footerFields = new TemplateFieldButton(m_editFooter);
    auto *bands = new QGroupBox(tr("页眉页脚"));
    auto *bandGrid = new QGridLayout(bands);
    // The texts are only marked here; addBox translates them with tr() and parents the box to the
    // page, so box() can find it by name.
    QCheckBox *header = addBox("printHeader", QT_TR_NOOP("打印页眉"));
    QCheckBox *footer = addBox("printFooter", QT_TR_NOOP("打印页脚"));
    bandGrid->addWidget(header, 0, 0);
    bandGrid->addWidget(m_editHeader, 0, 1);
    bandGrid->addWidget(m_headerFields, 0, 2);
    bandGrid->addWidget(footer, 1, 0);
    bandGrid->addWidget(m_editFooter, 1, 1);
    bandGrid->addWidget(m_footerFields, 1, 2);
    bandGrid->addWidget(addBox("mirrorHeader", QT_TR_NOOP("双面打印，奇偶页显示位置不同")), 2, 0, 1, 3);
    bandGrid->setColumnStretch(1, 1);

    auto *fields = new QGroupBox(tr("单词项目"));
    auto *fieldGrid = new QGridLayout(fields);
    fieldGrid->addWidget(addBox("printNumber", QT_TR_NOOP("打印序号")), 0, 0);
    fieldGrid->addWidget(addBox("printWord", QT_TR_NOOP("打印单词")), 0, 1);
    fieldGrid->addWidget(addBox("printPhonetic", QT_TR_NOOP("打印音标")), 0, 2);
    fieldGrid->addWidget(addBox("printMeaning", QT_TR_NOOP("打印词义")), 1, 0);
    fieldGrid->addWidget(addBox("printLesson", QT_TR_NOOP("打印课号")), 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bands);
    layout->addWidget(fields);
    layout->addWidget(m_layoutChoice);
    layout->addStretch();

    // clicked fires only on user clicks and not on setChecked, so putIntoControls has to set the
    // edits and field buttons enabled itself.
    connect(header, &QCheckBox::clicked, m_editHeader, &QWidget::setEnabled);
    connect(footer, &QCheckBox::clicked, m_editFooter, &QWidget::setEnabled);
    connect(header, &QCheckBox::clicked, m_headerFields, &QWidget::setEnabled);
    connect(footer, &QCheckBox::clicked, m_footerFields, &QWidget::setEnabled);
}

QCheckBox *CPageSetupPagePage::addBox(const char *name, const char *text)
{
    // tr(text) translates the marked text at run time, in this class's context.
    auto *box = new QCheckBox(tr(text), this);
    box->setObjectName(QLatin1String(name));
    return box;
}

QCheckBox *CPageSetupPagePage::box(const char *name) const
{
    // findChild searches every descendant, so names must be unique within the page; a name never
    // given to addBox yields null.
    return findChild<QCheckBox *>(QLatin1String(name));
}

// The exchange order of the switches.
std::vector<CPageSetupPagePage::Switch> CPageSetupPagePage::switches() const
{
    PrintSettings &s = m_settings;
    // The list is built anew on each call; its member pointers point into the settings object
    // passed at construction, which must outlive this page.
    return {{box("printMeaning"), &s.m_bPrintMeaning}, {box("printWord"), &s.m_bPrintWord},
            {box("printNumber"), &s.m_bPrintNumber},   {box("printLesson"), &s.m_bPrintLesson},
            {box("printPhonetic"), &s.m_bPrintPhonetic}, {box("printHeader"), &s.m_bPrintHeader},
            {box("printFooter"), &s.m_bPrintFooter},   {box("mirrorHeader"), &s.m_bMirrorHeader}};
}

void CPageSetupPagePage::putIntoControls()
{
    for (const Switch &s : switches())
        s.box->setChecked(*s.member);
    // The settings hold the templates as GBK bytes; they are decoded only for display and encoded
    // again in readControls.
    m_editHeader->setText(TextCodec::fromGbk(m_settings.m_strHeader));
    m_editFooter->setText(TextCodec::fromGbk(m_settings.m_strFooter));
    // Moving the cursor to 0 makes a long template show its beginning rather than its end.
    m_editHeader->setCursorPosition(0);   // a long template shows its beginning
    m_editFooter->setCursorPosition(0);
    m_editHeader->setEnabled(m_settings.m_bPrintHeader);
    m_editFooter->setEnabled(m_settings.m_bPrintFooter);
    m_layoutChoice->putIntoControls(m_settings);
    m_headerFields->setEnabled(m_settings.m_bPrintHeader);
    m_footerFields->setEnabled(m_settings.m_bPrintFooter);
}

bool CPageSetupPagePage::readControls(FieldReader &reader)
{
    // The templates go into locals, so a refused footer leaves the stored header untouched as
    // well.
    std::string header, footer;
    // The || short-circuits, so when the header is refused the footer is never read and only the
    // header's message is shown.
    if (!reader.printedText(m_editHeader, tr("页眉"), &header) ||
        !reader.printedText(m_editFooter, tr("页脚"), &footer))
        return false;
    // The switches are written only after both templates passed, so a false result changes none of
    // the settings.
    for (const Switch &s : switches())
        *s.member = s.box->isChecked();
    m_settings.m_strHeader = std::move(header);
    m_settings.m_strFooter = std::move(footer);
    // The layout choice is read last and cannot refuse, so true follows once the templates pass.
    m_layoutChoice->readControls(m_settings);
    return true;
}
