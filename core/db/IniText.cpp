#include "core/db/IniText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/text/Text.h"

namespace vrmdb {
namespace {

enum class ByteOrder { Little, Big, Unknown };

// The text of a database is mostly Latin letters, digits and signs, so in UTF-16 one byte
// of nearly every code unit is zero: the half that holds the zeros tells the byte order.
ByteOrder guessByteOrder(std::string_view bytes) {
    constexpr size_t kProbeBytes = 8192;  // enough to tell; not a text id
    const size_t units = std::min<size_t>(bytes.size(), kProbeBytes) / 2;
    size_t zeroLow = 0, zeroHigh = 0;  // zero in the first / second byte of a unit
    for (size_t i = 0; i < units; ++i) {
        zeroLow += bytes[2 * i] == 0;
        zeroHigh += bytes[2 * i + 1] == 0;
    }
    if (units == 0) return ByteOrder::Unknown;
    if (4 * zeroHigh >= units && zeroLow * 8 <= zeroHigh) return ByteOrder::Little;
    if (4 * zeroLow >= units && zeroHigh * 8 <= zeroLow) return ByteOrder::Big;
    return ByteOrder::Unknown;
}

// A NUL or a surrogate without its partner.
bool holdsNoText(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Four units at a time while none is a NUL or lies as high as the surrogates (all
        // bits 15 clear): a file of Latin text passes in a quarter of the steps.
        while (i + 4 <= text.size()) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            const bool nul = ((word - 0x0001000100010001u) & ~word & 0x8000800080008000u) != 0;
            if (nul || (word & 0x8000800080008000u) != 0) break;
            i += 4;
        }
        if (i == text.size()) break;
        const char16_t c = text[i];
        // Most units lie below the surrogates and are no NUL: one comparison passes them.
        if (static_cast<char16_t>(c - 1) < 0xD7FF) continue;
        if (c == 0 || (c >= 0xDC00 && c <= 0xDFFF)) return true;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
            ++i;
        }
    }
    return false;
}

// A byte inserted into UTF-16 text, or lost from it, shifts every code unit after it by one
// byte: a Latin sign c then reads as c << 8 (a CJK sign, or none), line ends included, so
// that the rest of the file would read as one line of another script. Such a unit is
// "shifted"; a run of kVersatzLauf of them is taken for a shift, since text of the
// database's own holds next to none of them, and never four in a row.
constexpr size_t kVersatzLauf = 4;

char16_t unitAt(std::string_view bytes, size_t at, ByteOrder order) {
    const auto lo = static_cast<unsigned char>(bytes[order == ByteOrder::Big ? at + 1 : at]);
    const auto hi = static_cast<unsigned char>(bytes[order == ByteOrder::Big ? at : at + 1]);
    return static_cast<char16_t>(lo | (hi << 8));
}

bool looksShifted(char16_t unit) {
    const unsigned sign = unit >> 8;
    return (unit & 0xFF) == 0 && sign >= 0x09 && sign <= 0x7E;
}

// Whether one of the four units in these eight bytes has a zero low byte (`low`: that
// byte's place in a unit). A lane of 0 to 255 less one has its bit 7 set, with the lane's
// own bit 7 clear, only where it was 0; a borrow from such a lane can mark its neighbour,
// never a lane when none was 0.
// Another machine's byte order says "maybe", and the scan looks at each unit.
bool anyZeroLowByte(std::string_view eight, size_t low) {
    if constexpr (std::endian::native != std::endian::little) {
        return true;
    } else {
        uint64_t word = 0;
        std::memcpy(&word, eight.data(), sizeof word);
        const uint64_t lanes = (word >> (8 * low)) & 0x00FF00FF00FF00FFu;
        return ((lanes - 0x0001000100010001u) & ~lanes & 0x0080008000800080u) != 0;
    }
}

// Whether a shift begins at byte `at`.
bool shiftAt(std::string_view bytes, size_t at, ByteOrder order) {
    for (size_t i = 0; i < kVersatzLauf; ++i, at += 2)
        if (at + 1 >= bytes.size() || !looksShifted(unitAt(bytes, at, order))) return false;
    return true;
}

