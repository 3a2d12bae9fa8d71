#pragma once

#include <QGroupBox>

class QCheckBox;
class QRadioButton;
struct PrintSettings;

// The layout page's choice of layout: "版式: 列表 | 表格", and the table's thin rules between
// rows ("表格线"), which only the table has.
class PrintLayoutChoice : public QGroupBox
{
    Q_OBJECT

public:
    explicit PrintLayoutChoice(QWidget *parent = nullptr);

    void putIntoControls(const PrintSettings &settings);
    void readControls(PrintSettings &settings) const;

private:
    void enableRules();

    QRadioButton *m_list;
    QRadioButton *m_table;
    QCheckBox *m_rules;
};
