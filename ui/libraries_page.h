#pragma once

#include "wizard_page.h"

#include <memory>

namespace Ui {
class LibrariesPage;
}

namespace veltrane {

// Page 2: the libraries the set-up program registers.
class LibrariesPage : public WizardPage {
    Q_OBJECT

public:
    LibrariesPage(PageHost &host, QWidget *parent);
    ~LibrariesPage() override;

    void showState(const WizardState &state) override;

signals:
    // The user asks for the file dialog, to enter libraries from it.
    void browseAsked();

private:
    std::unique_ptr<Ui::LibrariesPage> ui_;
};

} // namespace veltrane
