#pragma once
// Independent calculations shared over the processor's cores.

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

// Calls work(first, step) once per worker: worker `first` takes items first, first + step, ...
// below count, and keeps whatever state it needs as its own. One worker and one more for each
// 16 items, no more than the cores nor four: the calling thread is the first, and returns when
// all are done.
template <typename Work> void InParallel(std::size_t count, Work work)
{
    const std::size_t workers =
        std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 4, count / 16 + 1});
    std::vector<std::jthread> helpers;
    for (std::size_t w = 1; w < workers; ++w)
        helpers.emplace_back([&work, w, workers] { work(w, workers); });
    work(0, workers);
}
