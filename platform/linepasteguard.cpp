#include "platform/linepasteguard.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

#include "platform/pastedtext.h"

namespace {

// Guards each line edit when it is polished, before it is first shown.
class PolishWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                LinePasteGuard::guard(edit);
        }
        return false;
    }
};

bool holdsSeparator(const QString &text)
{
    return text.contains(u'\t') || text.contains(u'\r') || text.contains(u'\n');
}

} // namespace

void LinePasteGuard::guard(QLineEdit *edit)
{
    if (!edit || edit->findChild<LinePasteGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new LinePasteGuard(edit);
}

void LinePasteGuard::guardEveryLineEdit()
{
    static QPointer<PolishWatcher> watcher;
    if (!qApp || watcher)
        return;
    watcher = new PolishWatcher(qApp);
    qApp->installEventFilter(watcher);
}

LinePasteGuard::LinePasteGuard(QLineEdit *edit) : QObject(edit), m_edit(edit), m_before(edit->text())
{
    // A change by the user reports textEdited before textChanged, so m_before still holds
    // the text as it was when onEdited looks at it.
    connect(edit, &QLineEdit::textEdited, this, &LinePasteGuard::onEdited);
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

// The inserted characters lie between what the text kept at its start and at its end.
void LinePasteGuard::onEdited(const QString &text)
{
    if (m_bMending || !holdsSeparator(text))
        return;
    const qsizetype shorter = std::min(text.size(), m_before.size());
    qsizetype head = 0;
    while (head < shorter && text[head] == m_before[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && text[text.size() - 1 - tail] == m_before[m_before.size() - 1 - tail])
        ++tail;
    const QString inserted = text.mid(head, text.size() - head - tail);
    if (!holdsSeparator(inserted))
        return;
    const QString line = PastedText::asOneLine(inserted);
    m_bMending = true;
    m_edit->setText(text.left(head) + line + text.right(tail));
    m_edit->setCursorPosition(int(head + line.size()));
    m_bMending = false;
    emit m_edit->textEdited(m_edit->text());
}
