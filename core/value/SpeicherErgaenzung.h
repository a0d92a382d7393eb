#pragma once
// What a save must carry along when it has written certain records: a component that an
// opening took in memory for its project's empty link becomes a record of the file only
// together with its list entry and the project's link to it. Every save that is about to
// reach the file (CSpeicherVorgang::Abschliessen, SchreibeEntwurf) runs the registered
// steps first, inside the save, so that what they write joins its one write.
#include <functional>

class CSpeicherErgaenzung {
  public:
    // Registered for the lifetime of the object.
    explicit CSpeicherErgaenzung(std::function<void()> schritt);
    ~CSpeicherErgaenzung();
    CSpeicherErgaenzung(const CSpeicherErgaenzung&) = delete;
    CSpeicherErgaenzung& operator=(const CSpeicherErgaenzung&) = delete;

    // Every registered step, in the order registered. A step may register or drop others.
    static void FuehreAus();

  private:
    std::function<void()> m_schritt;
};
