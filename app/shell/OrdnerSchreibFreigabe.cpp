#include "app/shell/OrdnerSchreibFreigabe.h"

#include "app/shell/OrdnerZugang.h"
#include "platform/ui/SingleInstance.h"

namespace {

constexpr unsigned kNurLesenNichtGespeichert = 7930;  // "The program folder\n%s\nis read-only for you: ..."
constexpr unsigned kSperreVerloren = 7931;            // "The lock file\n%s\nwas removed or replaced ..."
constexpr unsigned kSperreNichtWieder = 7932;         // "The lock file\n%s\nwas removed or replaced and cannot ..."
constexpr unsigned kKeineSperrDatei = 7933;           // "The lock file\n%s\nis not a plain file, ... Nothing was saved."
constexpr unsigned kSperrDateiErsetzt = 7934;  // "The lock file\n%s\nwas replaced ... not a plain file ..."
constexpr unsigned kOrdnerWeg = 7935;          // "The program folder\n%s\nwas moved or removed ..."
constexpr unsigned kSperrePlatteVoll = 7936;   // "The lock file\n%s\nwas removed ... cannot be made again: %s ..."
constexpr unsigned kSperreNichtOffen = 7937;   // "The lock file\n%s\n... cannot be opened again: %s ..."

}  // namespace

COrdnerSchreibFreigabe::COrdnerSchreibFreigabe(const SOrdnerZugang& zugang,
                                               const std::unique_ptr<ui::SingleInstance>& instanz,
                                               std::filesystem::path ordner, std::filesystem::path sperrDatei)
    : m_zugang(zugang),
      m_instanz(instanz),
      m_ordner(std::move(ordner)),
      m_sperrDatei(std::move(sperrDatei)),
      m_vorher(CIniFile::SetzeSchreibFreigabe([this] { return Pruefe(); })) {}

COrdnerSchreibFreigabe::~COrdnerSchreibFreigabe() {
    CIniFile::SetzeSchreibFreigabe(std::move(m_vorher));
}

CVRMString COrdnerSchreibFreigabe::Pruefe() const {
    CVRMString text;
    if (m_zugang.art == SOrdnerZugang::Art::NurLesen) {
        text.Format(kNurLesenNichtGespeichert, PfadText(m_ordner));
        return text;
    }
    if (m_zugang.art == SOrdnerZugang::Art::KeineSperrDatei) {
        text.Format(kKeineSperrDatei, PfadText(m_sperrDatei), PfadText(m_ordner));
        return text;
    }
    if (!m_instanz) return text;
    switch (m_instanz->pruefeSperre()) {
        case ui::Sperre::Gehalten:
            break;
        case ui::Sperre::Belegt:
            text.Format(kSperreVerloren, PfadText(m_sperrDatei), PfadText(m_ordner));
            break;
        case ui::Sperre::KeineDatei: {
            const CVRMString besitzer = BesitzerText(m_instanz->sperrBesitzer());
            text.Format(kSperrDateiErsetzt, PfadText(m_sperrDatei), besitzer, PfadText(m_ordner), besitzer);
            break;
        }
        case ui::Sperre::OrdnerWeg:
            text.Format(kOrdnerWeg, PfadText(m_ordner));
            break;
        case ui::Sperre::Unmoeglich: {
            const int fehler = m_instanz->sperrFehler();
            if (KeinRecht(fehler) || fehler == 0)
                text.Format(kSperreNichtWieder, PfadText(m_sperrDatei), PfadText(m_ordner));
            else
                text.Format(PlatteVoll(fehler) ? kSperrePlatteVoll : kSperreNichtOffen, PfadText(m_sperrDatei),
                            GrundText(fehler), PfadText(m_ordner));
            break;
        }
    }
    return text;
}
