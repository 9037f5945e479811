#pragma once
// The parameters a screen receives when shown: an ordered list of values of any type,
// read by position and type (a picture record first, a completion callback second...).

#include <any>
#include <cstddef>
#include <vector>

namespace tintora {

using UIParams = std::vector<std::any>;

// The parameter at `index` when it holds a T, else nullptr.
template <class T> const T* ParamAt(const UIParams& params, std::size_t index) {
    if (index >= params.size())
        return nullptr;
    return std::any_cast<T>(&params[index]);
}

} // namespace tintora
