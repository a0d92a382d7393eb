/*
 * Makes one damaged copy of a sound user database per seed: the same seed, on the same standard
 * library, gives the same bytes and the same phrase. Beschaedige decodes the bytes after their
 * first two as UTF-16LE, splits them into lines, applies one to three line damages, writes the
 * lines back with a random line end and encoding, and in 30% of seeds damages the bytes too. One
 * CWuerfel, seeded once, makes every random choice in a fixed order, so adding, removing or
 * reordering a draw changes the copy that every later seed gives. Each step returns a phrase,
 * joined with "; " into SKopie::was; a step that found nothing to damage returns an empty phrase
 * and adds nothing.
 */
#include "tests/app/ui/schaden/Schaeden.h"

#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace schaden {
namespace {

using Zeilen = std::vector<std::u16string>;

class CWuerfel {
  public:
    explicit CWuerfel(unsigned samen) : m_gen(samen) {}
    // Uniform in 0..n-1, e.g. Zahl(3) gives 0, 1 or 2; for n == 0 it returns 0 without a draw.
    size_t Zahl(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(m_gen); }
    bool Ja(double p) { return std::bernoulli_distribution(p)(m_gen); }

  private:
    std::mt19937 m_gen;
};

bool IstKopf(const std::u16string& z) {
    return !z.empty() && z.front() == u'[';
}

// A keyed line is any non-section line holding '=': "a=b" counts, "[a=b]" and "ab" do not.
bool HatWert(const std::u16string& z) {
    return !IstKopf(z) && z.find(u'=') != std::u16string::npos;
}

// A line of the kind `passt` takes, or none (npos).
size_t Eine(const Zeilen& z, CWuerfel& w, const std::function<bool(const std::u16string&)>& passt) {
    std::vector<size_t> treffer;
    for (size_t i = 0; i < z.size(); ++i)
        if (passt(z[i])) treffer.push_back(i);
    // Picks uniformly among the matching lines; npos when none match, which every caller tests
    // before touching a line.
    return treffer.empty() ? std::u16string::npos : treffer[w.Zahl(treffer.size())];
}

char16_t EinBuchstabe(CWuerfel& w) {
    return static_cast<char16_t>(u'a' + w.Zahl(26));
}

// A damage of the lines as a hand edit or a tool leaves it; its phrase.
std::string SchadeZeilen(Zeilen& z, CWuerfel& w) {
    constexpr const char16_t* kWerte[] = {u"", u"x", u"nan", u"inf", u"1e308", u"-1", u"   "};
    // Nineteen kinds of damage, with value replacement taking three of them (3 in 19). A kind that
    // finds no fitting line breaks out and yields an empty phrase, so that round leaves the lines
    // unchanged.
    switch (w.Zahl(19)) {
        case 0: if (size_t i = Eine(z, w, IstKopf); i != std::u16string::npos) { z[i].erase(0, 1); return "a section line lost its ["; } break;
        case 1: if (size_t i = Eine(z, w, IstKopf); i != std::u16string::npos) { z[i].pop_back(); return "a section line lost its ]"; } break;
        case 2: if (size_t i = Eine(z, w, IstKopf); i != std::u16string::npos) { z[i] = u"[" + z[i] + u"]"; return "a section line's brackets doubled"; } break;
        // "[abc]" becomes "[ abc ]".
        case 3: if (size_t i = Eine(z, w, IstKopf); i != std::u16string::npos) { z[i] = u"[ " + z[i].substr(1, z[i].size() - 2) + u" ]"; return "blanks inside a section's brackets"; } break;
        case 4: if (size_t i = Eine(z, w, IstKopf); i != std::u16string::npos) { z[i].insert(0, u"  "); return "blanks before a section's ["; } break;
        case 5: if (size_t i = Eine(z, w, HatWert); i != std::u16string::npos) { z.insert(z.begin() + static_cast<std::ptrdiff_t>(i), z[i]); return "a keyed line doubled"; } break;
        // The position runs over the key and its '=': for "ab=1", find gives 2 and Zahl(3) picks
        // 0..2, so the '=' itself may become a letter.
        case 6: if (size_t i = Eine(z, w, HatWert); i != std::u16string::npos) { z[i][w.Zahl(z[i].find(u'=') + 1) ] = EinBuchstabe(w); return "a key renamed"; } break;
        // Copies only the section line, without its entries, to any position.
        case 7: if (size_t i = Eine(z, w, IstKopf); i != std::u16string::npos) { z.insert(z.begin() + static_cast<std::ptrdiff_t>(w.Zahl(z.size())), z[i]); return "a section doubled"; } break;
        case 8: if (size_t i = Eine(z, w, IstKopf); i != std::u16string::npos && z[i].size() > 2) { z[i][1 + w.Zahl(z[i].size() - 2)] = EinBuchstabe(w); return "a section renamed"; } break;
        case 9: case 10: case 11:
            if (size_t i = Eine(z, w, HatWert); i != std::u16string::npos) {
                const size_t n = std::size(kWerte) + 1;
                const size_t k = w.Zahl(n);
                // Keeps the key and '='; k runs 0..7, where 0..6 pick from kWerte and 7 gives 5000
                // 'a's.
                z[i] = z[i].substr(0, z[i].find(u'=') + 1) + (k < std::size(kWerte) ? std::u16string(kWerte[k]) : std::u16string(5000, u'a'));
                return "a value replaced";
            }
            break;
        case 12: if (size_t i = Eine(z, w, HatWert); i != std::u16string::npos) { z[i].erase(z[i].find(u'='), 1); return "a line lost its ="; } break;
        case 13: if (size_t i = Eine(z, w, HatWert); i != std::u16string::npos) { z[i].erase(0, z[i].find(u'=')); return "a key emptied"; } break;
        case 14: if (size_t i = Eine(z, w, HatWert); i != std::u16string::npos) {
                // For "k=123", '=' is at 1 and Zahl(4) gives 0..3, so the cut falls at 2..5; at 5
                // the value stays whole and an empty line follows it.
                const size_t at = z[i].find(u'=') + 1 + w.Zahl(z[i].size() - z[i].find(u'='));
                const std::u16string rest = z[i].substr(std::min(at, z[i].size()));
                z[i].resize(std::min(at, z[i].size()));
                z.insert(z.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
                return "a line end inside a value";
            }
            break;
        case 15: if (!z.empty()) { z.erase(z.begin() + static_cast<std::ptrdiff_t>(w.Zahl(z.size()))); return "a line deleted"; } break;
        case 16: if (size_t i = Eine(z, w, [](const std::u16string& l) { return l == u"[projekte]"; }); i != std::u16string::npos) {
                // Inserts one of projekt5= to projekt8= right after [projekte].
                z.insert(z.begin() + static_cast<std::ptrdiff_t>(i) + 1, u"projekt" + std::u16string(1, static_cast<char16_t>(u'5' + w.Zahl(4))) + u"=");
                return "an empty list entry";
            }
            break;
        case 17: if (size_t i = Eine(z, w, IstKopf); i != std::u16string::npos) { z.erase(z.begin() + static_cast<std::ptrdiff_t>(i)); return "a section line deleted"; } break;
        // Keeps the first 0..size-1 lines, so at least the last line is lost.
        case 18: if (!z.empty()) { z.resize(w.Zahl(z.size())); return "cut at a line end"; } break;
    }
    return {};
}

std::string Latin1(std::u16string_view text) {
    std::string out;
    // Characters above 0xFF are written as '?'.
    for (char16_t c : text) out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
    return out;
}

std::string Utf16BE(std::u16string_view text) {
    std::string bytes = platform::toUtf16LE(text);
    // Swaps each byte pair of the little-endian form.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// The lines written as another editor writes them; its phrase.
std::string Schreibe(const Zeilen& z, CWuerfel& w, std::string& bytes) {
    constexpr std::u16string_view kEnden[] = {u"\n", u"\r\n", u"\r"};
    // Plain LF comes out 62.5% of the time (0.5 + 0.5/4); index 3 draws a line end anew for every
    // line.
    const size_t ende = w.Ja(0.5) ? 0 : w.Zahl(4);  // 3: each line its own
    std::u16string text;
    for (const std::u16string& zeile : z) text += zeile + std::u16string(kEnden[ende < 3 ? ende : w.Zahl(3)]);
    const char* enden[] = {"LF", "CR LF", "CR", "mixed line ends"};
    std::string was = enden[ende];
    // UTF-16LE with its FF FE mark comes out 7 in 12 times (0.5 + 0.5/6).
    switch (w.Ja(0.5) ? 0 : w.Zahl(6)) {
        case 0: bytes = "\xFF\xFE" + platform::toUtf16LE(text); return was;
        case 1: bytes = platform::toUtf8(text); return was + ", UTF-8";
        case 2: bytes = "\xEF\xBB\xBF" + platform::toUtf8(text); return was + ", UTF-8 with its mark";
        case 3: bytes = "\xFE\xFF" + Utf16BE(text); return was + ", UTF-16BE";
        case 4: bytes = platform::toUtf16LE(text); return was + ", UTF-16 without a mark";
        default: bytes = Latin1(text); return was + ", 8-bit";
    }
}

std::string SchadeBytes(std::string& b, CWuerfel& w) {
    if (b.empty()) return {};
    const size_t at = w.Zahl(b.size());
    switch (w.Zahl(5)) {
        case 0: b[at] = static_cast<char>(b[at] ^ (1 << w.Zahl(8))); return "a bit flipped";
        case 1: b.insert(at, 1, static_cast<char>(w.Zahl(256))); return "a byte inserted";
        case 2: b.erase(at, 1); return "a byte deleted";
        case 3: b.resize(at); return "cut at a byte";
        // Changes one of the first two bytes, where the encoding mark sits.
        default: b[w.Zahl(std::min<size_t>(2, b.size()))] = static_cast<char>(w.Zahl(256)); return "a byte of the mark changed";
    }
}

}  // namespace

SKopie Beschaedige(const std::string& datei, unsigned samen) {
    CWuerfel w(samen);
    // The first two bytes are skipped as the mark; lines are split at '\n' only, so any '\r' stays
    // in its line.
    std::u16string text = platform::fromUtf16LE(datei.substr(2));
    Zeilen z;
    for (size_t pos = 0; pos < text.size();) {
        // A final line without '\n' is still taken; a text ending in '\n' gets no empty line after
        // it.
        const size_t ende = std::min(text.find(u'\n', pos), text.size());
        z.push_back(text.substr(pos, ende - pos));
        pos = ende + 1;
    }
    SKopie kopie;
    const auto dazu = [&kopie](const std::string& was) {
        if (!was.empty()) kopie.was += (kopie.was.empty() ? "" : "; ") + was;
    };
    // One to three line damages, each drawn independently.
    for (size_t n = 1 + w.Zahl(3), i = 0; i < n; ++i) dazu(SchadeZeilen(z, w));
    dazu(Schreibe(z, w, kopie.bytes));
    if (w.Ja(0.3)) dazu(SchadeBytes(kopie.bytes, w));
    return kopie;
}

}  // namespace schaden
