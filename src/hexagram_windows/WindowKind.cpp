#include "hexagram_windows/WindowKind.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

struct KindTexts
{
    QString name;
    QString title;
    QString prefix;
};

const KindTexts& texts(WindowKind kind)
{
    static const std::array<KindTexts, 6> table{{
        {u"PrimaryWindow"_s, u" 本卦"_s, u"本卦："_s},
        {u"InverseWindow"_s, u" 综卦"_s, u"综卦："_s},
        {u"ComplementWindow"_s, u" 错卦"_s, u"错卦："_s},
        {u"ChangedWindow"_s, u" 变卦"_s, u"变卦："_s},
        {u"ChangedInverseWindow"_s, u" 变综"_s, u"变卦的综卦："_s},
        {u"ChangedComplementWindow"_s, u" 变错"_s, u"变卦的错卦："_s},
    }};
    return table[static_cast<std::size_t>(kind)];
}

} // namespace

QString windowName(WindowKind kind)
{
    return texts(kind).name;
}

QString designTitle(WindowKind kind)
{
    return texts(kind).title;
}

QString captionPrefix(WindowKind kind)
{
    return texts(kind).prefix;
}

} // namespace lumora::hexagram_windows
