/*
 * Parses the input as localization data and looks up one key; an exception here is not caught, so
 * it ends the run.
 */
#include "tests/fuzz/Fuzz.h"
#include "zavcore/localization/LocalizationDataCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Zavrinto::Core::LocalizationDataCollection;
    const LocalizationDataCollection texts = LocalizationDataCollection::Parse(Fuzz::Text(data, size));
    (void)texts.ContainsKey("Base.Alert.Ok");
    return 0;
}
