#pragma once

#include <QWidget>

class PaperPreview;
class QLabel;
class FieldReader;
class QLineEdit;
struct PrintSettings;

// The sheet's first page: the line spacing in printer pixels and the four margins in tenths
// of a millimetre from the paper's edge, each margin with its size in millimetres beside it,
// and a preview that follows every valid value while the user types. It works on the
// margins and spacing of the sheet's settings.
class CPageSetupPaperPage : public QWidget
{
    Q_OBJECT

public:
    explicit CPageSetupPaperPage(PrintSettings &settings, QWidget *parent = nullptr);

    // The settings into the edits, and the preview drawn from them.
    void putIntoControls();
    // The edits into the settings, in the order bottom, left, spacing, right, top; at the
    // first field that is not a number in its range, false with the message and the field.
    bool readControls(FieldReader &reader);

    QLineEdit *bottomEdit() const { return m_editBottom; }
    QLineEdit *leftEdit() const { return m_editLeft; }
    QLineEdit *spacingEdit() const { return m_editSpacing; }
    QLineEdit *rightEdit() const { return m_editRight; }
    QLineEdit *topEdit() const { return m_editTop; }
    PaperPreview *preview() const { return m_preview; }
    // "10.0 毫米" beside a margin's edit.
    QLabel *millimetresLabel(QLineEdit *marginEdit) const;

private:
    struct Field
    {
        QLineEdit *edit;
        int *member;
        int high;
        QLabel *millimetres;   // null for the spacing
    };
    std::vector<Field> fields() const;
    void followEdits();
    void showValues();

    PrintSettings &m_settings;

    QLineEdit *m_editBottom;
    QLineEdit *m_editLeft;
    QLineEdit *m_editSpacing;
    QLineEdit *m_editRight;
    QLineEdit *m_editTop;
    PaperPreview *m_preview;
    QLabel *m_mmBottom;
    QLabel *m_mmLeft;
    QLabel *m_mmRight;
    QLabel *m_mmTop;
};
