#pragma once

#include "wizard.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;

namespace veltrane {

// The form is laid out in 1/1440 inch: 15 to a pixel at 96 dots per inch.
// Qt scales the pixels on denser screens.
inline int pixels(int twips)
{
    return qRound(twips / 15.0);
}

// What a page asks of the window that holds it.
class PageHost {
public:
    virtual Wizard &wizard() = 0;
    // Runs a reaction, shows its refusal if any, and shows the state on every page.
    virtual void react(const std::function<Outcome(Wizard &)> &reaction) = 0;
    // Text the user typed, into a field of the state; false, with a warning,
    // when the code page cannot hold it.
    virtual bool takeText(const QString &text, std::string &field) = 0;
    // Shows the state on every page.
    virtual void refresh() = 0;
    // The state's bytes as the user reads them.
    virtual QString shown(const std::string &bytes) const = 0;

protected:
    ~PageHost() = default;
};

// A reaction of the Wizard as a host runs it: one that cannot refuse succeeds.
template <class Result> std::function<Outcome(Wizard &)> asReaction(Result (Wizard::*reaction)())
{
    return [reaction](Wizard &wizard) {
        if constexpr (std::is_void_v<Result>) {
            (wizard.*reaction)();
            return Outcome();
        } else {
            return Outcome((wizard.*reaction)());
        }
    };
}

// Each click on `button` runs `reaction` through `host`, for as long as
// `receiver` lives: the one way a control's click reaches the Wizard.
template <class Result>
void onClick(PageHost &host, QObject *receiver, QAbstractButton *button,
             Result (Wizard::*reaction)())
{
    QObject::connect(button, &QAbstractButton::clicked, receiver,
                     [&host, reaction] { host.react(asReaction(reaction)); });
}

// One page of the wizard, on its own Designer form. It copies what the user
// edits into the state and hands the page's events to their reactions; it
// shows the state in its controls when asked, and only then.
class WizardPage : public QWidget {
    Q_OBJECT

public:
    WizardPage(PageHost &host, QWidget *parent);

    // Sets the controls from the state with their signals held back, so that
    // showing runs no reaction and the order of the controls does not matter.
    virtual void showState(const WizardState &state) = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    WizardState &state() { return host_.wizard().state(); }
    Wizard &wizard() { return host_.wizard(); }
    template <class Result> void react(Result (Wizard::*reaction)())
    {
        host_.react(asReaction(reaction));
    }
    // The ways a control's event reaches its reaction, so that a page's
    // constructor reads as a table: each control with its reaction.
    template <class Result> void onClick(QAbstractButton *button, Result (Wizard::*reaction)())
    {
        veltrane::onClick(host_, this, button, reaction);
    }
    // An item chosen from the box's list (see onChoice below).
    template <class Result> void onChoice(QComboBox *box, Result (Wizard::*reaction)())
    {
        onChoice(box, [this, reaction](int) { react(reaction); });
    }
    // An option selected; clearing it runs nothing.
    template <class Result> void onSelect(QAbstractButton *option, Result (Wizard::*reaction)())
    {
        connect(option, &QAbstractButton::toggled, this, [this, reaction](bool selected) {
            if (selected)
                react(reaction);
        });
    }
    // A tick set or cleared: the tick goes into `field` first.
    template <class Result>
    void onTick(QAbstractButton *box, bool WizardState::*field, Result (Wizard::*reaction)())
    {
        connect(box, &QAbstractButton::clicked, this, [this, field, reaction](bool ticked) {
            state().*field = ticked;
            react(reaction);
        });
    }
    // Each change typed: the text goes into `field` first, and text the code
    // page cannot hold runs nothing.
    template <class Result>
    void onEdit(QLineEdit *box, std::string WizardState::*field, Result (Wizard::*reaction)());

    // What the user types goes into the field at once, so that every reaction
    // reads the boxes as they stand; text the code page cannot hold is refused
    // and the box shows the state again.
    void follow(QComboBox *box, std::string WizardState::*field);
    void follow(QLineEdit *box, std::string WizardState::*field);
    bool take(const QString &text, std::string WizardState::*field);

    // An editable combo box: no inline completion, and `chosen` runs for an
    // item chosen from its list. QComboBox also reports an item as chosen when
    // the typed text matches it and the user presses Enter or leaves the box;
    // those are no choice.
    void watchTyping(QComboBox *box);
    void onChoice(QComboBox *box, std::function<void(int)> chosen);
    // Enter or leaving a combo box is being handled.
    bool typingEnds() const { return typingEnds_; }

    // What the page says of a control, in the words of its labels, as the
    // control's description for assistive technology.
    static void describeBy(QWidget *control, std::initializer_list<const QLabel *> labels);

    QString shown(const std::string &bytes) const { return host_.shown(bytes); }
    void showItems(QComboBox *box, const std::vector<std::string> &items);
    void showItems(QListWidget *list, const std::vector<std::string> &items);
    void showEditText(QComboBox *box, const std::string &text);
    void showText(QLineEdit *box, const std::string &text);

    PageHost &host_;

private:
    // What each list control shows, as the state's bytes.
    std::map<const QWidget *, std::vector<std::string>> shownItems_;
    bool typingEnds_ = false;
};

template <class Result>
void WizardPage::onEdit(QLineEdit *box, std::string WizardState::*field,
                        Result (Wizard::*reaction)())
{
    connect(box, &QLineEdit::textChanged, this, [this, field, reaction](const QString &text) {
        if (take(text, field))
            react(reaction);
    });
}

} // namespace veltrane
