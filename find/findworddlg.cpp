/*
 * Builds the Find Word dialog: two groups of four line edits, found later by object names such as
 * "findWord" or "replaceLesson". UpdateData reads and checks all eight fields through FieldReader.
 * OnFind sends the find fields as a pattern, as a new search or as a find-next depending on
 * whether they match the last find. OnReplace sends the replacement values. The controller enables
 * or disables Replace with private messages, and the destructor reports the dialog's closing.
 */
#include "find/findworddlg.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/worditem.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "ui/fieldreader.h"
#include "ui/hoverbutton.h"
#include "ui/phonetictyping.h"

namespace {

// Upper bound for both lesson fields.
constexpr int kMostLesson = 10000;

} // namespace

CFindWordDlg::CFindWordDlg(QWidget *parent)
    : QDialog(parent), m_btnFind(new CHoverButton(tr("查找"))),
      m_btnReplace(new CHoverButton(tr("替换"))), m_btnClose(new CHoverButton(tr("关闭")))
{
    setWindowTitle(tr("查找单词"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Fonts::pointFont(QString::fromUtf8(Fonts::kTextFace), 90));
    // title arrives only marked by QT_TR_NOOP and is translated here. The prefix plus the field
    // name gives each edit the object name that edit() later looks up.
    const auto group = [this](const char *title, const char *prefix) {
        auto *box = new QGroupBox(tr(title));
        auto *form = new QFormLayout(box);
        const std::string p(prefix);
        form->addRow(tr("单词："), addEdit((p + "Word").c_str(), false));
        form->addRow(tr("音标："), addEdit((p + "Phonetic").c_str(), true));
        form->addRow(tr("词义："), addEdit((p + "Meaning").c_str(), false));
        form->addRow(tr("课号："), addEdit((p + "Lesson").c_str(), false));
        return box;
    };
    auto *fields = new QVBoxLayout;
    fields->addWidget(group(QT_TR_NOOP("查找"), "find"));
    fields->addWidget(group(QT_TR_NOOP("替换为"), "replace"));
    auto *buttons = new QVBoxLayout;
    for (CHoverButton *button : {m_btnFind, m_btnReplace, m_btnClose})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    m_btnFind->setObjectName(QStringLiteral("findButton"));
    m_btnReplace->setObjectName(QStringLiteral("replaceButton"));
    m_btnClose->setObjectName(QStringLiteral("closeButton"));
    m_btnFind->setDefault(true);
    // Replace stays disabled until the controller sends WM_FINDWORD_ENABLE_REPLACE.
    m_btnReplace->setEnabled(false);
    // A lesson of 0 adds no lesson criterion to the search mask.
    edit("findLesson")->setText(QStringLiteral("0"));
    edit("replaceLesson")->setText(QStringLiteral("0"));
    // Only the find fields reset the search; editing the replace fields keeps find-next going.
    for (const char *name : {"findWord", "findPhonetic", "findMeaning", "findLesson"})
        connect(edit(name), &QLineEdit::textChanged, this, &CFindWordDlg::forgetLastFind);
    connect(m_btnFind, &QPushButton::clicked, this, &CFindWordDlg::OnFind);
    connect(m_btnReplace, &QPushButton::clicked, this, &CFindWordDlg::OnReplace);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::close);
}

CFindWordDlg::~CFindWordDlg()
{
    SendMessage<WM_FINDWORD_CLOSED>(mainMessageWindow());
}

QLineEdit *CFindWordDlg::addEdit(const char *name, bool phonetic)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    if (phonetic) {
        edit->setFont(Fonts::pointFont(Fonts::phoneticFamily(), 100));
        PhoneticTyping::attach(*edit);
    }
    return edit;
}

QLineEdit *CFindWordDlg::edit(const char *name) const
{
    // Looks up an edit by its object name; a name that matches no edit gives null.
    return findChild<QLineEdit *>(QLatin1String(name));
}

// The exchange order: find meaning, replace meaning, replace word, find word, replace
// lesson, find lesson, replace transcription, find transcription.
bool CFindWordDlg::UpdateData()
{
    FieldReader reader(this);
    // The && chain stops at the first field that fails, and the members read before it keep their
    // new values.
    return reader.text(edit("findMeaning"), tr("词义"), &m_strFindMeaning) &&
           reader.text(edit("replaceMeaning"), tr("词义"), &m_strReplaceMeaning) &&
           reader.text(edit("replaceWord"), tr("单词"), &m_strReplaceWord) &&
           reader.text(edit("findWord"), tr("单词"), &m_strFindWord) &&
           reader.integer(edit("replaceLesson"), 0, kMostLesson, &m_nReplaceLesson) &&
           reader.integer(edit("findLesson"), 0, kMostLesson, &m_nFindLesson) &&
           reader.phonetic(edit("replacePhonetic"), &m_strReplacePhonetic) &&
           reader.phonetic(edit("findPhonetic"), &m_strFindPhonetic);
}

void CFindWordDlg::OnFind()
{
    if (!UpdateData())
        return;
    CWordItem pattern;
    // The lesson has already been checked to 0..10000, so the cast to uint16_t keeps its value.
    pattern.SetItem(m_strFindWord, m_strFindPhonetic, m_strFindMeaning, uint16_t(m_nFindLesson));
    const Criteria criteria{m_strFindWord, m_strFindPhonetic, m_strFindMeaning, m_nFindLesson};
    // Pressing Find twice without changing the fields sends FIND the first time and FINDNEXT the
    // second.
    const bool next = m_lastFind == criteria;
    m_lastFind = criteria;
    m_btnFind->setText(tr("查找下一个"));
    if (next)
        SendMessage<WM_FINDWORD_FINDNEXT>(mainMessageWindow(), std::as_const(pattern));
    else
        SendMessage<WM_FINDWORD_FIND>(mainMessageWindow(), std::as_const(pattern));
}

// New find fields start a new search from the first entry.
void CFindWordDlg::forgetLastFind()
{
    m_lastFind.reset();
    m_btnFind->setText(tr("查找"));
}

void CFindWordDlg::OnReplace()
{
    if (!UpdateData())
        return;
    CWordItem values;
    values.SetItem(m_strReplaceWord, m_strReplacePhonetic, m_strReplaceMeaning, uint16_t(m_nReplaceLesson));
    SendMessage<WM_FINDWORD_REPLACE>(mainMessageWindow(), std::as_const(values));
}

bool CFindWordDlg::event(QEvent *event)
{
    if (PrivateMessage::isPrivate(event)) {
        const int message = static_cast<PrivateMessage *>(event)->message();
        if (message == WM_FINDWORD_ENABLE_REPLACE || message == WM_FINDWORD_DISABLE_REPLACE) {
            // The Replace button follows whether the grid has a cell being edited.
            m_btnReplace->setEnabled(message == WM_FINDWORD_ENABLE_REPLACE);
            return true;
        }
    }
    return QDialog::event(event);
}
