/*
 * Walks a shown window through its pages by clicking its Command1 button, grabbing the window once
 * events have settled, the first page without a click; no such button gives no pictures. Also maps
 * a theme name to a palette, any other name giving the style's standard one.
 */
#include "page_pictures.h"
#include "preview_pictures.h"

#include "form1.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

namespace veltrane::testing {

std::vector<QImage> pagePictures(Form1 &form)
{
    auto *next = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    if (!next)
        return {};
    std::vector<QImage> pictures;
    for (int page = 0; page < PageCount; ++page) {
        if (page > 0)
            next->click();
        QApplication::processEvents();
        pictures.push_back(form.grab().toImage());
    }
    return pictures;
}

QPalette themePalette(const QString &name)
{
    if (name == QLatin1String("dark"))
        return darkPalette();
    if (name == QLatin1String("contrast"))
        return highContrastPalette();
    return QApplication::style()->standardPalette();
}

} // namespace veltrane::testing
