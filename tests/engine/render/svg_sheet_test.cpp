#include "engine/render/svg_sheet.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace hk {
namespace {

struct SheetCase {
    const char* name;
    const char* size;
    const char* farPivot;
};

class SvgSheetTest : public testing::TestWithParam<SheetCase> {};

/// A part's bounds come from its ink, with a margin of 4 px, around its pivot and with y up. The parts are composited
/// on their own (an opacity); in a sheet of a fixed size, one lies past the width that a scratch surface can have.
TEST_P(SvgSheetTest, PartsAreMeasuredToTheirInk)
{
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / fmt::format("sheet-{}-{}.svg", GetParam().name, getpid());
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" " << GetParam().size << ">\n"
                        << "  <g id=\"near\" transform=\"translate(100 100)\" opacity=\"0.5\">\n"
                        << "    <rect x=\"-10\" y=\"-30\" width=\"30\" height=\"40\" fill=\"#ff0000\"/>\n"
                        << "  </g>\n"
                        << "  <g id=\"far\" transform=\"translate(" << GetParam().farPivot << ")\">\n"
                        << "    <circle r=\"20\" fill=\"#00ff00\" opacity=\"0.5\"/>\n"
                        << "  </g>\n"
                        << "</svg>\n";
    SvgSheet sheet(file, {});
    const std::vector<std::pair<const char*, Rect>> expected{{"near", {{-14, -14}, {24, 34}}},
                                                             {"far", {{-24, -24}, {24, 24}}}};
    for (const auto& [part, bounds] : expected) {
        SCOPED_TRACE(part);
        const PictureSource* picture = sheet.Part(part);
        ASSERT_NE(picture, nullptr);
        const Rect measured = picture->Bounds();
        EXPECT_NEAR(measured.min.x, bounds.min.x, 0.01);
        EXPECT_NEAR(measured.min.y, bounds.min.y, 0.01);
        EXPECT_NEAR(measured.max.x, bounds.max.x, 0.01);
        EXPECT_NEAR(measured.max.y, bounds.max.y, 0.01);
    }
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SvgSheetTest,
                         testing::Values(SheetCase{"fixed", R"(width="40000" height="1000" viewBox="0 0 40000 1000")",
                                                   "39000 500"},
                                         SheetCase{"fluid", R"(viewBox="0 0 2000 1000")", "1900 500"}),
                         [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hk
