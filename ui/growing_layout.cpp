#include "growing_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrane {

namespace {

// Edges this close lie on one line: the forms' twips were rounded to pixels.
constexpr int SameLine = 2;
// What a grown control leaves free toward a neighbour where the form left
// more: labels, whose texts run to their edges, keep a few pixels between
// them; a control with a frame or a mark of its own needs one.
constexpr int LabelGap = 4;
constexpr int ControlGap = 1;
// What it leaves toward the far edge of its container.
constexpr int EdgeGap = 4;
// Controls this close side by side are a row (a count and its label, a box
// and its buttons), and move down together; as close one above the other,
// a column (a caption and its box), they move across together.
constexpr int RowGap = 8;

struct Span {
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
};

bool overlap(Span a, Span b)
{
    return a.start < b.end && b.start < a.end;
}

// A child along one axis of its container.
struct Extent {
    Span design;
    Span across;  // on the other axis: children side by side overlap there
    int need = 0; // the least length that shows its text
    bool label = false;
};

struct Solved {
    std::vector<Span> spans;
    int length = 0;
};

// Places the children along one axis: each at least as long as it needs and
// nothing before its place in the form; a child pushes a neighbour that stands
// after it only as far as the room between them, less the gap it keeps, does
// not take its growth. Starts that lined up in the form move together, and so
// do ends, and the starts of a row or a column. A `target` longer than the children need is taken
// at `stretchAt` (a coordinate of the form): everything from there on moves by the rest.
Solved solve(const std::vector<Extent> &extents, int length, int target, int stretchAt)
{
    // The lines: edges of one kind within SameLine of each other are one.
    enum Kind { Start, End };
    std::vector<int> values[2];
    values[Start].push_back(0);
    values[End].push_back(length);
    values[End].push_back(stretchAt);
    for (const Extent &extent : extents) {
        values[Start].push_back(extent.design.start);
        values[End].push_back(extent.design.end);
    }
    std::vector<int> base;
    std::vector<int> lineOf[2];
    for (auto &kind : values) {
        std::sort(kind.begin(), kind.end());
        kind.erase(std::unique(kind.begin(), kind.end()), kind.end());
    }
    for (int kind : {Start, End}) {
        const std::vector<int> &all = values[kind];
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i == 0 || all[i] - all[i - 1] > SameLine)
                base.push_back(all[i]);
            lineOf[kind].push_back(static_cast<int>(base.size()) - 1);
        }
    }
    const auto line = [&](int kind, int value) {
        const std::vector<int> &all = values[kind];
        const auto at = std::lower_bound(all.begin(), all.end(), value);
        return static_cast<std::size_t>(lineOf[kind][static_cast<std::size_t>(at - all.begin())]);
    };

    struct Push {
        std::size_t from;
        std::size_t to;
        int distance;
    };
    std::vector<Push> pushes;
    std::vector<Push> ties; // rows and columns kept, where the pushes allow it
    // The edge `to` stands at least `distance` after the edge `from`.
    const auto push = [&](std::vector<Push> &into, int fromKind, int from, int toKind, int to,
                          int distance) {
        const std::size_t a = line(fromKind, from);
        const std::size_t b = line(toKind, to);
        if (a != b)
            into.push_back({a, b, distance + (from - base[a]) - (to - base[b])});
    };
    const auto atLeast = [&](int fromKind, int from, int toKind, int to, int distance) {
        push(pushes, fromKind, from, toKind, to, distance);
    };
    for (const Extent &one : extents) {
        atLeast(Start, one.design.start, End, one.design.end, one.need);
        atLeast(End, one.design.end, End, length, std::min(length - one.design.end, EdgeGap));
        for (const Extent &other : extents) {
            if (other.design.start < one.design.end - SameLine ||
                !overlap(one.across, other.across))
                continue;
            const int gap = other.design.start - one.design.end;
            const int kept = std::min(gap, one.label && other.label ? LabelGap : ControlGap);
            atLeast(End, one.design.end, Start, other.design.start, kept);
        }
        for (const Extent &other : extents) {
            const int apart = other.across.start - one.across.end;
            const int shared = std::min(one.design.end, other.design.end) -
                               std::max(one.design.start, other.design.start);
            if (apart < -SameLine || apart > RowGap || shared <= SameLine)
                continue;
            const int offset = other.design.start - one.design.start;
            push(ties, Start, one.design.start, Start, other.design.start, offset);
            push(ties, Start, other.design.start, Start, one.design.start, -offset);
        }
    }

    // The longest way along the pushes; the lines of the form have no loop
    // but one of edges closer than SameLine, which a few rounds settle. Rows
    // and columns that would make one (a row that is pushed down at one end
    // and holds up what pushes it at the other) are let go.
    std::vector<int> at = base;
    const auto relax = [&](const std::vector<Push> &all) {
        bool moved = false;
        for (const Push &one : all) {
            if (at[one.to] < at[one.from] + one.distance) {
                at[one.to] = at[one.from] + one.distance;
                moved = true;
            }
        }
        return moved;
    };
    const auto settle = [&](bool keepRows) {
        for (std::size_t round = 0; round <= at.size(); ++round) {
            const bool pushed = relax(pushes);
            if (!(keepRows && relax(ties)) && !pushed)
                return true;
        }
        return false;
    };
    bool keepRows = settle(true);
    if (!keepRows) {
        at = base;
        settle(false);
    }
    const auto position = [&](int kind, int value) {
        const std::size_t i = line(kind, value);
        return at[i] + (value - base[i]);
    };
    const int extra = std::max(0, target - position(End, length));
    if (extra > 0) {
        const int from = base[line(End, stretchAt)];
        for (std::size_t i = 0; i < at.size(); ++i) {
            if (base[i] >= from)
                at[i] += extra;
        }
        settle(keepRows);
    }

    Solved solved;
    for (const Extent &extent : extents)
        solved.spans.push_back(
            {position(Start, extent.design.start), position(End, extent.design.end)});
    solved.length = position(End, length);
    return solved;
}

