#pragma once

#include <QColor>

class QWidget;

namespace veltrane {

// The contrast ratio of two colours as WCAG defines it, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// Contrast that text needs against its background to be read easily.
inline constexpr double ReadableContrast = 4.5;
// Contrast that the mark of a control (the box of a check box) needs to be seen.
inline constexpr double MarkContrast = 3.0;

// `text` itself when it stands out from `background` by `ratio`; else the
// same hue made darker (on a light background) or lighter (on a dark one),
// just as far as it takes.
QColor readableOn(const QColor &text, const QColor &background, double ratio = ReadableContrast);

// The colour a widget's text is drawn on: the background of the nearest
// widget, itself or one that holds it, that fills its background.
QColor backgroundBehind(const QWidget *widget);

// Labels, check boxes, option buttons and frame titles under `root` draw
// their text straight on the background: each whose text colour falls below
// readable contrast there gets the nearest readable one, so that fixed
// colours keep working under any palette. On a dark background the box or
// circle of a check box or option button gets a face that stands out from it
// as much as a mark must.
void keepTextReadable(QWidget *root);

} // namespace veltrane
