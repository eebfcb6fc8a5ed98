#include "message_boxes.h"

#include "language.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace veltrane {

namespace {

// Shown on request, behind the box's "Show Details..." button. Qt keeps the
// keyboard out of them; Tab reaches them here, so that a screen reader reads
// them too.
void giveDetails(QMessageBox &box, const UserText &details)
{
    if (details.empty())
        return;
    box.setDetailedText(translated(details));
    if (auto *shown = box.findChild<QTextEdit *>()) {
        shown->setFocusPolicy(Qt::StrongFocus);
        shown->setAccessibleName(QCoreApplication::translate("MessageBoxes", "Details"));
    }
}

} // namespace

void MessageBoxes::show(const Message &message)
{
    const bool critical = message.icon == MessageIcon::Critical;
    QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    translated(critical ? WarningTitle : ApplicationTitle),
                    translated(message.text), QMessageBox::Ok, QApplication::activeWindow());
    // A file name or a typed text may hold '<' or '&'; show them as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxes::ask(const UserText &question, const UserText &details)
{
    QMessageBox box(QMessageBox::Question, translated(ApplicationTitle), translated(question),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    giveDetails(box, details);
    return box.exec() == QMessageBox::Yes;
}

std::size_t MessageBoxes::choose(const Choice &choice)
{
    QMessageBox box(QMessageBox::Question, translated(ApplicationTitle),
                    translated(choice.question), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    giveDetails(box, choice.details);
    std::vector<QPushButton *> buttons;
    for (const UserText &answer : choice.answers)
        buttons.push_back(box.addButton(translated(answer), QMessageBox::ActionRole));
    if (buttons.empty())
        return 0;
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? buttons.size() - 1
                                   : static_cast<std::size_t>(chosen - buttons.begin());
}

} // namespace veltrane
