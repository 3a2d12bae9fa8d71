#pragma once

#include <QFontMetrics>
#include <QString>
#include <vector>

namespace VisibleText {
struct Start;
}

// Places the parts of one printed entry left to right, going on to a continuation line,
// indented to where the word begins, when a part would run past the right edge. A part that
// fits nowhere whole is broken over lines, at most kMostLinesPerField of them; a part cut
// short there ends in "…". Lengths are device pixels; lines count from 0.
class QPaintDevice;

class LineFlow
{
public:
    static constexpr int kMostLinesPerField = 40;

    struct Piece
    {
        int line;
        int x;
        int width;
        QString text;
        int font;
        bool blank = false;   // a ruled line of that width in place of the text
    };

    LineFlow(int left, int right, QPaintDevice *device);

    // Continuation lines begin here from now on.
    void setIndentHere() { m_nIndent = m_nX; }
    int x() const { return m_nX; }
    int lines() const { return m_nLine + 1; }
    const std::vector<Piece> &pieces() const { return m_pieces; }

    // A text in a box of its own width (at least the text's), then a gap.
    void placeBox(const QString &text, const QFontMetrics &metrics, int font, int width, int gap);
    // A field as wide as its text, broken over lines when it does not fit, then a gap.
    void placeField(const VisibleText::Start &start, const QFont &qfont, const QFontMetrics &metrics, int font, int gap);
    // A blank to write in: a ruled line of that width, at most a whole line, then a gap.
    void placeBlank(int width, int font, int gap);

private:
    void newLine();
    void put(const QString &text, int font, int width, int gap);
    void wrap(const VisibleText::Start &start, const QFont &qfont, const QFontMetrics &metrics, int font, int gap);

    QPaintDevice *m_device;
    int m_nRight;
    int m_nIndent;
    int m_nX;
    int m_nLine = 0;
    std::vector<Piece> m_pieces;
};
