#pragma once

#include "wizard_page.h"

#include <memory>

namespace Ui {
class TargetPage;
}

namespace veltrane {

// Page 0: the platform and processor, the language, and the program's name.
class TargetPage : public WizardPage {
    Q_OBJECT

public:
    TargetPage(PageHost &host, QWidget *parent);
    ~TargetPage() override;

    void showState(const WizardState &state) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::TargetPage> ui_;
    bool askingForName_ = false; // Text1's focus reaction is running
};

} // namespace veltrane
