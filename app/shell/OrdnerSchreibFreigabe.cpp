#include "app/shell/OrdnerSchreibFreigabe.h"

#include "app/shell/OrdnerZugang.h"
#include "platform/ui/SingleInstance.h"

namespace {

constexpr unsigned kNurLesenNichtGespeichert = 7930;  // "The program folder\n%s\nis read-only for you: ..."
constexpr unsigned kSperreVerloren = 7931;            // "The lock file\n%s\nwas removed or replaced ..."
constexpr unsigned kSperreNichtWieder = 7932;         // "The lock file\n%s\nwas removed or replaced and cannot ..."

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
    if (!m_instanz) return text;
    switch (m_instanz->pruefeSperre()) {
        case ui::Sperre::Gehalten:
            break;
        case ui::Sperre::Belegt:
            text.Format(kSperreVerloren, PfadText(m_sperrDatei), PfadText(m_ordner));
            break;
        case ui::Sperre::Unmoeglich:
            text.Format(kSperreNichtWieder, PfadText(m_sperrDatei), PfadText(m_ordner));
            break;
    }
    return text;
}
