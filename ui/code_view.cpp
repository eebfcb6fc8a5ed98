/*
 * A read-only, scrollable view of a preview's text, painted line by line with change tints, line
 * numbers, +/- signs and a bar marking wizard lines, and with a keyboard and mouse cursor,
 * selection, find and copy. display() splits the text into line starts, which lineText, painting,
 * hit-testing and the scroll ranges all index; measure() then derives the row height and gutter
 * width from the font. Every cursor move goes through setCursor, which scrolls the cursor into
 * view and reports the change to assistive tools. CodeViewAccessible exposes a reading text in
 * which each changed line carries its "+ " or "- " mark, kept in step with the plain text through
 * the marksBefore_ offsets.
 */
#include "code_view.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace veltrane {

namespace {

// Laid over the palette's base a fifth of the way: on white, the light green
// and red the view has always had.
const QColor AddedTint(50, 205, 50);
const QColor RemovedTint(230, 50, 50);
constexpr double TintShare = 0.2;
const QColor WizardColour(40, 90, 200);
constexpr int WizardBarWidth = 4;

// Columns between tab stops, used alike for painting and for mapping columns to x.
constexpr int TabWidth = 8;
// Room between the gutter and the text, and above the first line.
constexpr int Margin = 4;
// Milliseconds between scroll steps while a drag is held outside the viewport.
constexpr int DragScrollInterval = 50;

// The line as painted: each tab widened with spaces to the next tab stop.
QString expanded(QStringView line)
{
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        // Spaces bring the painted length to the next multiple of TabWidth: "ab\tc" becomes "ab",
        // six spaces, then "c".
        if (c == u'\t')
            out += QString(TabWidth - out.size() % TabWidth, u' ');
        else
            out += c;
    }
    return out;
}

// Where a character of the line starts in the line as painted.
qsizetype expandedColumn(QStringView line, qsizetype column)
{
    qsizetype at = 0;
    for (const QChar c : line.first(column))
        at = c == u'\t' ? (at / TabWidth + 1) * TabWidth : at + 1;
    return at;
}

// Letters and digits, spaces, and any other character: a double click
// selects a run of the first two and one of the others.
int characterClass(QChar c)
{
    // The underscore counts as a word character, so a double click selects a whole identifier.
    if (c.isLetterOrNumber() || c == u'_')
        return 0;
    return c.isSpace() ? 1 : 2;
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    // Each channel moves share of the way from one colour to the other, rounded: a share of 0.2
    // from 255 toward 50 gives 214. The result is opaque.
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return {mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())};
}

// The colour as it shows on the background, its transparency resolved.
QColor over(const QColor &colour, const QColor &background)
{
    // Blends the colour at its own alpha over the background; a fully opaque colour comes back as
    // itself.
    QColor opaque = colour.toRgb();
    opaque.setAlpha(255);
    return mixed(background, opaque, colour.alphaF());
}

} // namespace

// Every colour comes from the palette, and the tinted or faint ones go through readableOn against
// what they are drawn on. A new palette therefore needs from() again, as changeEvent does.
CodeViewColours CodeViewColours::from(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    CodeViewColours colours;
    colours.added = readableOn(mixed(base, AddedTint, TintShare), text, ReadableContrast);
    colours.removed = readableOn(mixed(base, RemovedTint, TintShare), text, ReadableContrast);
    colours.gutter = palette.color(QPalette::Window).toRgb();
    // Numbers a shade fainter than the text, but still to be read.
    colours.gutterText = readableOn(over(palette.color(QPalette::PlaceholderText), colours.gutter),
                                    colours.gutter, ReadableContrast);
    colours.wizardBar = readableOn(WizardColour, colours.gutter, MarkContrast);
    return colours;
}

