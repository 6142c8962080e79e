#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Bench {

/// Prints a measured figure beside its budget. A missed budget makes the program fail.
void AtMost(const std::string& figure, double measured, double budget, const std::string& unit);
void AtLeast(const std::string& figure, double measured, double budget, const std::string& unit);

/// The median time of one call of `body`, over batches that together take about half a second.
double NanosecondsPerCall(const std::function<void()>& body);

/// How often `body` allocates on this thread.
std::size_t CountAllocations(const std::function<void()>& body);

/// Runs `body` in a forked process and waits for it, so that it leaves no memory, threads or graphics context behind.
/// A budget missed there, or a crash, counts here.
void InOwnProcess(const std::function<void()>& body);

bool Register(const char* name, void (*measure)());

} // namespace Bench

/// Defines a measurement, which reports through AtMost and AtLeast. `./bench NAME` runs it alone.
#define KESTRO_BENCHMARK(name)                                                                                         \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool name##Registered = Bench::Register(#name, name);                                \
    static void name()
