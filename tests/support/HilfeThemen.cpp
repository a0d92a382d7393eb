#include "tests/support/HilfeThemen.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/ProgrammQuellen.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// The source without comments; string literals stay as they are.
std::string OhneKommentare(const std::string& quelle) {
    std::string code;
    for (size_t i = 0; i < quelle.size(); ++i) {
        const char c = quelle[i];
        const char n = i + 1 < quelle.size() ? quelle[i + 1] : '\0';
        if (c == '/' && n == '/') {
            while (i < quelle.size() && quelle[i] != '\n') ++i;
            code += '\n';
        } else if (c == '/' && n == '*') {
            const size_t ende = quelle.find("*/", i + 2);
            i = ende == std::string::npos ? quelle.size() : ende + 1;
            code += ' ';
        } else if (c == '"' || c == '\'') {
            code += c;
            for (++i; i < quelle.size() && quelle[i] != c; ++i) {
                if (quelle[i] == '\\') code += quelle[i++];
                code += quelle[i];
            }
            code += c;
        } else {
            code += c;
        }
    }
    return code;
}

// The text from an opening parenthesis to the one that closes it.
std::string Klammer(const std::string& text, size_t auf) {
    int tiefe = 0;
    for (size_t i = auf; i < text.size(); ++i) {
        if (text[i] == '(') ++tiefe;
        if (text[i] == ')' && --tiefe == 0) return text.substr(auf, i + 1 - auf);
    }
    return text.substr(auf);
}

std::string Inhalt(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

}  // namespace

// A statement ends at ";" or at a brace that closes its line; in a statement about the help
// topic every such literal counts, in a base constructor's call only those of its own
// arguments (the other members it initialises are no topic).
std::set<std::string> HilfeThemenDerQuelle(const std::string& quelle) {
    static const std::regex kBasis(R"(\b(CEingabeSeite|CWPSeite|COptsPage|CHilfeDlg|COrtsDlg)\()");
    static const std::regex kThema(R"(u"([a-z][a-z0-9]*)\")");
    const std::string code = OhneKommentare(quelle);
    std::set<std::string> themen;
    const auto sammle = [&](const std::string& text) {
        for (std::sregex_iterator it(text.begin(), text.end(), kThema), aus; it != aus; ++it)
            themen.insert((*it)[1]);
    };
    size_t start = 0;
    for (size_t i = 0; i <= code.size(); ++i) {
        bool ende = i == code.size() || code[i] == ';';
        if (!ende && (code[i] == '{' || code[i] == '}')) {
            const size_t naechstes = code.find_first_not_of(" \t\r", i + 1);
            ende = naechstes == std::string::npos || code[naechstes] == '\n';
        }
        if (!ende) continue;
        const std::string satz = code.substr(start, i - start);
        start = i + 1;
        if (satz.find("HilfeThema") != std::string::npos) {
            sammle(satz);
        } else if (std::smatch basis; std::regex_search(satz, basis, kBasis)) {
            sammle(Klammer(satz, static_cast<size_t>(basis.position(0) + basis.length(0) - 1)));
        }
    }
    return themen;
}

HilfeThemen HilfeThemenDesCodes(const fs::path& wurzel) {
    HilfeThemen themen;
    for (const fs::path& quelle : testsupport::ProgrammQuellen(wurzel))
        for (const std::string& thema : HilfeThemenDerQuelle(Inhalt(quelle)))
            themen.emplace(thema, fs::relative(quelle, wurzel).string());
    return themen;
}

}  // namespace testsupport
