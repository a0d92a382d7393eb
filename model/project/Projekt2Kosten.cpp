// The cost data of the economics comparison and the heating systems to compare, each kept
// as a text of numbers with "#" behind every number.
#include <algorithm>
#include <exception>
#include <tuple>
#include <numeric>
#include <string_view>
#include <vector>

#include "core/db/SectionNames.h"
#include "core/text/TextIdConstants.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/project/Projekt2.h"
#include "platform/numbers/Numbers.h"

namespace {

// Written after every number of a stored list, and searched for by Zahlentexte when a list is read
// back.
constexpr char16_t kTrenner = u'#';
using platform::StoredNumber;

// Per heating kind: the project's value, the program's cost list and its number option.
struct SKostenArt {
    TKelvoDatenID id;
    TOptionID listenOption;
    TOptionID zahlOption;
};
// Indexed by the heating kind passed as `art`, so row i belongs to kind i in every method below.
constexpr SKostenArt kKostenArten[] = {
    {ID_ZKostenWP, OPT_ZKOSTEN_WP, OPT_WKOSTEN_WP},
    {ID_ZKostenOel, OPT_ZKOSTEN_OEL, OPT_WKOSTEN_OEL},
    {ID_ZKostenGas, OPT_ZKOSTEN_GAS, OPT_WKOSTEN_GAS},
    {ID_ZKostenNSp, OPT_ZKOSTEN_NSPEICHER, OPT_WKOSTEN_NSPEICHER},
    {ID_ZKostenEDi, OPT_ZKOSTEN_ELEKTRISCH, OPT_WKOSTEN_ELEKTRISCH},
    {ID_ZKostenZET, OPT_ZKOSTEN_ZET, OPT_WKOSTEN_ZET},
};

// Checks `art` against 0..CProjekt2::kKostenArten-1 before indexing, and reports a value outside
// that range through ThrowFehler with the calling method's name.
const SKostenArt& KostenArt(int art, const char16_t* ort) {
    if (art < 0 || art >= CProjekt2::kKostenArten) ThrowFehler(textid::kFalscheKonstante, ort);
    return kKostenArten[art];
}

// The texts before each "#", at most `max`; a last number without one is not read.
std::vector<std::u16string_view> Zahlentexte(std::u16string_view text, size_t max) {
    // Example: "1#2#3#" with max 2 gives "1" and "2"; an empty text gives no parts, so readers
    // keep their zero defaults.
    std::vector<std::u16string_view> teile;
    size_t start = 0;
    while (teile.size() < max) {
        const size_t ende = text.find(kTrenner, start);
        if (ende == std::u16string_view::npos) break;
        teile.push_back(text.substr(start, ende - start));
        start = ende + 1;
    }
    return teile;
}

// Formats one value with the given text format and appends the separator; the float overload below
// does the same for prices.
CVRMString Zahl(unsigned formatId, uint32_t wert) {
    CVRMString text;
    text.Format(formatId, wert);
    return text + kTrenner;
}

// Where the project keeps a cost list, named when the list is damaged.
vrmcore::SZahlOrt Ort(const CVRMString& projekt, TKelvoDatenID id) {
    return {projekt, CVRMwerteListe::getKey(id)};
}

CVRMString Zahl(unsigned formatId, float wert) {
    CVRMString text;
    text.Format(formatId, wert);
    return text + kTrenner;
}

}  // namespace

bool CProjekt2::HatDetaillierteZKosten(int art) const {
    const SKostenArt& k = KostenArt(art, u"CProjekt2::HatDetaillierteZKosten");
    return !Text(k.id).IsEmpty();
}

