/*
 * Builds a tool button whose menu has one entry for each HeaderTemplate field. Each entry shows
 * the field's description and then its "#name#" tag, and choosing it inserts that tag into the
 * given line edit. describe and insertField build the tag the same way, so the menu shows exactly
 * the text that is inserted.
 */
#include "print/templatefieldbutton.h"

#include <QLineEdit>
#include <QMenu>

#include "print/headertemplate.h"

TemplateFieldButton::TemplateFieldButton(QLineEdit *edit, QWidget *parent) : QToolButton(parent), m_edit(edit)
{
    setText(tr("插入字段 ▾"));
    setToolTip(tr("在光标处插入页眉页脚字段"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The text carries its own arrow; the style's would be drawn over its end.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    // Names the button after its edit plus "Fields", so it can be found from the edit's name.
    setObjectName(edit->objectName() + QStringLiteral("Fields"));
    auto *menu = new QMenu(this);
    for (int field = 0; field < HeaderTemplate::FieldCount; ++field) {
        QAction *action = menu->addAction(describe(field));
        action->setData(field);
        // The lambda captures the field index itself; the action's data holds the same index for
        // other users.
        connect(action, &QAction::triggered, this, [this, field] { insertField(field); });
    }
    setMenu(menu);
}

QString TemplateFieldButton::describe(int field)
{
    // Sized by FieldCount and indexed by field, so the entries must follow the order of
    // HeaderTemplate::Field. QT_TR_NOOP only marks them; tr translates them at use.
    static const char *const kWhat[HeaderTemplate::FieldCount] = {
        QT_TR_NOOP("词库类别"),
        QT_TR_NOOP("词库名称"),
        QT_TR_NOOP("单词总数"),
        QT_TR_NOOP("软件说明“大型单词学习及记忆软件”"),
        QT_TR_NOOP("软件名称“《翰墨星舟》”"),
        QT_TR_NOOP("版权声明"),
        QT_TR_NOOP("打印日期（年-月-日）"),
        QT_TR_NOOP("打印时间（时:分）"),
        QT_TR_NOOP("网址"),
        QT_TR_NOOP("电子邮件"),
    };
    const QString name = QLatin1Char('#') + QLatin1String(HeaderTemplate::fieldName(HeaderTemplate::Field(field))) +
                         QLatin1Char('#');
    // QMenu shows the text after the tab in its shortcut column, which sets the tags apart from
    // the descriptions.
    return QStringLiteral("%1\t%2").arg(tr(kWhat[field]), name);
}

// In place of a selected text, as typing would; the edit keeps the focus for more typing.
void TemplateFieldButton::insertField(int field)
{
    m_edit->insert(QLatin1Char('#') + QLatin1String(HeaderTemplate::fieldName(HeaderTemplate::Field(field))) +
                   QLatin1Char('#'));
    m_edit->setFocus(Qt::OtherFocusReason);
}
