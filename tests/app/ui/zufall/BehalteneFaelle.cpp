// Short runs of the random user that once failed, kept as the shrinking of their seed left
// them (ZufallsTest.cpp prints each as a line of this table): the seed and the few steps
// that showed the fault, each run as its seed's run with only those steps, and the projects
// opened again after Exit and a new start at its end. Each must now run without a fault.
//
// A step does what its seed and number draw on the windows in front at that time, so a
// change of the random user's choices can make a kept case do other things: the actions it
// took when it was kept stand above it, to write it as a user test of its own then.
// A case whose fault is not yet mended waits with DISABLED_ in front of its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ui/zufall/ZufallsFixture.h"

namespace {

struct SFall {
    const char* name;
    unsigned samen;
    std::vector<long> schritte;
};

const std::vector<SFall> kFaelle = {
};

class BehalteneFaelle : public zufall::ZufallsFixture, public testing::WithParamInterface<SFall> {};

TEST_P(BehalteneFaelle, LaufenOhneFehler) {
    const SFall& fall = GetParam();
    zufall::SLauf lauf;
    lauf.samen = fall.samen;
    lauf.nur = {fall.schritte.begin(), fall.schritte.end()};
    lauf.aktionen = fall.schritte.back() + 1;
    for (const std::string& fehler : Laufe(lauf).fehler) ADD_FAILURE() << fehler;
}

INSTANTIATE_TEST_SUITE_P(Zufall, BehalteneFaelle, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BehalteneFaelle);

}  // namespace
