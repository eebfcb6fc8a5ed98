#include "form1.h"

#include "ui_form1.h"
#include "ui_side_panel.h"

#include "answers_file.h"
#include "contrast.h"
#include "create_code.h"
#include "create_page.h"
#include "desktop_system.h"
#include "file_access.h"
#include "growing_layout.h"
#include "help.h"
#include "imported_project.h"
#include "language.h"
#include "libraries_page.h"
#include "licence_page.h"
#include "messages.h"
#include "moves_page.h"
#include "preview_dialog.h"
#include "preview_model.h"
#include "target_page.h"
#include "text.h"
#include "window_place.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <iterator>

// Resources of a static library are not registered by themselves.
static void initFormResources()
{
    Q_INIT_RESOURCE(veltrane);
}

namespace veltrane {

namespace {

// Where each page stands in the window. The form's pages lie staggered, each a
// little inside the one before; one shows at a time.
constexpr QPoint PagePlaces[] = {{40, 4}, {32, 12}, {24, 20}, {12, 28}, {4, 36}};
static_assert(std::size(PagePlaces) == PageCount, "every page has its place");
// Every page but the last carries the side panel, at the same place in the
// window on each.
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

// Words the window has put in the language in use, as a message holds them.
UserText said(const QString &text)
{
    return UserText::verbatim(text.toStdString());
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

Form1::Form1(DesktopSystem &system, MessageSink &messages, QWidget *parent)
    : QMainWindow(parent), system_(system), messages_(messages), wizard_(system, notices_),
      ui_(std::make_unique<Ui::Form1>()),
      recent_(system.stateFolder() / QStringLiteral("recent.ini"))
{
    initFormResources();
    ui_->setupUi(this);
    useQuarterPoints(this);
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);

    // The menu bar stands above the form's client area, which has the form's
    // size where its texts fit it (the window is placed once it is laid out).
    ui_->ClientArea->resize(pixels(8025), pixels(5655));

    // The navigation bar, each control with its reaction.
    onClick(*this, this, ui_->Command1, &Wizard::nextPage);               // NEXT
    onClick(*this, this, ui_->Command3, &Wizard::previousPage);           // Back
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::close); // Exit

    // Below the navigation bar, in the strip the form leaves free.
    statusLine_ = new StatusLine(ui_->ClientArea);
    statusLine_->setGeometry(StatusStrip);
    // It shortens a text too long for it, and takes the window's width.
    statusLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    openFolder_ = new QPushButton(tr("&Open result folder"), ui_->ClientArea);
    openFolder_->setObjectName(QStringLiteral("OpenResultFolder"));
    openFolder_->setAccessibleDescription(tr("Show the folder the result files were written in"));
    openFolder_->setGeometry(StatusStrip.right() + 1 - OpenFolderWidth, StatusStrip.top(),
                             OpenFolderWidth, StatusStrip.height());
    openFolder_->hide();
    // It grows to the left, over the status line (placeStatusStrip).
    openFolder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(openFolder_, &QPushButton::clicked, this, &Form1::openResultFolder);

    // Where a text needs more room than the form gives it, its control and
    // the window grow; the pages are added as they are built. The window
    // opens at a fixed place.
    layout_ = new GrowingLayout(ui_->ClientArea);
    connect(layout_, &GrowingLayout::laidOut, this, &Form1::placeStatusStrip);
    placeWindow();

    setAcceptDrops(true);
    refuseDrops(this);
    keepTextReadable(this);
    chooseFiles_ = [](QWidget *parent, const QString &title, const QString &folder) {
        return QFileDialog::getOpenFileNames(parent, title, folder);
    };

