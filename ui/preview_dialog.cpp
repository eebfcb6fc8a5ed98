#include "preview_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace veltrane {

namespace {

const QColor AddedColour(214, 245, 214);
const QColor RemovedColour(250, 214, 214);
const QColor WizardColour(40, 90, 200);
constexpr int WizardBarWidth = 4;

// The preview opens on the form file: the one the answers change most.
constexpr int FirstTab = 1;

} // namespace

namespace {

constexpr int TabWidth = 8;
// Room between the gutter and the text, and above the first line.
constexpr int Margin = 4;
constexpr int DragScrollInterval = 50;

// The line as painted: each tab widened with spaces to the next tab stop.
QString expanded(QStringView line)
{
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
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
    if (c.isLetterOrNumber() || c == u'_')
        return 0;
    return c.isSpace() ? 1 : 2;
}

} // namespace

CodeView::CodeView(QWidget *parent) : QAbstractScrollArea(parent), starts_{0, 1}
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    const auto userScrolled = [this] { centred_ = -1; };
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, userScrolled);
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, userScrolled);
    measure();
}

void CodeView::display(const PreviewPage &page)
{
    text_ = page.text;
    lines_ = page.lines;
    starts_.clear();
    starts_.reserve(lines_.size() + 1);
    starts_.push_back(0);
    // The longest line by characters, unless a tab may make another wider.
    const QStringView text(text_);
    qsizetype tab = text.indexOf(u'\t');
    qsizetype longest = 0;
    qsizetype longestColumns = 0;
    for (qsizetype from = 0;;) {
        qsizetype stop = text.indexOf(u'\n', from);
        if (stop < 0)
            stop = text.size();
        qsizetype columns = stop - from;
        if (tab >= 0 && tab < stop) {
            columns = expandedColumn(text.mid(from, stop - from), stop - from);
            tab = text.indexOf(u'\t', stop);
        }
        if (columns > longestColumns) {
            longestColumns = columns;
            longest = static_cast<qsizetype>(starts_.size()) - 1;
        }
        starts_.push_back(stop + 1);
        if (stop == text.size())
            break;
        from = stop + 1;
    }
    anchor_ = cursor_ = {};
    goalX_ = 0;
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
    lineHeight_ = std::max(1, metrics.lineSpacing());
    ascent_ = metrics.ascent();
    int largest = 1;
    for (const auto &line : lines_)
        largest = std::max(largest, line.number);
    const auto digits = static_cast<int>(QString::number(largest).size());
    gutterWidth_ = 8 + WizardBarWidth + metrics.horizontalAdvance(QLatin1Char('9')) * digits;
    updateScrollBars();
}

void CodeView::updateScrollBars()
{
    const int rows = std::max(1, viewport()->height() / lineHeight_);
    QScrollBar *vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, lineCount() - rows));
    vertical->setPageStep(rows);
    vertical->setSingleStep(1);
    const int textWidth = std::max(0, viewport()->width() - gutterWidth_);
    QScrollBar *horizontal = horizontalScrollBar();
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
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (xAt(middle) <= x)
            low = middle;
        else
            high = middle - 1;
    }
    if (low < text.size() && x - xAt(low) > xAt(low + 1) - x)
        ++low;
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
    anchor_ = cursor_ = {line, 0};
    goalX_ = 0;
    horizontalScrollBar()->setValue(0);
    center(line);
    // Centred again once laid out: the view is made before it has its size.
    centred_ = line;
}

void CodeView::center(int line)
{
    verticalScrollBar()->setValue(line - (viewport()->height() / lineHeight_ - 1) / 2);
    viewport()->update();
}

void CodeView::select(TextPosition anchor, TextPosition position)
{
    anchor_ = clamped(anchor);
    setCursor(position, true);
    goalX_ = xOf(cursor_.line, cursor_.column);
}

void CodeView::selectAll()
{
    anchor_ = {};
    setCursor(endPosition(), true);
}