// The text of a button as it shows: an access key's '&' takes no room.
QString withoutAccessKey(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

int ceiling(qreal length)
{
    return static_cast<int>(std::ceil(length));
}

// Where the style draws a button's text, in a button of that size.
QRect buttonTextRoom(const QAbstractButton &button, QSize size)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(), size);
    option.text = button.text();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(&button))
        room = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(&button))
        room = QStyle::SE_CheckBoxContents;
    else if (const auto *push = qobject_cast<const QPushButton *>(&button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return button.style()->subElementRect(room, &option, &button);
}

bool showsText(const QLabel &label)
{
    return !label.text().isEmpty() && label.pixmap().isNull();
}

// The least width at which the widget shows its text whole; a widget that
// ignores its size hint across (the status line, which shortens its text)
// keeps the width of the form.
int neededWidth(const QWidget &widget, QSize design)
{
    if (widget.sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        return design.width();
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (!showsText(*label))
            return design.width();
        // A label that wraps needs its longest word across.
        return std::max(design.width(), label->wordWrap() ? label->minimumSizeHint().width()
                                                          : label->sizeHint().width());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        const QString text = withoutAccessKey(button->text());
        if (text.isEmpty())
            return design.width();
        const int frame = design.width() - buttonTextRoom(*button, design).width();
        return std::max(design.width(),
                        frame + ceiling(QFontMetricsF(button->font()).horizontalAdvance(text)));
    }
    return design.width();
}

// The least height at which the widget shows its text whole, `width` across.
int neededHeight(const QWidget &widget, int width, QSize design)
{
    const QSize size(width, design.height());
    const int line = ceiling(QFontMetricsF(widget.font()).height());
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (!showsText(*label))
            return design.height();
        return std::max(design.height(), label->wordWrap() ? label->heightForWidth(width)
                                                           : label->sizeHint().height());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        if (button->text().isEmpty())
            return design.height();
        return std::max(design.height(),
                        design.height() - buttonTextRoom(*button, size).height() + line);
    }
    if (const auto *box = qobject_cast<const QComboBox *>(&widget)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = QRect(QPoint(), size);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        return std::max(design.height(), design.height() - field.height() + line);
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = QRect(QPoint(), size);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(
                                                  QStyle::PM_DefaultFrameWidth, &option, edit)
                                            : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option,
                                                         edit);
        const QMargins margins = edit->textMargins();
        return std::max(design.height(),
                        design.height() - room.height() + margins.top() + margins.bottom() + line);
    }
    return design.height();
}

