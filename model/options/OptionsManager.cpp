/*
 * Keeps the program options in a map keyed by 16-bit id, filled from the option table and read
 * from section "Optionen". LoadOptions drops and recreates every option, then loads each through
 * LadeOption, which checks number lists, field rules and list references and falls back to the
 * default on a damaged entry. SaveOptions writes back only options whose save flag is set. Readers
 * go through the id getters: the cost lists are summed, and report paths have their leading
 * placeholders replaced on every read while the stored text keeps them. SetUmgebung must come
 * before loading, since loading and the placeholders use the program folder and the doc command.
 */
#include "model/options/OptionsManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <numeric>
#include <tuple>
#include <vector>

#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/db/SectionNames.h"
#include "core/db/TextCompare.h"
#include "core/text/ErrorReport.h"
#include "core/text/SprachMarken.h"
#include "core/text/TextIdConstants.h"
#include "core/value/VRMStringArray.h"
#include "core/value/VRMdatenProvider.h"
#include "model/errors/Fehler.h"
#include "model/options/OptionRegeln.h"
#include "model/options/OptionTable.h"
#include "model/project/Projekt2.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"

namespace {

constexpr unsigned kSpeicherFehler = 3104;       // "Error when saving options"
constexpr unsigned kLadeFehler = 3437;           // "Error when loading program options"
constexpr unsigned kNichtGefunden = 3440;        // "Option %u not found !"
constexpr unsigned kWichtigeDatenFehlen = 4282;  // "Missing important data in database!"
constexpr unsigned kVorlagenOrdner = 5563;       // "templates"
// "Classic" after every load.
constexpr int32_t kKlassischGeladen = 1;
// "The program option %s = '%s' names nothing in the user database nor the program ..."
constexpr unsigned kVerweisFehlt = 8061;

// Only text options use this; long and float defaults are taken straight from zahl or komma in
// ErzeugeOptionen. For Sprachtexte with textId2 0 the result is the first language text alone and
// verbinder is ignored; for Wert it is the literal.
CVRMString StandardText(const OptionDefault& d, const CVRMString& ersterTarif,
                        const CVRMString& programmOrdner) {
    switch (d.quelle) {
        case OptionDefault::Quelle::ErsterTarif:
            return ersterTarif;
        case OptionDefault::Quelle::Programmordner:
            return programmOrdner;
        case OptionDefault::Quelle::Sprachtexte: {
            CVRMString text(d.textId1, nullptr);
            if (d.textId2 != 0) {
                text += d.verbinder;
                text += CVRMString(d.textId2, nullptr);
            }
            return text;
        }
        case OptionDefault::Quelle::Wert:
            break;
    }
    return CVRMString(d.text);
}

// Any id in the closed range from the templates folder to the standard result report counts as a
// report path, so GetStringWert expands placeholders for all of them.
bool IstReportPfad(uint32_t id) {
    return id >= OPT_VORLAGEN_DIR && id <= OPT_STD_ERG_REPORT;
}

// The kind of the `i`-th entry of a number list: the operating-cost data pair a price with a
// count, every other list holds whole numbers.
platform::StoredNumber EintragsArt(uint32_t id, size_t i) {
    // Example for operating-cost data "0.25#3#": entry 0 is parsed as a float and entry 1 as an
    // unsigned whole number.
    return id == OPT_BKOSTEN_DATEN && i % 2 == 0 ? platform::StoredNumber::Float
                                                 : platform::StoredNumber::UInt32;
}

// The list with every entry that is not wholly a number of its kind set to the default's
// entry at its place (0 where the default has none): one damaged entry does not cost the
// user the good ones at the next save.
CVRMString MitStandardEintraegen(uint32_t id, std::u16string_view text,
                                 std::u16string_view standard) {
    // Splits at every '#' and keeps the empty piece after a trailing one: "12#x#" gives "12", "x"
    // and "". When no '#' is left, ende is npos and substr takes the rest.
    const auto teile = [](std::u16string_view t) {
        std::vector<std::u16string_view> liste;
        for (size_t start = 0;;) {
            const size_t ende = t.find(u'#', start);
            liste.push_back(t.substr(start, ende - start));
            if (ende == std::u16string_view::npos) return liste;
            start = ende + 1;
        }
    };
    const auto eintraege = teile(text), vorgaben = teile(standard);
    CVRMString ergebnis;
    // Worked through: text "12#x#" with default "5#7#" keeps "12", replaces "x" by the default's
    // "7" and keeps the blank last piece, giving "12#7#". An entry beyond the default's length, or
    // whose default piece is empty, becomes "0".
    for (size_t i = 0; i < eintraege.size(); ++i) {
        if (i > 0) ergebnis += u"#";
        const std::u16string_view e = eintraege[i];
        const bool leer = e.find_first_not_of(u" \t") == std::u16string_view::npos;
        if (leer || platform::parseStoredNumber(e, EintragsArt(id, i)))
            ergebnis += e;
        else
            ergebnis += i < vorgaben.size() && !vorgaben[i].empty() ? vorgaben[i] : u"0";
    }
    return ergebnis;
}

// Replaces `platzhalter` when the text begins with it.
void ErsetzeAmAnfang(CVRMString& text, std::u16string_view platzhalter, const CVRMString& ersatz) {
    // Example: with a placeholder of length 5 the result is the replacement followed by the text
    // from index 5 on; a placeholder elsewhere in the text is left as it is.
    if (text.view().starts_with(platzhalter))
        text = ersatz + text.Mid(static_cast<int>(platzhalter.size()));
}

}  // namespace

