#include "form1.h"

#include "ui_form1.h"
#include "ui_side_panel.h"

#include "answers_file.h"
#include "contrast.h"
#include "create_code.h"
#include "create_page.h"
#include "desktop_platform.h"
#include "file_access.h"
#include "growing_layout.h"
#include "imported_project.h"
#include "libraries_page.h"
#include "licence_page.h"
#include "messages.h"
#include "moves_page.h"
#include "preview_dialog.h"
#include "preview_model.h"
#include "target_page.h"
#include "text.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>

// Resources of a static library are not registered by themselves.
static void initFormResources()
{
    Q_INIT_RESOURCE(veltrane);
}

namespace veltrane {

namespace {

// Where each page stands in the window. The form's pages lie staggered, each a
// little inside the one before; one shows at a time.
constexpr std::array<QPoint, LastPage + 1> PagePlaces{
    {{40, 4}, {32, 12}, {24, 20}, {12, 28}, {4, 36}}};
// Pages 0 to 3 carry the side panel, at the same place in the window on each.
constexpr int PagesWithSidePanel = 4;
constexpr QPoint SidePanelPlace{40, 36};
// The strip below the navigation bar: the status line, and at its right end
// the button that opens the result folder once there is one.
constexpr QRect StatusStrip{4, 358, 527, 18};
constexpr int OpenFolderWidth = 120;

// Designer keeps whole points; the form was drawn in Arial 8.25 and 9.75.
void useQuarterPoints(QWidget *form)
{
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().family() != "Arial")
            continue;
        QFont font = widget->font();
        if (font.pointSize() == 8)
            font.setPointSizeF(8.25);
        else if (font.pointSize() == 9)
            font.setPointSizeF(9.75);
        widget->setFont(font);
    }
}

// Files dropped anywhere on the window come to the window, whose page on view
// decides what they are: no box takes a dropped path as text.
void refuseDrops(QWidget *form)
{
    for (QWidget *child : form->findChildren<QWidget *>())
        child->setAcceptDrops(false);
}

// The controls of a page that Tab stops at, in the page's own order.
std::vector<QWidget *> tabStops(QWidget *page)
{
    std::vector<QWidget *> stops;
    for (QWidget *widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            stops.push_back(widget);
    }
    return stops;
}

} // namespace

Form1::Form1(DesktopPlatform &platform, MessageSink &messages, QWidget *parent)
    : QWidget(parent), platform_(platform), messages_(messages), wizard_(platform, notices_),
      ui_(std::make_unique<Ui::Form1>())
{
    initFormResources();
    ui_->setupUi(this);
    useQuarterPoints(this);
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);

    // The window opens at a fixed place, at the size of the form where its texts fit it.
    setGeometry(QRect(QPoint(pixels(2175), pixels(1695)), QSize(pixels(8025), pixels(5655))));

    // The navigation bar, each control with its reaction.
    onClick(*this, this, ui_->Command1, &Wizard::nextPage);               // NEXT
    onClick(*this, this, ui_->Command3, &Wizard::previousPage);           // Back
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::close); // Exit

    // Below the navigation bar, in the strip the form leaves free.
    statusLine_ = new StatusLine(this);
    statusLine_->setGeometry(StatusStrip);
    // It shortens a text too long for it, and takes the window's width.
    statusLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    notices_.setStatusLine(statusLine_);
    openFolder_ = new QPushButton(tr("&Open result folder"), this);
    openFolder_->setObjectName(QStringLiteral("OpenResultFolder"));
    openFolder_->setAccessibleDescription(tr("Show the folder the result files were written in"));
    openFolder_->setGeometry(StatusStrip.right() + 1 - OpenFolderWidth, StatusStrip.top(),
                             OpenFolderWidth, StatusStrip.height());
    openFolder_->hide();
    // It grows to the left, over the status line (placeStatusStrip).
    openFolder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(openFolder_, &QPushButton::clicked, this, &Form1::openResultFolder);

    // Where a text needs more room than the form gives it, its control and
    // the window grow; the pages are added as they are built.
    layout_ = new GrowingLayout(this);
    connect(layout_, &GrowingLayout::laidOut, this, &Form1::placeStatusStrip);

    setAcceptDrops(true);
    refuseDrops(this);
    keepTextReadable(this);
    chooseFiles_ = [](QWidget *parent, const QString &title, const QString &folder) {
        return QFileDialog::getOpenFileNames(parent, title, folder);
    };

    wizard_.start();
    refresh();
    ui_->Command1->setFocus();
}

