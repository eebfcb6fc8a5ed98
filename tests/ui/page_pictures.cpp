#include "page_pictures.h"

#include "form1.h"

#include <QApplication>
#include <QPushButton>

namespace veltrane::testing {

std::vector<QImage> pagePictures(Form1 &form)
{
    auto *next = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    if (!next)
        return {};
    std::vector<QImage> pictures;
    for (int page = 0; page < 5; ++page) {
        if (page > 0)
            next->click();
        QApplication::processEvents();
        pictures.push_back(form.grab().toImage());
    }
    return pictures;
}

} // namespace veltrane::testing
