/*
 * Describes what a scan should report, as small objects that are fixed once built and that ToyBox
 * reads only through their dictionary of text pairs.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "robot/link/sistr/sistr.h"

namespace Zorvik::Toys::Filters {

// Says which robots a scan reports.
class IToyFilter {
public:
    virtual ~IToyFilter() = default;

    virtual Sistrs::SistrData GetDataDictionary() const = 0;
};

class AnythingToyFilter final : public IToyFilter {
public:
    Sistrs::SistrData GetDataDictionary() const override;
};

// The prefixes also choose the scans in LookForToys: "ZORVIK-" calls for the classic one, any
// other for Discover.
class NamePrefixToyFilter final : public IToyFilter {
public:
    explicit NamePrefixToyFilter(std::vector<std::string> prefixes) : _prefixes(std::move(prefixes)) {}

    Sistrs::SistrData GetDataDictionary() const override;

private:
    std::vector<std::string> _prefixes;
};

class ProximityToyFilter final : public IToyFilter {
public:
    explicit ProximityToyFilter(std::int8_t thresholdDbm) : _threshold(thresholdDbm) {}

    Sistrs::SistrData GetDataDictionary() const override;

private:
    // Signal strength in dBm, limited by its type to -128 to 127.
    std::int8_t _threshold;
};

}  // namespace Zorvik::Toys::Filters
