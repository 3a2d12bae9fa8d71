#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Lengths given in dialog units, as dialog layouts are drawn up, in pixels for a font: a
// horizontal unit is a quarter of the font's average character width, a vertical unit an
// eighth of its height. Layouts start from these sizes and still grow with the text.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font);

    int x(int units) const;
    int y(int units) const;
    QSize size(int width, int height) const { return QSize(x(width), y(height)); }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(x(left), y(top), x(width), y(height));
    }

private:
    qreal m_charWidth;
    int m_charHeight;
};
