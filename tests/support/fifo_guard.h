#pragma once
// For tests of opens that must not wait: the work runs on a thread of its own. Work that waits
// on the FIFO (an open that never ends for want of a writer) fails the test and is then let
// go: a writer opened without waiting at the FIFO's other end ends the open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

namespace test_support {

template <class Work>
auto RunWithoutWaitingOn(const std::string& fifo, Work work) -> decltype(work()) {
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "waits on the FIFO " << fifo;
        while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) close(writer);
        }
    }
    return done.get();
}

}  // namespace test_support