Form1::~Form1() = default;

WizardPage &Form1::page(int index)
{
    WizardPage *&page = pages_.at(static_cast<std::size_t>(index));
    if (!page)
        page = buildPage(index);
    return *page;
}

WizardPage *Form1::buildPage(int index)
{
    WizardPage *page = nullptr;
    switch (index) {
    case 0:
        page = new TargetPage(*this, this);
        break;
    case 1:
        page = new LicencePage(*this, this);
        break;
    case 2: {
        auto *libraries = new LibrariesPage(*this, this);
        connect(libraries, &LibrariesPage::browseAsked, this, [this] { browse(true); });
        page = libraries;
        break;
    }
    case 3: {
        auto *moves = new MovesPage(*this, this);
        connect(moves, &MovesPage::browseAsked, this, [this] { browse(false); });
        page = moves;
        break;
    }
    default: {
        auto *create = new CreatePage(*this, this);
        connect(create, &CreatePage::createCodeAsked, this, &Form1::createCode);
        connect(create, &CreatePage::previewAsked, this, &Form1::preview);
        page = create;
        break;
    }
    }
    page->move(PagePlaces.at(static_cast<std::size_t>(index)));
    if (index < PagesWithSidePanel)
        addSidePanel(page, index);
    useQuarterPoints(page);
    refuseDrops(page);
    keepTextReadable(page);
    layout_->addPage(page);

    // Tab goes from the navigation bar into the page.
    QWidget *previous = ui_->Command3;
    for (QWidget *stop : tabStops(page)) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
    return page;
}

void Form1::addSidePanel(WizardPage *page, int index)
{
    auto *panel = new QWidget(page);
    Ui::SidePanel side;
    side.setupUi(panel);
    // One panel for four pages: the page's number is part of each name.
    const QString number = QStringLiteral("_%1").arg(index);
    for (QWidget *widget : std::initializer_list<QWidget *>{panel, side.Label4, side.Image2})
        widget->setObjectName(widget->objectName() + number);
    side.Label4->setText(shown(wizard_.state().disclaimer));
    panel->move(SidePanelPlace - page->pos());
}

void Form1::placeStatusStrip()
{
    // The layout puts the status line over the whole strip, and the button in
    // it; the button stands at its right end, as wide as its text needs, and
    // once it shows the status line has the rest.
    const QRect strip = statusLine_->geometry().united(openFolder_->geometry());
    const int width = std::max(OpenFolderWidth, openFolder_->sizeHint().width());
    openFolder_->setGeometry(strip.right() + 1 - width, strip.top(), width, strip.height());
    if (openFolder_->isVisible())
        statusLine_->setGeometry(strip.adjusted(0, 0, -width - 4, 0));
}

void Form1::react(const std::function<Outcome(Wizard &)> &reaction)
{
    if (const Outcome outcome = reaction(wizard_); !outcome)
        messages_.show(outcome.error());
    refresh();
}

void Form1::createCode()
{
    CreateCodeRequest request;
    request.handEdits = HandEdits::Ask;
    request.confirmReplace = [this](const HandEditedFile &file) {
        return messages_.ask(handEditFact(file) + (file.recorded
                                                       ? " Replace it and lose those changes?"
                                                       : " Replace it and lose what it holds?"),
                             handEditDetails(file, [this](const std::string &bytes) {
                                 return platform_.fromCodePage(bytes);
                             }));
    };
    const auto report = runCreateCode(wizard_, platform_, request);
    if (!report) {
        const Failure &failure = report.error();
        switch (failure.kind) {
        case Failure::Kind::Refused:
        case Failure::Kind::Busy:
            warn(failure.reason);
            break;
        case Failure::Kind::HandEdited:
            // The user said No: the files stay as they are, which needs no word.
            break;
        case Failure::Kind::Unfinished:
            warn(failure.reason +
                 " Press CREATE CODE again once the cause is mended: it finishes the set.");
            break;
        }
    } else {
        resultFolder_ = report->folder;
        openFolder_->show();
        layout_->update();
        statusLine_->say(QString::fromStdString(writtenSummary(*report)));
        if (report->notOpened)
            warn(*report->notOpened);
    }
    refresh();
}