    // The menus, each entry with what it does.
    connect(ui_->NewAction, &QAction::triggered, this, &Form1::fileNew);
    connect(ui_->OpenAction, &QAction::triggered, this, &Form1::fileOpen);
    connect(ui_->FileMenu, &QMenu::aboutToShow, this, &Form1::showRecent);
    connect(ui_->SaveAction, &QAction::triggered, this, &Form1::fileSave);
    connect(ui_->SaveAsAction, &QAction::triggered, this, &Form1::fileSaveAs);
    connect(ui_->ExitAction, &QAction::triggered, this, &QWidget::close); // as EXIT
    connect(ui_->ManualAction, &QAction::triggered, this, &Form1::showManual);
    connect(ui_->AboutAction, &QAction::triggered, this, &Form1::showAbout);
    choosePath_ = [](QWidget *parent, const QString &title, const QString &path,
                     const QString &filter, bool save) {
        return save ? QFileDialog::getSaveFileName(parent, title, path, filter)
                    : QFileDialog::getOpenFileName(parent, title, path, filter);
    };
    draftTimer_ = new QTimer(this);
    draftTimer_->setSingleShot(true);
    draftTimer_->setInterval(DraftDelay);
    connect(draftTimer_, &QTimer::timeout, this, &Form1::keepDraft);

    wizard_.start();
    document_.close(answersOf(wizard_.state(), system_));
    showRecent();
    showTitle();
    refresh();
    ui_->Command1->setFocus();
}

Form1::~Form1() = default;

void Form1::placeWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    setGeometry(placeOnScreen(QRect(QPoint(pixels(2175), pixels(1695)), sizeHint()),
                              screen ? screen->availableGeometry() : QRect()));
}

void Form1::buildEveryPage()
{
    for (int number = 0; number < PageCount; ++number)
        page(static_cast<Page>(number));
    refresh();
    placeWindow();
}

WizardPage &Form1::page(Page which)
{
    WizardPage *&page = pages_.at(static_cast<std::size_t>(pageNumber(which)));
    if (!page)
        page = buildPage(which);
    return *page;
}

