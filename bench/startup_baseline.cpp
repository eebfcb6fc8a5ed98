// The floor of the start-up figure: the least a Qt Widgets program of the
// wizard's size does to show a window.
//   veltrane_startup_baseline bare       a bare 535 x 377 window
//   veltrane_startup_baseline labelled   the same with one label and one button
//                                        in Arial, so that fonts load as well
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(145, 113, 535, 377);
    window.setFixedSize(window.size());
    if (argc > 1 && std::strcmp(argv[1], "labelled") == 0) {
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(8.25);
        auto *label = new QLabel(QStringLiteral("Choose the platform of the device"), &window);
        label->setFont(arial);
        label->setGeometry(48, 40, 200, 17);
        auto *button = new QPushButton(QStringLiteral("NEXT"), &window);
        button->setFont(arial);
        button->setGeometry(216, 336, 101, 21);
    }
    window.show();
    return app.exec();
}