// What a screen reader finds in the view: its lines with their marks, as
// text it can read by line, by word or by character, the cursor and the
// selection.
class CodeViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The EditableText role, with readOnly set in state(), lets readers move through the lines as
    // text they cannot change.
    explicit CodeViewAccessible(CodeView *view) : QAccessibleWidget(view, QAccessible::EditableText)
    {
    }

    // Only the text interface is added; any other interface query goes to the widget's.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    using QAccessibleWidget::text;

    QString text(int startOffset, int endOffset) const override
    {
        // All offsets here are into the reading text, where each changed line begins with its
        // mark, not into the view's own text.
        return view()->readingText(startOffset, endOffset);
    }

    int characterCount() const override { return view()->readingLength(); }

    int cursorPosition() const override { return view()->readingOffset(view()->cursorPosition()); }

    void setCursorPosition(int position) override
    {
        // Setting the cursor from a reader collapses any selection to that point.
        const TextPosition at = view()->readingPosition(position);
        view()->select(at, at);
    }

    int selectionCount() const override { return view()->hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Reports 0 to 0 when there is no selection or the index is not 0; otherwise the ends in
        // order, as the anchor may lie after the cursor.
        if (selectionIndex != 0 || !view()->hasSelection())
            return;
        const TextPosition anchor = view()->anchorPosition();
        const TextPosition cursor = view()->cursorPosition();
        *startOffset = view()->readingOffset(std::min(anchor, cursor));
        *endOffset = view()->readingOffset(std::max(anchor, cursor));
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        // Drops the selection by bringing the anchor to the cursor, which stays where it is.
        if (selectionIndex == 0)
            view()->select(view()->cursorPosition(), view()->cursorPosition());
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            view()->select(view()->readingPosition(startOffset),
                           view()->readingPosition(endOffset));
    }

    // Lines are found from where each starts. Characters, words and
    // sentences as Qt finds them in any text, but within the line, so that a
    // screen reader moving through a long file is not slowed by its length;
    // the whole text only where the answer lies across a line end.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (byLine(boundary))
            return lineAt(view()->readingPosition(offset).line, startOffset, endOffset);
        return inLine(Where::At, offset, boundary, startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (byLine(boundary))
            return lineAt(view()->readingPosition(offset).line - 1, startOffset, endOffset);
        return inLine(Where::Before, offset, boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (byLine(boundary))
            return lineAt(view()->readingPosition(offset).line + 1, startOffset, endOffset);
        return inLine(Where::After, offset, boundary, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        const TextPosition at = view()->readingPosition(offset);
        const QRect caret = view()->cursorRect(at);
        // The box reaches from the caret to the next character's start. At a line's end it is just
        // the caret, widened to at least 1 pixel.
        const int right =
            view()->textLeft() +
            qRound(view()->xOf(at.line,
                               at.column + (at.column < view()->lineText(at.line).size() ? 1 : 0)));
        const QRect box(caret.left(), caret.top(), std::max(1, right - caret.left()),
                        caret.height());
        // Reported in global screen coordinates, as the text interface expects.
        return {view()->viewport()->mapToGlobal(box.topLeft()), box.size()};
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        // -1 for any point outside the viewport.
        if (!view()->viewport()->rect().contains(local))
            return -1;
        return view()->readingOffset(view()->positionAt(local));
    }

    void scrollToSubstring(int startIndex, int) override
    {
        // Only the start counts: the view goes to its line, which also moves the cursor to that
        // line's start.
        view()->goToLine(view()->readingPosition(startIndex).line);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    enum class Where { At, Before, After };

    // Qt's own finding of a unit at, before or after an offset of a text.
    static QString found(const QAccessibleTextInterface &text, Where where, int offset,
                         QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset)
    {
        // Calls the base class versions explicitly; they work from text() and characterCount() of
        // the given interface. Calling the overrides on *this would come back into inLine without
        // end.
        switch (where) {
        case Where::Before:
            return text.QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                                   endOffset);
        case Where::After:
            return text.QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                                  endOffset);
        case Where::At:
            break;
        }
        return text.QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset,
                                                           endOffset);
    }

    // One line as a text of its own, for Qt's finding of characters and
    // words in it.
    class LineText : public QAccessibleTextInterface {
    public:
        // Only text() and characterCount() carry content. The rest answer with nothing, because
        // this object is only handed to Qt's finding of units.
        explicit LineText(QString text) : text_(std::move(text)) {}
        QString text(int startOffset, int endOffset) const override
        {
            return text_.mid(startOffset, endOffset - startOffset);
        }
        int characterCount() const override { return static_cast<int>(text_.size()); }
        void selection(int, int *startOffset, int *endOffset) const override
        {
            *startOffset = *endOffset = 0;
        }
        int selectionCount() const override { return 0; }
        void addSelection(int, int) override {}
        void removeSelection(int) override {}
        void setSelection(int, int, int) override {}
        int cursorPosition() const override { return 0; }
        void setCursorPosition(int) override {}
        QRect characterRect(int) const override { return {}; }
        int offsetAtPoint(const QPoint &) const override { return -1; }
        void scrollToSubstring(int, int) override {}
        QString attributes(int, int *startOffset, int *endOffset) const override
        {
            *startOffset = *endOffset = 0;
            return {};
        }

    private:
        QString text_;
    };

    QString inLine(Where where, int offset, QAccessible::TextBoundaryType boundary,
                   int *startOffset, int *endOffset) const
    {
        const auto whole = [&] {
            return found(*this, where, offset, boundary, startOffset, endOffset);
        };
        // NoBoundary asks for the whole text, which one line cannot give.
        if (boundary == QAccessible::NoBoundary)
            return whole();
        const int line = view()->readingPosition(offset).line;
        const int start = view()->readingLineStart(line);
        const bool last = line + 1 >= view()->lineCount();
        // Every line but the last keeps its '\n', so a unit can end at the line end just as it
        // would in the reading text, whose lines are joined by '\n'.
        const LineText text(view()->lineForReading(line) +
                            (last ? QString() : QStringLiteral("\n")));
        // Offsets here are relative to the line: at line start 40, offset 43 is passed as 3, and
        // the found offsets are moved back by 40 below.
        QString unit = found(text, where, offset - start, boundary, startOffset, endOffset);
        // Nothing before the line's start or after its end: the unit may lie
        // in the line before or after it.
        const bool beyond = (where == Where::Before && line > 0) ||
                            (where == Where::After && !last);
        // Before the first line or after the last there is nowhere else to look, so an empty unit
        // stands as the answer.
        if (unit.isEmpty() && beyond)
            return whole();
        // A negative start means no unit was found; only found offsets are shifted by the line's
        // start.
        if (*startOffset >= 0) {
            *startOffset += start;
            *endOffset += start;
        }
        return unit;
    }

    CodeView *view() const { return static_cast<CodeView *>(widget()); }

    static bool byLine(QAccessible::TextBoundaryType boundary)
    {
        // Each line is its own paragraph, so both boundaries give a line.
        return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    }

    // A line with its line end, or nothing past the first or the last.
    QString lineAt(int line, int *startOffset, int *endOffset) const
    {
        *startOffset = *endOffset = -1;
        // Out-of-range lines leave both offsets at -1.
        if (line < 0 || line >= view()->lineCount())
            return {};
        *startOffset = view()->readingLineStart(line);
        *endOffset = line + 1 < view()->lineCount() ? view()->readingLineStart(line + 1)
                                                    : view()->readingLength();
        return view()->readingText(*startOffset, *endOffset);
    }
};

