#include "ui/theme/colour_emoji.h"

#include "panels/theme.h"

#include <QFont>
#include <QStringList>

namespace qm {

namespace {

QString family(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

void preferColourEmojiInText()
{
    // A substitute of a family is tried for every character the family lacks,
    // before the fallbacks the system would pick.
    QStringList fallbacks;
    for (std::string_view name : theme::kEmojiFallbacks) fallbacks.append(family(name));
    QFont::insertSubstitutions(family(theme::kFontFamily), fallbacks);
}

} // namespace qm
