#include "ui/DesignFont.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace lumora::ui {

QFont songFont(int pixelHeight, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({u"宋体"_s, u"SimSun"_s, u"Noto Serif CJK SC"_s, u"AR PL UMing CN"_s});
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace lumora::ui
