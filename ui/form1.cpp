#include "form1.h"

#include "ui_form1.h"

#include "answers_file.h"
#include "create_code.h"
#include "desktop_platform.h"
#include "messages.h"
#include "preview_dialog.h"
#include "preview_model.h"
#include "text.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextDocument>

#include <algorithm>

// Resources of a static library are not registered by themselves.
static void initFormResources()
{
    Q_INIT_RESOURCE(veltrane);
}

namespace veltrane {

namespace {

// The form is laid out in 1/1440 inch: 15 to a pixel at 96 dots per inch.
// Qt scales the pixels on denser screens.
int pixels(int twips)
{
    return qRound(twips / 15.0);
}

QRect pixelRect(const Geometry &box)
{
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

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

// The licence box shows line breaks as "\n"; the state keeps them as CR LF.
QString licenceInBox(const QPlainTextEdit *box)
{
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

bool isTypedCharacter(const QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return !static_cast<const QKeyEvent *>(event)->text().isEmpty();
    if (event->type() == QEvent::InputMethod)
        return !static_cast<const QInputMethodEvent *>(event)->commitString().isEmpty();
    return false;
}

// QComboBox also reports an item as activated when the typed text matches it
// and the user presses Enter or leaves the box; those are no choice from the list.
bool endsTyping(const QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Brings what a list control shows (`before`, as code-page bytes) to `items`,
// replacing only the run between their common head and tail, so that an entry
// added to or cancelled from thousands touches one item of the control.
// `replace(first, gone, came)` does the same to the control, with the items'
// texts from `text`. False when nothing changed.
template <class Text, class Replace>
bool followItems(std::vector<std::string> &before, const std::vector<std::string> &items,
                 Text text, Replace replace)
{
    const std::size_t common = std::min(before.size(), items.size());
    std::size_t head = 0;
    while (head < common && before[head] == items[head])
        ++head;
    std::size_t tail = 0;
    while (tail < common - head &&
           before[before.size() - 1 - tail] == items[items.size() - 1 - tail])
        ++tail;
    const std::size_t gone = before.size() - head - tail;
    const std::size_t came = items.size() - head - tail;
    if (gone == 0 && came == 0)
        return false;

    QStringList texts;
    texts.reserve(static_cast<qsizetype>(came));
    for (std::size_t i = head; i < head + came; ++i)
        texts << text(items[i]);
    replace(static_cast<int>(head), static_cast<int>(gone), texts);
    const auto at = before.begin() + static_cast<std::ptrdiff_t>(head);
    before.erase(at, at + static_cast<std::ptrdiff_t>(gone));
    const auto from = items.begin() + static_cast<std::ptrdiff_t>(head);
    before.insert(before.begin() + static_cast<std::ptrdiff_t>(head), from,
                  from + static_cast<std::ptrdiff_t>(came));
    return true;
}

} // namespace

Form1::Form1(DesktopPlatform &platform, MessageSink &messages, QWidget *parent)
    : QWidget(parent), platform_(platform), messages_(messages), wizard_(platform, messages),
      ui_(std::make_unique<Ui::Form1>())
{
    initFormResources();
    ui_->setupUi(this);
    Picture1 = {ui_->Picture1_0, ui_->Picture1_1, ui_->Picture1_2, ui_->Picture1_3,
                ui_->Picture1_4};
    Label4 = {ui_->Label4_0, ui_->Label4_1, ui_->Label4_2, ui_->Label4_3};
    Image2 = {ui_->Image2_0, ui_->Image2_1, ui_->Image2_2, ui_->Image2_3};

    useQuarterPoints(this);
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    QPalette frame = ui_->Frame1->palette();
    frame.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    ui_->Frame1->setPalette(frame);
    ui_->Frame1->setAutoFillBackground(true);

    for (QComboBox *box : {ui_->Combo1, ui_->Combo2, ui_->Combo3, ui_->Combo4, ui_->Combo5}) {
        // Inline completion would change what the user types.
        box->setCompleter(nullptr);
        box->installEventFilter(this);
    }
    ui_->Combo4->lineEdit()->installEventFilter(this);
    ui_->Text1->installEventFilter(this);

    // The window opens at a fixed place and keeps its size: nothing in it follows the size.
    setGeometry(QRect(QPoint(pixels(2175), pixels(1695)), QSize(pixels(8025), pixels(5655))));
    setFixedSize(size());

    followEdits();
    wireEvents();

    // Files dropped anywhere on the window come to the window, whose page on
    // view decides what they are: no box takes a dropped path as text.
    setAcceptDrops(true);
    for (QWidget *child : findChildren<QWidget *>())
        child->setAcceptDrops(false);
    chooseFiles_ = [](QWidget *parent, const QString &title, const QString &folder) {
        return QFileDialog::getOpenFileNames(parent, title, folder);
    };

    wizard_.Form_Load();
    // The side panels' text is set once, at start-up.
    for (QLabel *label : Label4)
        label->setText(shown(wizard_.state().disclaimer));
    refresh();
    ui_->Command1->setFocus();
}

Form1::~Form1() = default;

void Form1::wireEvents()
{
    const auto onClick = [this](QAbstractButton *button, auto reaction) {
        connect(button, &QAbstractButton::clicked, this, [this, reaction] { react(reaction); });
    };
    onClick(ui_->Command1, &Wizard::Command1_Click);
    onClick(ui_->Command3, &Wizard::Command3_Click);
    onClick(ui_->Command4, &Wizard::Command4_Click);
    onClick(ui_->Command5, &Wizard::Command5_Click);
    onClick(ui_->Command6, &Wizard::Command6_Click);
    onClick(ui_->Command8, &Wizard::Command8_Click);
    connect(ui_->Command7, &QPushButton::clicked, this, &Form1::createCode);
    connect(ui_->PreviewButton, &QPushButton::clicked, this, &Form1::preview);
    connect(ui_->BrowseLibraries, &QPushButton::clicked, this, [this] { browse(true); });
    connect(ui_->BrowseFiles, &QPushButton::clicked, this, [this] { browse(false); });
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::close);

    const auto onChoice = [this](QComboBox *box, auto reaction) {
        connect(box, &QComboBox::activated, this, [this, reaction] {
            if (!typingEnds_)
                react(reaction);
        });
    };
    onChoice(ui_->Combo1, &Wizard::Combo1_Click);
    onChoice(ui_->Combo5, &Wizard::Combo5_Click);
    // Cancel on page 2 needs to know which of equal entries was chosen.
    connect(ui_->Combo2, &QComboBox::activated, this, [this](int index) {
        if (!typingEnds_)
            wizard_.state().chosenLibrary = static_cast<std::size_t>(index);
    });
    connect(ui_->Combo2->lineEdit(), &QLineEdit::textEdited, this,
            [this] { wizard_.state().chosenLibrary.reset(); });

    const auto onSelect = [this](QRadioButton *option, void (Wizard::*reaction)()) {
        connect(option, &QRadioButton::toggled, this, [this, reaction](bool selected) {
            if (selected && !refreshing_)
                react(reaction);
        });
    };
    onSelect(ui_->Option1, &Wizard::Option1_Click);
    onSelect(ui_->Option2, &Wizard::Option2_Click);

    connect(ui_->Check1, &QCheckBox::clicked, this, [this](bool ticked) {
        wizard_.state().addRuntime = ticked;
        react(&Wizard::Check1_Click);
    });

    // Every change runs the check, also one made by a reaction.
    connect(ui_->Text3, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!refreshing_ && !takeText(text, wizard_.state().extension)) {
            refresh();
            return;
        }
        react(&Wizard::Text3_Change);
    });
}

// What the user types goes into the state at once, so that every reaction
// reads the boxes as they stand; text the code page cannot hold is refused.
void Form1::followEdits()
{
    const auto follow = [this](QComboBox *box, std::string WizardState::*field) {
        connect(box, &QComboBox::editTextChanged, this, [this, field](const QString &text) {
            if (!refreshing_ && !takeText(text, wizard_.state().*field))
                refresh();
        });
    };
    follow(ui_->Combo1, &WizardState::platformText);
    follow(ui_->Combo5, &WizardState::processorText);
    follow(ui_->Combo2, &WizardState::libraryText);
    follow(ui_->Combo3, &WizardState::deviceFolderText);
    follow(ui_->Combo4, &WizardState::fileNameText);

    connect(ui_->Text1, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!refreshing_ && !takeText(text, wizard_.state().programName))
            refresh();
    });
    connect(ui_->Text2, &QPlainTextEdit::textChanged, this, [this] {
        if (!refreshing_ && !takeText(licenceInBox(ui_->Text2), wizard_.state().licenceText))
            refresh();
    });
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (typingEnds_)
        return false;
    const bool combo4 = watched == ui_->Combo4 || watched == ui_->Combo4->lineEdit();
    if (combo4 && isTypedCharacter(event) && !wizard_.Combo4_KeyPress())
        return true;

    if (watched == ui_->Text1 && event->type() == QEvent::FocusIn && !askingForName_) {
        // The focus that comes back when the message box closes, or when the
        // user returns to the window, is not the user entering the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            QScopedValueRollback asking(askingForName_, true);
            react(&Wizard::Text1_GotFocus);
        }
        return false;
    }

    if (qobject_cast<QComboBox *>(watched) && endsTyping(event)) {
        QScopedValueRollback ending(typingEnds_, true);
        QCoreApplication::sendEvent(watched, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::react(void (Wizard::*reaction)())
{
    (wizard_.*reaction)();
    refresh();
}

void Form1::react(Outcome (Wizard::*reaction)())
{
    if (const Outcome outcome = (wizard_.*reaction)(); !outcome)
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
    } else if (report->notOpened) {
        warn(*report->notOpened);
    }
    refresh();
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
    PreviewDialog dialog(std::move(*files),
                         [this](const std::string &bytes) { return platform_.fromCodePage(bytes); },
                         this);
    dialog.exec();
}

void Form1::browse(bool libraries)
{
    // The folder on the device comes first, as for a name typed into the box.
    if (!libraries && wizard_.state().deviceFolderText.empty()) {
        messages_.show({texts::DevicePathMissing, MessageIcon::None});
        return;
    }
    const QStringList paths = chooseFiles_(
        this, libraries ? QStringLiteral("Libraries to register") : QStringLiteral("Files to move"),
        lastFolder_);
    if (paths.isEmpty())
        return;
    lastFolder_ = QFileInfo(paths.constFirst()).absolutePath();
    enterFiles(paths);
}

void Form1::enterFiles(const QStringList &paths)
{
    const int page = wizard_.state().currentPage;
    if (page != 2 && page != 3) {
        warn("Files are entered on page 2, the libraries to register, and on page 3, the files "
             "to move: go to one of them and drop the files there.");
        return;
    }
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
    const Outcome outcome = page == 2 ? wizard_.enterLibraries(names, std::move(refused))
                                      : wizard_.enterMoves(names, std::move(refused));
    if (!outcome)
        messages_.show(outcome.error());
    refresh();
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(),
                                       [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();
    event->acceptProposedAction();
    enterFiles(paths);
}

void Form1::openAnswers(const QString &path)
{
    const auto read = readAnswersFile(path);
    if (!read.answers) {
        warn(unusableAnswersMessage(path, read.error) + " The wizard starts empty.");
        return;
    }
    const Replay replay = replayAnswers(wizard_, platform_, *read.answers);
    refresh();
    if (replay.problems.empty())
        return;
    warn(replayProblemsMessage(path, replay) +
         (replay.applied ? "\nThe pages show the answers that could be applied."
                         : " The wizard starts empty."));
}

void Form1::warn(const std::string &text)
{
    messages_.show({text, MessageIcon::Critical});
}

bool Form1::takeText(const QString &text, std::string &field)
{
    auto encoded = platform_.toCodePage(text.toStdString());
    if (!encoded.ok) {
        warn(encoded.error);
        return false;
    }
    field = std::move(encoded.bytes);
    return true;
}

QString Form1::shown(const std::string &bytes) const
{
    return QString::fromStdString(platform_.fromCodePage(bytes));
}

void Form1::showItems(QComboBox *box, const std::vector<std::string> &items)
{
    const bool changed = followItems(
        shownItems_[box], items, [this](const std::string &item) { return shown(item); },
        [box](int first, int gone, const QStringList &came) {
            if (gone > 0)
                box->model()->removeRows(first, gone);
            box->insertItems(first, came);
        });
    // Adding to an empty box would choose its first item.
    if (changed)
        box->setCurrentIndex(-1);
}

void Form1::showEditText(QComboBox *box, const std::string &text)
{
    const QString wanted = shown(text);
    if (box->currentText() != wanted)
        box->setEditText(wanted);
}

void Form1::refresh()
{
    QScopedValueRollback guard(refreshing_, true);
    const WizardState &s = wizard_.state();

    // Show the new page before hiding the old one, so the focus has somewhere to stay.
    Picture1.at(static_cast<std::size_t>(s.currentPage))->setVisible(true);
    for (std::size_t page = 0; page < Picture1.size(); ++page) {
        if (static_cast<int>(page) != s.currentPage)
            Picture1[page]->setVisible(false);
    }
    ui_->Command1->setEnabled(s.navigationEnabled);
    ui_->Command3->setEnabled(s.navigationEnabled);

    showItems(ui_->Combo1, s.platformItems);
    showEditText(ui_->Combo1, s.platformText);
    showItems(ui_->Combo5, s.processorItems);
    showEditText(ui_->Combo5, s.processorText);
    ui_->Option1->setChecked(s.language == Language::NSBasic);
    ui_->Option2->setChecked(s.language == Language::Others);
    ui_->Check1->setChecked(s.addRuntime);
    ui_->Check1->setVisible(s.addRuntimeVisible);
    ui_->Text3->setVisible(s.extensionBoxVisible);
    ui_->Label23->setVisible(s.extensionBoxVisible);
    if (ui_->Text1->text() != shown(s.programName))
        ui_->Text1->setText(shown(s.programName));

    ui_->Text2->setGeometry(pixelRect(s.licenceBox));
    if (licenceInBox(ui_->Text2) != shown(s.licenceText)) {
        QString text = shown(s.licenceText);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ui_->Text2->setPlainText(text);
    }

    showItems(ui_->Combo2, s.libraryEntries().lines());
    showEditText(ui_->Combo2, s.libraryText);
    ui_->Label6->setText(shown(s.libraryCount()));
    QListWidget *list = ui_->List6;
    followItems(shownItems_[list], s.unregisteredFiles().lines(),
                [this](const std::string &name) { return shown(name); },
                [list](int first, int gone, const QStringList &came) {
                    if (gone > 0)
                        list->model()->removeRows(first, gone);
                    list->insertItems(first, came);
                });
    ui_->List6->setVisible(s.unregisteredVisible);
    ui_->Label25->setVisible(s.unregisteredVisible);

    showItems(ui_->Combo3, s.deviceFolders.lines());
    showEditText(ui_->Combo3, s.deviceFolderText);
    showItems(ui_->Combo4, s.movedFileEntries().lines());
    showEditText(ui_->Combo4, s.fileNameText);
    ui_->Label16->setText(shown(s.movedFileCount()));

    // The last of the extension checks: setting the text is itself a change.
    if (ui_->Text3->text() != shown(s.extension))
        ui_->Text3->setText(shown(s.extension));
}

} // namespace veltrane