COptionsManager::~COptionsManager() {
    DeleteOptions();
}

void COptionsManager::SetUmgebung(const CVRMString& programmOrdner,
                                  std::function<CVRMString()> docKommando) {
    // Only stored here; loading, SetzeStandard and WieGespeichert hand the folder to each option,
    // and placeholder expansion calls the command, so both must be set before the first load.
    m_programmOrdner = programmOrdner;
    m_docKommando = std::move(docKommando);
}

void COptionsManager::ErzeugeOptionen() {
    CVRMStringArray tarife;
    // The tariff list is checked up front because rows whose default is the first tariff take
    // tarife[0], which an empty list would not have; the error is thrown before any option is
    // created.
    CVRMdatenProvider::get().getListe(tarife, LISTE_TARIFE, true);
    if (tarife.IsEmpty()) ThrowFehler(kWichtigeDatenFehlen, u"COptionsManager::ErzeugeOptionen");

    // Every row is created with save flag 1, so SaveOptions writes every table option; a row whose
    // id is already present replaces the earlier option (see Add).
    for (const OptionZeile& zeile : OptionTabelle()) {
        switch (zeile.art) {
            case TOptionArt::Text:
                AddStringOption(zeile.id, zeile.key,
                                StandardText(zeile.standard, tarife[0], m_programmOrdner), 1);
                break;
            case TOptionArt::Long:
                AddLongOption(zeile.id, zeile.key, zeile.standard.zahl, 1);
                break;
            case TOptionArt::Float:
                AddFloatOption(zeile.id, zeile.key, zeile.standard.komma, 1);
                break;
        }
    }
}

void COptionsManager::LoadOptions() {
    try {
        // Dropping and recreating first makes a reload start from the defaults instead of the
        // values of the previous session.
        DeleteOptions();
        ErzeugeOptionen();
        // The map is ordered by id, so options load in id order, not in table order.
        for (auto& [id, option] : m_optionen) LadeOption(*option);
        // Set after the loop so that whatever the file holds for it is overridden; WieGespeichert
        // relies on this value.
        SetLongWert(OPT_CLASSIC, kKlassischGeladen);
    } catch (const std::exception&) {
        // Any std::exception from creating or loading, the empty tariff list included, becomes the
        // load error; the first error's text is not passed on.
        ThrowFehler(kLadeFehler, nullptr);
    }
}

