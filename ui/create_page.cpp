/*
 * Sets up the create page's designer form and relays its two buttons' clicks as the page's own
 * signals.
 */
#include "create_page.h"

#include "ui_create_page.h"

namespace veltrane {

CreatePage::CreatePage(PageHost &host, QWidget *parent)
    : WizardPage(host, parent), ui_(std::make_unique<Ui::CreatePage>())
{
    // Must run first: it creates the buttons connected below.
    ui_->setupUi(this);
    connect(ui_->Command7, &QPushButton::clicked, this, &CreatePage::createCodeAsked);
    connect(ui_->PreviewButton, &QPushButton::clicked, this, &CreatePage::previewAsked);
}

CreatePage::~CreatePage() = default;

} // namespace veltrane
