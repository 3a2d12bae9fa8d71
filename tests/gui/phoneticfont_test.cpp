// The family transcriptions are drawn in has a glyph for every symbol they can show: no
// symbol falls back to a missing-glyph box.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QRawFont>

#include "model/phoneticsymbols.h"
#include "platform/fonts.h"

TEST(PhoneticFont, DrawsEverySymbolWithItsOwnGlyph)
{
    const QString family = Fonts::phoneticFamily();
    ASSERT_FALSE(family.isEmpty());
    const QRawFont raw = QRawFont::fromFont(Fonts::pointFont(family, 100));
    ASSERT_TRUE(raw.isValid()) << family.toStdString();
    QString every;
    for (int code = 0x20; code < 0x7F; ++code)
        every += QString::fromStdString(PhoneticSymbols::symbolOf((unsigned char)code));
    every += QString::fromStdString(PhoneticSymbols::toSymbols("\xE6"));
    for (const QChar c : every) {
        EXPECT_TRUE(raw.supportsCharacter(c)) << family.toStdString() << " lacks U+" << std::hex << int(c.unicode());
        EXPECT_NE(raw.glyphIndexesForString(QString(c)).value(0), 0u) << std::hex << int(c.unicode());
    }
    EXPECT_EQ(QFontInfo(Fonts::pointFont(family, 100)).family(), family);
}
