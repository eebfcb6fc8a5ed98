#pragma once

#include "wizard_page.h"

#include <memory>

namespace Ui {
class MovesPage;
}

namespace veltrane {

// Page 3: the files the set-up program moves out of the device's \Windows\ folder.
class MovesPage : public WizardPage {
    Q_OBJECT

public:
    MovesPage(PageHost &host, QWidget *parent);
    ~MovesPage() override;

    void showState(const WizardState &state) override;

signals:
    // The user asks for the file dialog, to enter files to move from it.
    void browseAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::MovesPage> ui_;
};

} // namespace veltrane
