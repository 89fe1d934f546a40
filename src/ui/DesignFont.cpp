// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesignFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora::ui {
namespace {

QStringList& designFamilies()
{
    static QStringList families = songFamiliesFor([](const QString&) { return true; }, true);
    return families;
}

// What loadDesignFonts() found, for the second face.
struct DesignFontsState
{
    std::filesystem::path fontsDir;
    bool lumoraSongLoaded = false;
    bool classicsLoaded = false;
};

DesignFontsState& state()
{
    static DesignFontsState loaded;
    return loaded;
}

// The face fontconfig gives for family: what Qt would resolve a generic name
// such as "Sans" to, only without first sorting every font for a substitute.
QString resolvedFace(const QString& family)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* face = nullptr;
    QString resolved = family;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &face) == FcResultMatch)
        resolved = QString::fromUtf8(reinterpret_cast<const char*>(face));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return resolved;
}

// Whether a face with this family name, in any of its languages, is installed.
// Asked of fontconfig directly: it compares names only, where a failed lookup
// through Qt would look for substitutes.
bool installedFace(const QString& family)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, objects);
    const bool installed = found && found->nfont > 0;
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
}

// The answers lookUpDesignFaces() found ahead; written by the thread that
// asks them and read by the user-interface thread after it has joined it.
struct FacesAhead
{
    bool asked = false;
    bool lumoraSong = false, songTi = false, simSun = false;
    QString sansSerif;
};

FacesAhead& facesAhead()
{
    static FacesAhead faces;
    return faces;
}

const QString kSansSerif = u"Sans Serif"_s;

bool installedFaceAhead(const QString& family)
{
    const FacesAhead& ahead = facesAhead();
    if (ahead.asked) {
        if (family == QString::fromUtf16(kLumoraSongFamily))
            return ahead.lumoraSong;
        if (family == u"宋体"_s)
            return ahead.songTi;
        if (family == u"SimSun"_s)
            return ahead.simSun;
    }
    return installedFace(family);
}

QString resolvedFaceAhead(const QString& family)
{
    const FacesAhead& ahead = facesAhead();
    if (ahead.asked && family == kSansSerif)
        return ahead.sansSerif;
    return resolvedFace(family);
}

} // namespace

void lookUpDesignFaces()
{
    FacesAhead& ahead = facesAhead();
    ahead.lumoraSong = installedFace(QString::fromUtf16(kLumoraSongFamily));
    ahead.songTi = installedFace(u"宋体"_s);
    ahead.simSun = installedFace(u"SimSun"_s);
    ahead.sansSerif = resolvedFace(kSansSerif);
    ahead.asked = true;
}

QFont songFont(int pixelHeight, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(designFamilies());
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QStringList songFamilies()
{
    return designFamilies();
}

QStringList songFamiliesFor(const std::function<bool(const QString&)>& installed,
                            bool lumoraSongLoaded, bool classicsLoaded)
{
    QStringList families;
    for (const QString& design : {u"宋体"_s, u"SimSun"_s}) {
        if (installed(design))
            families << design;
    }
    if (lumoraSongLoaded)
        families << QString::fromUtf16(kLumoraSongFamily);
    if (classicsLoaded)
        families << QString::fromUtf16(kLumoraSongClassicsFamily);
    families << u"Noto Serif CJK SC"_s << u"AR PL UMing CN"_s;
    return families;
}

bool loadDesignFonts(const std::filesystem::path& fontsDir)
{
    // Already one of the font configuration's folders: fontconfig knows the
    // faces from its cache, and Qt lists them with the system's.
    bool loaded = installedFaceAhead(QString::fromUtf16(kLumoraSongFamily));
    if (!loaded) {
        loaded = true;
        for (const char* file : {"LumoraSong-Regular.otf", "LumoraSong-Bold.otf"}) {
            const QString path = QString::fromStdString((fontsDir / file).string());
            loaded = QFontDatabase::addApplicationFont(path) >= 0 && loaded;
        }
    }
    designFamilies() = songFamiliesFor(installedFaceAhead, loaded);
    state() = {fontsDir, loaded, false};
    if (loaded) {
        // The system's face stays first, so Latin text keeps its look.
        QFont base = QGuiApplication::font();
        base.setFamilies({resolvedFaceAhead(base.family()), QString::fromUtf16(kLumoraSongFamily)});
        QGuiApplication::setFont(base);
    }
    return loaded;
}

bool loadClassicFonts()
{
    DesignFontsState& loaded = state();
    if (loaded.classicsLoaded)
        return true;
    const QString family = QString::fromUtf16(kLumoraSongClassicsFamily);
    loaded.classicsLoaded = installedFace(family);
    if (!loaded.classicsLoaded && !loaded.fontsDir.empty()) {
        const QString path =
            QString::fromStdString((loaded.fontsDir / "LumoraSongClassics-Regular.otf").string());
        loaded.classicsLoaded = QFontDatabase::addApplicationFont(path) >= 0;
    }
    if (!loaded.classicsLoaded)
        return false; // the system's fonts show those characters, where they have them
    designFamilies() = songFamiliesFor(installedFace, loaded.lumoraSongLoaded, true);
    return true;
}

} // namespace lumora::ui
