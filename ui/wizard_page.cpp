/*
 * The base of the wizard's pages: it binds controls to fields of the WizardState and to the host,
 * and writes that state back into them. Typed text goes from follow to take, which hands it to the
 * host and, when refused, has the host refresh the page. A combo box watched with watchTyping gets
 * its Return, Enter or focus-out event sent to it again with typingEnds_ set, and while that runs,
 * onChoice ignores activations. showItems keeps a copy of each control's items, so each update
 * touches only the run that changed.
 */
#include "wizard_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

#include <algorithm>

namespace veltrane {

namespace {

// Typing in a box ends when it loses focus or takes Return or Enter; any other event leaves it
// going.
bool endsTyping(const QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Brings what a list control shows (`before`, as code-page bytes) to `items`,
// replacing only the run between their common head and tail, so that an entry
// added to or cancelled from thousands touches one item of the control.
// `replace(first, gone, came)` does the same to the control, with the items'
// texts from `text`. False when nothing changed.
template <class Text, class Replace>
bool followItems(std::vector<std::string> &before, const std::vector<std::string> &items, Text text,
                 Replace replace)
{
    const std::size_t common = std::min(before.size(), items.size());
    std::size_t head = 0;
    while (head < common && before[head] == items[head])
        ++head;
    std::size_t tail = 0;
    // The bound `common - head` keeps head and tail from overlapping. With before {a,b,c} and
    // items {a,x,c}, head is 1, tail is 1, and gone and came are both 1, so only item 1 is
    // replaced.
    while (tail < common - head &&
           before[before.size() - 1 - tail] == items[items.size() - 1 - tail])
        ++tail;
    const std::size_t gone = before.size() - head - tail;
    const std::size_t came = items.size() - head - tail;
    if (gone == 0 && came == 0)
        return false;

    QStringList texts;
    texts.reserve(static_cast<qsizetype>(came));
    for (std::size_t i = head; i < head + came; ++i)
        texts << text(items[i]);
    replace(static_cast<int>(head), static_cast<int>(gone), texts);
    // The copy in `before` is edited the same way as the control, so that it matches items for the
    // next call.
    const auto at = before.begin() + static_cast<std::ptrdiff_t>(head);
    before.erase(at, at + static_cast<std::ptrdiff_t>(gone));
    const auto from = items.begin() + static_cast<std::ptrdiff_t>(head);
    before.insert(before.begin() + static_cast<std::ptrdiff_t>(head), from,
                  from + static_cast<std::ptrdiff_t>(came));
    return true;
}

} // namespace

WizardPage::WizardPage(PageHost &host, QWidget *parent) : QWidget(parent), host_(host) {}

void WizardPage::follow(QComboBox *box, std::string WizardState::*field)
{
    connect(box, &QComboBox::editTextChanged, this,
            [this, field](const QString &text) { take(text, field); });
}

void WizardPage::follow(QLineEdit *box, std::string WizardState::*field)
{
    connect(box, &QLineEdit::textChanged, this,
            [this, field](const QString &text) { take(text, field); });
}

bool WizardPage::take(const QString &text, std::string WizardState::*field)
{
    // A refused text leaves the field as it was; the refresh puts that value back in the box.
    if (host_.takeText(text, state().*field))
        return true;
    host_.refresh();
    return false;
}

void WizardPage::watchTyping(QComboBox *box)
{
    // Inline completion would change what the user types.
    box->setCompleter(nullptr);
    box->installEventFilter(this);
}

void WizardPage::onChoice(QComboBox *box, std::function<void(int)> chosen)
{
    connect(box, &QComboBox::activated, this, [this, chosen = std::move(chosen)](int index) {
        // While a typing-ending event is sent again, an activation it causes is not taken as the
        // user choosing.
        if (!typingEnds_)
            chosen(index);
    });
}

bool WizardPage::eventFilter(QObject *watched, QEvent *event)
{
    // The event sent again below comes back through this filter and must reach the box untouched.
    if (typingEnds_)
        return false;
    if (qobject_cast<QComboBox *>(watched) && endsTyping(event)) {
        QScopedValueRollback ending(typingEnds_, true);
        QCoreApplication::sendEvent(watched, event);
        // The event was just delivered under the flag, so the first delivery is consumed rather
        // than letting the box see it twice.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WizardPage::describeBy(QWidget *control, std::initializer_list<const QLabel *> labels)
{
    QStringList words;
    for (const QLabel *label : labels)
        words << label->text().simplified();
    control->setAccessibleDescription(words.join(u' '));
}

void WizardPage::showItems(QComboBox *box, const std::vector<std::string> &items)
{
    const bool changed = followItems(
        shownItems_[box], items, [this](const std::string &item) { return shown(item); },
        [box](int first, int gone, const QStringList &came) {
            // Rows are removed before the new ones go in at the same index, so `first` stays valid
            // for both.
            if (gone > 0)
                box->model()->removeRows(first, gone);
            box->insertItems(first, came);
            // A name longer than the list is wide shows whole in its tooltip.
            for (int i = 0; i < came.size(); ++i)
                box->setItemData(first + i, came[i], Qt::ToolTipRole);
        });
    // Adding to an empty box would choose its first item.
    if (changed)
        box->setCurrentIndex(-1);
}

void WizardPage::showItems(QListWidget *list, const std::vector<std::string> &items)
{
    followItems(
        shownItems_[list], items, [this](const std::string &item) { return shown(item); },
        [list](int first, int gone, const QStringList &came) {
            if (gone > 0)
                list->model()->removeRows(first, gone);
            list->insertItems(first, came);
        });
}

void WizardPage::showEditText(QComboBox *box, const std::string &text)
{
    const QString wanted = shown(text);
    // Setting only on a difference leaves a box that already matches with its cursor and without a
    // change signal.
    if (box->currentText() != wanted)
        box->setEditText(wanted);
}

void WizardPage::showText(QLineEdit *box, const std::string &text)
{
    const QString wanted = shown(text);
    if (box->text() != wanted)
        box->setText(wanted);
}

} // namespace veltrane