void CProjekt2::GetZusatzKosten(int art, ZusatzKosten& kosten) {
    PruefeInit(u"CProjekt2::GetZusatzKosten()");
    // Zeroed first, so any entries that the parsed list does not set read as 0.
    kosten.fill(0);
    const SKostenArt& k = KostenArt(art, u"CProjekt2::GetZusatzKosten");
    // The project's own detailed costs win; the program's option list and number option are used
    // only while the project's text is empty.
    if (HatDetaillierteZKosten(art)) {
        IKelvoOptionen::ParseWerteListe(Text(k.id), kosten, Ort(getConsumerName(), k.id));
        return;
    }
    IKelvoOptionen& optionen = GetKelvoApp().GetOptionsManager();
    CVRMString liste;
    optionen.GetStringWert(k.listenOption, liste);
    IKelvoOptionen::ParseWerteListe(liste, kosten,
                                    {vrmdb::kSektionOptionen, optionen.GetKey(k.listenOption)});
    int32_t zahl = 0;
    optionen.GetLongWert(k.zahlOption, zahl);
    // The number option replaces the list's third entry; a zero or negative option gives 0, so -5
    // becomes 0.
    kosten[2] = zahl > 0 ? static_cast<uint32_t>(zahl) : 0u;
}

uint32_t CProjekt2::GetZusatzKostenSumme(int art) {
    ZusatzKosten kosten;
    GetZusatzKosten(art, kosten);
    // Sums all entries of whichever source GetZusatzKosten chose.
    return std::accumulate(kosten.begin(), kosten.end(), uint32_t{0});
}

void CProjekt2::SetZusatzKosten(int art, const ZusatzKosten& kosten) {
    PruefeInit(u"CProjekt2::SetZusatzKosten()");
    CVRMString text;
    // Each entry becomes its decimal value and "#", so {10, 0, 5} gives "10#0#5#".
    for (uint32_t wert : kosten) text += platform::format(u"%u#", wert);
    const SKostenArt& k = KostenArt(art, u"CProjekt2::SetZusatzKosten");
    SetWert(k.id, CVRMVariant(text), true);
}

void CProjekt2::GetInvestKosten(InvestKosten& kosten) const {
    PruefeInit(u"CProjekt2::GetInvestKosten()");
    // Holds two numbers per InvestKosten entry and is zero-initialized, so pairs that a short
    // stored text does not reach stay 0.
    std::array<uint32_t, std::tuple_size_v<InvestKosten> * 2> zahlen{};
    ParseKostenListe(Text(ID_Wirtschaft), zahlen, Ort(getConsumerName(), ID_Wirtschaft));
    // Pairs are interleaved: "1#2#3#4#" gives kosten[0] = {1, 2} and kosten[1] = {3, 4}.
    for (size_t i = 0; i < kosten.size(); ++i) kosten[i] = {zahlen[2 * i], zahlen[2 * i + 1]};
}

void CProjekt2::SetInvestKosten(const InvestKosten& kosten, bool speichern) {
    PruefeInit(u"CProjekt2::SetInvestKosten()");
    CVRMString text;
    for (const SInvestPaar& paar : kosten)
        text += Zahl(textid::kFormatU, paar.erster) + Zahl(textid::kFormatU, paar.zweiter);
    SetWert(ID_Wirtschaft, CVRMVariant(text), speichern);
}

void CProjekt2::GetBKostenDaten(BKostenDaten& daten) const {
    PruefeInit(u"CProjekt2::GetBKostenDaten()");
    ParseBKostenListe(Text(ID_BKostenDaten), daten, Ort(getConsumerName(), ID_BKostenDaten));
}

void CProjekt2::SetBKostenDaten(const BKostenDaten& daten) {
    PruefeInit(u"CProjekt2::SetBKostenDaten()");
    // Passes 2, so prices are stored in the two-place format.
    SetWert(ID_BKostenDaten, CVRMVariant(FormatBKostenListe(daten, 2)), true);
}

