/*
 * Drives a list slider with mouse wheel steps and checks the first line it shows and where its
 * knob stands. Make builds a slider for a number of names and visible lines, then runs one frame
 * before the test uses it. Its callback records the reported lines in shown, which the second test
 * expects to stay empty.
 */
#include "ui/widgets/s_VerticalTrackBar.h"

#include "../UiFixture.h"
#include "platform/scene/GameObject.h"
#include "ui/widgets/WidgetTemplates.h"

namespace {

class ListSliderTest : public UiFixture {
protected:
    s_VerticalTrackBar* Make(int names, int lines)
    {
        auto* slider = WidgetTemplates::MakeListSlider(*platform::GameObject::Create("list"), "slider", {}, 0);
        slider->namesCount = names;
        slider->linesCount = lines;
        slider->onFirstLine = [this](int line) { shown.push_back(line); };
        Frames(1);
        return slider;
    }
    float KnobY(const s_VerticalTrackBar& slider) const { return slider.drag->transform().localPosition().y; }

    std::vector<int> shown;
};

TEST_F(ListSliderTest, TheWheelScrollsALineAtATimeWithinTheListAndMovesTheKnob)
{
    s_VerticalTrackBar* slider = Make(5, 3);
    EXPECT_EQ(slider->FirstLine(), 0);
    EXPECT_FLOAT_EQ(KnobY(*slider), slider->dragRange.Max);
    Wheel(-1);
    EXPECT_EQ(slider->FirstLine(), 1);
    EXPECT_FLOAT_EQ(KnobY(*slider), (slider->dragRange.Max + slider->dragRange.Min) / 2);
    Wheel(-1);
    Wheel(-1);
    EXPECT_EQ(slider->FirstLine(), 2);
    EXPECT_FLOAT_EQ(KnobY(*slider), slider->dragRange.Min);
    Wheel(0.05f);
    EXPECT_EQ(slider->FirstLine(), 2) << "below the dead zone";
    Wheel(1);
    EXPECT_EQ(slider->FirstLine(), 1);
}

TEST_F(ListSliderTest, AListThatFitsItsLinesIgnoresTheWheel)
{
    struct Row {
        int names, lines;
    };
    for (const Row row : {Row{3, 3}, Row{2, 3}, Row{0, 3}}) {
        s_VerticalTrackBar* slider = Make(row.names, row.lines);
        // Drops whatever Make's frame reported, so that what is left comes from the wheel.
        shown.clear();
        for (const float step : {-1.0f, 1.0f, -1.0f}) Wheel(step);
        EXPECT_EQ(slider->FirstLine(), 0) << row.names;
        EXPECT_TRUE(shown.empty()) << row.names;
        EXPECT_FLOAT_EQ(KnobY(*slider), slider->dragRange.Max);
        slider->gameObject().SetActive(false);
    }
}

} // namespace