// Where the first shift begins, in bytes; npos when the text has none. The run is taken
// back over the shifted units before it that are no Latin sign (a shifted "ü" reads 0xFC00):
// the shift began where they begin.
size_t firstShift(std::string_view bytes, size_t from, ByteOrder order) {
    // A shifted unit has a low byte of zero, which text hardly ever has: the scan of a whole
    // file looks at that byte alone until it finds one, four units at a time.
    const size_t low = order == ByteOrder::Big ? 1 : 0;
    for (size_t at = from; at + 1 < bytes.size(); at += 2) {
        while (at + 16 <= bytes.size() && !anyZeroLowByte(bytes.substr(at, 8), low) &&
               !anyZeroLowByte(bytes.substr(at + 8, 8), low))
            at += 16;
        while (at + 8 <= bytes.size() && !anyZeroLowByte(bytes.substr(at, 8), low)) at += 8;
        if (at + 1 >= bytes.size()) break;
        if (bytes[at + low] != 0) continue;
        if (!looksShifted(unitAt(bytes, at, order)) || !shiftAt(bytes, at, order)) continue;
        while (at >= from + 2) {
            const char16_t davor = unitAt(bytes, at - 2, order);
            if (davor == 0 || (davor & 0xFF) != 0) break;
            at -= 2;
        }
        return at;
    }
    return std::string_view::npos;
}

// Whether a unit may stand in a database line: a sign, a tab or a line end.
bool plausible(char16_t unit) {
    return (unit >= 0x20 || unit == u'\t' || unit == u'\n' || unit == u'\r') && !looksShifted(unit) &&
           (unit < 0xD800 || unit > 0xDFFF);
}

// The signs a line's meaning hangs on: which line it is, which section, which key.
bool structural(char16_t unit) {
    return unit == u'\n' || unit == u'\r' || unit == u'[' || unit == u']' || unit == u'=';
}

// The text read on across every shift, the first at byte `shift`. The unit before a shift
// holds the damage: a byte inserted before or after the first byte of the sign it stands
// for, or the lost partner of a byte. The text is read on from one byte back, in step with
// what was written, and that unit is taken as the one of the two readings that a line can
// hold, a line end or a bracket first. A damaged byte so costs a sign or two of the line it
// lies in, never the lines after it.
std::u16string readAcrossShifts(std::string_view body, ByteOrder order, size_t shift) {
    std::u16string text;
    text.reserve(body.size() / 2);
    for (size_t at = 0; at + 1 < body.size();) {
        if (at != shift) {
            text.push_back(unitAt(body, at, order));
            at += 2;
            continue;
        }
        if (at == 0) {
            // A byte before the first sign: the text begins one byte later.
            at = 1;
        } else {
            text.pop_back();
            const auto b = [&](size_t i) { return static_cast<unsigned char>(body[i]); };
            // The two readings of the damaged sign: the byte before the shift with its
            // first byte (a byte was inserted before the sign), or the byte two before (one
            // after it).
            const auto lesung = [&](size_t erstes) {
                return order == ByteOrder::Big ? static_cast<char16_t>((b(erstes) << 8) | b(at))
                                               : static_cast<char16_t>(b(erstes) | (b(at) << 8));
            };
            const char16_t vorn = lesung(at - 1), hinten = lesung(at - 2);
            if (structural(hinten) && structural(vorn)) {
                // A byte of zeros lost between two signs of Latin text ("\n" and "["): both
                // are there, the zero of the first one lost.
                text.push_back(hinten);
                text.push_back(vorn);
            } else {
                text.push_back(structural(hinten) || (!plausible(vorn) && plausible(hinten)) ? hinten : vorn);
            }
            at += 1;
            // A section's bracket right after the damage begins its line: the sign lost
            // was the line end before it.
            if (at + 1 < body.size() && unitAt(body, at, order) == u'[' && text.back() != u'\n')
                text.push_back(u'\n');
        }
        shift = firstShift(body, at, order);
    }
    return text;
}

