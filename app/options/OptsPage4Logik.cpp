/*
 * Reads and writes the running-cost options for the page. Prices and efficiencies travel as one
 * list option, which is parsed into pairs and formatted back. Additional and maintenance costs are
 * separate options per row, found through kKosten. Apply writes everything and then notifies the
 * environment. SetzeZurueck resets the options in kZuruecksetzen and calls Init, so the members
 * match the stored defaults.
 */
#include "app/options/OptsPage4Logik.h"

#include <algorithm>

#include "app/options/OptsTexte.h"
#include "app/options/OptsZugriff.h"
#include "core/text/TextIdConstants.h"
#include "model/app/OptionIds.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/messagebox/MessageBox.h"

namespace {

// Per row with costs: the additional-cost list and the maintenance option.
struct SKostenOptionen {
    TOptionID zusatz;
    TOptionID wartung;
};
// Indexed by row from kWP to kWeiteres, so its order must follow the Zeile enum.
constexpr SKostenOptionen kKosten[COptsPage4Logik::kZeilenMitKosten] = {
    {OPT_ZKOSTEN_WP, OPT_WKOSTEN_WP},
    {OPT_ZKOSTEN_OEL, OPT_WKOSTEN_OEL},
    {OPT_ZKOSTEN_GAS, OPT_WKOSTEN_GAS},
    {OPT_ZKOSTEN_NSPEICHER, OPT_WKOSTEN_NSPEICHER},
    {OPT_ZKOSTEN_ELEKTRISCH, OPT_WKOSTEN_ELEKTRISCH},
    {OPT_ZKOSTEN_ZET, OPT_WKOSTEN_ZET},
};

// What "Set all values to their defaults" resets, in this order.
constexpr TOptionID kZuruecksetzen[] = {
    OPT_BKOSTEN_DATEN,      OPT_ZKOSTEN_WP,         OPT_ZKOSTEN_OEL,   OPT_ZKOSTEN_GAS,
    OPT_ZKOSTEN_ZET,        OPT_ZKOSTEN_NSPEICHER,  OPT_ZKOSTEN_ELEKTRISCH, OPT_NAME_ZET,
    OPT_KVHORIZONTAL,       OPT_WKOSTEN_ELEKTRISCH, OPT_WKOSTEN_ZET,   OPT_WKOSTEN_GAS,
    OPT_WKOSTEN_NSPEICHER,  OPT_WKOSTEN_OEL,        OPT_WKOSTEN_WP};

// A negative stored cost reads as 0, since the members are unsigned; for example, -5 gives 0.
unsigned NichtNegativ(int32_t wert) { return wert > 0 ? static_cast<unsigned>(wert) : 0u; }

}  // namespace

int COptsPage4Logik::PaarDerZeile(int zeile) {
    // Maps a row to its cost-list pair: row 5 (the further system) shows pair 3, and row 6 (the
    // circulation pumps) shows pair 0. Any row outside 0 to 6 gives -1.
    static constexpr int kPaar[] = {-1, 1, 2, 4, 5, 3, 0};
    return zeile >= 0 && zeile <= kUmwaelzpumpe ? kPaar[zeile] : -1;
}

TOptionID COptsPage4Logik::WartungsOption(int zeile) {
    // There is no range check, so only rows below kZeilenMitKosten may be passed.
    return kKosten[static_cast<size_t>(zeile)].wartung;
}

CVRMString COptsPage4Logik::BereinigterName(const CVRMString& name) {
    CVRMString ohneRand = name;
    ohneRand.Trim();
    // The trimmed copy only tests for blanks; a name with other text is returned untrimmed, so "
    // Holz " stays " Holz ".
    return ohneRand.IsEmpty() ? CVRMString(textid::kHolzheizung, nullptr) : name;
}

void COptsPage4Logik::Init() {
    const COptionsManager& o = m_umgebung.GetOptionsManager();
    CProjekt2::BKostenDaten daten;
    CProjekt2::ParseBKostenListe(opts::Text(o, OPT_BKOSTEN_DATEN), daten,
                                 {vrmdb::kSektionOptionen, o.GetKey(OPT_BKOSTEN_DATEN)});
    for (size_t i = 0; i < daten.size(); ++i) {
        m_preis[i] = daten[i].wert;
        m_wirkungsgrad[i] = daten[i].zahl;
    }
    for (int z = 0; z < kZeilenMitKosten; ++z) {
        m_zusatzKosten[z] = NichtNegativ(opts::Zahl(o, kKosten[z].zusatz));
        m_wartung[z] = NichtNegativ(opts::Zahl(o, kKosten[z].wartung));
    }
    m_name = opts::Text(o, OPT_NAME_ZET);
    m_horizontal = opts::Zahl(o, OPT_KVHORIZONTAL) == 1 ? 1 : 0;
}

void COptsPage4Logik::Apply() {
    COptionsManager& o = m_umgebung.GetOptionsManager();
    CProjekt2::BKostenDaten daten;
    for (size_t i = 0; i < daten.size(); ++i) daten[i] = {m_preis[i], m_wirkungsgrad[i]};
    // Pair 0 belongs to the circulation pumps, and its efficiency is written as 100 whatever
    // m_wirkungsgrad[0] holds.
    daten[0].zahl = 100;
    const CVRMString liste = CProjekt2::FormatBKostenListe(daten);
    o.SetStringWert(OPT_BKOSTEN_DATEN, &liste);
    for (int z = 0; z < kZeilenMitKosten; ++z)
        o.SetLongWert(kKosten[z].zusatz, static_cast<int32_t>(std::min(m_zusatzKosten[z], 2147483647u)));
    // The name is tidied before storing, so a blank name is saved as the default name.
    m_name = BereinigterName(m_name);
    o.SetStringWert(OPT_NAME_ZET, &m_name);
    o.SetLongWert(OPT_KVHORIZONTAL, m_horizontal);
    for (int z = 0; z < kZeilenMitKosten; ++z)
        o.SetLongWert(kKosten[z].wartung, static_cast<int32_t>(std::min(m_wartung[z], 2147483647u)));
    // The notice goes out only after every option is written, so whoever hears it reads the
    // complete new set.
    m_umgebung.OptionenGeaendert(kHintOptionenGeaendert);
}

bool COptsPage4Logik::SetzeZurueck() {
    if (KVSMessageBoxID(optstext::kZuruecksetzenFrage, textid::kProduktCaption,
                        platform::mb::YESNO | platform::mb::ICONQUESTION) != platform::id::YES)
        return false;
    COptionsManager& o = m_umgebung.GetOptionsManager();
    // Each listed option gets its default; Init then reads all of them back, which discards edits
    // that were never applied.
    for (TOptionID id : kZuruecksetzen) o.SetzeStandard(id, 1);
    Init();
    return true;
}