namespace {

QAccessibleInterface *accessibleCodeView(const QString &, QObject *object)
{
    // The factory is asked about every object; it answers only for a CodeView and returns null for
    // the rest, so other factories can answer for them.
    if (auto *view = qobject_cast<CodeView *>(object))
        return new CodeViewAccessible(view);
    return nullptr;
}

} // namespace

// starts_ {0, 1} and marksBefore_ {0, 0} describe one empty line, so that lineText(0) and the
// reading offsets work before any display().
CodeView::CodeView(QWidget *parent) : QAbstractScrollArea(parent), starts_{0, 1}, marksBefore_{0, 0}
{
    // The factory is installed once per process, by the first view made.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleCodeView);
        return true;
    }();
    Q_UNUSED(accessible);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    colours_ = CodeViewColours::from(palette());
    // Any scroll-bar action the user takes ends the keeping of a line centred across resizes.
    const auto userScrolled = [this] { centred_ = -1; };
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, userScrolled);
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, userScrolled);
    measure();
}

QString CodeView::markOf(PreviewLine::Change change)
{
    switch (change) {
    case PreviewLine::Change::Added:
        // Both marks are two characters long, and markLength counts them in every reading offset.
        return QStringLiteral("+ ");
    case PreviewLine::Change::Removed:
        return QStringLiteral("- ");
    case PreviewLine::Change::None:
        break;
    }
    return {};
}

int CodeView::markLength(int line) const
{
    const auto index = static_cast<std::size_t>(line);
    // A line without a PreviewLine entry gets no mark, of length 0.
    return index < lines_.size() ? static_cast<int>(markOf(lines_[index].change).size()) : 0;
}

QString CodeView::lineForReading(int line) const
{
    const auto index = static_cast<std::size_t>(line);
    const QString mark = index < lines_.size() ? markOf(lines_[index].change) : QString();
    return mark + lineText(line).toString();
}

int CodeView::readingLineStart(int line) const
{
    const auto index = static_cast<std::size_t>(line);
    return static_cast<int>(starts_[index] + marksBefore_[index]);
}

int CodeView::readingLength() const
{
    // The entry past the last line lies one beyond the text's end, as if a '\n' followed the last
    // line, so one is taken off.
    return readingLineStart(lineCount()) - 1;
}

int CodeView::readingOffset(TextPosition position) const
{
    position = clamped(position);
    // A column counts from the end of the line's mark: column 0 of a "+ " line is 2 past that
    // line's reading start.
    return readingLineStart(position.line) + markLength(position.line) + position.column;
}