// The UTF-16 text from byte `start` on; little-endian text stays in the file's buffer
// unless a damaged byte shifted it.
DecodedText fromUtf16(const std::u16string& units, std::string_view bytes, size_t start,
                      ByteOrder order) {
    DecodedText out;
    out.encoding = order == ByteOrder::Big ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
    const std::string_view body = bytes.substr(std::min(start, bytes.size()));
    out.undecodable = body.size() % 2 != 0;
    if (const size_t shift = firstShift(body, 0, order); shift != std::string_view::npos) {
        out.decoded = readAcrossShifts(body, order, shift);
        out.undecodable = true;
        return out;
    }
    if (order != ByteOrder::Big && std::endian::native == std::endian::little && start % 2 == 0) {
        out.inPlace = true;
        out.offset = start / 2;
        out.length = body.size() / 2;
    } else {
        out.decoded = platform::fromUtf16LE(body);
        if (order == ByteOrder::Big)
            for (char16_t& c : out.decoded) c = static_cast<char16_t>((c << 8) | (c >> 8));
    }
    out.undecodable = out.undecodable || holdsNoText(out.textIn(units));
    return out;
}

DecodedText fromUtf8(std::string_view bytes) {
    DecodedText out;
    out.encoding = TextEncoding::Utf8;
    out.decoded = platform::fromUtf8(bytes);
    // A malformed sequence decodes to U+FFFD; more of them than the file spells out means
    // some bytes were not text.
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    size_t spelled = 0;
    for (size_t at = bytes.find(kReplacement); at != std::string_view::npos;
         at = bytes.find(kReplacement, at + 3))
        ++spelled;
    const auto replaced =
        static_cast<size_t>(std::count(out.decoded.begin(), out.decoded.end(), u'\uFFFD'));
    out.undecodable = replaced != spelled || bytes.find('\0') != std::string_view::npos;
    return out;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at `at`, else 0.
size_t utf8SequenceAt(std::string_view bytes, size_t at) {
    const auto byte = [&](size_t i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const unsigned lead = byte(at);
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

// A text without a mark that is no UTF-16. A well-formed UTF-8 sequence is next to never
// 8-bit text (it would take a letter such as "Ã" followed by a sign of 0x80 to 0xBF), so
// sequences and no other byte above 0x7F make UTF-8, no sequence makes 8-bit text. Both in
// one file: each sequence is read as UTF-8 and each other byte as 8-bit, as the likeliest
// reading of a file that two programs wrote to, and the text is not taken for whole.
DecodedText fromUnmarked(std::string_view bytes) {
    size_t sequences = 0, others = 0;
    for (size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
        } else if (const size_t length = utf8SequenceAt(bytes, at); length > 0) {
            ++sequences;
            at += length;
        } else {
            ++others;
            ++at;
        }
    }
    if (sequences > 0 && others == 0) return fromUtf8(bytes);
    DecodedText out;
    out.undecodable = bytes.find('\0') != std::string_view::npos;
    if (sequences == 0) {
        out.decoded = platform::fromLatin1(bytes);
        return out;
    }
    out.mixedEightBit = true;
    out.decoded.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const size_t length = byte < 0x80 ? 0 : utf8SequenceAt(bytes, at);
        if (length == 0) {
            out.decoded.push_back(byte);
            ++at;
            continue;
        }
        out.decoded += platform::fromUtf8(bytes.substr(at, length));
        at += length;
    }
    return out;
}

}  // namespace

// UTF-16 text that a byte inserted or lost has shifted is read on in step from where the
// shift begins (and is not whole), so that the damage costs the line it lies in, not the rest.
DecodedText DecodeDatabaseText(const std::u16string& units, size_t byteCount) {
    const std::string_view bytes(reinterpret_cast<const char*>(units.data()), byteCount);
    const auto byte = [&](size_t i) {
        return i < bytes.size() ? static_cast<int>(static_cast<unsigned char>(bytes[i])) : -1;
    };
    if (byte(0) == 0xFF || byte(0) == 0xFE) {
        const bool whole =
            (byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF);
        // Only FE FF with a text that shows it is big-endian is read big-endian.
        const ByteOrder order =
            byte(0) == 0xFE && guessByteOrder(bytes.substr(std::min<size_t>(2, bytes.size()))) ==
                                   ByteOrder::Big
                ? ByteOrder::Big
                : ByteOrder::Little;
        DecodedText out = fromUtf16(units, bytes, 2, order);
        out.damagedMark = !whole;
        return out;
    }
    if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return fromUtf8(bytes.substr(3));
    if (const ByteOrder order = guessByteOrder(bytes); order != ByteOrder::Unknown)
        return fromUtf16(units, bytes, 0, order);
    return fromUnmarked(bytes);
}

}  // namespace vrmdb
