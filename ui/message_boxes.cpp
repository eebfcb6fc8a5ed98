#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextEdit>

namespace veltrane {

void MessageBoxes::show(const Message &message)
{
    const bool critical = message.icon == MessageIcon::Critical;
    QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromUtf8(critical ? WarningTitle : ApplicationTitle),
                    QString::fromStdString(message.text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // A file name or a typed text may hold '<' or '&'; show them as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxes::ask(const std::string &question, const std::string &details)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(ApplicationTitle),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    // Shown on request, behind the box's "Show Details..." button. Qt keeps
    // the keyboard out of them; Tab reaches them here, so that a screen reader
    // reads them too.
    if (!details.empty()) {
        box.setDetailedText(QString::fromStdString(details));
        if (auto *shown = box.findChild<QTextEdit *>()) {
            shown->setFocusPolicy(Qt::StrongFocus);
            shown->setAccessibleName(QCoreApplication::translate("MessageBoxes", "Details"));
        }
    }
    return box.exec() == QMessageBox::Yes;
}

} // namespace veltrane