// A widget whose children stand where the form put them: a group box, or a
// plain widget (a page, a panel). Qt's own controls place what they hold
// themselves.
bool holdsControls(const QWidget &widget)
{
    if (qobject_cast<const QGroupBox *>(&widget))
        return true;
    const QMetaObject *meta = widget.metaObject();
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return meta == &QWidget::staticMetaObject &&
           !widget.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

// The text a control shows, if any.
QString textOf(const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text();
    return {};
}

} // namespace

// A container and its children as the form drew them, with what the last
// measure found they need. Each step is done again only when what it depends
// on changed: a layout runs after every text that changes.
struct GrowingLayout::Box {
    struct Child {
        QPointer<QWidget> widget;
        QRect design;
        bool page = false;
        std::unique_ptr<Box> box; // when the child holds controls of its own

        // What was measured last, and for which text, font, style and design.
        struct Measure {
            QString text;
            QFont font;
            const QStyle *style = nullptr;
            QSize design;
            int width = -1; // across which the height was measured
            int needWidth = 0;
            int needHeight = 0;
        };
        Measure measured;

        bool measuredAsItIs(const QWidget &now) const
        {
            return measured.style == now.style() && measured.design == design.size() &&
                   measured.text == textOf(now) && measured.font == now.font();
        }

        int neededWidthNow()
        {
            if (!widget)
                return design.width();
            if (!measuredAsItIs(*widget)) {
                measured.text = textOf(*widget);
                measured.font = widget->font();
                measured.style = widget->style();
                measured.design = design.size();
                measured.width = -1;
                measured.needWidth = neededWidth(*widget, design.size());
            }
            return measured.needWidth;
        }

        int neededHeightAt(int width)
        {
            if (!widget)
                return design.height();
            if (!measuredAsItIs(*widget) || measured.width != width) {
                measured.width = width;
                measured.needHeight = neededHeight(*widget, width, design.size());
            }
            return measured.needHeight;
        }
    };