void COptionsManager::LadeOption(COption& option) {
    // The checks run in this order on the loaded value; PruefeVerweis throws nothing of its own
    // but resets the option itself and shows a box.
    try {
        option.load(m_programmOrdner);
        PruefeZahlenListe(option);
        PruefeRegel(option);
        PruefeVerweis(option);
    } catch (const platform::UserException&) {
        // Reported with its key and text: the default keeps the program usable, so that
        // the user can reach the options and the next save there stores a good value. A
        // number list keeps its good entries and takes the default only for a damaged one.
        const CVRMString gelesen =
            option.GetArt() == vrmString ? option.GetStringWert() : CVRMString();
        // The read text is taken before the reset, which overwrites it with the default; for a
        // long or float option it stays empty and is not used.
        option.ZurueckAufStandard();
        // Only a number list merges its read entries with the default's, so just the damaged
        // entries take the default; any other option keeps its plain default.
        if (IstZahlenListe(option.GetID()))
            option.SetStringWert(
                MitStandardEintraegen(option.GetID(), gelesen, option.GetStringWert()));
    }
}

bool COptionsManager::IstZahlenListe(uint32_t id) {
    // The six cost lists, the economics list and the operating-cost data.
    return IstKostenListe(id) || id == OPT_WIRTSCHAFT || id == OPT_BKOSTEN_DATEN;
}

void COptionsManager::PruefeZahlenListe(const COption& option) const {
    // The key names the entry in the parsers' error reports; the parsed numbers themselves are
    // discarded, only a damaged entry matters here.
    const vrmcore::SZahlOrt ort{vrmdb::kSektionOptionen, option.GetKey()};
    const uint32_t id = option.GetID();
    if (IstKostenListe(id)) {
        std::array<uint32_t, 6> zahlen{};
        ParseWerteListe(option.GetStringWert(), zahlen, ort);
    } else if (id == OPT_WIRTSCHAFT) {
        // Two numbers per investment pair: 28 for the 14 pairs of InvestKosten.
        std::array<uint32_t, std::tuple_size_v<CProjekt2::InvestKosten> * 2> zahlen{};
        CProjekt2::ParseKostenListe(option.GetStringWert(), zahlen, ort);
    } else if (id == OPT_BKOSTEN_DATEN) {
        CProjekt2::BKostenDaten daten;
        CProjekt2::ParseBKostenListe(option.GetStringWert(), daten, ort);
    }
}

void COptionsManager::PruefeRegel(const COption& option) {
    const SFeldRegel* regel = OptionRegelVon(option.GetID());
    // Options without a field rule are not range-checked.
    if (!regel) return;
    const bool alsFloat = option.GetArt() == vrmFloat;
    // A long value is widened to double so one comparison serves both kinds.
    const double wert = alsFloat ? option.GetFloatWert() : option.GetLongWert();
    // A float holds the ends of the range as floats: 2.6 is stored a little above 2.6.
    const double min = alsFloat ? static_cast<float>(regel->min) : regel->min;
    const double max = alsFloat ? static_cast<float>(regel->max) : regel->max;
    // Both ends are inclusive: a value equal to min or max passes.
    if (wert >= min && wert <= max) return;
    CVRMString text;
    // The report quotes the text as the file holds it, read again from the section, not the parsed
    // number.
    IGlobal::ReadIniString(CVRMString(kOptionenSektion), option.GetKey(), text, CVRMString());
    vrmcore::ReportError(textid::kDatenbankDefekt,
                         CVRMString(kOptionenSektion) + u": " + option.GetKey() + u"=" + text);
}

// A name that neither database lists (an earlier version took any text for the default
// climate location) would give every new project, house or heat source a component it
// cannot read: the option takes its default, told once with the name it held. The file
// keeps that name until the options are saved.
void COptionsManager::PruefeVerweis(COption& option) {
    const auto verweise = OptionsVerweise();
    const auto verweis = std::find_if(verweise.begin(), verweise.end(),
                                      [&](const SOptionsVerweis& v) { return v.option == option.GetID(); });
    if (verweis == verweise.end()) return;
    const CVRMString name = option.GetStringWert();
    // The option's own default and the "no location" marker are accepted without looking them up.
    if (name == option.GetStandard().GetStringVal() || sprachmarke::Ist(textid::kOhneOrt, name)) return;
    CVRMStringArray namen;
    // The list is fetched with the same flag as the tariff list in ErzeugeOptionen; a name found
    // there is kept.
    CVRMdatenProvider::get().getListe(namen, verweis->liste, true);
    if (NameEnthalten(namen, name)) return;
    // The reset comes before the message, so the message's third value is the default the option
    // now holds, while name is the old text.
    option.ZurueckAufStandard();
    CVRMString text;
    text.Format(kVerweisFehlt, option.GetKey(), name, option.GetStringWert());
    vrmcore::MessageBox(text, textid::kProduktCaption, platform::mb::OK | platform::mb::ICONEXCLAMATION);
}

