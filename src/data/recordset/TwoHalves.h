#pragma once

#include <cstddef>
#include <thread>

// Rows read on two threads, this one taking the first half: the rows of a long list are
// passed in about half the time. Below that many rows a thread costs more than it saves.
template <typename Work> void inTwoHalves(std::size_t count, bool twoThreads, Work work)
{
    if (!twoThreads || count < 65536) {
        work(0, count, 0);
        return;
    }
    const std::size_t half = count / 2;
    std::thread other([&] { work(half, count, 1); });
    work(0, half, 0);
    other.join();
}
