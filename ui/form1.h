#pragma once

#include "wizard.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;

namespace Ui {
class Form1;
}

namespace veltrane {

class DesktopPlatform;
class MessageSink;

// The wizard's one window. It decides nothing: it copies what the user edits
// into the Wizard's state, runs the reaction of the event, writes the result
// files when CREATE CODE asks for them, and shows the state again.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Runs the start-up reaction; the window then stands on page 0 with the
    // focus on NEXT.
    Form1(DesktopPlatform &platform, MessageSink &messages, QWidget *parent = nullptr);
    ~Form1() override;

    const WizardState &state() const { return wizard_.state(); }

    // Fills the pages from an answers file (a native path), as if the user
    // had given the answers; says what could not be applied.
    void openAnswers(const QString &path);

    // The system's file dialog, which asks for files to enter on pages 2 and
    // 3 (native paths, several at once); tests put their own in its place.
    using FileChooser = std::function<QStringList(QWidget *parent, const QString &title,
                                                  const QString &folder)>;
    void setFileChooser(FileChooser chooser) { chooseFiles_ = std::move(chooser); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void wireEvents();
    void followEdits();
    void react(void (Wizard::*reaction)());
    void react(Outcome (Wizard::*reaction)());
    void createCode();
    void preview();
    void browse(bool libraries);
    // Files chosen or dropped (native paths): their names are entered on the
    // page on view.
    void enterFiles(const QStringList &paths);
    void warn(const std::string &text);
    bool takeText(const QString &text, std::string &field);
    void refresh();
    QString shown(const std::string &bytes) const;
    void showItems(QComboBox *box, const std::vector<std::string> &items);
    void showEditText(QComboBox *box, const std::string &text);

    DesktopPlatform &platform_;
    MessageSink &messages_;
    Wizard wizard_;
    std::unique_ptr<Ui::Form1> ui_;

    std::array<QWidget *, 5> Picture1{};
    std::array<QLabel *, 4> Label4{};
    std::array<QLabel *, 4> Image2{};
    // What each list control shows, as the state's bytes.
    std::map<const QWidget *, std::vector<std::string>> shownItems_;

    FileChooser chooseFiles_;
    QString lastFolder_;             // where the file dialog opened last

    bool refreshing_ = false;        // controls are being set from the state
    bool typingEnds_ = false;        // Enter or leaving a combo box is being handled
    bool askingForName_ = false;     // Text1's focus reaction is running
};

} // namespace veltrane