// An offset within a mark is the start of its line's text.
TextPosition CodeView::readingPosition(int offset) const
{
    offset = std::clamp(offset, 0, readingLength());
    int low = 0;
    int high = lineCount() - 1;
    while (low < high) {
        // Searches for the last line whose reading start is at or before the offset. Rounding the
        // middle up makes low = middle always move forward, so the loop ends.
        const int middle = (low + high + 1) / 2;
        if (readingLineStart(middle) <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    // An offset inside a mark gives a negative column, which clamped() turns into 0.
    return clamped({low, offset - readingLineStart(low) - markLength(low)});
}

QString CodeView::readingText(int from, int to) const
{
    // Both ends are clamped into the text, with to never before from, so reversed or out-of-range
    // offsets give an empty or shortened text.
    from = std::clamp(from, 0, readingLength());
    to = std::clamp(to, from, readingLength());
    if (from == to)
        return {};
    const int first = readingPosition(from).line;
    const int last = readingPosition(to).line;
    QString text;
    text.reserve(readingLineStart(last + 1) - readingLineStart(first));
    for (int line = first; line <= last; ++line) {
        if (line > first)
            text += u'\n';
        text += lineForReading(line);
    }
    // The joined lines begin at the first line's reading start, so from is shifted to it and to -
    // from characters are kept.
    const int skipped = from - readingLineStart(first);
    return text.mid(skipped, to - from);
}

void CodeView::display(const PreviewPage &page)
{
    // Replaces everything the view holds: text, marks, line starts, cursor and scroll position.
    text_ = page.text;
    lines_ = page.lines;
    starts_.clear();
    starts_.reserve(lines_.size() + 1);
    // starts_ holds each line's start plus one entry past the end, so it always has one more entry
    // than there are lines.
    starts_.push_back(0);
    // The longest line by characters, unless a tab may make another wider.
    const QStringView text(text_);
    // tab holds the next tab at or after the current line, so only a line that contains a tab pays
    // for expandedColumn; the others are measured by their length alone.
    qsizetype tab = text.indexOf(u'\t');
    qsizetype longest = 0;
    qsizetype longestColumns = 0;
    for (qsizetype from = 0;;) {
        qsizetype stop = text.indexOf(u'\n', from);
        // The last line has no '\n'. A text ending in '\n' still yields a final empty line: "a\n"
        // gives "a" and "".
        if (stop < 0)
            stop = text.size();
        qsizetype columns = stop - from;
        if (tab >= 0 && tab < stop) {
            columns = expandedColumn(text.mid(from, stop - from), stop - from);
            tab = text.indexOf(u'\t', stop);
        }
        if (columns > longestColumns) {
            longestColumns = columns;
            // The index of the current line, taken before its end is pushed.
            longest = static_cast<qsizetype>(starts_.size()) - 1;
        }
        starts_.push_back(stop + 1);
        if (stop == text.size())
            break;
        from = stop + 1;
    }
    // Prefix sums of the mark lengths: marksBefore_[n] is the total mark length of the lines
    // before n.
    marksBefore_.assign(starts_.size(), 0);
    for (std::size_t line = 0; line + 1 < starts_.size(); ++line)
        marksBefore_[line + 1] = marksBefore_[line] + markLength(static_cast<int>(line));
    // The cursor and selection go back to the start, since old positions may not exist in the new
    // text.
    anchor_ = cursor_ = {};
    goalX_ = 0;
    // widest_ sets the horizontal scroll range; it is measured once here, from the line with the
    // most painted columns.
    widest_ = qCeil(
        QFontMetricsF(font()).horizontalAdvance(expanded(lineText(static_cast<int>(longest)))));
    measure();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

QStringView CodeView::lineText(int line) const
{
    const auto index = static_cast<std::size_t>(line);
    // The length leaves out the '\n' that the next start follows: starts 0 and 4 give a line of 3
    // characters.
    return QStringView(text_).mid(starts_[index], starts_[index + 1] - starts_[index] - 1);
}

TextPosition CodeView::endPosition() const
{
    const int last = lineCount() - 1;
    return {last, static_cast<int>(lineText(last).size())};
}

// The sizes that follow from the font and the numbers in the gutter.
void CodeView::measure()
{
    const QFontMetrics metrics(font());
    // At least 1, so the divisions by lineHeight_ elsewhere never divide by zero.
    lineHeight_ = std::max(1, metrics.lineSpacing());
    ascent_ = metrics.ascent();
    int largest = 1;
    for (const auto &line : lines_)
        largest = std::max(largest, line.number);
    // Room for the largest line number: with 1234 as the largest, 4 digits as wide as '9'.
    const auto digits = static_cast<int>(QString::number(largest).size());
    const int digit = metrics.horizontalAdvance(QLatin1Char('9'));
    markWidth_ = digit + 4;
    // From left to right, the gutter holds the numbers, the sign column and the wizard bar, which
    // paintEvent places from the gutter's right edge.
    gutterWidth_ = 8 + WizardBarWidth + markWidth_ + digit * digits;
    updateScrollBars();
}

void CodeView::updateScrollBars()
{
    const int rows = std::max(1, viewport()->height() / lineHeight_);
    QScrollBar *vertical = verticalScrollBar();
    // The vertical range is in lines, not pixels: the value is the first row shown, and the
    // maximum lets the last line reach the bottom.
    vertical->setRange(0, std::max(0, lineCount() - rows));
    vertical->setPageStep(rows);
    vertical->setSingleStep(1);
    const int textWidth = std::max(0, viewport()->width() - gutterWidth_);
    QScrollBar *horizontal = horizontalScrollBar();
    // The horizontal range is in pixels, leaving a Margin on each side of the widest line.
    horizontal->setRange(0, std::max(0, Margin + widest_ + Margin - textWidth));
    horizontal->setPageStep(textWidth);
    horizontal->setSingleStep(std::max(1, fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2));
}

int CodeView::firstRow() const
{
    return verticalScrollBar()->value();
}

int CodeView::rowTop(int line) const
{
    const int first = firstRow();
    return (first == 0 ? Margin : 0) + (line - first) * lineHeight_;
}

int CodeView::textLeft() const
{
    // In viewport coordinates; it moves left as the horizontal scroll grows.
    return gutterWidth_ + Margin - horizontalScrollBar()->value();
}

// The rows wholly in view.
int CodeView::rowsInView() const
{
    return std::max(1, (viewport()->height() - Margin) / lineHeight_);
}

qreal CodeView::xOf(int line, int column) const
{
    const QStringView text = lineText(line);
    // Width of the painted line up to the column, with tabs expanded.
    if (column <= 0)
        return 0;
    return QFontMetricsF(font()).horizontalAdvance(expanded(text.first(column)));
}

// The character boundary nearest to x, across the line as painted.
int CodeView::columnAt(int line, qreal x) const
{
    const QStringView text = lineText(line);
    const QFontMetricsF metrics(font());
    const QString painted = expanded(text);
    const auto xAt = [&](qsizetype column) {
        return metrics.horizontalAdvance(painted.first(expandedColumn(text, column)));
    };
    // The last boundary at or before x, then the nearer of it and the next.
    qsizetype low = 0;
    qsizetype high = text.size();
    // Searches for the last boundary at or before x.
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (xAt(middle) <= x)
            low = middle;
        else
            high = middle - 1;
    }
    // Rounds to the nearer boundary: x 13 between boundaries at 8 and 16 goes to the later one.
    if (low < text.size() && x - xAt(low) > xAt(low + 1) - x)
        ++low;
    // Never lands between the two halves of a surrogate pair.
    if (low > 0 && low < text.size() && text[low].isLowSurrogate())
        --low;
    return static_cast<int>(low);
}

TextPosition CodeView::positionAt(QPoint point) const
{
    const int first = firstRow();
    const int top = first == 0 ? Margin : 0;
    int line = point.y() < top ? first - 1 : first + (point.y() - top) / lineHeight_;
    if (line < 0)
        return {};
    if (line >= lineCount())
        return endPosition();
    return {line, columnAt(line, point.x() - textLeft())};
}

TextPosition CodeView::clamped(TextPosition position) const
{
    // Out-of-range lines and columns are pulled to the nearest valid position.
    position.line = std::clamp(position.line, 0, lineCount() - 1);
    position.column = std::clamp(position.column, 0,
                                 static_cast<int>(lineText(position.line).size()));
    return position;
}

QRect CodeView::lineRect(int line) const
{
    return {gutterWidth_, rowTop(line), viewport()->width() - gutterWidth_, lineHeight_};
}

QRect CodeView::cursorRect(TextPosition position) const
{
    position = clamped(position);
    const int x = textLeft() + qRound(xOf(position.line, position.column));
    return {x, rowTop(position.line), 1, lineHeight_};
}

void CodeView::goToLine(int line)
{
    line = std::clamp(line, 0, lineCount() - 1);
    // Reports the change without setCursor, which would reset centred_ to -1.
    const TextPosition oldAnchor = anchor_;
    const TextPosition oldCursor = cursor_;
    anchor_ = cursor_ = {line, 0};
    goalX_ = 0;
    // The view scrolls back to the left edge, since the cursor is at column 0.
    horizontalScrollBar()->setValue(0);
    center(line);
    // Centred again once laid out: the view is made before it has its size.
    centred_ = line;
    cursorChanged(oldAnchor, oldCursor);
}

void CodeView::center(int line)
{
    // Puts the line about mid-view: with 10 whole rows, the line is 4 rows below the top. The
    // scroll bar clamps the value, so lines near either end cannot be centred.
    verticalScrollBar()->setValue(line - (viewport()->height() / lineHeight_ - 1) / 2);
    viewport()->update();
}

void CodeView::select(TextPosition anchor, TextPosition position)
{
    anchor_ = clamped(anchor);
    setCursor(position, true);
    // goalX_ is set after setCursor, so later Up and Down moves keep this x.
    goalX_ = xOf(cursor_.line, cursor_.column);
}

void CodeView::selectAll()
{
    // The anchor goes to the start and the cursor to the end.
    anchor_ = {};
    setCursor(endPosition(), true);
}

QString CodeView::selectedText() const
{
    // The ends in order, as the anchor may lie after the cursor.
    const auto [from, to] = std::minmax(anchor_, cursor_);
    if (from.line == to.line)
        return lineText(from.line).mid(from.column, to.column - from.column).toString();
    // Across lines, the offsets index text_ through starts_, so the '\n's between the lines are
    // included.
    const qsizetype start = starts_[static_cast<std::size_t>(from.line)] + from.column;
    const qsizetype stop = starts_[static_cast<std::size_t>(to.line)] + to.column;
    return text_.mid(start, stop - start);
}

void CodeView::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

bool CodeView::find(const QString &text, bool backwards)
{
    // Searches forward from the selection's end or backward from its start, so a repeated find
    // steps past the current match rather than finding it again.
    return find(text, backwards,
                backwards ? std::min(anchor_, cursor_) : std::max(anchor_, cursor_));
}

bool CodeView::find(const QString &text, bool backwards, TextPosition from)
{
    // An empty search text never matches.
    if (text.isEmpty())
        return false;
    from = clamped(from);
    const auto found = [&](int line, qsizetype at) {
        // Selects the match with the anchor at its start and the cursor after its end.
        select({line, static_cast<int>(at)}, {line, static_cast<int>(at + text.size())});
        return true;
    };
    if (backwards) {
        // A match that starts before the place, as a document's find does.
        for (int line = from.line; line >= 0; --line) {
            const QStringView here = lineText(line);
            // from.column - 1 is the last start allowed on the starting line, so a match starting
            // at the place itself is skipped; at column 0 the search goes straight to the line
            // above.
            const qsizetype start = line == from.line ? from.column - 1 : here.size();
            if (start < 0)
                continue;
            // Matches are case-insensitive and lie within one line, since no line holds its '\n'.
            const qsizetype at = here.lastIndexOf(text, start, Qt::CaseInsensitive);
            if (at >= 0)
                return found(line, at);
        }
        return false;
    }
    for (int line = from.line; line < lineCount(); ++line) {
        const qsizetype at = lineText(line).indexOf(text, line == from.line ? from.column : 0,
                                                    Qt::CaseInsensitive);
        if (at >= 0)
            return found(line, at);
    }
    return false;
}

void CodeView::setCursor(TextPosition position, bool keepAnchor)
{
    const TextPosition oldAnchor = anchor_;
    const TextPosition oldCursor = cursor_;
    // Every cursor change comes through here: it clamps, ends centring, scrolls into view,
    // repaints and tells assistive tools.
    cursor_ = clamped(position);
    if (!keepAnchor)
        anchor_ = cursor_;
    centred_ = -1;
    ensureCursorVisible();
    viewport()->update();
    cursorChanged(oldAnchor, oldCursor);
}

// Tells a screen reader where the cursor went and what is selected.
void CodeView::cursorChanged(TextPosition oldAnchor, TextPosition oldCursor)
{
    // Nothing is sent unless an assistive tool is listening.
    if (!QAccessible::isActive())
        return;
    const TextPosition from = std::min(anchor_, cursor_);
    const TextPosition to = std::max(anchor_, cursor_);
    const bool hadSelection = oldAnchor != oldCursor;
    // A selection event is sent only when there was or is a selection and its ordered ends moved.
    if ((hadSelection || hasSelection()) &&
        (from != std::min(oldAnchor, oldCursor) || to != std::max(oldAnchor, oldCursor))) {
        QAccessibleTextSelectionEvent event(this, readingOffset(from), readingOffset(to));
        event.setCursorPosition(readingOffset(cursor_));
        QAccessible::updateAccessibility(&event);
    }
    if (cursor_ != oldCursor) {
        QAccessibleTextCursorEvent event(this, readingOffset(cursor_));
        QAccessible::updateAccessibility(&event);
    }
}

void CodeView::ensureCursorVisible()
{
    QScrollBar *vertical = verticalScrollBar();
    const int rows = rowsInView();
    // Scrolls by just enough lines to bring the cursor's line into the rows wholly shown.
    if (cursor_.line < vertical->value())
        vertical->setValue(cursor_.line);
    else if (cursor_.line >= vertical->value() + rows)
        vertical->setValue(cursor_.line - rows + 1);

    QScrollBar *horizontal = horizontalScrollBar();
    const int x = Margin + qRound(xOf(cursor_.line, cursor_.column));
    const int textWidth = viewport()->width() - gutterWidth_;
    const int room = fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2;
    // Horizontally, the cursor is kept with two spaces' width of room on either side.
    if (x - Margin < horizontal->value())
        horizontal->setValue(x - Margin - room);
    else if (x + room > horizontal->value() + textWidth)
        horizontal->setValue(x + room - textWidth);
}

void CodeView::moveCursor(Motion motion, bool keepAnchor)
{
    TextPosition to = cursor_;
    const QStringView line = lineText(to.line);
    bool vertical = false;
    switch (motion) {
    case Motion::Left:
        // Left or Right with a selection and no Shift moves to that end of the selection, without
        // stepping.
        if (!keepAnchor && hasSelection())
            to = std::min(anchor_, cursor_);
        else if (to.column > 0)
            to.column -= to.column > 1 && line[to.column - 1].isLowSurrogate() ? 2 : 1;
        else if (to.line > 0)
            to = {to.line - 1, static_cast<int>(lineText(to.line - 1).size())};
        break;
    case Motion::Right:
        if (!keepAnchor && hasSelection())
            to = std::max(anchor_, cursor_);
        else if (to.column < line.size())
            to.column += line[to.column].isHighSurrogate() && to.column + 1 < line.size() ? 2 : 1;
        else if (to.line + 1 < lineCount())
            to = {to.line + 1, 0};
        break;
    case Motion::Up:
    case Motion::Down:
    case Motion::PageUp:
    case Motion::PageDown: {
        vertical = true;
        const int page = rowsInView();
        // Page moves go by the number of rows wholly in view.
        const int step = motion == Motion::Up       ? -1
                         : motion == Motion::Down   ? 1
                         : motion == Motion::PageUp ? -page
                                                    : page;
        const int target = to.line + step;
        // Up from the first line goes to the text's start, and Down past the last line to its end.
        if (target < 0) {
            to = {};
        } else if (target >= lineCount()) {
            to = endPosition();
        } else {
            // The column nearest to goalX_, so a move across a shorter line comes back to the same
            // x.
            to = {target, columnAt(target, goalX_)};
            // A page down keeps the cursor where it was in the view.
            if (motion == Motion::PageUp || motion == Motion::PageDown)
                verticalScrollBar()->setValue(verticalScrollBar()->value() + step);
        }
        break;
    }
    case Motion::LineStart:
        to.column = 0;
        break;
    case Motion::LineEnd:
        to.column = static_cast<int>(line.size());
        break;
    case Motion::Start:
        to = {};
        break;
    case Motion::End:
        to = endPosition();
        break;
    }
    setCursor(to, keepAnchor);
    // Vertical moves keep goalX_; every other move takes the new x.
    if (!vertical)
        goalX_ = xOf(cursor_.line, cursor_.column);
}

bool CodeView::event(QEvent *event)
{
    // The view's own keys before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the override sends Copy and Select All to keyPressEvent as plain keys.
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CodeView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font needs new row heights and a new gutter width.
    if (event->type() == QEvent::FontChange)
        measure();
    if (event->type() == QEvent::PaletteChange) {
        colours_ = CodeViewColours::from(palette());
        viewport()->update();
    }
}

void CodeView::keyPressEvent(QKeyEvent *event)
{
    struct Key {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey extend;
        Motion motion;
    };
    // Each row pairs a move with its Shift-extending form; the actual keys come from
    // QKeySequence's platform bindings.
    static const Key keys[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Motion::Left},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Motion::Right},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Motion::Up},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Motion::Down},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Motion::LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Motion::LineEnd},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Motion::PageUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Motion::PageDown},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Motion::Start},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Motion::End},
    };
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    for (const Key &key : keys) {
        if (event == key.move || event == key.extend) {
            moveCursor(key.motion, event == key.extend);
            return;
        }
    }
    // Any other key goes to the scroll area.
    QAbstractScrollArea::keyPressEvent(event);
}

