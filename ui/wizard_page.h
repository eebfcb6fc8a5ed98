#pragma once

#include "wizard.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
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
    void react(void (Wizard::*reaction)());
    void react(Outcome (Wizard::*reaction)());
    template <class Reaction> void onClick(QAbstractButton *button, Reaction reaction);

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

template <class Reaction> void WizardPage::onClick(QAbstractButton *button, Reaction reaction)
{
    connect(button, &QAbstractButton::clicked, this, [this, reaction] { react(reaction); });
}

} // namespace veltrane