QString CodeView::selectedText() const
{
    const auto [from, to] = std::minmax(anchor_, cursor_);
    if (from.line == to.line)
        return lineText(from.line).mid(from.column, to.column - from.column).toString();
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
    return find(text, backwards,
                backwards ? std::min(anchor_, cursor_) : std::max(anchor_, cursor_));
}

bool CodeView::find(const QString &text, bool backwards, TextPosition from)
{
    if (text.isEmpty())
        return false;
    from = clamped(from);
    const auto found = [&](int line, qsizetype at) {
        select({line, static_cast<int>(at)}, {line, static_cast<int>(at + text.size())});
        return true;
    };
    if (backwards) {
        // A match that starts before the place, as a document's find does.
        for (int line = from.line; line >= 0; --line) {
            const QStringView here = lineText(line);
            const qsizetype start = line == from.line ? from.column - 1 : here.size();
            if (start < 0)
                continue;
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
    cursor_ = clamped(position);
    if (!keepAnchor)
        anchor_ = cursor_;
    centred_ = -1;
    ensureCursorVisible();
    viewport()->update();
}

void CodeView::ensureCursorVisible()
{
    QScrollBar *vertical = verticalScrollBar();
    const int rows = rowsInView();
    if (cursor_.line < vertical->value())
        vertical->setValue(cursor_.line);
    else if (cursor_.line >= vertical->value() + rows)
        vertical->setValue(cursor_.line - rows + 1);

    QScrollBar *horizontal = horizontalScrollBar();
    const int x = Margin + qRound(xOf(cursor_.line, cursor_.column));
    const int textWidth = viewport()->width() - gutterWidth_;
    const int room = fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2;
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
        const int step = motion == Motion::Up       ? -1
                         : motion == Motion::Down   ? 1
                         : motion == Motion::PageUp ? -page
                                                    : page;
        const int target = to.line + step;
        if (target < 0) {
            to = {};
        } else if (target >= lineCount()) {
            to = endPosition();
        } else {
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
    if (!vertical)
        goalX_ = xOf(cursor_.line, cursor_.column);
}

bool CodeView::event(QEvent *event)
{
    // The view's own keys before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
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
    if (event->type() == QEvent::FontChange)
        measure();
}

void CodeView::keyPressEvent(QKeyEvent *event)
{
    struct Key {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey extend;
        Motion motion;
    };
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
    QAbstractScrollArea::keyPressEvent(event);
}

void CodeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    setCursor(positionAt(event->position().toPoint()),
              event->modifiers().testFlag(Qt::ShiftModifier));
    goalX_ = xOf(cursor_.line, cursor_.column);
}

void CodeView::mouseMoveEvent(QMouseEvent *event)
{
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
    const QPoint inside(std::clamp(point.x(), area.left(), area.right() + 1), point.y());
    setCursor(positionAt(inside), true);
    goalX_ = xOf(cursor_.line, cursor_.column);
}

void CodeView::timerEvent(QTimerEvent *event)
{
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
    const int kind = characterClass(line[hit]);
    int from = hit;
    int to = hit + 1;
    if (kind != 2) {
        while (from > 0 && characterClass(line[from - 1]) == kind)
            --from;
        while (to < line.size() && characterClass(line[to]) == kind)
            ++to;
    }
    dragging_ = false;
    select({at.line, from}, {at.line, to});
}

void CodeView::wheelEvent(QWheelEvent *event)
{
    centred_ = -1;
    QAbstractScrollArea::wheelEvent(event);
}

void CodeView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copyAction = menu.addAction(QStringLiteral("&Copy"), this, &CodeView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    QAction *all = menu.addAction(QStringLiteral("Select &All"), this, &CodeView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

void CodeView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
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
    if (centred_ >= 0)
        center(centred_);
}

void CodeView::scrollContentsBy(int, int)
{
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
    painter.fillRect(QRect(0, area.top(), gutterWidth_, area.height()),
                     palette().color(QPalette::Window));
    const QRect textArea(gutterWidth_, 0, width - gutterWidth_, viewport()->height());
    const auto [from, to] = std::minmax(anchor_, cursor_);
    const QFontMetricsF metrics(font());
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int left = textLeft();
    for (int line = std::max(0, firstRow() + (area.top() - Margin) / lineHeight_);
         line < lineCount(); ++line) {
        const int top = rowTop(line);
        if (top > area.bottom())
            break;
        if (top + lineHeight_ <= area.top())
            continue;
        const QRect row(gutterWidth_, top, width - gutterWidth_, lineHeight_);
        const auto index = static_cast<std::size_t>(line);
        if (index < lines_.size()) {
            const PreviewLine &mark = lines_[index];
            if (mark.change != PreviewLine::Change::None)
                painter.fillRect(row, mark.change == PreviewLine::Change::Added ? AddedColour
                                                                                : RemovedColour);
            if (mark.wizard)
                painter.fillRect(gutterWidth_ - WizardBarWidth, top, WizardBarWidth, lineHeight_,
                                 WizardColour);
            const QString number = mark.number > 0 ? QString::number(mark.number)
                                                   : QStringLiteral("-");
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(0, top, gutterWidth_ - WizardBarWidth - 4, lineHeight_,
                             Qt::AlignRight | Qt::AlignVCenter, number);
        }

        painter.save();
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
            painter.setClipRect(selected.intersected(textArea));
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(baseline, painted);
        }
        painter.restore();
        if (line == cursor_.line && hasFocus()) {
            const QRect caret = cursorRect(cursor_);
            if (textArea.intersects(caret))
                painter.fillRect(caret, palette().color(QPalette::Text));
        }
    }
}

PreviewDialog::PreviewDialog(std::vector<PreviewFile> files, Decoder decode, QWidget *parent)
    : QDialog(parent), files_(std::move(files)), decode_(std::move(decode)), pages_(files_.size()),
      made_(files_.size(), false), tabs_(new QTabWidget(this)), status_(new QLabel(this)),
      findBox_(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Preview of CREATE CODE"));
    auto *layout = new QVBoxLayout(this);
    auto *legend = new QLabel(
        QStringLiteral("What CREATE CODE would write now, against the files in the result "
                       "folder. Green: lines added. Red: lines the file would lose. A blue bar: "
                       "a line the wizard writes; the others come from the template."),
        this);
    legend->setWordWrap(true);
    layout->addWidget(legend);

    // Each tab is made when first shown: the form file alone may run to
    // tens of thousands of lines.
    for (const auto &file : files_)
        tabs_->addTab(new QWidget(tabs_), file.path.fileName());
    layout->addWidget(tabs_, 1);

    auto *bar = new QHBoxLayout;
    auto *previous = new QPushButton(QStringLiteral("Previous change"), this);
    auto *next = new QPushButton(QStringLiteral("Next change"), this);
    previous->setObjectName(QStringLiteral("PreviousChange"));
    next->setObjectName(QStringLiteral("NextChange"));
    findBox_->setObjectName(QStringLiteral("FindBox"));
    status_->setObjectName(QStringLiteral("BarStatus"));
    findBox_->setPlaceholderText(QStringLiteral("Find (Ctrl+F)"));
    findBox_->setClearButtonEnabled(true);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(findBox_, 1);
    bar->addWidget(status_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    bar->addWidget(buttons);
    layout->addLayout(bar);

    connect(previous, &QPushButton::clicked, this, [this] { jumpToChange(-1); });
    connect(next, &QPushButton::clicked, this, [this] { jumpToChange(1); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    findBox_->installEventFilter(this);
    auto *findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        findBox_->setFocus();
        findBox_->selectAll();
    });
    auto *findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, [this] { find(false); });
    auto *findPrevious = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findPrevious, &QShortcut::activated, this, [this] { find(true); });
    connect(tabs_, &QTabWidget::currentChanged, this, &PreviewDialog::showTab);

    resize(900, 640);
    const int first = std::min<int>(FirstTab, static_cast<int>(files_.size()) - 1);
    tabs_->setCurrentIndex(first);
    showTab(first);
}

// Return in the find box finds, Shift+Return backwards, and goes no further:
// the dialog would take it for a click of its default button.
bool PreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == findBox_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

const PreviewPage &PreviewDialog::page(int tab)
{
    showTab(tab);
    return pages_.at(static_cast<std::size_t>(tab));
}

CodeView *PreviewDialog::view(int tab)
{
    showTab(tab);
    return tabs_->widget(tab)->findChild<CodeView *>();
}

void PreviewDialog::showTab(int tab)
{
    if (tab < 0 || static_cast<std::size_t>(tab) >= files_.size() ||
        made_[static_cast<std::size_t>(tab)])
        return;
    made_[static_cast<std::size_t>(tab)] = true;
    QWidget *holder = tabs_->widget(tab);
    auto *layout = new QVBoxLayout(holder);
    layout->addWidget(makeTab(tab), 1);
}

QWidget *PreviewDialog::makeTab(int tab)
{
    const auto index = static_cast<std::size_t>(tab);
    // The answers file is UTF-8 already; the others are in the code page.
    const bool answers = index + 1 == files_.size() && files_.size() == 4;
    const Decoder identity = [](const std::string &bytes) { return bytes; };
    pages_[index] = previewPage(files_[index], answers ? identity : decode_);
    const PreviewPage &page = pages_[index];

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *status = new QLabel(page.status, content);
    status->setObjectName(QStringLiteral("Status"));
    status->setWordWrap(true);
    status->setTextFormat(Qt::PlainText);
    layout->addWidget(status);
    auto *view = new CodeView(content);
    view->display(page);
    layout->addWidget(view, 3);
    if (!page.handEdits.isEmpty()) {
        auto *title = new QLabel(QStringLiteral("The changes made by hand, which CREATE CODE "
                                                "would replace:"),
                                 content);
        layout->addWidget(title);
        auto *edits = new QPlainTextEdit(page.handEdits, content);
        edits->setObjectName(QStringLiteral("HandEdits"));
        edits->setReadOnly(true);
        edits->setLineWrapMode(QPlainTextEdit::NoWrap);
        edits->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        layout->addWidget(edits, 1);
    }
    if (!page.changes.empty())
        view->goToLine(page.changes.front());
    return content;
}

void PreviewDialog::jumpToChange(int step)
{
    const int tab = tabs_->currentIndex();
    CodeView *shown = view(tab);
    const auto &changes = pages_[static_cast<std::size_t>(tab)].changes;
    if (!shown || changes.empty()) {
        status_->setText(QStringLiteral("No change in this file"));
        return;
    }
    const int here = shown->currentLine();
    int target = step > 0 ? changes.front() : changes.back();
    if (step > 0) {
        for (const int change : changes) {
            if (change > here) {
                target = change;
                break;
            }
        }
    } else {
        const auto before = std::find_if(changes.rbegin(), changes.rend(),
                                         [here](int change) { return change < here; });
        if (before != changes.rend())
            target = *before;
    }
    shown->goToLine(target);
    const auto at = std::find(changes.begin(), changes.end(), target) - changes.begin();
    status_->setText(QStringLiteral("Change %1 of %2").arg(at + 1).arg(changes.size()));
}

void PreviewDialog::find(bool backwards)
{
    CodeView *shown = view(tabs_->currentIndex());
    const QString text = findBox_->text();
    if (!shown || text.isEmpty())
        return;
    if (shown->find(text, backwards)) {
        status_->clear();
        return;
    }
    // From the other end once more, as find boxes do.
    if (shown->find(text, backwards, backwards ? shown->endPosition() : TextPosition{})) {
        status_->setText(QStringLiteral("Found from the %1").arg(backwards ? "end" : "start"));
        return;
    }
    status_->setText(QStringLiteral("Not found"));
}

} // namespace veltrane
