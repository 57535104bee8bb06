#include "ui/theme/colour_emoji.h"

#include "panels/theme.h"
#include "ui/qt_string.h"

#include <QFont>
#include <QStringList>

namespace qm {

void preferColourEmojiInText()
{
    // A substitute of a family is tried for every character the family lacks,
    // before the fallbacks the system would pick.
    QStringList fallbacks;
    for (std::string_view name : theme::kEmojiFallbacks) fallbacks.append(qtString(name));
    QFont::insertSubstitutions(qtString(theme::kFontFamily), fallbacks);
}

} // namespace qm
