/*
 * The parts of the list helpers that need no template: a sorted search, joining and number ranges.
 */
#include "modules/helpers/ListExtensions.h"

#include "engine/core/Strings.h"

#include <numeric>

namespace Zavrinto::Modules::ListExtensions {

int BinarySearchRangeIndex(const std::vector<int>& list, int value)
{
    // In 10, 20, 30 the values 15 and 20 both give index 1, and 31 gives -1.
    const auto found = std::ranges::lower_bound(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string Join(const std::vector<std::string>& list, std::string_view separator)
{
    return Engine::Strings::Join(list, separator);
}

std::vector<int> Range(int start, int excludedEnd)
{
    if (start > excludedEnd)
        throw std::out_of_range("A range cannot start after its end.");
    // Widened before subtracting, since the distance between two ints can overflow an int. Equal
    // bounds give an empty list.
    std::vector<int> numbers(std::int64_t{excludedEnd} - start);
    std::iota(numbers.begin(), numbers.end(), start);
    return numbers;
}

} // namespace Zavrinto::Modules::ListExtensions
