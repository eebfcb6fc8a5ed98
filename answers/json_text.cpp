#include "json_text.h"

#include <QString>

namespace veltrane {

void appendJsonText(QByteArray &json, std::string_view utf8)
{
    static constexpr char Hex[] = "0123456789abcdef";
    json += '"';
    std::size_t at = 0;
    while (at < utf8.size()) {
        // A run that needs nothing goes in as it is.
        std::size_t end = at;
        while (end < utf8.size()) {
            const auto byte = static_cast<unsigned char>(utf8[end]);
            if (byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80)
                break;
            ++end;
        }
        json.append(utf8.data() + at, static_cast<qsizetype>(end - at));
        at = end;
        if (at == utf8.size())
            break;
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte >= 0x80) {
            // A run of bytes past ASCII goes through QString as within the
            // whole text: what is not UTF-8 comes out as U+FFFD. ASCII ends
            // any sequence. QString drops a byte order mark at the text's
            // start and keeps one elsewhere: a blank put before a later run
            // keeps it.
            std::size_t past = at;
            while (past < utf8.size() && static_cast<unsigned char>(utf8[past]) >= 0x80)
                ++past;
            const qsizetype blank = at == 0 ? 0 : 1;
            QByteArray run(blank, ' ');
            run.append(utf8.data() + at, static_cast<qsizetype>(past - at));
            json += QStringView(QString::fromUtf8(run)).mid(blank).toUtf8();
            at = past;
            continue;
        }
        json += '\\';
        switch (byte) {
        case '"':
            json += '"';
            break;
        case '\\':
            json += '\\';
            break;
        case '\b':
            json += 'b';
            break;
        case '\f':
            json += 'f';
            break;
        case '\n':
            json += 'n';
            break;
        case '\r':
            json += 'r';
            break;
        case '\t':
            json += 't';
            break;
        default:
            json += "u00";
            json += Hex[byte >> 4];
            json += Hex[byte & 0xf];
            break;
        }
        ++at;
    }
    json += '"';
}

} // namespace veltrane
