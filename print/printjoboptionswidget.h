#pragma once

#include <QWidget>

#include "print/printjoboptions.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

// The choices of one print job beyond the Print dialog's own: a lesson range (课号 from–to),
// the fields a dictation sheet leaves blank, and a shuffled order with its seed. A tab of the
// Print dialog, or a row in the preview's tool bar. It starts from the options it is given;
// nothing here is remembered.
class PrintJobOptionsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PrintJobOptionsWidget(const PrintJobOptions &options, Qt::Orientation orientation = Qt::Vertical,
                                   QWidget *parent = nullptr);

    PrintJobOptions options() const;
    void setOptions(const PrintJobOptions &options);

    QCheckBox *box(const char *name) const;
    QSpinBox *lessonFrom() const { return m_from; }
    QSpinBox *lessonTo() const { return m_to; }
    QLineEdit *seedEdit() const { return m_seed; }

signals:
    void changed();

private:
    QCheckBox *addBox(const char *name, const char *text);
    QSpinBox *addLessonBox(const char *name);
    void layOut(Qt::Orientation orientation);
    void keepRangeInOrder(bool fromMoved);
    void updateEnabled();

    QCheckBox *m_lessons;
    QSpinBox *m_from;
    QSpinBox *m_to;
    QCheckBox *m_blankWord;
    QCheckBox *m_blankPhonetic;
    QCheckBox *m_blankMeaning;
    QCheckBox *m_shuffle;
    QLineEdit *m_seed;
};
