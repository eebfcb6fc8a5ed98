#pragma once

#include "wizard_page.h"

#include <memory>

namespace Ui {
class LicencePage;
}

namespace veltrane {

// Page 1: the licence the set-up program shows.
class LicencePage : public WizardPage {
    Q_OBJECT

public:
    LicencePage(PageHost &host, QWidget *parent);
    ~LicencePage() override;

    void showState(const WizardState &state) override;

private:
    std::unique_ptr<Ui::LicencePage> ui_;
};

} // namespace veltrane
