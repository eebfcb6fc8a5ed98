#include "target_page.h"

#include "ui_target_page.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace veltrane {

TargetPage::TargetPage(PageHost &host, QWidget *parent)
    : WizardPage(host, parent), ui_(std::make_unique<Ui::TargetPage>())
{
    ui_->setupUi(this);
    // The language group is drawn in the button face, as the window around the pages is.
    QPalette frame = ui_->Frame1->palette();
    frame.setColor(QPalette::Window, frame.color(QPalette::Button));
    ui_->Frame1->setPalette(frame);
    ui_->Frame1->setAutoFillBackground(true);

    watchTyping(ui_->Combo1);
    watchTyping(ui_->Combo5);
    ui_->Text1->installEventFilter(this);

    follow(ui_->Combo1, &WizardState::platformText);
    follow(ui_->Combo5, &WizardState::processorText);
    follow(ui_->Text1, &WizardState::programName);

    // Each control with its reaction. A change to the extension box that the
    // check refuses empties the box.
    onChoice(ui_->Combo1, &Wizard::choosePlatform);
    onChoice(ui_->Combo5, &Wizard::chooseProcessor);
    onSelect(ui_->Option1, &Wizard::chooseNSBasic);
    onSelect(ui_->Option2, &Wizard::chooseOtherLanguage);
    onTick(ui_->Check1, &WizardState::addRuntime, &Wizard::applyRuntimeTick);
    onEdit(ui_->Text3, &WizardState::extension, &Wizard::checkExtension);
    // Text1, entered: checkBeforeProgramName (eventFilter below).
}

TargetPage::~TargetPage() = default;

bool TargetPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui_->Text1 && event->type() == QEvent::FocusIn && !typingEnds() &&
        !askingForName_) {
        // The focus that comes back when the message box closes, or when the
        // user returns to the window, is not the user entering the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            QScopedValueRollback asking(askingForName_, true);
            react(&Wizard::checkBeforeProgramName);
        }
        return false;
    }
    return WizardPage::eventFilter(watched, event);
}

void TargetPage::showState(const WizardState &s)
{
    const QSignalBlocker blockers[] = {QSignalBlocker(ui_->Combo1),  QSignalBlocker(ui_->Combo5),
                                       QSignalBlocker(ui_->Option1), QSignalBlocker(ui_->Option2),
                                       QSignalBlocker(ui_->Check1),  QSignalBlocker(ui_->Text1),
                                       QSignalBlocker(ui_->Text3)};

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
    showText(ui_->Text1, s.programName);
    showText(ui_->Text3, s.extension);
}

} // namespace veltrane