void Form1::openResultFolder()
{
    if (!platform_.openDocument(resultFolder_))
        warn("The folder " + quotedPath(resultFolder_) +
             " could not be opened: no file manager answered. Open it from the desktop.");
}

void Form1::preview()
{
    CreateCodeRequest request;
    auto files = previewCreateCode(wizard_, platform_, request);
    refresh();
    if (!files) {
        warn(files.error().reason);
        return;
    }
    PreviewDialog dialog(
        std::move(*files),
        [this](const std::string &bytes) { return platform_.fromCodePage(bytes); }, this);
    dialog.exec();
}

void Form1::browse(bool libraries)
{
    if (!libraries && !wizard_.mayChooseMoves())
        return;
    const QStringList paths = chooseFiles_(
        this, libraries ? tr("Libraries to register") : tr("Files to move"), lastFolder_);
    if (paths.isEmpty())
        return;
    lastFolder_ = QFileInfo(paths.constFirst()).absolutePath();
    enterFiles(paths);
}

void Form1::enterFiles(const QStringList &paths)
{
    // The name alone: where the file lies here says nothing of the device.
    std::vector<std::string> names;
    std::vector<std::string> refused;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (file.isDir()) {
            refused.push_back(quotedInMessage(file.fileName().toStdString()) +
                              " is a folder: only files can be entered");
            continue;
        }
        names.push_back(file.fileName().toStdString());
    }
    react([&](Wizard &wizard) { return wizard.enterFiles(names, std::move(refused)); });
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() &&
        std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();
    event->acceptProposedAction();
    // A project written before, dropped where the wizard starts, is read back.
    if (wizard_.state().currentPage == 0 && paths.size() == 1 &&
        paths.constFirst().endsWith(QStringLiteral(".ebp"), Qt::CaseInsensitive)) {
        openProject(paths.constFirst());
        return;
    }
    enterFiles(paths);
}

void Form1::openAnswers(const QString &path)
{
    const FilePath file(path);
    const auto read = readAnswersFile(file);
    if (!read) {
        warn(unusableAnswersMessage(file, read.error()) + " The wizard starts empty.");
        return;
    }
    const Replay replay = replayAnswers(wizard_, platform_, *read);
    refresh();
    if (replay.complete())
        return;
    warn(replayProblemsMessage(file, replay) +
         (replay.applied() ? "\nThe pages show the answers that could be applied."
                           : " The wizard starts empty."));
}

void Form1::openProject(const QString &path)
{
    const auto imported = importProject(FilePath(path), platform_, {});
    if (!imported) {
        std::string text = imported.error().text;
        if (imported.error().kind != ImportRefusal::Kind::Refused)
            text += " Pls choose it on the first page and enter the project's answers there.";
        warn(text + " Nothing of the project was taken over.");
        return;
    }
    // What the project holds, on a wizard as it starts.
    wizard_.state() = WizardState{};
    wizard_.start();
    const Replay replay = replayAnswers(wizard_, platform_, imported->recovered.answers);
    refresh();
    if (!replay.complete()) {
        warn("Not all the answers read back from " + quotedPath(FilePath(path)) +
             " could be applied:" + listedInMessage(replay.texts(), "- ") +
             "\nThe pages show the answers that could be applied.");
    }
}

void Form1::warn(const std::string &text)
{
    messages_.show({text, MessageIcon::Critical});
}

bool Form1::takeText(const QString &text, std::string &field)
{
    auto encoded = platform_.toCodePage(text.toStdString());
    if (!encoded) {
        warn(encoded.error());
        return false;
    }
    field = std::move(*encoded);
    return true;
}

QString Form1::shown(const std::string &bytes) const
{
    return QString::fromStdString(platform_.fromCodePage(bytes));
}

void Form1::refresh()
{
    const WizardState &s = wizard_.state();
    // Show the new page before hiding the old one, so the focus has somewhere to stay.
    page(s.currentPage).setVisible(true);
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        if (pages_[index] && static_cast<int>(index) != s.currentPage)
            pages_[index]->setVisible(false);
    }
    ui_->Command1->setEnabled(s.navigationEnabled);
    ui_->Command3->setEnabled(s.navigationEnabled);
    for (WizardPage *built : pages_) {
        if (built)
            built->showState(s);
    }
}

} // namespace veltrane
