#pragma once
// The kinds of a heat source (its value 246) and the operating modes of the heating system
// (value 268 of the first source) by name, with what each of them implies. The numbers are
// the ones stored in the users' files and in the shipped data: they never change.

namespace quellart {

constexpr int kSonde = 0;           // vertical ground probe
constexpr int kFlachkollektor = 1;  // horizontal ground collector
constexpr int kLuft = 2;            // outdoor air
constexpr int kWasser = 3;          // ground water
constexpr int kErdRohre = 4;        // earth-air tubes
constexpr int kKollektorForm2 = 5;  // second ground-collector form
constexpr int kLuftKonstant = 6;    // air at a given constant temperature
constexpr int kAnzahl = 7;

// The sources that draw their heat from the ground through a brine circuit: they have a
// ground temperature that follows the extraction, a brine and its limits.
constexpr bool IstErdreich(int art) {
    return art == kSonde || art == kFlachkollektor || art == kErdRohre || art == kKollektorForm2;
}

constexpr bool IstLuft(int art) {
    return art == kLuft || art == kLuftKonstant;
}

}  // namespace quellart

namespace betrweise {

constexpr int kMonoenergetischParallel = 0;
constexpr int kMonovalent = 1;
constexpr int kBivalentParallel = 2;
constexpr int kMonoenergetischAlternativ = 3;
constexpr int kBivalentAlternativ = 4;
constexpr int kMonoenergetischTeilparallel = 5;
constexpr int kBivalentTeilparallel = 6;
constexpr int kMonoenergetischRLanhebung = 7;  // parallel, with return-flow raising
constexpr int kBivalentRLanhebung = 8;         // parallel, with return-flow raising
constexpr int kAnzahl = 9;
// The user chooses among the first seven; the last two come only from older files.
constexpr int kWaehlbar = 7;

// A heating element of the heat pump covers what the heat pump cannot.
constexpr bool IstMonoEnergetisch(int modus) {
    return modus == kMonoenergetischParallel || modus == kMonoenergetischAlternativ ||
           modus == kMonoenergetischTeilparallel || modus == kMonoenergetischRLanhebung;
}

// A second heat generator of its own kind covers what the heat pump cannot.
constexpr bool IstBivalent(int modus) {
    return modus == kBivalentParallel || modus == kBivalentAlternativ ||
           modus == kBivalentTeilparallel || modus == kBivalentRLanhebung;
}

constexpr bool IstMonoValent(int modus) {
    return modus == kMonovalent;
}

// Below the bivalence point the heat pump goes on running beside the second generator, at
// least partly...
constexpr bool IstParallel(int modus) {
    return modus == kMonoenergetischParallel || modus == kBivalentParallel ||
           modus == kMonoenergetischTeilparallel || modus == kBivalentTeilparallel ||
           modus == kMonoenergetischRLanhebung || modus == kBivalentRLanhebung;
}

// ...or stops below it and leaves the whole load to the second generator. The monovalent
// mode is neither.
constexpr bool IstAlternativ(int modus) {
    return modus == kMonoenergetischAlternativ || modus == kBivalentAlternativ;
}

// Parallel from the bivalence point down to the design temperature, not only partly.
constexpr bool IstVollParallel(int modus) {
    return modus == kMonoenergetischParallel || modus == kBivalentParallel;
}

constexpr bool IstMitRLanhebung(int modus) {
    return modus == kMonoenergetischRLanhebung || modus == kBivalentRLanhebung;
}

// Every mode but the monovalent one has a bivalence point where the second generator sets in.
constexpr bool MitBivalenzPunkt(int modus) {
    return IstMonoEnergetisch(modus) || IstBivalent(modus);
}

}  // namespace betrweise
