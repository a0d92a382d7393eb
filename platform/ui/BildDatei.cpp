/*
 * Reads the whole file with platform::LiesDatei under the given link rule and decodes the picture
 * from those bytes, so the path is opened once.
 */
#include "platform/ui/BildDatei.h"

#include <climits>
#include <string>

namespace ui {

QImage BildAusDatei(const std::filesystem::path& pfad, const platform::SLinkRegel& regel,
                    const char* format) {
    std::string bytes;
    QImage bild;
    // loadFromData takes an int length, so a file beyond INT_MAX bytes gives the null image.
    if (platform::LiesDatei(pfad, regel, bytes) != 0 || bytes.size() > static_cast<size_t>(INT_MAX))
        return bild;
    bild.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                      format);
    return bild;
}

}  // namespace ui
