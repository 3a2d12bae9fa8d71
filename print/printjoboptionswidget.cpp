/*
 * Builds the widget that edits one PrintJobOptions: check boxes for the lesson range, the blank
 * fields and the shuffle, two spin boxes and a seed edit. setOptions fills the controls with the
 * widget's own signals blocked, and options() reads them back into a fresh PrintJobOptions. A
 * toggled box or an edited seed emits changed(), and a moved lesson end emits it only while the
 * lesson box is checked. The controls carry object names, so box() and the accessors can reach
 * them.
 */
#include "print/printjoboptionswidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// Short enough to copy from a footer by hand; any seed up to 19 digits may be typed.
QString freshSeed()
{
    // The upper bound is excluded, so the fresh seed runs from 1 to 999999, at most six digits.
    return QString::number(QRandomGenerator::global()->bounded(1, 1000000));
}

} // namespace

PrintJobOptionsWidget::PrintJobOptionsWidget(const PrintJobOptions &options, Qt::Orientation orientation,
                                             QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("课号与默写"));   // the tab's title in the Print dialog
    setObjectName(QStringLiteral("printJobOptions"));
    m_lessons = addBox("lessonsOnly", QT_TR_NOOP("课号"));
    m_from = addLessonBox("lessonFrom");
    m_to = addLessonBox("lessonTo");
    m_blankWord = addBox("blankWord", QT_TR_NOOP("单词"));
    m_blankPhonetic = addBox("blankPhonetic", QT_TR_NOOP("音标"));
    m_blankMeaning = addBox("blankMeaning", QT_TR_NOOP("词义"));
    m_shuffle = addBox("shuffle", QT_TR_NOOP("打乱顺序"));
    m_seed = new QLineEdit(this);
    m_seed->setObjectName(QStringLiteral("shuffleSeed"));
    // At most 19 digits always fit below 2^64, so any accepted text parses. An empty text is also
    // accepted, and options() then reads it as seed 0.
    m_seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,19}")), m_seed));
    m_seed->setToolTip(tr("同一个数打出同样的顺序：不留空再打印一次，就是答案"));
    // Wide enough for 21 digits, which leaves room past the 19 that can be typed.
    m_seed->setMaximumWidth(m_seed->fontMetrics().horizontalAdvance(QLatin1Char('9')) * 21);
    layOut(orientation);
    // Called before the connections are made, so filling the controls emits nothing here.
    setOptions(options);

    connect(m_from, &QSpinBox::valueChanged, this, [this] { keepRangeInOrder(true); });
    connect(m_to, &QSpinBox::valueChanged, this, [this] { keepRangeInOrder(false); });
    // Setting the text here also emits textChanged, and so changed(), in addition to the emission
    // from the loop below.
    connect(m_shuffle, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_seed->text().isEmpty())
            m_seed->setText(freshSeed());
    });
    connect(m_seed, &QLineEdit::textChanged, this, &PrintJobOptionsWidget::changed);
    // Each box refreshes which controls are enabled before announcing the change, so listeners see
    // a consistent state.
    for (QCheckBox *box : {m_lessons, m_blankWord, m_blankPhonetic, m_blankMeaning, m_shuffle})
        connect(box, &QCheckBox::toggled, this, [this] {
            updateEnabled();
            emit changed();
        });
}

QCheckBox *PrintJobOptionsWidget::addBox(const char *name, const char *text)
{
    auto *box = new QCheckBox(tr(text), this);
    box->setObjectName(QLatin1String(name));
    return box;
}

QCheckBox *PrintJobOptionsWidget::box(const char *name) const
{
    // Looks the box up by the object name given in addBox, and gives null for an unknown name.
    return findChild<QCheckBox *>(QLatin1String(name));
}

QSpinBox *PrintJobOptionsWidget::addLessonBox(const char *name)
{
    auto *spin = new QSpinBox(this);
    spin->setObjectName(QLatin1String(name));
    // 0 to 65535 matches the uint16_t that options() casts each end to.
    spin->setRange(0, 65535);
    spin->setKeyboardTracking(false);   // the preview follows a number once it is typed
    return spin;
}

