#include "contrast.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace veltrane {

namespace {

double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Widgets whose text is drawn on what lies behind them, in the window text colour.
bool drawsTextOnBackground(const QWidget *widget)
{
    if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QGroupBox *>(widget))
        return true;
    return qobject_cast<const QAbstractButton *>(widget) &&
           !qobject_cast<const QPushButton *>(widget);
}

// The style draws the outline of a check box's box or an option button's
// circle darker than the window: on a dark window it vanishes. There the face
// is lightened until it stands out as well as text would (the style shades it
// a little), and the tick or dot on it kept visible.
void keepMarkVisible(QAbstractButton *button, const QColor &background)
{
    if (contrastRatio(background, Qt::white) <= contrastRatio(background, Qt::black))
        return;
    QPalette palette = button->palette();
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor face = palette.color(group, QPalette::Base);
        const QColor visibleFace = readableOn(face, background, ReadableContrast);
        const QColor tick = palette.color(group, QPalette::Text);
        const QColor visibleTick = readableOn(tick, visibleFace, MarkContrast);
        if (visibleFace != face || visibleTick != tick) {
            palette.setColor(group, QPalette::Base, visibleFace);
            palette.setColor(group, QPalette::Text, visibleTick);
            changed = true;
        }
    }
    if (changed)
        button->setPalette(palette);
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &text, const QColor &background, double ratio)
{
    if (contrastRatio(text, background) >= ratio)
        return text;
    // Away from the background: toward black on a light one, toward white on a dark one.
    const bool darker = contrastRatio(background, Qt::black) >=
                        contrastRatio(background, Qt::white);
    const QColor end = darker ? QColor(Qt::black) : QColor(Qt::white);
    QColor best = end;
    for (int step = 1; step <= 100; ++step) {
        const double t = step / 100.0;
        const QColor mixed =
            QColor::fromRgbF(float(text.redF() + (end.redF() - text.redF()) * t),
                             float(text.greenF() + (end.greenF() - text.greenF()) * t),
                             float(text.blueF() + (end.blueF() - text.blueF()) * t));
        if (contrastRatio(mixed, background) >= ratio) {
            best = mixed;
            break;
        }
    }
    return best;
}

QColor backgroundBehind(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

void keepTextReadable(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!drawsTextOnBackground(widget))
            continue;
        const QColor background = backgroundBehind(widget);
        QPalette palette = widget->palette();
        // The form's own colours keep their hue; the theme's text colour,
        // where it cannot be read, gives way to black or white.
        const bool ownColour = palette.isBrushSet(QPalette::Active, QPalette::WindowText);
        const QColor plain = contrastRatio(background, Qt::black) >=
                                     contrastRatio(background, Qt::white)
                                 ? QColor(Qt::black)
                                 : QColor(Qt::white);
        bool changed = false;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = palette.color(group, QPalette::WindowText);
            QColor readable = readableOn(text, background);
            if (!ownColour && readable != text)
                readable = plain;
            if (readable != text) {
                palette.setColor(group, QPalette::WindowText, readable);
                changed = true;
            }
        }
        if (changed)
            widget->setPalette(palette);
        if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
            keepMarkVisible(static_cast<QAbstractButton *>(widget), background);
    }
}

} // namespace veltrane
