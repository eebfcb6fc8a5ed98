#include "status_line.h"

#include "notices.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace veltrane {

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("StatusLine"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void StatusLine::showNotices(const Notices &notices)
{
    QString text;
    QString folder;
    for (const Notice &notice : notices.all()) {
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) +
                QString::fromStdString(notice.text);
        if (folder.isEmpty())
            folder = QString::fromStdString(notice.folder);
    }
    text.replace(u'\n', u' '); // one line: a notice's line breaks read as blanks
    if (text == this->text() && notices.raised() == raised_)
        return;
    raised_ = notices.raised();
    folder_ = folder;
    say(text);
}

void StatusLine::say(const QString &text)
{
    setToolTip(text);
    setAccessibleDescription(text);
    const bool again = text == this->text();
    // QLabel tells assistive technology that its name changed, if it did.
    setText(text);
    if (again && !text.isEmpty()) {
        QAccessibleEvent saidAgain(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&saidAgain);
    }
    update();
}

QString StatusLine::fitted(const QString &text, const QString &folder, const QFontMetrics &metrics,
                           int width)
{
    const int excess = metrics.horizontalAdvance(text) - width;
    if (excess <= 0)
        return text;
    QString shorter = text;
    if (const qsizetype at = folder.isEmpty() ? -1 : text.indexOf(folder); at >= 0) {
        const int folderWidth = metrics.horizontalAdvance(folder);
        const int room = std::max(folderWidth - excess, std::min(folderWidth, width / 3));
        shorter.replace(at, folder.size(), metrics.elidedText(folder, Qt::ElideMiddle, room));
    }
    return metrics.elidedText(shorter, Qt::ElideRight, width);
}

void StatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const QRect room = contentsRect();
    style()->drawItemText(&painter, room, int(alignment()), option.palette, isEnabled(),
                          fitted(text(), folder_, fontMetrics(), room.width()), foregroundRole());
}

void WindowMessages::show(const Message &message)
{
    if (message.kind != MessageKind::Notice)
        boxes_.show(message);
}

} // namespace veltrane
