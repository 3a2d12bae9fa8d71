#pragma once

#include <QWidget>

#include "print/logfont.h"

// The font page's sample page in the five print fonts: a header with its rule, a word, its
// transcription in brackets, a meaning, and a footer with its rule. Drawn in a 150 x 160
// pixel area at the widget's top-left corner.
class FontPreview : public QWidget
{
    Q_OBJECT

public:
    explicit FontPreview(QWidget *parent = nullptr);

    void setFonts(const LogFont &header, const LogFont &footer, const LogFont &word, const LogFont &phonetic,
                  const LogFont &text);
    void paintPreview(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_header, m_footer, m_word, m_phonetic, m_text;
};
