/*
 * Opens the built-in website address through Qt's desktop services, provided it parses strictly
 * and carries a scheme.
 */
#include "ui/open_url.h"

#include "config/build_settings.h"

#include <QDesktopServices>
#include <QUrl>

namespace qm {

void openExternalUrl()
{
    const QUrl url{QString::fromUtf8(kWebsiteUrl.data(), static_cast<qsizetype>(kWebsiteUrl.size())),
                   QUrl::StrictMode};
    if (!url.isValid() || url.isRelative()) return;
    static_cast<void>(QDesktopServices::openUrl(url));
}

} // namespace qm
