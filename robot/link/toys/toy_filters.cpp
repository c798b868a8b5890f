/*
 * Writes each filter as the text pairs that ToyBox sends to the library.
 */
#include "robot/link/toys/toy_filters.h"

#include <fmt/format.h>

#include "robot/link/sistr/vocabulary.h"

namespace Zorvik::Toys::Filters {

using namespace Sistrs;

SistrData AnythingToyFilter::GetDataDictionary() const {
    return {{SistrArg::FilterName, SistrValue::AnythingFilter}};
}

SistrData NamePrefixToyFilter::GetDataDictionary() const {
    // LookForToys splits at the same comma: "ZV-" and "ZJ-" travel as "ZV-,ZJ-".
    return {{SistrArg::FilterName, SistrValue::NamePrefixFilter},
            {SistrArg::FilterPrefixes, fmt::format("{}", fmt::join(_prefixes, ","))}};
}

SistrData ProximityToyFilter::GetDataDictionary() const {
    // to_string widens the threshold to int, so -60 becomes "-60" and not a character.
    return {{SistrArg::FilterName, SistrValue::ProximityFilter},
            {SistrArg::FilterThreshold, std::to_string(_threshold)}};
}

}  // namespace Zorvik::Toys::Filters
