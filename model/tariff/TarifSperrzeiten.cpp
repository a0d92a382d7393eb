// The period form of a tariff's blocking times: up to four periods of the day, each with a
// switch and its first and end hour, summed into the blocked hours of each tariff window.
#include <algorithm>
#include <bitset>

#include "core/db/Global.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/tariff/Tarif2.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr int kPerioden = 4;
// "Tariff '%s': its blocking periods block %i hours during one tariff window; %i hours, the
// most a tariff takes, were taken over."
constexpr unsigned kSperrzeitBegrenzt = 5901;
constexpr unsigned kTag = 24;

using Stunden = std::bitset<kTag>;

struct SSperrPeriode {
    bool aktiv = false;
    unsigned von = 0;
    unsigned bis = 0;
};

CVRMString Schluessel(const char16_t* stamm, int periode) {
    return platform::format(u"%s%i", CVRMString(stamm), periode);
}

// The stems of a period's keys: its switch, its first hour, its end hour.
constexpr const char16_t* kSchalter = u"SperrZ";
constexpr const char16_t* kVon = u"SZVon";
constexpr const char16_t* kBis = u"SZBis";

// Reading the periods never fails: a missing entry reads 0.
SSperrPeriode LesePeriode(const CVRMString& section, int periode) {
    SSperrPeriode p;
    p.aktiv = IGlobal::ReadIniInt(section, Schluessel(kSchalter, periode), 0) != 0;
    p.von = static_cast<unsigned>(IGlobal::ReadIniInt(section, Schluessel(kVon, periode), 0));
    p.bis = static_cast<unsigned>(IGlobal::ReadIniInt(section, Schluessel(kBis, periode), 0));
    return p;
}

// The hours from `von` up to `bis`, going round midnight. From an hour to the same hour is
// the whole day for a tariff window and nothing for a blocking period.
Stunden StundenVonBis(unsigned von, unsigned bis, bool gleichIstGanzerTag) {
    von %= kTag;
    bis %= kTag;
    Stunden s;
    if (von == bis) {
        if (gleichIstGanzerTag) s.set();
        return s;
    }
    for (unsigned h = von; h != bis; h = (h + 1) % kTag) s.set(h);
    return s;
}

// The hours that the period and the window share. Counting hour by hour rather than by
// comparing the ends keeps periods in the part of a window after midnight, and periods
// that reach round both ends of a window, right.
unsigned GemeinsameStunden(const SSperrPeriode& p, const STarifFenster& fenster) {
    if (!p.aktiv) return 0;
    const Stunden periode = StundenVonBis(p.von, p.bis, false);
    const Stunden tarif = StundenVonBis(fenster.von, fenster.bis, true);
    return static_cast<unsigned>((periode & tarif).count());
}

}  // namespace

std::vector<CVRMString> CTarif2::PeriodenSchluessel() {
    std::vector<CVRMString> keys;
    for (int periode = 1; periode <= kPerioden; ++periode)
        for (const char16_t* stamm : {kSchalter, kVon, kBis}) keys.push_back(Schluessel(stamm, periode));
    return keys;
}

bool CTarif2::HatPeriodenForm() const {
    // The key of the blocked hours of tariff 1 holds the switch of period 1 in the period
    // form: a whole number there means the record has not been converted yet. A whole
    // number in a record without periods is no switch but the hours it says.
    const CVRMString section = getConsumerName();
    const auto eintrag = [&section](const CVRMString& key) {
        CVRMString text;
        IGlobal::ReadIniString(section, key, text, CVRMString());
        return text;
    };
    const CVRMString sperrzeit = eintrag(CVRMwerteListe::getKey(ID_SperrZ1));
    if (sperrzeit.Find(u'.') >= 0 || sperrzeit.Find(u',') >= 0) return false;
    for (int periode = 1; periode <= kPerioden; ++periode)
        if (!eintrag(Schluessel(kVon, periode)).IsEmpty() || !eintrag(Schluessel(kBis, periode)).IsEmpty())
            return true;
    return false;
}

bool CTarif2::SperrzeitWaehrendTarif(int periode, const STarifFenster& fenster) const {
    if (periode < 1 || periode > kPerioden)
        ThrowFehler(textid::kFalscheKonstante, u"CTarif2::SperrzeitWaehrendTarif");
    return GemeinsameStunden(LesePeriode(getConsumerName(), periode), fenster) > 0;
}

int16_t CTarif2::GetSperrzeitWaehrendTarif(int periode, const STarifFenster& fenster) const {
    if (periode < 1 || periode > kPerioden)
        ThrowFehler(textid::kFalscheKonstante, u"CTarif2::GetSperrzeitWaehrendTarif");
    return static_cast<int16_t>(
        GemeinsameStunden(LesePeriode(getConsumerName(), periode), fenster));
}

void CTarif2::BerechneSperrzeiten() {
    const STarifFenster fenster1{UInt(ID_Von1), UInt(ID_Bis1)};
    const STarifFenster fenster2{UInt(ID_Von2), UInt(ID_Bis2)};
    int stunden1 = 0;
    int stunden2 = 0;
    for (int periode = 1; periode <= kPerioden; ++periode) {
        stunden1 += GetSperrzeitWaehrendTarif(periode, fenster1);
        stunden2 += GetSperrzeitWaehrendTarif(periode, fenster2);
    }
    // Periods may block a whole window; the program reads, and the tariff page takes, no
    // more than the blocking-hour range, so that the tariff's save loads again. The user
    // is told, since the tariff then blocks less than its periods did; once, not at every
    // load of the record that finds its hours converted already.
    const float hoechstens = static_cast<float>(feldregel::kSperrzeit.max);
    const auto setze = [this, hoechstens](TKelvoDatenID id, int stunden) {
        const float neu = std::min(static_cast<float>(stunden), hoechstens);
        CVRMwert& wert = m_werte.get(id);
        if (wert.GetFloatVal() == neu) return;
        if (static_cast<float>(stunden) > hoechstens) {
            CVRMString text;
            text.Format(kSperrzeitBegrenzt, getConsumerName(), stunden, static_cast<int>(hoechstens));
            KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                                   platform::mb::OK | platform::mb::ICONINFORMATION);
        }
        wert = neu;
    };
    // In memory only: opening a project writes nothing, and the file keeps the periods until
    // the user saves the tariff on its page.
    setze(ID_SperrZ1, stunden1);
    setze(ID_SperrZ2, stunden2);
}
