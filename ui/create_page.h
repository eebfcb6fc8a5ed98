#pragma once

#include "wizard_page.h"

#include <memory>

namespace Ui {
class CreatePage;
}

namespace veltrane {

// Page 4: CREATE CODE, and the preview of what it would write.
class CreatePage : public WizardPage {
    Q_OBJECT

public:
    CreatePage(PageHost &host, QWidget *parent);
    ~CreatePage() override;

    void showState(const WizardState &) override {}

signals:
    void createCodeAsked();
    void previewAsked();

private:
    std::unique_ptr<Ui::CreatePage> ui_;
};

} // namespace veltrane
