/*
 * Runs the registered measurements, each in a forked child, and turns their results into the
 * program's exit code. Measurements register during static initialisation, and main then walks
 * them in name order. In a child, each figure that misses its budget raises a counter. The child's
 * exit status carries that back, and the parent counts one miss for a child that failed or
 * crashed.
 */
#include "benchmarks/Budget.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <map>
#include <new>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

thread_local std::size_t allocations = 0;
int missed = 0;

// The function-local static is built on first use, so registrations from other source files work
// in whatever order static objects are initialised.
std::map<std::string, void (*)()>& Measurements()
{
    static std::map<std::string, void (*)()> measurements;
    return measurements;
}

void Report(const std::string& figure, double measured, const char* bound, double budget, const std::string& unit,
            bool met)
{
    fmt::print("{:<6} {:<72} {:>10.3f} {:<7} ({} {:g})\n", met ? "ok" : "MISSED", figure, measured, unit, bound,
               budget);
    std::fflush(stdout);
    missed += met ? 0 : 1;
}

double NanosecondsFor(const std::function<void()>& body, std::size_t calls)
{
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < calls; ++i)
        body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc may return null for zero bytes, which would look like exhausted memory here, so at
    // least one byte is requested.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace Bench {

void AtMost(const std::string& figure, double measured, double budget, const std::string& unit)
{
    Report(figure, measured, "at most", budget, unit, measured <= budget);
}

void AtLeast(const std::string& figure, double measured, double budget, const std::string& unit)
{
    Report(figure, measured, "at least", budget, unit, measured >= budget);
}

double NanosecondsPerCall(const std::function<void()>& body)
{
    constexpr double BatchNanoseconds = 15e6;
    std::size_t calls = 1;
    // The batch doubles until it takes 15 ms: a body of 1 us stops at 16,384 calls, as 8,192 take
    // only about 8 ms.
    while (NanosecondsFor(body, calls) < BatchNanoseconds)
        calls *= 2;

    std::vector<double> batches(21);
    for (double& batch : batches)
        batch = NanosecondsFor(body, calls) / static_cast<double>(calls);
    std::ranges::sort(batches);
    return batches[batches.size() / 2];
}

std::size_t CountAllocations(const std::function<void()>& body)
{
    const std::size_t before = allocations;
    body();
    return allocations - before;
}

void InOwnProcess(const std::function<void()>& body)
{
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // The child inherits the parent's count, and its exit status must speak only for its own
        // budgets.
        missed = 0;
        body();
        std::fflush(stdout);
        std::_Exit(missed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
        ++missed;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "A measurement died of signal {}.\n", WTERMSIG(status));
}

bool Register(const char* name, void (*measure)())
{
    return Measurements().emplace(name, measure).second;
}

} // namespace Bench

int main(int argc, char** argv)
{
    const std::string filter = argc > 1 ? argv[1] : "";
    int ran = 0;
    for (const auto& [name, measure] : Measurements()) {
        // An empty filter is found in every name, so without an argument everything runs.
        if (name.find(filter) == std::string::npos)
            continue;
        Bench::InOwnProcess(measure);
        ++ran;
    }
    if (ran == 0)
        fmt::print(stderr, "No benchmark has \"{}\" in its name.\n", filter);
    return ran > 0 && missed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
