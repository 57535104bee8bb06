#include "ui/theme/emoji_font.h"

#include "panels/theme.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <QByteArray>
#include <QList>

#include <cstring>
#include <memory>

namespace qm {

namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// The library before the face: members go in reverse, the face first.
struct ColourFace {
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library;
    std::unique_ptr<FT_FaceRec_, FaceCloser> face;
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

ColourFace opened()
{
    ColourFace opened;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return opened;
    opened.library.reset(library);
    const std::optional<FontFile> file = fileOf(QByteArray{theme::kEmojiFamily.data(),
                                                           static_cast<qsizetype>(theme::kEmojiFamily.size())});
    FT_Face face = nullptr;
    if (!file || FT_New_Face(library, file->path.constData(), file->index, &face) != 0) return opened;
    opened.face.reset(face);
    // A font of outlines or layers draws no PNG: the text engine does it as well.
    if (!FT_HAS_COLOR(face) || face->num_fixed_sizes == 0 || FT_Select_Size(face, largestStrike(face)) != 0) {
        opened.face.reset();
    }
    return opened;
}

// Opened at the first emoji and kept: the file is mapped, not read.
FT_Face colourFace()
{
    static const ColourFace face = opened();
    return face.face.get();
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

QImage pictureOf(const FT_Bitmap& bitmap)
{
    QImage picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), QImage::Format_ARGB32_Premultiplied};
    // FreeType's BGRA is premultiplied, byte for byte Qt's ARGB32 on a little-endian machine.
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        std::memcpy(picture.scanLine(static_cast<int>(row)), bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                    static_cast<std::size_t>(bitmap.width) * 4);
    }
    return picture;
}

} // namespace

std::optional<EmojiBitmap> emojiFromFont(const QString& text)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "FreeType's BGRA is read as Qt's ARGB32");
    const FT_Face face = colourFace();
    const std::optional<char32_t> point = lonePoint(text);
    if (face == nullptr || !point) return std::nullopt;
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
