#pragma once

#include <QImage>
#include <QPalette>
#include <QString>

#include <memory>

namespace veltrane {
class DesktopSystem;
class PreviewDialog;
} // namespace veltrane

namespace veltrane::testing {

// The preview of CREATE CODE after a first CREATE CODE, then a library more
// and another licence, as the user opens it; none if it could not be made.
std::unique_ptr<PreviewDialog> previewAfterAChange(DesktopSystem &system);

// Themes the preview must stay readable in: Fusion's colours turned dark,
// and white on black with a bright selection, as high-contrast themes are.
QPalette darkPalette();
QPalette highContrastPalette();
// The palette of that name ("default", "dark", "high-contrast"); the
// application's own for any other.
QPalette paletteNamed(const QString &name);

} // namespace veltrane::testing
