#pragma once

#include <QByteArray>

#include <string_view>

namespace veltrane {

// Appends `utf8` to `json` as a JSON text in quotation marks, with the bytes
// QJsonDocument writes for the same text: `"`, `\` and the control
// characters escaped (\b \f \n \r \t, the others as \u00xx), everything else
// as UTF-8, bytes that are not UTF-8 as U+FFFD, as QString reads them.
void appendJsonText(QByteArray &json, std::string_view utf8);

} // namespace veltrane
