#include "status_line.h"

#include "language.h"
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
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + translated(notice.text);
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
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const qsizetype at = folder.isEmpty() ? -1 : text.indexOf(folder);
    if (at < 0)
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString before = text.left(at);
    const QString after = text.mid(at + folder.size());

    // The folder gives up its middle first, as far as the whole text needs,
    // but keeps half the line where it can; its last name stays whole.
    const QString ellipsis(QChar(0x2026));
    const qsizetype lastName = std::max(folder.lastIndexOf(QLatin1Char('/')),
                                        folder.lastIndexOf(QLatin1Char('\\')));
    const QString head = folder.left(std::max<qsizetype>(lastName, 0));
    const QString tail = folder.mid(std::max<qsizetype>(lastName, 0));
    const int beforeWidth = metrics.horizontalAdvance(before);
    const int whole = width - beforeWidth - metrics.horizontalAdvance(after);
    const int fair = std::min({metrics.horizontalAdvance(folder), width / 2,
                               width - beforeWidth - metrics.horizontalAdvance(ellipsis)});
    const int headRoom = std::max(whole, fair) - metrics.horizontalAdvance(tail);
    const QString shortFolder = headRoom > metrics.horizontalAdvance(ellipsis)
                                    ? metrics.elidedText(head, Qt::ElideMiddle, headRoom) + tail
                                    : ellipsis + tail;

    // Then what follows it is cut at its end; only where even that leaves no
    // room does the folder's end go.
    const QString shorter = before + shortFolder;
    const int left = width - metrics.horizontalAdvance(shorter);
    if (left < 0)
        return metrics.elidedText(shorter + after, Qt::ElideRight, width);
    return shorter + metrics.elidedText(after, Qt::ElideRight, left);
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
