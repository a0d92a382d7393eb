/*
 * Lays out files the program was never meant to read: a folder of bitmaps in several header forms,
 * some broken, beside PNG, JPEG, HTML and script files, and copies of the user databases changed
 * in one of nine ways. SBmp holds a bitmap's header values and Bmp turns them into bytes, so each
 * broken file differs from a good one in one field. Dateien names every file and its bytes for
 * LegeFremddateien. LegeDatenbankAb reads each database of the program folder and writes the copy
 * that Kopie makes of it, drawing from the caller's generator.
 */
#include "tests/app/ui/zufall/Fremddateien.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/text/Text.h"
#include "tests/support/FixtureDatabase.h"

namespace zufall {

namespace fs = std::filesystem;

namespace {

// Appends the low 16 bits little-endian: 0x1234 becomes the bytes 0x34, 0x12.
void U16(std::string& b, uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}

// Low half first, then high half, so the whole value is little-endian.
void U32(std::string& b, uint32_t v) {
    U16(b, v & 0xFFFF);
    U16(b, v >> 16);
}

// A bitmap file: the header of `kopf` bytes (12 the oldest form, 40 the common one, 124 the
// newest), the palette and the pixels as given; `versatz` where the pixels are said to begin.
struct SBmp {
    uint32_t kopf = 40;
    int32_t breite = 16, hoehe = 8;
    uint32_t bits = 24, kompression = 0, farben = 0;
    std::string palette, pixel;
    // -1 lets Bmp use the true start of the pixels; any value from 0 up is written as given.
    int64_t versatz = -1;
};

// The 12-byte header holds width and height in 16 bits and has no compression or colour count.
// Every other size is written in the 40-byte layout and padded with zeros to `kopf`. Default SBmp:
// a 40-byte header and no palette give vorn = 14 + 40 = 54, so with no pixels the file is 54
// bytes, with the pixel offset 54.
std::string Bmp(const SBmp& b) {
    std::string info;
    U32(info, b.kopf);
    if (b.kopf == 12) {
        U16(info, static_cast<uint32_t>(b.breite));
        U16(info, static_cast<uint32_t>(b.hoehe));
        U16(info, 1);
        U16(info, b.bits);
    } else {
        U32(info, static_cast<uint32_t>(b.breite));
        U32(info, static_cast<uint32_t>(b.hoehe));
        U16(info, 1);
        U16(info, b.bits);
        U32(info, b.kompression);
        // The image-size field is the length of the pixels given, not one worked out from width
        // and height.
        U32(info, static_cast<uint32_t>(b.pixel.size()));
        // The horizontal and vertical resolution, in pixels per metre.
        U32(info, 2835);
        U32(info, 2835);
        U32(info, b.farben);
        U32(info, 0);
        info.resize(b.kopf, '\0');
    }
    const std::size_t vorn = 14 + info.size() + b.palette.size();
    std::string datei = "BM";
    U32(datei, static_cast<uint32_t>(vorn + b.pixel.size()));
    U32(datei, 0);
    // A set `versatz` is written even when it points past the file's end.
    U32(datei, static_cast<uint32_t>(b.versatz >= 0 ? b.versatz : static_cast<int64_t>(vorn)));
    return datei + info + b.palette + b.pixel;
}

// Rows of `bytesJeZeile` bytes, each padded to four, in a pattern of stripes.
std::string Zeilen(int hoehe, int bytesJeZeile) {
    // Rounds the row up to four bytes: 5 bytes of data become 8, and bytes 5 to 7 are zero.
    const int breit = (bytesJeZeile + 3) / 4 * 4;
    std::string pixel;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breit; ++x) pixel += static_cast<char>(x < bytesJeZeile ? (x * 37 + y * 11) & 0xFF : 0);
    return pixel;
}

std::string Palette(int farben, int jeFarbe) {
    std::string palette;
    for (int i = 0; i < farben; ++i)
        for (int k = 0; k < jeFarbe; ++k) palette += static_cast<char>(k == 3 ? 0 : (i * (k + 1) * 7) & 0xFF);
    return palette;
}

// Runs of one colour per row, as the run-length form of 8-bit pictures keeps them.
std::string Rle8(int breite, int hoehe) {
    // Each row is one run: a count of `breite`, the colour y*16, then 0 0 to end the line. The
    // closing 0 1 ends the picture.
    std::string pixel;
    for (int y = 0; y < hoehe; ++y) {
        pixel += static_cast<char>(breite);
        pixel += static_cast<char>(y * 16);
        pixel += std::string("\0\0", 2);
    }
    return pixel + std::string("\0\1", 2);
}

// A 16x8 dark green PNG, encoded in memory.
std::string Png() {
    QImage bild(16, 8, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return bytes.toStdString();
}

struct SDatei {
    const char* name;
    std::string bytes;
};

// The broken bitmaps each change one thing. `riesig` claims 50000x50000 pixels but holds 16 bytes,
// `abgeschnitten` is half of a 64x64 file, and `kopfueber` has a negative height. `zuvieleFarben`
// claims a million palette colours, `versatz` puts the pixels at 1 GiB, and `gut` is a header
// without pixels.
std::vector<SDatei> Dateien() {
    const std::string gut = Bmp({});
    SBmp riesig;
    riesig.breite = riesig.hoehe = 50000;
    riesig.pixel = std::string(16, '\x7F');
    SBmp gross;
    gross.breite = gross.hoehe = 64;
    gross.pixel = Zeilen(64, 64 * 3);
    const std::string abgeschnitten = Bmp(gross).substr(0, Bmp(gross).size() / 2);
    SBmp alt;
    alt.kopf = 12;
    alt.pixel = Zeilen(8, 16 * 3);
    SBmp neu;
    neu.kopf = 124;
    neu.bits = 32;
    neu.pixel = Zeilen(8, 16 * 4);
    SBmp palette;
    palette.bits = 8;
    palette.farben = 256;
    palette.palette = Palette(256, 4);
    palette.pixel = Zeilen(8, 16);
    SBmp rle = palette;
    rle.kompression = 1;
    rle.pixel = Rle8(16, 8);
    SBmp kopfueber;
    kopfueber.hoehe = -8;
    kopfueber.pixel = Zeilen(8, 16 * 3);
    SBmp leer;
    leer.breite = leer.hoehe = 0;
    SBmp zuvieleFarben = palette;
    zuvieleFarben.farben = 1000000;
    SBmp versatz;
    versatz.pixel = Zeilen(8, 16 * 3);
    versatz.versatz = 1 << 30;
    SBmp normal;
    normal.pixel = Zeilen(8, 16 * 3);
    return {
        {"logo.bmp", Bmp(normal)},
        {"logo-os2.bmp", Bmp(alt)},
        {"logo-v5.bmp", Bmp(neu)},
        {"logo-8bit.bmp", Bmp(palette)},
        {"logo-rle8.bmp", Bmp(rle)},
        {"logo-kopfueber.bmp", Bmp(kopfueber)},
        {"logo-riesig.bmp", Bmp(riesig)},
        {"logo-abgeschnitten.bmp", abgeschnitten},
        {"logo-null.bmp", Bmp(leer)},
        {"logo-farben.bmp", Bmp(zuvieleFarben)},
        {"logo-versatz.bmp", Bmp(versatz)},
        {"logo-ohne-pixel.bmp", gut},
        {"logo-leer.bmp", ""},
        {"logo-png.bmp", Png()},
        {"logo-text.bmp", "Dies ist kein Bild.\r\n"},
        {"logo.png", Png()},
        {"logo-kaputt.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10) + std::string(40, '\x55')},
        {"vorlage.html", "<html><body><h1>Bericht</h1><p>Projekt</p></body></html>\r\n"},
        {"vorlage-binaer.html", std::string("\0\1\2\3\xFF\xFE\xFD", 7) + std::string(64, '\0')},
        {"vorlage-utf16.html", "\xFF\xFE" + platform::toUtf16LE(u"<html><body>Ä Ö Ü</body></html>")},
        {"programm", "#!/bin/sh\nexit 0\n"},
    };
}

// Every line, the last one included, is followed by `ende`.
std::u16string Text(const std::vector<std::u16string>& zeilen, std::u16string_view ende) {
    std::u16string text;
    for (const std::u16string& zeile : zeilen) text += zeile + std::u16string(ende);
    return text;
}

// Each kind: what the copy is and how it is made of the database's bytes.
std::string Kopie(int art, const std::string& bytes, const fs::path& programmOrdner, std::mt19937& zufall,
                  std::string& was) {
    // A point between a quarter and three quarters of the file: for 1000 bytes, 250 + [0, 500].
    const std::vector<std::u16string> zeilen = testsupport::DatabaseLinesOf(bytes);
    const std::size_t mitte = std::uniform_int_distribution<std::size_t>(0, bytes.size() / 2)(zufall) + bytes.size() / 4;
    switch (art) {
        case 0:
            was = "cut off within a character";
            // An odd length splits the last UTF-16 code unit: 600 becomes 601.
            return bytes.substr(0, mitte | 1);
        case 1: {
            was = "a block of zero bytes in the middle";
            std::string kopie = bytes;
            // An even start keeps the zeros on a code-unit boundary. Fewer than 512 bytes may be
            // left after it; the copy then grows to ab + 512 bytes.
            const std::size_t ab = mitte & ~std::size_t{1};
            kopie.replace(ab, std::min<std::size_t>(512, kopie.size() - ab), std::string(512, '\0'));
            return kopie;
        }
        case 2: was = "empty"; return {};
        case 3:
            was = "the library database";
            // The first .bib file the directory listing yields, or nothing if there is none.
            for (const auto& eintrag : fs::directory_iterator(programmOrdner))
                if (eintrag.path().extension() == ".bib") return testsupport::ReadFileBytes(eintrag.path());
            return {};
        case 4:
            was = "an earlier version's 8-bit file";
            return platform::toLatin1(Text(zeilen, u"\r\n"));
        case 5: {
            was = "a later version's file with entries unknown here";
            std::vector<std::u16string> mehr;
            for (const std::u16string& zeile : zeilen) {
                mehr.push_back(zeile);
                // Each line that starts with "[" gets one unknown key after it.
                if (zeile.starts_with(u"[")) mehr.push_back(u"zukunftswert=1");
            }
            mehr.insert(mehr.end(), {u"[Erweiterung]", u"neu=1"});
            return "\xFF\xFE" + platform::toUtf16LE(Text(mehr, u"\r\n"));
        }
        case 6: was = "another program's UTF-8 file"; return platform::toUtf8(Text(zeilen, u"\n"));
        case 7: was = "a picture"; return Bmp({});
        // Kind 8, and any number not handled above, drops the first two bytes (the byte-order
        // mark).
        default: was = "UTF-16 without its byte-order mark"; return bytes.substr(std::min<std::size_t>(2, bytes.size()));
    }
}

}  // namespace

// The script is made executable for its owner; a failure to set this is ignored.
void LegeFremddateien(const fs::path& ordner) {
    fs::create_directories(ordner);
    for (const SDatei& datei : Dateien()) testsupport::WriteFileBytes(ordner / datei.name, datei.bytes);
    std::error_code egal;
    fs::permissions(ordner / "programm", fs::perms::owner_exec, fs::perm_options::add, egal);
}

// Each regular .dat file gets a copy of the same kind, and each copy draws from `zufall` again.
// The report is that of the last file copied, or "no user database yet" if none was found. An
// error while listing the folder ends the loop without an exception.
std::string LegeDatenbankAb(const fs::path& programmOrdner, const fs::path& ziel, int art, std::mt19937& zufall) {
    fs::create_directories(ziel);
    std::string was = "no user database yet";
    std::error_code fehler;
    for (const auto& eintrag : fs::directory_iterator(programmOrdner, fehler)) {
        if (eintrag.path().extension() != ".dat" || !eintrag.is_regular_file(fehler)) continue;
        const std::string bytes = testsupport::ReadFileBytes(eintrag.path());
        testsupport::WriteFileBytes(ziel / eintrag.path().filename(), Kopie(art, bytes, programmOrdner, zufall, was));
    }
    return was;
}

}  // namespace zufall
