// Tile and Cascade inside the working area: the tiles fill the area where it holds every
// window's minimum, overlap where it does not, and never reach beyond it.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "app/frame/FensterAnordnung.h"

namespace {

std::string Text(const std::vector<QRect>& kacheln) {
    std::string t;
    for (const QRect& r : kacheln)
        t += std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
             std::to_string(r.height()) + ";";
    return t;
}

TEST(FensterAnordnungTest, KachelnBleibenInDerFlaeche) {
    const struct {
        const char* name;
        QSize flaeche, minimum;
        int anzahl;
        std::string erwartet;
    } faelle[] = {
        {"side by side", {1400, 600}, {680, 400}, 2, "0,0 700x600;700,0 700x600;"},
        // Too narrow for two side by side: one above the other.
        {"one above the other", {800, 900}, {680, 400}, 2, "0,0 800x450;0,450 800x450;"},
        // Neither: the two overlap, each whole inside the area.
        {"overlapping", {720, 500}, {680, 400}, 2, "0,0 720x400;0,100 720x400;"},
        // Three in a square grid; the last row's one takes the row's width.
        {"three", {1400, 1000}, {600, 400}, 3, "0,0 700x500;700,0 700x500;0,500 1400x500;"},
        {"one", {500, 300}, {680, 400}, 1, "0,0 680x400;"},
        {"none", {800, 600}, {680, 400}, 0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<QRect> kacheln = Kacheln(f.flaeche, f.minimum, f.anzahl);
        EXPECT_EQ(Text(kacheln), f.erwartet);
        for (const QRect& r : kacheln) {
            EXPECT_GE(r.width(), f.minimum.width());
            EXPECT_GE(r.height(), f.minimum.height());
            if (f.flaeche.width() >= f.minimum.width() && f.flaeche.height() >= f.minimum.height())
                EXPECT_TRUE(QRect(QPoint(0, 0), f.flaeche).contains(r));
        }
    }
}

TEST(FensterAnordnungTest, FensterKommtInDieFlaeche) {
    const QSize flaeche(800, 500), minimum(300, 200);
    EXPECT_EQ(InFlaeche({600, 400, 400, 300}, minimum, flaeche), QRect(400, 200, 400, 300));
    EXPECT_EQ(InFlaeche({-50, 20, 1000, 300}, minimum, flaeche), QRect(0, 20, 800, 300));
    EXPECT_EQ(InFlaeche({10, 10, 100, 100}, minimum, flaeche), QRect(10, 10, 300, 200));
    EXPECT_EQ(InFlaeche({10, 10, 400, 300}, minimum, flaeche), QRect(10, 10, 400, 300));
}

}  // namespace
