#pragma once
// The trace of a run: the files the program writes in its folder (the user databases, the
// profile, the configuration) as each step left them, kept whenever a step changed one of
// them. A failed seed looks in it for the step that first wrote what its fault tells of,
// and lays a stand out again in a fresh folder to see whether the fault shows from there.
// Only what changed is read: a step that writes nothing costs a few looks at the files'
// stamps.
#include <QByteArray>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/ui/zufall/GemeldeteWerte.h"
#include "tests/support/FixtureDatabase.h"

namespace zufall {

// The folder's files after the step `schritt` (-1: as the first start left them).
struct SStand {
    long schritt = -1;
    std::string projektVorn;  // the project in front after the step
    std::map<std::string, std::shared_ptr<const QByteArray>> dateien;  // name -> compressed bytes
};

class CSpur {
  public:
    CSpur() = default;
    explicit CSpur(std::filesystem::path ordner) : m_ordner(std::move(ordner)) {}

    // After the step `schritt`: a stand when a file changed since the last one, with the
    // project in front then (asked only for a stand).
    void Nimm(long schritt, const std::function<std::string()>& projektVorn = {});
    const std::vector<SStand>& Staende() const { return m_staende; }

    // The stand's files written into `ziel`, over those there.
    static void LegeAus(const SStand& stand, const std::filesystem::path& ziel);
    // The step whose stand first holds the values in a user database; -1 when none does.
    static long ErsterMit(const std::vector<SStand>& staende, const std::vector<SGemeldeterWert>& werte);
    // The steps that wrote what the user databases hold after the step `bis` of the records
    // `namen` tell of (a name, a record named after it as "name_...", the record a name's
    // prefix names) and of the records their entries name: for each, the step that first
    // wrote it and the last that changed it. Names are compared in lower case.
    static std::vector<long> Schreiber(const std::vector<SStand>& staende, long bis, const std::vector<std::string>& namen);

  private:
    std::filesystem::path m_ordner;
    std::map<std::string, testsupport::FileStamp> m_stempel;
    std::vector<SStand> m_staende;
};

}  // namespace zufall
