#include "preview_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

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

class LineNumbers : public QWidget {
public:
    explicit LineNumbers(CodeView *view) : QWidget(view), view_(view) {}
    QSize sizeHint() const override { return {view_->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { view_->paintGutter(event); }

private:
    CodeView *view_;
};

CodeView::CodeView(QWidget *parent) : QPlainTextEdit(parent), gutter_(new LineNumbers(this))
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Selectable and copyable with the keyboard too.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy != 0)
            gutter_->scroll(0, dy);
        else
            gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    });
}

void CodeView::display(const PreviewPage &page)
{
    lines_ = page.lines;
    setPlainText(page.text);
    setViewportMargins(gutterWidth(), 0, 0, 0);
}

int CodeView::gutterWidth() const
{
    int largest = 1;
    for (const auto &line : lines_)
        largest = std::max(largest, line.number);
    const auto digits = static_cast<int>(QString::number(largest).size());
    return 8 + WizardBarWidth + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void CodeView::goToLine(int line)
{
    QTextCursor cursor(document()->findBlockByNumber(line));
    setTextCursor(cursor);
    centerCursor();
}

int CodeView::currentLine() const
{
    return textCursor().blockNumber();
}

void CodeView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    gutter_->setGeometry(area.left(), area.top(), gutterWidth(), area.height());
}

void CodeView::paintEvent(QPaintEvent *event)
{
    // Only the lines in view are painted, so a file of thousands of lines
    // costs no more than one of a screenful.
    {
        QPainter painter(viewport());
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF area = blockBoundingGeometry(block).translated(contentOffset());
            if (area.top() > event->rect().bottom())
                break;
            const auto index = static_cast<std::size_t>(block.blockNumber());
            if (index >= lines_.size() || lines_[index].change == PreviewLine::Change::None)
                continue;
            painter.fillRect(QRectF(0, area.top(), viewport()->width(), area.height()),
                             lines_[index].change == PreviewLine::Change::Added ? AddedColour
                                                                                : RemovedColour);
        }
    }
    QPlainTextEdit::paintEvent(event);
}

void CodeView::paintGutter(QPaintEvent *event)
{
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setFont(font());
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF area = blockBoundingGeometry(block).translated(contentOffset());
        if (area.top() > event->rect().bottom())
            break;
        const auto index = static_cast<std::size_t>(block.blockNumber());
        if (index >= lines_.size())
            continue;
        const PreviewLine &line = lines_[index];
        const int top = qRound(area.top());
        const int height = qRound(area.height());
        if (line.wizard)
            painter.fillRect(gutter_->width() - WizardBarWidth, top, WizardBarWidth, height,
                             WizardColour);
        const QString mark = line.number > 0 ? QString::number(line.number) : QStringLiteral("-");
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(0, top, gutter_->width() - WizardBarWidth - 4, height,
                         Qt::AlignRight | Qt::AlignVCenter, mark);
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
    connect(findBox_, &QLineEdit::returnPressed, this,
            [this] { find(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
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
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward
                                                     : QTextDocument::FindFlags();
    if (shown->find(text, flags)) {
        status_->clear();
        return;
    }
    // From the other end once more, as find boxes do.
    const QTextCursor kept = shown->textCursor();
    shown->moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
    if (shown->find(text, flags)) {
        status_->setText(QStringLiteral("Found from the %1").arg(backwards ? "end" : "start"));
        return;
    }
    shown->setTextCursor(kept);
    status_->setText(QStringLiteral("Not found"));
}

} // namespace veltrane
