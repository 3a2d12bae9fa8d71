/*
 * Measures the font once: the average advance over the 52 Latin letters, and the height rounded up
 * to whole pixels.
 */
#include "ui/dialogunits.h"

#include <QFontMetricsF>
#include <cmath>

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetricsF metrics(font);
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_charWidth = metrics.horizontalAdvance(alphabet) / alphabet.size();
    m_charHeight = int(std::ceil(metrics.height()));
}

int DialogUnits::x(int units) const
{
    // For example, a width of 7 gives x(10) = lround(17.5) = 18.
    return int(std::lround(units * m_charWidth / 4));
}

int DialogUnits::y(int units) const
{
    return int(std::lround(units * qreal(m_charHeight) / 8));
}