void CodeView::mousePressEvent(QMouseEvent *event)
{
    // Only the left button places the cursor; Shift extends the selection from the anchor.
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    setCursor(positionAt(event->position().toPoint()),
              event->modifiers().testFlag(Qt::ShiftModifier));
    goalX_ = xOf(cursor_.line, cursor_.column);
}

void CodeView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves count only during a left-button drag that started in the view.
    if (!dragging_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    dragPoint_ = event->position().toPoint();
    dragTo(dragPoint_);
    // Out of the view, the view scrolls on while the button is held.
    if (viewport()->rect().contains(dragPoint_))
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start(DragScrollInterval, this);
}

void CodeView::dragTo(QPoint point)
{
    const QRect area = viewport()->rect();
    // x is held within the viewport, to right() + 1 so the line end can be reached; y is left
    // free, so positionAt can take the line above or below the view.
    const QPoint inside(std::clamp(point.x(), area.left(), area.right() + 1), point.y());
    setCursor(positionAt(inside), true);
    goalX_ = xOf(cursor_.line, cursor_.column);
}

void CodeView::timerEvent(QTimerEvent *event)
{
    // Each tick scrolls one line toward the pointer, above or below the view, and the cursor
    // follows.
    if (event->timerId() != dragScroll_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    QScrollBar *vertical = verticalScrollBar();
    if (dragPoint_.y() < 0)
        vertical->setValue(vertical->value() - 1);
    else if (dragPoint_.y() > viewport()->height())
        vertical->setValue(vertical->value() + 1);
    dragTo(dragPoint_);
}

void CodeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    dragScroll_.stop();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Where the platform has a selection clipboard, the finished selection goes there.
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void CodeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const TextPosition at = positionAt(event->position().toPoint());
    const QStringView line = lineText(at.line);
    if (line.isEmpty())
        return;
    // The character under the pointer: the one after the boundary nearest
    // to it, or the last of the line.
    const int hit = std::min(at.column, static_cast<int>(line.size()) - 1);
    // Class 2 selects that one character alone; letters and spaces extend both ways, so a double
    // click on 'b' in "foo.bar" selects "bar".
    const int kind = characterClass(line[hit]);
    int from = hit;
    int to = hit + 1;
    if (kind != 2) {
        while (from > 0 && characterClass(line[from - 1]) == kind)
            --from;
        while (to < line.size() && characterClass(line[to]) == kind)
            ++to;
    }
    // Ends the drag, so moving with the button still held leaves the word selected.
    dragging_ = false;
    select({at.line, from}, {at.line, to});
}

