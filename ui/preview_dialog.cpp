#include "preview_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrane {

namespace {

// As large as this where the screen has room, else most of what it has.
constexpr QSize PreferredSize(900, 640);
constexpr double ShareOfScreen = 0.9;
// A tab's file name is cut in the middle past this many characters' width.
constexpr int TabNameWidth = 24;
// The result folder in the legend, likewise.
constexpr int LegendFolderWidth = 60;

// A button that a press of Return in another control does not click, and
// that does not look pressed while another has the focus.
void notDefault(QPushButton *button)
{
    button->setAutoDefault(false);
    button->setDefault(false);
}

} // namespace

PreviewDialog::PreviewDialog(std::vector<PreviewFile> files, Decoder decode, QWidget *parent)
    : QDialog(parent), files_(std::move(files)), decode_(std::move(decode)), pages_(files_.size()),
      made_(files_.size(), false), tabs_(new QTabWidget(this)), status_(new QLabel(this)),
      findBox_(new QLineEdit(this))
{
    setWindowTitle(tr("Preview of CREATE CODE"));
    auto *layout = new QVBoxLayout(this);
    // The folder CREATE CODE writes in, shortened in the middle where it is
    // long; whole in the tooltip and to a screen reader.
    const QString folder = files_.empty() ? QString() : files_.front().path.folder().native();
    const QString legendText = tr(
        "What CREATE CODE would write now in \"%1\", against the files that stand there. Green, "
        "marked +: lines added. Red, marked -: lines the file would lose. A blue bar: a line the "
        "wizard writes; the others come from the template.");
    auto *legend = new QLabel(
        legendText.arg(fontMetrics().elidedText(
            folder, Qt::ElideMiddle, fontMetrics().averageCharWidth() * LegendFolderWidth)),
        this);
    legend->setObjectName(QStringLiteral("Legend"));
    legend->setToolTip(legendText.arg(folder));
    legend->setAccessibleName(legendText.arg(folder));
    legend->setWordWrap(true);
    layout->addWidget(legend);

    // Each tab is made when first shown: the form file alone may run to
    // tens of thousands of lines.
    // A long program name is cut in the middle of the tab and shown whole
    // in its tooltip and to a screen reader.
    tabs_->setObjectName(QStringLiteral("Files"));
    tabs_->setElideMode(Qt::ElideMiddle);
    const int tabNameWidth = tabs_->fontMetrics().averageCharWidth() * TabNameWidth;
    for (const auto &file : files_) {
        const QString name = file.path.fileName();
        QString shown = tabs_->fontMetrics().elidedText(name, Qt::ElideMiddle, tabNameWidth);
        const int tab = tabs_->addTab(new QWidget(tabs_),
                                      shown.replace(u'&', QStringLiteral("&&")));
        tabs_->setTabToolTip(tab, name);
        tabs_->tabBar()->setAccessibleTabName(tab, name);
    }
    layout->addWidget(tabs_, 1);

    // What the buttons and the find box found, read out by a screen reader
    // as it changes.
    status_->setObjectName(QStringLiteral("BarStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    layout->addWidget(status_);

    auto *bar = new QHBoxLayout;
    auto *previous = new QPushButton(tr("&Previous change"), this);
    auto *next = new QPushButton(tr("&Next change"), this);
    previous->setObjectName(QStringLiteral("PreviousChange"));
    next->setObjectName(QStringLiteral("NextChange"));
    findBox_->setObjectName(QStringLiteral("FindBox"));
    findBox_->setPlaceholderText(tr("Find (Ctrl+F)"));
    findBox_->setAccessibleName(tr("Find"));
    findBox_->setAccessibleDescription(
        tr("Return finds the next, Shift+Return the one before; Escape goes back to the code."));
    findBox_->setClearButtonEnabled(true);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(findBox_, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    bar->addWidget(buttons);
    layout->addLayout(bar);
    notDefault(previous);
    notDefault(next);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setText(tr("&Close"));
    notDefault(close);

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

    resize(fittingSize(parent));
    int first = 0;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (attributesOf(files_[i].role).shownFirst)
            first = static_cast<int>(i);
    }
    tabs_->setCurrentIndex(first);
    showTab(first);
}

QSize PreviewDialog::fittingSize(const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return PreferredSize;
    const QSize room = screen->availableGeometry().size() * ShareOfScreen;
    return PreferredSize.boundedTo(room);
}

// Return in the find box finds, Shift+Return backwards, and goes no further:
// the dialog would take it for a click of its default button. Escape leaves
// the box for the code, rather than closing the dialog.
bool PreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == findBox_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (CodeView *shown = view(tabs_->currentIndex()))
                shown->setFocus(Qt::ShortcutFocusReason);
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
    const bool utf8 = attributesOf(files_[index].role).encoding == FileEncoding::Utf8;
    const Decoder identity = [](std::string_view bytes) { return std::string(bytes); };
    pages_[index] = previewPage(files_[index], utf8 ? identity : decode_);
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
    view->setObjectName(QStringLiteral("Code"));
    view->setAccessibleName(tr("%1 as CREATE CODE would write it").arg(page.title));
    view->setAccessibleDescription(page.status);
    view->display(page);
    layout->addWidget(view, 3);
    if (!page.handEdits.isEmpty()) {
        auto *title = new QLabel(tr("The changes made by hand, which CREATE CODE would replace:"),
                                 content);
        title->setWordWrap(true);
        layout->addWidget(title);
        auto *edits = new QPlainTextEdit(page.handEdits, content);
        title->setBuddy(edits);
        edits->setAccessibleName(tr("Changes made by hand"));
        edits->setAccessibleDescription(title->text());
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
        status_->setText(tr("No change in this file"));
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
    status_->setText(tr("Change %1 of %2: %3")
                         .arg(at + 1)
                         .arg(changes.size())
                         .arg(describeChange(pages_[static_cast<std::size_t>(tab)], target)));
}

// Where a run of changed lines starts and what it is, in words: "line 107,
// added", or for lines lost, the line they would have come before.
QString PreviewDialog::describeChange(const PreviewPage &page, int row)
{
    const auto &lines = page.lines;
    const auto index = static_cast<std::size_t>(row);
    if (index >= lines.size())
        return {};
    if (lines[index].change == PreviewLine::Change::Added)
        return tr("line %1, added").arg(lines[index].number);
    const auto kept = std::find_if(lines.begin() + row, lines.end(),
                                   [](const PreviewLine &line) { return line.number > 0; });
    if (kept == lines.end())
        return tr("lost at the end");
    return tr("lost before line %1").arg(kept->number);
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
        status_->setText(backwards ? tr("Found from the end") : tr("Found from the start"));
        return;
    }
    status_->setText(tr("Not found"));
}

} // namespace veltrane
