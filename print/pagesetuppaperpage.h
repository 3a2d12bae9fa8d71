#pragma once

#include <QWidget>

class PaperPreview;
class QLineEdit;

// The sheet's first page: the line spacing and the four margins in printer pixels, with a
// preview that follows every valid value while the user types.
class CPageSetupPaperPage : public QWidget
{
    Q_OBJECT

public:
    explicit CPageSetupPaperPage(QWidget *parent = nullptr);

    int m_nBottomMargin = 0;
    int m_nLeftMargin = 0;
    int m_nLineSpacing = 0;
    int m_nRightMargin = 0;
    int m_nTopMargin = 0;

    // Members into the edits, and the preview drawn from them.
    void putIntoControls();
    // The edits into the members, in the order bottom, left, spacing, right, top; at the
    // first field that is not a number in its range, false with the message and the field.
    bool readControls(QString *message, QLineEdit **field);

    QLineEdit *bottomEdit() const { return m_editBottom; }
    QLineEdit *leftEdit() const { return m_editLeft; }
    QLineEdit *spacingEdit() const { return m_editSpacing; }
    QLineEdit *rightEdit() const { return m_editRight; }
    QLineEdit *topEdit() const { return m_editTop; }
    PaperPreview *preview() const { return m_preview; }

private:
    struct Field
    {
        QLineEdit *edit;
        int *member;
        int high;
    };
    std::vector<Field> fields();
    void followEdits();

    QLineEdit *m_editBottom;
    QLineEdit *m_editLeft;
    QLineEdit *m_editSpacing;
    QLineEdit *m_editRight;
    QLineEdit *m_editTop;
    PaperPreview *m_preview;
};
