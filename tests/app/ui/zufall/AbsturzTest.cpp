// A crashed run leaves its seed and its last actions on stderr, and the process still dies of
// the crash as it would have.
#include "tests/app/ui/zufall/Absturz.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

TEST(AbsturzTest, NenntSamenUndLetzteAktionenUndStirbtDennoch) {
    EXPECT_EXIT(
        {
            const zufall::CAbsturzNotiz notiz(910004);
            zufall::MerkeFuerAbsturz("#1.1 the first action");
            // More than the buffer holds: the oldest lines give way, the last stay whole.
            for (int i = 0; i < 400; ++i) zufall::MerkeFuerAbsturz("#2.2 filler " + std::to_string(i));
            zufall::MerkeFuerAbsturz("#131.588 accelerator Alt+A");
            std::abort();
        },
        testing::KilledBySignal(SIGABRT),
        "seed 910004 crashed; its last actions:\n.*#2.2 filler 399\n#131.588 accelerator Alt\\+A\n");
}

}  // namespace
