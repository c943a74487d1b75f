#include "stage/StageUserInfo.h"

#include "text/StringUtil.h"

void StageUserInfo::extendTimelist(std::vector<std::string>& timelist) {
    if (timelist.empty() || timelist.size() >= static_cast<std::size_t>(FULL_TIMELIST)) {
        return;
    }
    const float last = StringUtil::getStoF(timelist.back());
    const float pace = last / static_cast<float>(timelist.size());
    // Each entry adds the pace to the unrounded value before it.
    float value = last;
    while (timelist.size() < static_cast<std::size_t>(FULL_TIMELIST)) {
        value += pace;
        timelist.push_back(StringUtil::getFtoS(value));
    }
}
