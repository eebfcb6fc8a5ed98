#include "page_pictures.h"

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
    for (int page = 0; page < 5; ++page) {
        if (page > 0)
            next->click();
        QApplication::processEvents();
        pictures.push_back(form.grab().toImage());
    }
    return pictures;
}

QPalette themePalette(const QString &name)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (name == QLatin1String("dark")) {
        const QColor window(53, 53, 53);
        const QColor base(35, 35, 35);
        for (const auto role : {QPalette::Window, QPalette::Button})
            palette.setColor(role, window);
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::AlternateBase, window);
        for (const auto role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            palette.setColor(role, QColor(240, 240, 240));
        palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
        palette.setColor(QPalette::HighlightedText, Qt::black);
        palette.setColor(QPalette::Link, QColor(120, 170, 255));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    } else if (name == QLatin1String("contrast")) {
        for (const auto role :
             {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
            palette.setColor(role, Qt::black);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, Qt::white);
        palette.setColor(QPalette::Highlight, QColor(255, 255, 0));
        palette.setColor(QPalette::HighlightedText, Qt::black);
        palette.setColor(QPalette::Link, QColor(255, 255, 0));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 255, 0));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 255, 0));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 255, 0));
    }
    return palette;
}

} // namespace veltrane::testing
