#include "ui/theme/emoji_font.h"

#include "panels/theme.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <QByteArray>
#include <QList>

#include <memory>

namespace qm {

namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

struct FontFile {
    QByteArray path;
    int index{0};
};

// The file fontconfig gives for the family, when it is that family itself
// and not a stand-in it picked for a missing one.
std::optional<FontFile> fileOf(const QByteArray& family)
{
    FcPattern* asked = FcPatternCreate();
    if (asked == nullptr) return std::nullopt;
    FcPatternAddString(asked, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcConfigSubstitute(nullptr, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, asked, &result);
    FcPatternDestroy(asked);
    if (found == nullptr) return std::nullopt;
    std::optional<FontFile> file;
    FcChar8* foundFamily = nullptr;
    FcChar8* path = nullptr;
    int index = 0;
    if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        family == reinterpret_cast<const char*>(foundFamily) &&
        FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) {
        if (FcPatternGetInteger(found, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        file = FontFile{QByteArray{reinterpret_cast<const char*>(path)}, index};
    }
    FcPatternDestroy(found);
    return file;
}

// The font's largest picture size: the one its PNGs are drawn at.
int largestStrike(FT_Face face)
{
    int largest = 0;
    for (int strike = 1; strike < face->num_fixed_sizes; ++strike) {
        if (face->available_sizes[strike].y_ppem > face->available_sizes[largest].y_ppem) largest = strike;
    }
    return largest;
}

using Face = std::unique_ptr<FT_FaceRec_, FaceCloser>;

FT_Library library()
{
    static const std::unique_ptr<FT_LibraryRec_, LibraryCloser> library = [] {
        FT_Library made = nullptr;
        return std::unique_ptr<FT_LibraryRec_, LibraryCloser>{FT_Init_FreeType(&made) == 0 ? made : nullptr};
    }();
    return library.get();
}

// Opened for each new emoji and closed after: kept open, the font's file
// would stay mapped twice, once for the text engine and once here.
Face colourFace()
{
    static const std::optional<FontFile> file = fileOf(QByteArray{
        theme::kEmojiFamily.data(), static_cast<qsizetype>(theme::kEmojiFamily.size())});
    FT_Face opened = nullptr;
    if (library() == nullptr || !file || FT_New_Face(library(), file->path.constData(), file->index, &opened) != 0) {
        return nullptr;
    }
    Face face{opened};
    // A font of outlines or layers draws no PNG: the text engine does it as well.
    if (!FT_HAS_COLOR(opened) || opened->num_fixed_sizes == 0 || FT_Select_Size(opened, largestStrike(opened)) != 0) {
        return nullptr;
    }
    return face;
}

// The one code point a text stands for, its presentation selector aside.
std::optional<char32_t> lonePoint(const QString& text)
{
    std::optional<char32_t> lone;
    for (const char32_t point : text.toUcs4()) {
        if (point == 0xFE0F || point == 0xFE0E) continue;
        if (lone) return std::nullopt;
        lone = point;
    }
    return lone;
}

// FreeType's BGRA is premultiplied, byte for byte Qt's ARGB32 on a
// little-endian machine; copied, since the slot is reused by the next load.
QImage pictureOf(const FT_Bitmap& bitmap)
{
    return QImage{bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch,
                  QImage::Format_ARGB32_Premultiplied}
        .copy();
}

} // namespace

std::optional<EmojiBitmap> emojiFromFont(const QString& text)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "FreeType's BGRA is read as Qt's ARGB32");
    const std::optional<char32_t> point = lonePoint(text);
    if (!point) return std::nullopt;
    const Face opened = colourFace();
    const FT_Face face = opened.get();
    if (face == nullptr) return std::nullopt;
    const FT_UInt glyph = FT_Get_Char_Index(face, *point);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return std::nullopt;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0 || slot->bitmap.rows == 0 ||
        slot->bitmap.pitch <= 0 || face->size->metrics.ascender <= face->size->metrics.descender) {
        return std::nullopt;
    }
    const FT_Size_Metrics& line = face->size->metrics;
    return EmojiBitmap{pictureOf(slot->bitmap), QPoint{slot->bitmap_left, -slot->bitmap_top},
                       static_cast<qreal>(line.ascender - line.descender) / 64};
}

} // namespace qm
