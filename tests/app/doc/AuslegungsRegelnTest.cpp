// The limits of the design checks at their boundaries, and temperatures below zero
// compared as the signed numbers they are.
#include "app/doc/AuslegungsRegeln.h"

#include <gtest/gtest.h>

#include "model/heatpump/WPGrenzen.h"
#include "model/source/StroemungsGrenzen.h"

namespace {

TEST(AuslegungsRegelnTest, GrenzenDerAuslegung) {
    // The heat pump may lack up to 0.11 kW (the requirement built as P + 0.11 exactly).
    const float p = 7.4f;
    EXPECT_FALSE(wpgrenze::LeistungZuKlein(p, p + 0.11f));
    EXPECT_TRUE(wpgrenze::LeistungZuKlein(p, p + 0.12f));
    EXPECT_FALSE(wpgrenze::LeistungZuKlein(p, p));

    // The maximum flow temperature counts as the whole degree it rounds to.
    for (const auto& [max, ganz] : {std::pair{59.6f, 60}, std::pair{59.4f, 59}, std::pair{-2.6f, -3}})
        EXPECT_EQ(wpgrenze::MaxVorlauf(max), ganz) << max;
    // A flow may pass it by 0.5 K, no more; a heat pump whose maximum is below zero
    // reaches no flow temperature above it. The building's page and the project's
    // calculation take the same rule.
    struct Vorlauf {
        int32_t maxVorlauf;
        float vorlauf;
        bool darueber;
    };
    for (const Vorlauf& f : {Vorlauf{55, 55.5f, false}, Vorlauf{55, 55.6f, true}, Vorlauf{55, 40.0f, false},
                             Vorlauf{-5, 35.0f, true}, Vorlauf{-5, -5.5f, false}, Vorlauf{-3, 35.0f, true},
                             Vorlauf{35, 35.0f, false}, Vorlauf{35, 36.0f, true}})
        EXPECT_EQ(wpgrenze::VorlaufUeberWP(f.vorlauf, f.maxVorlauf), f.darueber) << f.maxVorlauf << " / " << f.vorlauf;
    // The whole degree a flow counts as is the least maximum it passes by no more than half a
    // degree: the figure a refusal names as the maximum the heat pump must reach.
    for (const auto& [vorlauf, ganz] : {std::pair{60.5f, 60}, std::pair{60.6f, 61}, std::pair{60.9f, 61},
                                        std::pair{61.5f, 61}, std::pair{61.6f, 62}, std::pair{35.0f, 35},
                                        std::pair{-5.5f, -6}, std::pair{-5.4f, -5}}) {
        EXPECT_EQ(wpgrenze::VorlaufGanz(vorlauf), ganz) << vorlauf;
        EXPECT_FALSE(wpgrenze::VorlaufUeberWP(vorlauf, ganz)) << vorlauf;
        EXPECT_TRUE(wpgrenze::VorlaufUeberWP(vorlauf, ganz - 1)) << vorlauf;
    }

    // A feed temperature below zero is below the limit.
    EXPECT_FALSE(auslegung::EinspeisungZuWarm(-4, 60));
    EXPECT_FALSE(auslegung::EinspeisungZuWarm(60, 60));
    EXPECT_TRUE(auslegung::EinspeisungZuWarm(61, 60));
}

TEST(AuslegungsRegelnTest, ReynoldsZahlInDreiBereichen) {
    const std::pair<float, TStroemung> faelle[] = {
        {0.0f, TStroemung::zuLangsam},    {999.0f, TStroemung::zuLangsam},
        {999.9f, TStroemung::zuLangsam},  {1000.0f, TStroemung::gut},
        {2300.0f, TStroemung::gut},       {3500.0f, TStroemung::gut},
        {3500.1f, TStroemung::schnell},   {9000.0f, TStroemung::schnell},
    };
    for (const auto& [re, urteil] : faelle) EXPECT_EQ(BeurteileReynolds(re), urteil) << re;
}

TEST(AuslegungsRegelnTest, SteigungDerQuellentemperatur) {
    // 2 °C at -12 °C rising to 8 °C at +12 °C: 6 K over 24 K.
    EXPECT_FLOAT_EQ(auslegung::QuellTempSteigung(2.0f, 8.0f, -12, 12), 0.25f);
    // Design temperature and heating limit at one temperature: flat, never a division by 0.
    EXPECT_EQ(auslegung::QuellTempSteigung(2.0f, 8.0f, 10, 10), 0.0f);
}

}  // namespace
