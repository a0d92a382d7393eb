#pragma once
// A picture read from a file as the program reads every file: reached through no link but
// trusted ones (platform/files/DateiWeg.h), opened without waiting, taken only when it is
// a regular file, and decoded from the bytes read, so that nothing opens the path again.
// A FIFO in a picture's place gives no picture, at once.
//
//   const QImage logo = ui::BildAusDatei(pfad, platform::SLinkRegel::Fuer(programmOrdner), "PNG");
#include <QImage>
#include <filesystem>

#include "platform/files/DateiWeg.h"

namespace ui {

// The picture of the file; null when it cannot be read or decoded. `format` as Qt names
// it, or nullptr: told by the bytes.
QImage BildAusDatei(const std::filesystem::path& pfad, const platform::SLinkRegel& regel,
                    const char* format = nullptr);

}  // namespace ui
