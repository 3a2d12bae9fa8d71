#pragma once

#include <QToolButton>

class QLineEdit;

// "插入字段 ▾" beside a header or footer template: a menu of the ten fields with what each
// gives, which writes the chosen one ("#LibName#") into the template at the caret.
class TemplateFieldButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TemplateFieldButton(QLineEdit *edit, QWidget *parent = nullptr);

    // The menu's text for each field, in the order of the fields.
    static QString describe(int field);

private:
    void insertField(int field);

    QLineEdit *m_edit;
};
