#include "status_line.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace veltrane {

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("StatusLine"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAccessibleDescription(QCoreApplication::translate("StatusLine", "Status line"));
}

void StatusLine::say(const QString &text)
{
    // One line: a notice's line breaks read as blanks.
    QString line = text;
    line.replace(u'\n', u' ');
    setToolTip(line);
    const bool again = line == this->text();
    // QLabel tells assistive technology that its name changed, if it did.
    setText(line);
    if (again && !line.isEmpty()) {
        QAccessibleEvent saidAgain(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&saidAgain);
    }
}

void StatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), option.palette, isEnabled(), shown,
                          foregroundRole());
}

void NoticesToStatusLine::show(const Message &message)
{
    if (message.kind == MessageKind::Notice && line_) {
        line_->say(QString::fromStdString(message.text));
        return;
    }
    boxes_.show(message);
}

} // namespace veltrane