CVRMString COptionsManager::GetKey(uint32_t id) const {
    return GetOption(id).GetKey();
}

void COptionsManager::SaveOptions() {
    try {
        const CVRMString sektion(kOptionenSektion);
        for (const auto& [id, option] : m_optionen) {
            // Options with save flag 0 live in memory only; every table option has flag 1.
            if (option->GetSpeichern() == 0) continue;
            switch (option->GetArt()) {
                case vrmLong:
                    IGlobal::WriteIniLong(sektion, option->GetKey(), option->GetLongWert(), 0);
                    break;
                case vrmFloat:
                    IGlobal::WriteIniFloat(sektion, option->GetKey(), option->GetFloatWert(), 0);
                    break;
                case vrmString:
                    IGlobal::WriteIniString(sektion, option->GetKey(), option->GetStringWert(), 0);
                    break;
                // An option of any other kind throws, and the catch below turns that into the save
                // error before WriteIniValues is reached.
                default:
                    ThrowFehler(textid::kFalscheKonstante, u"COptionsManager::SaveOptions");
            }
        }
        // Called once after all options, so the user database goes to disk in one step.
        IGlobal::WriteIniValues();
    } catch (const std::exception&) {
        ThrowFehler(kSpeicherFehler, nullptr);
    }
}

bool COptionsManager::WieGespeichert() const {
    // True on an empty map; options with save flag 0 never count as a difference.
    return std::all_of(m_optionen.begin(), m_optionen.end(), [this](const auto& eintrag) {
        const COption& option = *eintrag.second;
        if (option.GetSpeichern() == 0) return true;
        // "Classic" is what every load makes it, whatever the file holds.
        if (option.GetID() == OPT_CLASSIC) return option.GetLongWert() == kKlassischGeladen;
        // Each option compares itself with the databases, using the program folder.
        return option.WieGespeichert(m_programmOrdner);
    });
}

void COptionsManager::DeleteOptions() {
    m_optionen.clear();
}

void COptionsManager::GetStringWert(uint32_t id, CVRMString& wert) const {
    wert = GetOption(id).GetStringWert();
    // Placeholders are expanded only on read, so the stored text, and what SaveOptions writes,
    // keeps them.
    if (IstReportPfad(id)) wert = ErsetzePlatzhalter(id, wert);
}

int32_t COptionsManager::GetLongWert(uint32_t id, int32_t& wert) const {
    const COption& option = GetOption(id);
    // Example: "100#200#0#0#0#50#" sums to 350. The sum is taken in 64 bits, so six 32-bit numbers
    // cannot overflow it, and is then converted by toInt32.
    if (IstKostenListe(id)) {
        std::array<uint32_t, 6> zahlen{};
        ParseWerteListe(option.GetStringWert(), zahlen, {vrmdb::kSektionOptionen, option.GetKey()});
        const uint64_t summe = std::accumulate(zahlen.begin(), zahlen.end(), uint64_t{0});
        wert = platform::toInt32(static_cast<double>(summe));
    } else {
        wert = option.GetLongWert();
    }
    // The value is both stored in wert and returned, so callers may use either.
    return wert;
}

float COptionsManager::GetFloatWert(uint32_t id, float& wert) const {
    wert = GetOption(id).GetFloatWert();
    return wert;
}

void COptionsManager::SetStringWert(uint32_t id, const CVRMString* wert) {
    if (COption* option = FindeOption(id)) option->SetStringWert(wert ? *wert : CVRMString());
}

