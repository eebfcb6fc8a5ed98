#include "moves_page.h"

#include "ui_moves_page.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace veltrane {

namespace {

bool isTypedCharacter(const QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Tab and Shift+Tab move the focus on: they type nothing, and the
        // box must not keep the keyboard's user in it.
        const auto *key = static_cast<const QKeyEvent *>(event);
        return !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
    }
    if (event->type() == QEvent::InputMethod)
        return !static_cast<const QInputMethodEvent *>(event)->commitString().isEmpty();
    return false;
}

} // namespace

MovesPage::MovesPage(PageHost &host, QWidget *parent)
    : WizardPage(host, parent), ui_(std::make_unique<Ui::MovesPage>())
{
    ui_->setupUi(this);
    watchTyping(ui_->Combo3);
    watchTyping(ui_->Combo4);
    ui_->Combo4->lineEdit()->installEventFilter(this);
    follow(ui_->Combo3, &WizardState::deviceFolderText);
    follow(ui_->Combo4, &WizardState::fileNameText);

    // Each control with its reaction; Combo4's keys go to acceptFileNameKey
    // (eventFilter below).
    onClick(ui_->Command6, &Wizard::applyMove);
    onClick(ui_->Command8, &Wizard::cancelMove);
    connect(ui_->BrowseFiles, &QPushButton::clicked, this, &MovesPage::browseAsked);
    // Return in the file name box applies the move typed there.
    connect(ui_->Combo4->lineEdit(), &QLineEdit::returnPressed, ui_->Command6,
            &QAbstractButton::click);
    describeBy(ui_->Combo3, {ui_->Label15});
    describeBy(ui_->Combo4, {ui_->Label11, ui_->Label17});
}

MovesPage::~MovesPage() = default;

bool MovesPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool fileName = watched == ui_->Combo4 || watched == ui_->Combo4->lineEdit();
    if (fileName && !typingEnds() && isTypedCharacter(event) && !wizard().acceptFileNameKey())
        return true;
    return WizardPage::eventFilter(watched, event);
}

void MovesPage::showState(const WizardState &s)
{
    const QSignalBlocker blockers[] = {QSignalBlocker(ui_->Combo3), QSignalBlocker(ui_->Combo4)};
    showItems(ui_->Combo3, s.deviceFolders.lines());
    showEditText(ui_->Combo3, s.deviceFolderText);
    showItems(ui_->Combo4, s.movedFileEntries().lines());
    showEditText(ui_->Combo4, s.fileNameText);
    ui_->Label16->setText(shown(s.movedFileCount()));
    ui_->Label16->setAccessibleName(tr("Files to move: %1").arg(ui_->Label16->text()));
}

} // namespace veltrane
