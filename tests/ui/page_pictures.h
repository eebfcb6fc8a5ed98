#pragma once

#include <QImage>

#include <vector>

namespace veltrane {
class Form1;
}

namespace veltrane::testing {

// The five pages of a window just shown, as a user sees them walking the
// pages with NEXT; empty when the window has no NEXT.
std::vector<QImage> pagePictures(Form1 &form);

} // namespace veltrane::testing