WizardPage *Form1::buildPage(Page which)
{
    WizardPage *page = nullptr;
    switch (which) {
    case Page::Target:
        page = new TargetPage(*this, ui_->ClientArea);
        break;
    case Page::Licence:
        page = new LicencePage(*this, ui_->ClientArea);
        break;
    case Page::Libraries: {
        auto *libraries = new LibrariesPage(*this, ui_->ClientArea);
        connect(libraries, &LibrariesPage::browseAsked, this, [this] { browse(true); });
        page = libraries;
        break;
    }
    case Page::Moves: {
        auto *moves = new MovesPage(*this, ui_->ClientArea);
        connect(moves, &MovesPage::browseAsked, this, [this] { browse(false); });
        page = moves;
        break;
    }
    case Page::Create: {
        auto *create = new CreatePage(*this, ui_->ClientArea);
        connect(create, &CreatePage::createCodeAsked, this, &Form1::writeCode);
        connect(create, &CreatePage::previewAsked, this, &Form1::preview);
        page = create;
        break;
    }
    }
    page->move(PagePlaces[pageNumber(which)]);
    if (which != LastPage)
        addSidePanel(page, which);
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

void Form1::addSidePanel(WizardPage *page, Page which)
{
    auto *panel = new QWidget(page);
    Ui::SidePanel side;
    side.setupUi(panel);
    // One panel for four pages: the page's number is part of each name.
    const QString number = QStringLiteral("_%1").arg(pageNumber(which));
    for (QWidget *widget : std::initializer_list<QWidget *>{panel, side.Label4, side.Image2})
        widget->setObjectName(widget->objectName() + number);
    side.Label4->setText(translated(wizard_.state().disclaimer));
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

void Form1::writeCode()
{
    CreateCodeRequest request;
    request.handEdits = HandEdits::Ask;
    request.confirmReplace = [this](const HandEditedFile &file) {
        const QString replace = file.recorded ? tr("Replace it and lose those changes?")
                                              : tr("Replace it and lose what it holds?");
        return messages_.ask(handEditFact(file) + said(QLatin1Char(' ') + replace),
                             said(handEditDetails(file, [this](std::string_view bytes) {
                                 return system_.fromCodePage(bytes);
                             })));
    };
    const auto report = runCreateCode(wizard_, system_, request);
    if (report) {
        resultFolder_ = report->folder;
        openFolder_->show();
        layout_->update();
    }
    // The status line says what the press did, before a box says what went wrong.
    refresh();
    if (report) {
        answersWritten(report->answers);
        if (report->notOpened)
            warn(*report->notOpened);
        return;
    }
    const Failure &failure = report.error();
    switch (failure.kind) {
    case Failure::Kind::Refused:
    case Failure::Kind::Disk:
    case Failure::Kind::Busy:
        warn(failure.reason);
        break;
    case Failure::Kind::HandEdited:
        // The user said No: the status line says what was kept.
        break;
    case Failure::Kind::Unfinished:
        warn(failure.reason +
             said(QLatin1Char(' ') +
                  tr("Press CREATE CODE again once the cause is mended: it finishes the set.")));
        break;
    }
}

void Form1::openResultFolder()
{
    const FilePath folder = resultFolder_;
    system_.openFolder(folder, this, [this, folder] {
        warn(tr("The folder %1 could not be opened: no file manager answered. Open it from the "
                "desktop.")
                 .arg(QString::fromStdString(quotedPath(folder))));
    });
}

void Form1::preview()
{
    CreateCodeRequest request;
    auto files = previewCreateCode(wizard_, system_, request);
    refresh();
    if (!files) {
        warn(files.error().reason);
        return;
    }
    PreviewDialog dialog(
        std::move(*files), [this](std::string_view bytes) { return system_.fromCodePage(bytes); },
        this);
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
    std::vector<UserText> refused;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (file.isDir()) {
            refused.push_back(said(
                tr("%1 is a folder: only files can be entered")
                    .arg(QString::fromStdString(quotedInMessage(file.fileName().toStdString())))));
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
    if (wizard_.state().currentPage == Page::Target && paths.size() == 1 &&
        paths.constFirst().endsWith(QStringLiteral(".ebp"), Qt::CaseInsensitive)) {
        if (mayLeaveUnsaved())
            openProject(paths.constFirst());
        return;
    }
    enterFiles(paths);
}

bool Form1::openAnswers(const QString &path)
{
    const FilePath file(path);
    const auto read = readAnswersFile(file);
    if (!read) {
        warn(unusableAnswersMessage(file, read.error()) +
             said(QLatin1Char(' ') + tr("Nothing of it was taken over.")));
        return false;
    }
    const auto replay = fillFrom(*read, file);
    if (!replay)
        return false;
    // Answers that could not all be applied are not what the pages show:
    // the pages hold changes to the file.
    document_.open(file, replay->complete() ? answersOf(wizard_.state(), system_) : *read);
    recent_.add(file);
    showTitle();
    keepDraft();
    return true;
}

void Form1::openProject(const QString &path)
{
    // What the files cannot tell is taken from the first page, as the command
    // takes --platform and --processor; a choice is used only where needed.
    const Answers chosen = answersOf(wizard_.state(), system_);
    ImportChoices choices;
    auto imported = importProject(FilePath(path), system_, choices);
    while (!imported) {
        const ImportRefusal::Kind kind = imported.error().kind;
        if (kind == ImportRefusal::Kind::ChoosePlatform && choices.platform.empty() &&
            !chosen.platform.empty())
            choices.platform = chosen.platform;
        else if (kind == ImportRefusal::Kind::ChooseProcessor && choices.processor.empty() &&
                 !chosen.processor.empty())
            choices.processor = chosen.processor;
        else
            break;
        imported = importProject(FilePath(path), system_, choices);
    }
    if (!imported) {
        UserText text = imported.error().text;
        if (imported.error().kind != ImportRefusal::Kind::NotReadBack) {
            text += said(QLatin1Char(' ') +
                         tr("Pls choose it on the first page and open the project again."));
        }
        warn(text + said(QLatin1Char(' ') + tr("Nothing of the project was taken over.")));
        return;
    }
    // What the project holds, on a wizard as it starts.
    wizard_.state() = WizardState{};
    wizard_.start();
    const Replay replay = replayAnswers(wizard_, system_, imported->recovered.answers);
    refresh();
    projectOpened(path);
    // What decided the answers, and what they leave out, as the command says it.
    const QString project = QString::fromStdString(quotedPath(FilePath(path)));
    UserText text = said(tr("The pages show the answers read back from %1.").arg(project));
    for (const auto &note : imported->recovered.notes)
        text += UserText::verbatim("\n") + note;
    messages_.show({text, MessageIcon::None});
    if (!replay.complete()) {
        warn(said(tr("Not all the answers read back from %1 could be applied:").arg(project)) +
             listedInMessage(replay.texts(), "- ") +
             said(QLatin1Char('\n') + tr("The pages show the answers that could be applied.")));
    }
}

void Form1::warn(const UserText &text)
{
    messages_.show({text, MessageIcon::Critical});
}

void Form1::warn(const QString &text)
{
    warn(said(text));
}

bool Form1::takeText(const QString &text, std::string &field)
{
    auto encoded = system_.toCodePage(text.toStdString());
    if (!encoded) {
        warn(encoded.error());
        return false;
    }
    field = std::move(*encoded);
    answersTouched();
    return true;
}

QString Form1::shown(const std::string &bytes) const
{
    return QString::fromStdString(system_.fromCodePage(bytes));
}

void Form1::refresh()
{
    const WizardState &s = wizard_.state();
    // Show the new page before hiding the old one, so the focus has somewhere to stay.
    page(s.currentPage).setVisible(true);
    for (int number = 0; number < PageCount; ++number) {
        WizardPage *built = pages_.at(static_cast<std::size_t>(number));
        if (built && number != pageNumber(s.currentPage))
            built->setVisible(false);
    }
    ui_->Command1->setEnabled(s.navigationEnabled);
    ui_->Command3->setEnabled(s.navigationEnabled);
    for (WizardPage *built : pages_) {
        if (built)
            built->showState(s);
    }
    statusLine_->showNotices(s.notices);
    answersTouched();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // EXIT and the close box end the program at once; a change made a moment
    // ago is in the draft all the same.
    if (draftTimer_->isActive())
        keepDraft();
    QMainWindow::closeEvent(event);
}

void Form1::answersTouched()
{
    if (!draftTimer_->isActive())
        draftTimer_->start();
}

void Form1::keepDraft()
{
    draftTimer_->stop();
    const Answers now = answersOf(wizard_.state(), system_);
    const bool unsaved = document_.unsaved(now);
    setWindowModified(unsaved && document_.path());
    if (!unsaved) {
        if (drafted_)
            draft_->remove();
        drafted_.reset();
        return;
    }
    if (drafted_ && *drafted_ == now)
        return;
    UserText trouble;
    if (!draft_) {
        if (auto slot = DraftSlot::claimFree(system_.stateFolder()))
            draft_ = std::move(*slot);
        else
            trouble = slot.error();
    }
    if (draft_) {
        if (auto kept = draft_->keep(now, document_.path()); kept) {
            drafted_ = now;
        } else {
            trouble = said(tr("the file %1 could not be written: %2")
                               .arg(QString::fromStdString(quotedPath(draft_->file())),
                                    translated(kept.error())));
        }
    }
    // Said once, not at every change; it goes once a draft is kept again.
    if (trouble != draftTrouble_) {
        Notices &notices = wizard_.state().notices;
        if (trouble.empty()) {
            notices.withdraw(NoticeSubject::Draft);
        } else {
            notices.raise({NoticeSubject::Draft,
                           said(tr("The answers could not be kept as a draft (%1). Save them to "
                                   "keep them.")
                                    .arg(translated(trouble))),
                           {}});
        }
        statusLine_->showNotices(notices);
    }
    draftTrouble_ = trouble;
}

void Form1::tell(NoticeSubject subject, const QString &text, const FilePath &folder)
{
    Notices &notices = wizard_.state().notices;
    notices.raise({subject, said(text), folder.native().toStdString()});
    statusLine_->showNotices(notices);
}

void Form1::showTitle()
{
    const QString title = translated(ApplicationTitle);
    if (const auto &path = document_.path())
        setWindowTitle(tr("%1[*] - %2").arg(path->fileName(), title));
    else
        setWindowTitle(title);
}

namespace {

// What a draft holds, a line each, for the question that offers it.
QString draftFacts(const Draft &draft)
{
    const Answers &answers = draft.answers;
    int libraries = 0;
    int moves = 0;
    bool runtime = false;
    for (const auto &entry : answers.entries) {
        libraries += entry.kind == Answers::Entry::Kind::Library;
        moves += entry.kind == Answers::Entry::Kind::File;
        runtime = runtime || entry.kind == Answers::Entry::Kind::Runtime;
    }
    const auto none = [](const std::string &text) {
        return text.empty() ? Form1::tr("(none)") : QString::fromStdString(text);
    };
    QStringList facts;
    if (draft.document)
        facts << Form1::tr("Changes to the answers file: %1").arg(draft.document->native());
    facts << Form1::tr("Program name: %1").arg(none(answers.programName))
          << Form1::tr("Platform: %1").arg(none(answers.platform))
          << Form1::tr("Processor: %1").arg(none(answers.processor))
          << Form1::tr("Libraries to register: %1").arg(libraries)
          << Form1::tr("Files to move: %1").arg(moves);
    if (runtime)
        facts << Form1::tr("The runtime is added.");
    return facts.join(u'\n');
}

} // namespace

void Form1::offerDraft()
{
    // Drafts discarded one after the other, until one is restored or kept.
    while (auto left = DraftSlot::claimLeft(system_.stateFolder())) {
        const QString when = momentInLanguage(left->draft.written);
        const Choice choice{
            said(tr("Veltrane kept these answers as a draft on %1, when it ended before they were "
                    "saved. Restore them to the pages?\n\n%2")
                     .arg(when, draftFacts(left->draft))),
            {said(tr("&Restore")), said(tr("&Discard")), said(tr("&Keep it for later"))},
            {}};
        const std::size_t answer = messages_.choose(choice);
        if (answer == 1) {
            left->slot.remove();
            continue;
        }
        if (answer == 0 && fillFrom(left->draft.answers, left->slot.file())) {
            if (const auto &document = left->draft.document) {
                const auto standing = readAnswersFile(*document);
                document_.open(*document, standing ? *standing : Answers{});
            }
            // The draft goes on as this window's.
            draft_ = std::move(left->slot);
            drafted_ = left->draft.answers;
            showTitle();
            keepDraft();
        }
        return;
    }
}

std::optional<Replay> Form1::fillFrom(const Answers &answers, const FilePath &from)
{
    const WizardState before = wizard_.state();
    wizard_.state() = WizardState{};
    wizard_.start();
    Replay replay = replayAnswers(wizard_, system_, answers);
    if (!replay.applied()) {
        wizard_.state() = before;
        refresh();
        warn(replayProblemsMessage(from, replay) +
             said(QLatin1Char(' ') + tr("Nothing of it was taken over.")));
        return std::nullopt;
    }
    refresh();
    if (!replay.complete()) {
        warn(replayProblemsMessage(from, replay) +
             said(QLatin1Char('\n') + tr("The pages show the answers that could be applied.")));
    }
    return replay;
}

void Form1::startAfresh()
{
    wizard_.state() = WizardState{};
    wizard_.start();
    document_.close(answersOf(wizard_.state(), system_));
    refresh();
    showTitle();
    keepDraft();
    ui_->Command1->setFocus();
}

bool Form1::mayLeaveUnsaved()
{
    const Answers now = answersOf(wizard_.state(), system_);
    if (!document_.unsaved(now))
        return true;
    const Choice choice{
        said(tr("The pages hold answers that are not saved. Save them before the pages are filled "
                "anew?")),
        {said(tr("&Save")), said(tr("&Discard them")), said(tr("Cancel"))},
        {}};
    switch (messages_.choose(choice)) {
    case 0:
        if (document_.path())
            return saveTo(*document_.path());
        fileSaveAs();
        return !document_.unsaved(now);
    case 1:
        return true;
    default:
        return false;
    }
}

void Form1::fileNew()
{
    if (mayLeaveUnsaved())
        startAfresh();
}

void Form1::fileOpen()
{
    if (!mayLeaveUnsaved())
        return;
    const QString folder = document_.path() ? document_.path()->folder().native()
                                            : system_.dataLocations().codeResult.native.native();
    const QString path = choosePath_(
        this, tr("Open answers"), folder,
        tr("Answers files and projects (*.veltrane.json *.ebp);;Answers files (*.veltrane.json);;"
           "Projects written before (*.ebp);;All files (*)"),
        false);
    if (!path.isEmpty())
        openFile(path);
}

void Form1::openFile(const QString &path)
{
    if (path.endsWith(QStringLiteral(".ebp"), Qt::CaseInsensitive))
        openProject(path);
    else
        openAnswers(path);
}

void Form1::fileSave()
{
    if (const auto &path = document_.path())
        saveTo(*path);
    else
        fileSaveAs();
}

void Form1::fileSaveAs()
{
    QString name = shown(wizard_.state().programName).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("answers");
    const FilePath suggested = document_.path() ? *document_.path()
                                                : system_.dataLocations().codeResult.native /
                                                      (name + QStringLiteral(".veltrane.json"));
    QString path = choosePath_(this, tr("Save answers as"), suggested.native(),
                               tr("Answers files (*.veltrane.json)"), true);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        path += QStringLiteral(".veltrane.json");
    saveTo(FilePath(path));
}

bool Form1::saveTo(const FilePath &path)
{
    if (auto saved = document_.save(path, answersOf(wizard_.state(), system_)); !saved) {
        warn(saved.error());
        return false;
    }
    recent_.add(path);
    tell(NoticeSubject::Document,
         tr("The answers were saved in %1.").arg(QString::fromStdString(quotedPath(path))),
         path.folder());
    showTitle();
    keepDraft();
    return true;
}

void Form1::showRecent()
{
    QMenu *menu = ui_->RecentMenu;
    menu->clear();
    const std::vector<FilePath> files = recent_.list();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FilePath &file = files[i];
        QString shownName = file.native();
        QAction *entry = menu->addAction(
            tr("&%1 %2").arg(i + 1).arg(shownName.replace(u'&', QStringLiteral("&&"))));
        // A file gone since is named, greyed out.
        const bool there = QFileInfo::exists(file.qt());
        entry->setEnabled(there);
        if (!there)
            entry->setToolTip(tr("This file is not there any more."));
        connect(entry, &QAction::triggered, this, [this, file] {
            if (mayLeaveUnsaved())
                openFile(file.native());
        });
    }
    menu->setEnabled(!files.empty());
}

void Form1::projectOpened(const QString &path)
{
    document_.close(answersOf(WizardState{}, system_));
    recent_.add(FilePath(path));
    const FilePath results = system_.dataLocations().codeResult.native;
    if (QFileInfo(path).absoluteDir() != QDir(results.qt())) {
        tell(NoticeSubject::Document,
             tr("The pages show the answers read back from %1. CREATE CODE writes the result "
                "files to %2, not beside the project.")
                 .arg(QString::fromStdString(quotedPath(FilePath(path))),
                      QString::fromStdString(quotedPath(results))),
             results);
    }
    showTitle();
    keepDraft();
}

void Form1::answersWritten(const FilePath &answers)
{
    document_.open(answers, answersOf(wizard_.state(), system_));
    recent_.add(answers);
    showTitle();
    keepDraft();
}

void Form1::showManual()
{
    const auto page = writeManual(system_.stateFolder());
    if (!page) {
        warn(page.error());
        return;
    }
    if (!system_.openDocument(*page)) {
        warn(tr("The manual %1 could not be opened: no application of this desktop opens it. Pls "
                "open it from your file manager.")
                 .arg(QString::fromStdString(quotedPath(*page))));
    }
}

void Form1::showAbout()
{
    showAboutBox(this);
}

} // namespace veltrane
