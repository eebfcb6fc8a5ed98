#pragma once

#include "expected.h"
#include "file_path.h"
#include "user_text.h"

#include <QString>

#include <string>

class QWidget;

namespace veltrane {

// The manual: the README's sections for the user of the program, which the
// program carries inside it, without the pictures.
QString manualMarkdown();

// Writes the manual as a page for the desktop's browser, manual.html in
// `folder` (made when missing); the page, or why not in a sentence for the
// user.
Expected<FilePath, UserText> writeManual(const FilePath &folder);

// "About Veltrane": the version, the licence and the notices of the
// libraries it uses (behind Show Details), and Qt's own about box.
QString aboutText();
QString licenceAndNotices();
void showAboutBox(QWidget *parent);

} // namespace veltrane
