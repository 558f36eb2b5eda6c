#pragma once
// Containers emptied for the next file but kept with their room, up to a bound.
#include <cstddef>

namespace ivel {

// Empties container, keeping its room for what is put in next unless it has grown past
// maxKept: one file with very much in it does not leave its memory held after it is gone.
template <typename Container>
void ClearKeepingRoom(Container& container, size_t maxKept) {
    if (container.capacity() > maxKept)
        Container().swap(container);
    else
        container.clear();
}

}  // namespace ivel