void CodeView::wheelEvent(QWheelEvent *event)
{
    // Wheel scrolling also ends the keeping of a line centred.
    centred_ = -1;
    QAbstractScrollArea::wheelEvent(event);
}

void CodeView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copyAction = menu.addAction(tr("&Copy"), this, &CodeView::copy);
    // The shortcuts only show beside the items; the keys themselves reach keyPressEvent.
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    QAction *all = menu.addAction(tr("Select &All"), this, &CodeView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

void CodeView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Repaints so the caret, drawn only with focus, appears or goes.
    viewport()->update();
}

void CodeView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void CodeView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // A line from goToLine is centred again for each new size, until the user scrolls or moves the
    // cursor.
    if (centred_ >= 0)
        center(centred_);
}

void CodeView::scrollContentsBy(int, int)
{
    // The whole viewport is repainted, since every position follows the scroll values.
    viewport()->update();
}

void CodeView::paintEvent(QPaintEvent *event)
{
    // Only the lines in view are painted, so a file of thousands of lines
    // costs no more than one of a screenful.
    QPainter painter(viewport());
    painter.setFont(font());
    const QRect area = event->rect();
    const int width = viewport()->width();
    painter.fillRect(QRect(0, area.top(), gutterWidth_, area.height()), colours_.gutter);
    const QRect textArea(gutterWidth_, 0, width - gutterWidth_, viewport()->height());
    const auto [from, to] = std::minmax(anchor_, cursor_);
    const QFontMetricsF metrics(font());
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int left = textLeft();
    // Starts at the line at the exposed area's top; lines below it stop the loop.
    for (int line = std::max(0, firstRow() + (area.top() - Margin) / lineHeight_);
         line < lineCount(); ++line) {
        const int top = rowTop(line);
        if (top > area.bottom())
            break;
        if (top + lineHeight_ <= area.top())
            continue;
        const QRect row(gutterWidth_, top, width - gutterWidth_, lineHeight_);
        const auto index = static_cast<std::size_t>(line);
        // Lines without a PreviewLine entry get no tint, number or sign.
        if (index < lines_.size()) {
            const PreviewLine &mark = lines_[index];
            if (mark.change != PreviewLine::Change::None)
                painter.fillRect(row, mark.change == PreviewLine::Change::Added ? colours_.added
                                                                                : colours_.removed);
            if (mark.wizard)
                painter.fillRect(gutterWidth_ - WizardBarWidth, top, WizardBarWidth, lineHeight_,
                                 colours_.wizardBar);
            // The number, then the change in a sign, so that no colour is
            // the only sign of it.
            const int markLeft = gutterWidth_ - WizardBarWidth - markWidth_;
            painter.setPen(colours_.gutterText);
            // Lines numbered 0 or less show no number.
            if (mark.number > 0)
                painter.drawText(0, top, markLeft - 2, lineHeight_,
                                 Qt::AlignRight | Qt::AlignVCenter, QString::number(mark.number));
            if (mark.change != PreviewLine::Change::None)
                painter.drawText(markLeft, top, markWidth_, lineHeight_, Qt::AlignCenter,
                                 markOf(mark.change).trimmed());
        }

        painter.save();
        // Clipped so that text scrolled left does not paint over the gutter.
        painter.setClipRect(textArea);
        const QString painted = expanded(lineText(line));
        const QPointF baseline(left, top + ascent_);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(baseline, painted);
        if (from.line <= line && line <= to.line && from != to) {
            // The selection, and the line end in it as a space's width.
            const qreal start = line == from.line ? xOf(line, from.column) : 0;
            const qreal stop = line == to.line
                                   ? xOf(line, to.column)
                                   : xOf(line, static_cast<int>(lineText(line).size())) + space;
            const QRectF selected(left + start, top, stop - start, lineHeight_);
            painter.fillRect(selected, palette().color(QPalette::Highlight));
            // The same text is painted again, clipped to the selection in the highlighted colour,
            // so a character split by the selection's edge shows both colours.
            painter.setClipRect(selected.intersected(textArea));
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(baseline, painted);
        }
        painter.restore();
        // The caret is drawn only while the view has focus, and only where it falls in the text
        // area.
        if (line == cursor_.line && hasFocus()) {
            const QRect caret = cursorRect(cursor_);
            if (textArea.intersects(caret))
                painter.fillRect(caret, palette().color(QPalette::Text));
        }
    }
}

} // namespace veltrane
