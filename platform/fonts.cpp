#include "platform/fonts.h"

#include <QStringList>

namespace Fonts {

const char kWordFace[] = "Courier";
const char kPhoneticFace[] = "Kingsoft Phonetic Plain";
const char kTextFace[] = "宋体";

void registerSubstitutions()
{
    QFont::insertSubstitutions(QString::fromUtf8(kTextFace),
                               {"SimSun", "Noto Serif CJK SC", "AR PL UMing CN",
                                "Noto Sans CJK SC", "WenQuanYi Zen Hei"});
    QFont::insertSubstitutions(QString::fromUtf8(kWordFace),
                               {"Courier New", "Liberation Mono", "DejaVu Sans Mono",
                                "Noto Sans Mono", "Monospace"});
    QFont::insertSubstitutions(QString::fromUtf8(kPhoneticFace),
                               {"DejaVu Sans", "Noto Sans", "Liberation Sans"});
}

QFont pointFont(const QString &face, int tenthsOfPoint)
{
    QFont font(face);
    font.setPointSizeF(tenthsOfPoint / 10.0);
    if (face == QLatin1String(kWordFace))
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace Fonts