    Box(GrowingLayout &owner, QWidget &container)
        : widget(&container), design(container.size()), margins(container.contentsMargins())
    {
        container.installEventFilter(&owner);
        for (QWidget *child :
             container.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                adopt(owner, *child, false);
    }

    void adopt(GrowingLayout &owner, QWidget &child, bool page)
    {
        Child adopted{&child, child.geometry(), page, nullptr, {}};
        if (page || holdsControls(child))
            adopted.box = std::make_unique<Box>(owner, child);
        children.push_back(std::move(adopted));
        stale = true;
    }

    // The child's entry, and the box that holds it.
    std::pair<Box *, Child *> find(const QWidget *child)
    {
        for (Child &one : children) {
            if (one.widget == child)
                return {this, &one};
            if (one.box)
                if (auto inside = one.box->find(child); inside.second)
                    return inside;
        }
        return {nullptr, nullptr};
    }

    // What the contents margins grew by since the design: the children move
    // by the first two, and the container grows by all four.
    QMargins added() const { return widget->contentsMargins() - margins; }

    int stretchAt(Qt::Orientation across) const
    {
        int at = across == Qt::Horizontal ? design.width() : design.height();
        for (const Child &child : children) {
            if (!child.widget)
                continue;
            const QSizePolicy policy = child.widget->sizePolicy();
            if (across == Qt::Horizontal && policy.horizontalStretch() > 0)
                at = std::min(at, child.design.x() + child.design.width());
            if (across == Qt::Vertical && policy.verticalStretch() > 0)
                at = std::min(at, child.design.y() + child.design.height());
        }
        return at;
    }

    // Pages take turns in one place: each grows by the most any needs.
    void growPagesAlike(std::vector<int> &need, Qt::Orientation across) const
    {
        const auto length = [across](const QRect &rect) {
            return across == Qt::Horizontal ? rect.width() : rect.height();
        };
        int growth = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].page)
                growth = std::max(growth, need[i] - length(children[i].design));
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].page)
                need[i] = length(children[i].design) + growth;
        }
    }

    std::vector<Extent> extents(const std::vector<int> &need, const std::vector<Span> *across) const
    {
        std::vector<Extent> all;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const QRect &rect = children[i].design;
            Extent extent;
            if (across) {
                extent.design = {rect.y(), rect.y() + rect.height()};
                extent.across = (*across)[i];
            } else {
                extent.design = {rect.x(), rect.x() + rect.width()};
                extent.across = {rect.y(), rect.y() + rect.height()};
            }
            extent.need = need[i];
            extent.label = qobject_cast<const QLabel *>(children[i].widget.data()) != nullptr;
            all.push_back(extent);
        }
        return all;
    }

    // The least width the children need across, each measured first.
    int measureWidths()
    {
        std::vector<int> need;
        for (Child &child : children)
            need.push_back(child.box ? child.box->measureWidths() : child.neededWidthNow());
        growPagesAlike(need, Qt::Horizontal);
        if (!stale && need == needWidth && added() == addedThen)
            return minWidth;
        needWidth = std::move(need);
        addedThen = added();
        const Solved across = solve(extents(needWidth, nullptr), design.width(), 0,
                                    stretchAt(Qt::Horizontal));
        minWidth = across.length + addedThen.left() + addedThen.right();
        if (auto *group = qobject_cast<QGroupBox *>(widget.data()))
            minWidth = std::max(minWidth, group->minimumSizeHint().width());
        stale = false;
        laidWidth = -1;
        return minWidth;
    }

    // Places the children across `width` and measures the height each then
    // needs; the least height they need together.
    int measureHeights(int width)
    {
        const bool across = width != laidWidth;
        if (across) {
            xs = solve(extents(needWidth, nullptr), design.width(),
                       width - addedThen.left() - addedThen.right(), stretchAt(Qt::Horizontal))
                     .spans;
        }
        std::vector<int> need;
        for (std::size_t i = 0; i < children.size(); ++i) {
            Child &child = children[i];
            need.push_back(child.box ? child.box->measureHeights(xs[i].length())
                                     : child.neededHeightAt(xs[i].length()));
        }
        growPagesAlike(need, Qt::Vertical);
        if (!across && need == needHeight)
            return minHeight;
        needHeight = std::move(need);
        const Solved down = solve(extents(needHeight, &xs), design.height(), 0,
                                  stretchAt(Qt::Vertical));
        minHeight = down.length + addedThen.top() + addedThen.bottom();
        if (auto *group = qobject_cast<QGroupBox *>(widget.data()))
            minHeight = std::max(minHeight, group->minimumSizeHint().height());
        laidWidth = width;
        placedSize = {};
        return minHeight;
    }

    void place(QSize size)
    {
        measureHeights(size.width());
        const QPoint origin(addedThen.left(), addedThen.top());
        if (size != placedSize) {
            ys = solve(extents(needHeight, &xs), design.height(),
                       size.height() - addedThen.top() - addedThen.bottom(),
                       stretchAt(Qt::Vertical))
                     .spans;
            placedSize = size;
            for (std::size_t i = 0; i < children.size(); ++i) {
                const QRect rect(origin + QPoint(xs[i].start, ys[i].start),
                                 QSize(xs[i].length(), ys[i].length()));
                if (children[i].widget && children[i].widget->geometry() != rect)
                    children[i].widget->setGeometry(rect);
            }
        }
        // What a child holds may have changed where the child did not.
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].box)
                children[i].box->place({xs[i].length(), ys[i].length()});
        }
    }

    QPointer<QWidget> widget;
    QSize design;
    QMargins margins;
    std::vector<Child> children;
    bool stale = true; // a child came, or its design changed

    std::vector<int> needWidth;
    QMargins addedThen;
    int minWidth = 0;
    int laidWidth = -1; // the width that xs and needHeight were found for
    std::vector<Span> xs;
    std::vector<int> needHeight;
    int minHeight = 0;
    QSize placedSize; // the size that ys was found for
    std::vector<Span> ys;
};

