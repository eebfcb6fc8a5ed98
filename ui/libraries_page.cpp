#include "libraries_page.h"

#include "ui_libraries_page.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace veltrane {

LibrariesPage::LibrariesPage(PageHost &host, QWidget *parent)
    : WizardPage(host, parent), ui_(std::make_unique<Ui::LibrariesPage>())
{
    ui_->setupUi(this);
    watchTyping(ui_->Combo2);
    follow(ui_->Combo2, &WizardState::libraryText);
    // Cancel needs to know which of equal entries was chosen.
    onChoice(ui_->Combo2,
             [this](int index) { state().chosenLibrary = static_cast<std::size_t>(index); });
    connect(ui_->Combo2->lineEdit(), &QLineEdit::textEdited, this,
            [this] { state().chosenLibrary.reset(); });

    // Each control with its reaction.
    onClick(ui_->Command4, &Wizard::addLibrary);
    onClick(ui_->Command5, &Wizard::cancelLibrary);
    connect(ui_->BrowseLibraries, &QPushButton::clicked, this, &LibrariesPage::browseAsked);
    // Return in the library box adds the name typed there.
    connect(ui_->Combo2->lineEdit(), &QLineEdit::returnPressed, ui_->Command4,
            &QAbstractButton::click);
    describeBy(ui_->Combo2, {ui_->Label8, ui_->Label9});
}

LibrariesPage::~LibrariesPage() = default;

void LibrariesPage::showState(const WizardState &s)
{
    const QSignalBlocker blockers[] = {QSignalBlocker(ui_->Combo2), QSignalBlocker(ui_->List6)};
    showItems(ui_->Combo2, s.libraryEntries().lines());
    showEditText(ui_->Combo2, s.libraryText);
    ui_->Label6->setText(shown(s.libraryCount()));
    //: The count of libraries as a screen reader names it: the label beside it, and the count.
    ui_->Label6->setAccessibleName(tr("%1: %2").arg(ui_->Label7->text(), ui_->Label6->text()));
    showItems(ui_->List6, s.unregisteredFiles().lines());
    ui_->List6->setVisible(s.unregisteredVisible);
    ui_->Label25->setVisible(s.unregisteredVisible);
}

} // namespace veltrane
