/*
 * Keeps the cell editor together with the text it was last given. show fills that text, stored
 * replaces it, the editor's stored-text callback hands it back, and changedText compares the
 * editor's text against it.
 */
#include "grid/placededitor.h"

#include <QFontMetrics>

#include "grid/celledit.h"
#include "grid/fieldtext.h"

PlacedEditor::PlacedEditor(QObject *view, QWidget *viewport) : m_edit(new CCellEdit(view, viewport))
{
    m_edit->setStoredText([this] { return m_placedText; });
}

void PlacedEditor::show(const CWordItem &item, int column, const QFont &font, const QRect &cell,
                        std::function<const CWordItem *()> reload)
{
    m_edit->setFont(font);
    m_edit->setPhoneticInput(column == 2);
    // Four pixels narrower than the cell, matching the two-pixel inset on each side that moveTo
    // gives the editor.
    showText(item, column, cell.width() - 4, std::move(reload));
    moveTo(cell);
    m_edit->show();
}

void PlacedEditor::showText(const CWordItem &item, int column, int width, std::function<const CWordItem *()> reload)
{
    if (FieldText::byteCount(item, column) <= CCellEdit::kWholeTextBytes) {
        m_placedText = FieldText::whole(item, column);
        m_edit->showText(m_placedText);
        return;
    }
    // Too long to show whole: only the start that fits width in the editor's font is placed. The
    // callback builds the whole text later, from the entry that reload finds then, or gives empty
    // text if reload finds none.
    m_placedText = FieldText::start(item, column, QFontMetrics(m_edit->font()), width);
    m_edit->showStart(m_placedText, [this, column, reload = std::move(reload)] {
        const CWordItem *placed = reload();
        m_placedText = placed ? FieldText::whole(*placed, column) : QString();
        return m_placedText;
    });
}

void PlacedEditor::moveTo(const QRect &cell)
{
    m_edit->setGeometry(cell.adjusted(2, 2, -2, -2));
}

void PlacedEditor::takeFocus()
{
    if (m_edit->isHidden())
        return;
    m_edit->setFocus(Qt::MouseFocusReason);
    m_edit->end(false);
}

void PlacedEditor::hide(QWidget *keeper)
{
    if (m_edit->hasFocus())
        keeper->setFocus(Qt::OtherFocusReason);
    m_edit->hide();
}

std::optional<QString> PlacedEditor::changedText() const
{
    if (m_edit->isShowingStart())
        return std::nullopt;
    const QString text = m_edit->wholeText();
    if (text == m_placedText)
        return std::nullopt;
    return text;
}

void PlacedEditor::stored(const QString &text)
{
    m_placedText = text;
    m_edit->forgetTyping();
}