// Upright on a tab of the Print dialog, in one row in a tool bar.
void PrintJobOptionsWidget::layOut(Qt::Orientation orientation)
{
    auto *range = new QHBoxLayout;
    range->addWidget(m_lessons);
    range->addWidget(m_from);
    range->addWidget(new QLabel(tr("至"), this));
    range->addWidget(m_to);
    auto *blanks = new QHBoxLayout;
    blanks->addWidget(new QLabel(tr("默写，留空："), this));
    blanks->addWidget(m_blankWord);
    blanks->addWidget(m_blankPhonetic);
    blanks->addWidget(m_blankMeaning);
    auto *order = new QHBoxLayout;
    order->addWidget(m_shuffle);
    order->addWidget(m_seed);
    if (orientation == Qt::Horizontal) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(4, 0, 4, 0);
        row->setSpacing(16);
        for (QHBoxLayout *part : {range, blanks, order})
            row->addLayout(part);
        return;
    }
    auto *column = new QVBoxLayout(this);
    for (QHBoxLayout *part : {range, blanks, order}) {
        // The trailing stretch keeps each row's controls packed to the left, and the column's
        // stretch keeps the rows at the top.
        part->addStretch();
        column->addLayout(part);
    }
    column->addStretch();
}

PrintJobOptions PrintJobOptionsWidget::options() const
{
    PrintJobOptions options;
    if (m_lessons->isChecked())
        options.lessons = LessonRange{uint16_t(m_from->value()), uint16_t(m_to->value())};
    options.blankWord = m_blankWord->isChecked();
    options.blankPhonetic = m_blankPhonetic->isChecked();
    options.blankMeaning = m_blankMeaning->isChecked();
    if (m_shuffle->isChecked())
        options.shuffleSeed = PrintJobOptions::parseSeed(m_seed->text().toStdString()).value_or(0);
    return options;
}

void PrintJobOptionsWidget::setOptions(const PrintJobOptions &options)
{
    // This blocks only this widget's own signals. The children still toggle and run the lambdas
    // above, so enabling is kept up to date, but their changed() emissions are swallowed.
    const QSignalBlocker quiet(this);
    // Without a range, the spin boxes still show 1 to 1, ready for when the box is checked.
    const LessonRange range = options.lessons.value_or(LessonRange{1, 1});
    m_lessons->setChecked(options.lessons.has_value());
    m_from->setValue(range.first);
    m_to->setValue(range.last);
    m_blankWord->setChecked(options.blankWord);
    m_blankPhonetic->setChecked(options.blankPhonetic);
    m_blankMeaning->setChecked(options.blankMeaning);
    m_shuffle->setChecked(options.isShuffled());
    // Even an unshuffled job gets a fresh seed, so checking the box later shows a number at once.
    m_seed->setText(options.isShuffled() ? QString::number(*options.shuffleSeed) : freshSeed());
    updateEnabled();
}

// A range never runs backwards: the other end follows the one moved.
void PrintJobOptionsWidget::keepRangeInOrder(bool fromMoved)
{
    if (m_from->value() > m_to->value()) {
        // Blocks the end being adjusted, so its own valueChanged does not call back here. For
        // example, with from moved to 5 while to was 3, to becomes 5 and nothing recurses.
        const QSignalBlocker quiet(fromMoved ? m_to : m_from);
        (fromMoved ? m_to : m_from)->setValue(fromMoved ? m_from->value() : m_to->value());
    }
    // The range counts in options() only while the lessons box is checked, so otherwise nothing
    // has changed.
    if (m_lessons->isChecked())
        emit changed();
}

void PrintJobOptionsWidget::updateEnabled()
{
    m_from->setEnabled(m_lessons->isChecked());
    m_to->setEnabled(m_lessons->isChecked());
    m_seed->setEnabled(m_shuffle->isChecked());
}