void CProjekt2::ParseBKostenListe(std::u16string_view text, BKostenDaten& daten,
                                  const vrmcore::SZahlOrt& ort) {
    BKostenDaten gelesen{};
    // Even positions hold a pair's float price and odd positions its count: "12.5#3#" fills
    // gelesen[0] with wert 12.5 and zahl 3, and later pairs stay zero.
    const auto zahlen = Zahlentexte(text, gelesen.size() * 2);
    for (size_t i = 0; i < zahlen.size(); ++i) {
        SBKostenPaar& paar = gelesen[i / 2];
        if (i % 2 == 0)
            paar.wert = static_cast<float>(
                vrmcore::GespeichertesElement(zahlen[i], StoredNumber::Float, ort));
        else
            paar.zahl = static_cast<uint32_t>(
                vrmcore::GespeichertesElement(zahlen[i], StoredNumber::UInt32, ort));
    }
    // daten is replaced only after every element was read, so if reading throws, the caller's data
    // is left as it was.
    daten = gelesen;
}

CVRMString CProjekt2::FormatBKostenListe(const BKostenDaten& daten, int preisStellen) {
    // Only 2 selects kFormatFloat2; any other value, not only 1, selects kFormatFloat1.
    const unsigned preisFormat = preisStellen == 2 ? textid::kFormatFloat2 : textid::kFormatFloat1;
    CVRMString text;
    for (const SBKostenPaar& paar : daten) {
        text += Zahl(preisFormat, paar.wert);
        text += platform::format(u"%u#", paar.zahl);
    }
    return text;
}

void CProjekt2::ParseKostenListe(std::u16string_view text, std::span<uint32_t> zahlen,
                                 const vrmcore::SZahlOrt& ort) {
    const auto teile = Zahlentexte(text, zahlen.size());
    // Missing trailing numbers stay 0, and numbers beyond the span are never read because
    // Zahlentexte stops at zahlen.size().
    std::vector<uint32_t> gelesen(zahlen.size(), 0u);
    for (size_t i = 0; i < teile.size(); ++i)
        gelesen[i] = static_cast<uint32_t>(
            vrmcore::GespeichertesElement(teile[i], StoredNumber::UInt32, ort));
    // The span is written only after all parts were read, so a throw while reading leaves it
    // unchanged.
    std::copy(gelesen.begin(), gelesen.end(), zahlen.begin());
}

bool CProjekt2::HatWert476() const {
    PruefeInit(u"CProjekt2::HatWert476");
    // True once the investment text holds any characters, even text with no "#" that yields no
    // numbers.
    return !Text(ID_Wirtschaft).IsEmpty();
}

bool CProjekt2::HatWert480() const {
    PruefeInit(u"CProjekt2::HatWert480");
    return !Text(ID_BKostenDaten).IsEmpty();
}

void CProjekt2::GetHeizsystemJN(HeizsystemFlags& flags) const {
    try {
        PruefeInit(u"CProjekt2::GetHeizsystemJN()");
        // Every system starts enabled, and only a '0' at its position turns it off, so a short
        // text or any other character keeps 1: "10" gives {1, 0, 1, 1, ...}.
        flags.fill(1);
        const CVRMString text = Text(ID_HeizsystemJN);
        for (size_t i = 0; i < text.size() && i < flags.size(); ++i)
            if (text[i] == u'0') flags[i] = 0;
    } catch (const std::exception&) {
        ThrowFehler(textid::kKeineErgebnisse, u"Projekt::HeizsystemJN");
    }
}

void CProjekt2::SetHeizsystemJN(const HeizsystemFlags& flags, bool speichern) {
    PruefeInit(u"CProjekt2::SetHeizsystemJN()");
    CVRMString text;
    // Only exactly 1 writes '1'; any other value, such as 2, writes '0'.
    for (int flag : flags) text += flag == 1 ? u'1' : u'0';
    // Without speichern only the in-memory value changes, and SetWert is not called.
    if (speichern)
        SetWert(ID_HeizsystemJN, CVRMVariant(text), true);
    else
        m_werte.get(ID_HeizsystemJN) = text;
}