void COptionsManager::SetLongWert(uint32_t id, int32_t wert) {
    COption* option = FindeOption(id);
    if (!option) return;
    if (!IstKostenListe(id)) {
        option->SetLongWert(wert);
        return;
    }
    // The whole list becomes five zeros and the value, each followed by "#".
    CVRMString liste;
    // Example: wert 350 gives "0#0#0#0#0#350#", which GetLongWert reads back as 350; how the
    // earlier total was spread over the six entries is lost.
    for (uint32_t zahl : {0u, 0u, 0u, 0u, 0u, static_cast<uint32_t>(wert)}) {
        CVRMString text;
        text.Format(textid::kFormatU, zahl);
        liste += text;
        liste += u'#';
    }
    option->SetStringWert(liste);
}

void COptionsManager::SetFloatWert(uint32_t id, float wert) {
    if (COption* option = FindeOption(id)) option->SetFloatWert(wert);
}

void COptionsManager::SetzeStandard(uint32_t id, int flush) {
    COption* option = FindeOption(id);
    if (!option) return;
    // The stored entry is removed first so that load finds no user value; resetting before load
    // leaves the default in place when no database has the key.
    IGlobal::DeleteKeyInSection(CVRMString(kOptionenSektion), option->GetKey(), flush);
    option->ZurueckAufStandard();
    option->load(m_programmOrdner);
}

COption* COptionsManager::FindeOption(uint32_t id) const {
    // Keys are 16-bit: a larger id would be truncated to another option's id, so it is treated as
    // unknown.
    if (id > 0xFFFF) return nullptr;
    const auto it = m_optionen.find(static_cast<uint16_t>(id));
    return it != m_optionen.end() ? it->second.get() : nullptr;
}

void COptionsManager::AddStringOption(uint32_t id, const CVRMString& key,
                                      const CVRMString& standard, int32_t speichern) {
    Add(std::make_unique<COption>(id, key, standard, speichern));
}

void COptionsManager::AddLongOption(uint32_t id, const CVRMString& key, int32_t standard,
                                    int32_t speichern) {
    Add(std::make_unique<COption>(id, key, standard, speichern));
}

void COptionsManager::AddFloatOption(uint32_t id, const CVRMString& key, float standard,
                                     int32_t speichern) {
    Add(std::make_unique<COption>(id, key, standard, speichern));
}

void COptionsManager::Add(std::unique_ptr<COption> option) {
    const auto id = static_cast<uint16_t>(option->GetID());
    // operator[] replaces any option with the same id, destroying the earlier one.
    m_optionen[id] = std::move(option);
}

COption& COptionsManager::GetOption(uint32_t id) const {
    COption* option = FindeOption(id);
    if (!option) {
        CVRMString text;
        // The message is text 3440 with the id filled in.
        text.Format(kNichtGefunden, id);
        ThrowFehlerText(text, nullptr);
    }
    return *option;
}

CVRMString COptionsManager::ErsetzePlatzhalter(uint32_t id, CVRMString wert) const {
    CVRMString datenOrdner;
    // The data folder is fetched only when the text begins with its placeholder; otherwise
    // ErsetzeAmAnfang gets an empty replacement it does not use.
    if (wert.view().starts_with(vrmdb::kPlatzhalterDataDir)) IGlobal::GetDatenDir(datenOrdner);
    ErsetzeAmAnfang(wert, vrmdb::kPlatzhalterDataDir, datenOrdner);
    // The install placeholder becomes the program folder, which ends in its separator, followed by
    // the language text for the templates folder.
    ErsetzeAmAnfang(wert, vrmdb::kPlatzhalterInstDir,
                    m_programmOrdner + CVRMString(kVorlagenOrdner, nullptr));
    // The doc command is computed only when needed, since DocKommando calls the callback each
    // time.
    if (wert.view().starts_with(vrmdb::kPlatzhalterDocApp))
        ErsetzeAmAnfang(wert, vrmdb::kPlatzhalterDocApp, DocKommando());
    // An empty report application falls back to the doc command only when option OPT_RMW reads as
    // 1.
    if (id == OPT_REPORT_APP && wert.IsEmpty()) {
        int32_t rmw = 0;
        if (GetLongWert(OPT_RMW, rmw) == 1) wert = DocKommando();
    }
    return wert;
}

CVRMString COptionsManager::DocKommando() const {
    // Before SetUmgebung the callback is empty and the command is an empty text.
    return m_docKommando ? m_docKommando() : CVRMString();
}