GrowingLayout::GrowingLayout(QWidget *container)
    : QObject(container), container_(container), root_(std::make_unique<Box>(*this, *container))
{
    // The window, to keep it on its screen as it grows.
    if (!container->isWindow())
        container->window()->installEventFilter(this);
    update();
}

GrowingLayout::~GrowingLayout() = default;

void GrowingLayout::addPage(QWidget *page)
{
    root_->adopt(*this, *page, true);
    update();
}

void GrowingLayout::setDesignGeometry(QWidget *child, const QRect &design)
{
    for (QWidget *holder = child->parentWidget(); holder; holder = holder->parentWidget()) {
        auto *layout = holder->findChild<GrowingLayout *>(QString(), Qt::FindDirectChildrenOnly);
        if (!layout)
            continue;
        if (auto [box, entry] = layout->root_->find(child); entry) {
            if (entry->design != design) {
                entry->design = design;
                box->stale = true;
                layout->update();
            }
            return;
        }
    }
    child->setGeometry(design);
}

QSize GrowingLayout::minimumSize()
{
    const int width = root_->measureWidths();
    return {width, root_->measureHeights(width)};
}

void GrowingLayout::update()
{
    updatePosted_ = false;
    const QSize least = minimumSize();
    QWidget *window = container_->window();
    if (window->width() < least.width() || window->height() < least.height())
        growing_ = true;
    {
        // A window grows at once, and is placed below; a container inside
        // one grows it through the window's layout.
        const QScopedValueRollback placing(placing_, true);
        container_->setMinimumSize(least);
    }
    place(container_->size().expandedTo(least));
    if (window == container_)
        keepOnScreen();
}

void GrowingLayout::place(QSize size)
{
    const QScopedValueRollback placing(placing_, true);
    if (container_->size() != size)
        container_->resize(size);
    root_->place(size);
    emit laidOut();
}

// A window that grew past the screen's edge moves back onto the screen, as
// far as it fits there.
void GrowingLayout::keepOnScreen()
{
    if (!growing_)
        return;
    QWidget *window = container_->window();
    const QScreen *screen = window->screen();
    if (!window->isVisible() || !screen)
        return;
    growing_ = false;
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (room.contains(frame))
        return;
    const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    window->move(x, y);
}

bool GrowingLayout::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    QWidget *window = container_->window();
    if (watched == window && (type == QEvent::Resize || type == QEvent::Show))
        keepOnScreen();
    if (watched == container_ && type == QEvent::Resize && !placing_)
        place(container_->size());
    // A text or a font changed, a page that may have changed while hidden
    // shows, or the container made room for a bar with its contents margins.
    // (The window around the container tells nothing of that.)
    const bool changed = type == QEvent::LayoutRequest || type == QEvent::FontChange ||
                         type == QEvent::StyleChange || type == QEvent::ContentsRectChange ||
                         type == QEvent::Show;
    if (changed && (watched != window || window == container_) && !updatePosted_) {
        updatePosted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace veltrane
