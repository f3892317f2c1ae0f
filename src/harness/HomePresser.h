#pragma once
// --press: presses the named buttons of the home screen, one every PRESS_GAP
// frames once it is up, so a screenshot run can open a dialog (the settings,
// the profile) as a child's tap would.
#include <cstdint>
#include <string>
#include <vector>

namespace harness {

class HomePresser {
public:
    static constexpr uint64_t PRESS_GAP = 90;  // the dialog's slide-in is over by then

    explicit HomePresser(const std::string& commaSeparatedNames);
    // Call once a frame; false (and says why on standard error) when a name is not there.
    bool Step(uint64_t frame);

private:
    std::vector<std::string> toPress;
    size_t next = 0;
    uint64_t due = 0;
};

}  // namespace harness
