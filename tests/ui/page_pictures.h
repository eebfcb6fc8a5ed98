#pragma once

#include <QImage>
#include <QPalette>
#include <QString>

#include <vector>

namespace veltrane {
class Form1;
}

namespace veltrane::testing {

// The five pages of a window just shown, as a user sees them walking the
// pages with NEXT; empty when the window has no NEXT.
std::vector<QImage> pagePictures(Form1 &form);

// Palettes the window must stay readable in, besides the style's own:
// "dark" (light text on dark grey) and "contrast" (white and yellow on black,
// as high-contrast themes have it). Empty names the style's standard palette.
QPalette themePalette(const QString &name);

} // namespace veltrane::testing
