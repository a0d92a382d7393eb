/*
 * Reads the command line word by word. A word starting with '-' or '/' is a flag with that sign
 * dropped; any other word is a value. Some flags set a switch in m_schalter at once, while the
 * flags DD to SL open a slot in m_offen that the next value fills. Every recognized flag clears
 * the open slots first, so a value goes only to the latest value flag.
 */
#include "app/shell/KVSCommandLine.h"

#include <algorithm>
#include <iterator>

#include "platform/numbers/Numbers.h"

void CKVSCommandLine::LoescheMarken() {
    std::fill(std::begin(m_offen), std::end(m_offen), false);
}

void CKVSCommandLine::ParseParam(std::u16string_view param, bool isFlag, bool /*isLast*/) {
    if (isFlag) {
        // Every comparison is made, so each word acts once.
        if (param == u"tovrel") {
            m_schalter.tovrel = 1;
            LoescheMarken();
        }
        if (param == u"heissgas") {
            m_schalter.heissgas = 1;
            LoescheMarken();
        }
        if (param == u"604217") {
            m_schalter.diagnose = 1;
            LoescheMarken();
        }
        // The order of this table must match the indices DD to SL used for m_offen and for the
        // fields below.
        static constexpr std::u16string_view kWertSchalter[kAnzahl] = {u"DD", u"BD", u"CD",
                                                                      u"BK", u"PL", u"SL"};
        for (int i = 0; i < kAnzahl; ++i) {
            if (param == kWertSchalter[i]) {
                // "-DD -BD x" leaves only BD open, so x goes to bd.
                LoescheMarken();
                m_offen[i] = true;
            }
        }
        if (param == u"conf") {
            LoescheMarken();
            m_schalter.conf = 1;
        }
        return;
    }
    CVRMString* texte[] = {&m_schalter.dd, &m_schalter.bd, &m_schalter.cd, &m_schalter.bk};
    for (int i = DD; i <= BK; ++i) {
        // The first open text slot takes the value and closes; with no slot open, a value is
        // dropped.
        if (m_offen[i]) {
            *texte[i] = CVRMString(param);
            m_offen[i] = false;
            return;
        }
    }
    // "-PL 3" sets pl to 3 through platform::parseUInt32.
    if (m_offen[PL]) {
        m_schalter.pl = platform::parseUInt32(param);
        m_offen[PL] = false;
    } else if (m_offen[SL]) {
        m_schalter.sl = platform::parseUInt32(param);
        m_offen[SL] = false;
    }
}

void CKVSCommandLine::ParseCommandLine(const std::vector<std::u16string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::u16string_view arg = args[i];
        // An empty word is a value. "-" alone is an empty flag word that matches nothing and
        // leaves the open slots as they are.
        const bool isFlag = !arg.empty() && (arg.front() == u'-' || arg.front() == u'/');
        if (isFlag) arg.remove_prefix(1);
        ParseParam(arg, isFlag, i + 1 == args.size());
    }
}
