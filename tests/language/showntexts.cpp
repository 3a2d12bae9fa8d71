/*
 * Gathers the texts a user reads in a window into a list of ShownText, each tagged with the given
 * window name and the kind of widget. Reader reads the title, each child widget visible relative
 * to the window, and every action. shownTexts then switches each tab widget through its pages,
 * reading again each time so hidden pages are covered, and restores the page that was current.
 * Texts read on more than one pass are kept each time. Rich text is reduced to plain text before
 * it is stored.
 */
#include "showntexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>

namespace {

// An HTML label is reduced to its words, so the language check never sees tag names such as "b" or
// "br".
QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

class Reader
{
public:
    Reader(QWidget *window, const QString &name) : m_window(window), m_name(name) {}

    void readVisible()
    {
        add(QStringLiteral("title"), m_window->windowTitle());
        for (QWidget *w : m_window->findChildren<QWidget *>()) {
            // isVisibleTo rather than isVisible, so the window itself need not be on screen;
            // widgets on hidden tab pages are skipped here and read on a later pass.
            if (w->isVisibleTo(m_window))
                read(w);
        }
        // Actions are read whatever their visibility, since menu actions sit in menus that are
        // closed.
        for (QAction *a : m_window->findChildren<QAction *>())
            readAction(a);
    }

    QList<ShownText> texts;

private:
    void add(const QString &kind, const QString &text)
    {
        if (!text.trimmed().isEmpty())
            texts << ShownText{m_name + QStringLiteral(" / ") + kind, plain(text)};
    }

    void readAction(QAction *a)
    {
        if (a->isSeparator())
            return;
        add(QStringLiteral("action"), a->text());
        // A tool tip that is left unset reads as the action's text, so it is added only when it
        // differs.
        if (a->toolTip() != a->text())
            add(QStringLiteral("tool tip"), a->toolTip());
        add(QStringLiteral("status tip"), a->statusTip());
        if (QMenu *menu = a->menu())
            add(QStringLiteral("menu"), menu->title());
    }

    void read(QWidget *w)
    {
        add(QStringLiteral("tool tip"), w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(QStringLiteral("label"), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(QStringLiteral("button"), button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            add(QStringLiteral("group"), group->title());
        else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(QStringLiteral("tab"), tabs->tabText(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(w); combo && !qobject_cast<QFontComboBox *>(w)) {
            if (!combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    add(QStringLiteral("choice"), combo->itemText(i));
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(QStringLiteral("placeholder"), edit->placeholderText());
        else if (auto *menu = qobject_cast<QMenu *>(w))
            add(QStringLiteral("menu"), menu->title());
    }

    QWidget *m_window;
    QString m_name;
};

} // namespace

QList<ShownText> shownTexts(QWidget *window, const QString &name)
{
    Reader reader(window, name);
    reader.readVisible();
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            reader.readVisible();
        }
        tabs->setCurrentIndex(current);
    }
    return reader.texts;
}
