/*
 * Page 1 edits the licence text the set-up program shows. The state keeps line breaks as CR LF,
 * while the box holds LF. Every edit in the box is stored back in the state in CR LF form.
 * showState places the box at the geometry kept in the state and puts the state's text in only
 * when it differs.
 */
#include "licence_page.h"

#include "ui_licence_page.h"

#include "growing_layout.h"

#include <QSignalBlocker>
#include <QTextDocument>

namespace veltrane {

namespace {

// Each of the four Geometry fields goes through pixels, in QRect's order of left, top, width,
// height.
QRect pixelRect(const Geometry &box)
{
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

// The licence box shows line breaks as "\n"; the state keeps them as CR LF.
QString licenceInBox(const QPlainTextEdit *box)
{
    // The raw text keeps the Unicode paragraph and line separators, so they become "\n" first and
    // then CR LF; "a\nb" gives "a\r\nb".
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

} // namespace

LicencePage::LicencePage(PageHost &host, QWidget *parent)
    : WizardPage(host, parent), ui_(std::make_unique<Ui::LicencePage>())
{
    ui_->setupUi(this);
    describeBy(ui_->Text2, {ui_->Label5});
    connect(ui_->Text2, &QPlainTextEdit::textChanged, this,
            [this] { take(licenceInBox(ui_->Text2), &WizardState::licenceText); });
}

LicencePage::~LicencePage() = default;

void LicencePage::showState(const WizardState &s)
{
    // Blocked so that setPlainText below does not fire textChanged and write the text back into
    // the state.
    const QSignalBlocker blocker(ui_->Text2);
    GrowingLayout::setDesignGeometry(ui_->Text2, pixelRect(s.licenceBox));
    // Compared in CR LF form. setPlainText clears the undo history and moves the cursor, so the
    // text is only replaced when it differs.
    if (licenceInBox(ui_->Text2) != shown(s.licenceText)) {
        QString text = shown(s.licenceText);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ui_->Text2->setPlainText(text);
    }
}

} // namespace veltrane
