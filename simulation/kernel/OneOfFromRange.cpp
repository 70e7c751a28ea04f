/*
 * Samples in two stages: a draw over the fractions picks a zone, then that zone's own weighted
 * distribution picks a whole number. Zone distributions are built when first needed and kept, and
 * they draw from the same stream as the zone choice. The fraction and zone lists are shared with
 * the caller, so sample reads the fractions afresh on each call.
 */
#include "simulation/kernel/OneOfFromRange.hpp"

#include <algorithm>
#include <numeric>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/LRNG.hpp"
#include "simulation/kernel/OneOf.hpp"

namespace Zyvo::Util::Distributions {

OneOfFromRange::OneOfFromRange(std::shared_ptr<std::vector<double>> percentages,
                               std::shared_ptr<std::vector<DiscreteOneOfZone>> zones,
                               std::shared_ptr<IRNG> stream_)
    : DistributionStream(stream_ ? std::move(stream_) : std::make_shared<LRNG>("RNGOneOfFromRange", 491375),
                         "OneOfFromRange"),
      _fractions(std::move(percentages)),
      _zones(std::move(zones)) {
    if (!_fractions) {
        throw ArgumentNullException::For(
            "percentages", "percentages argument of OneOfFromRange distribution cannot be null");
    }
    if (_fractions->empty()) {
        throw ArgumentException(
            "percentages argument of OneOfFromRange distribution should at least contain 1 key");
    }
    if (!_zones)
        throw ArgumentNullException::For("zones",
                                         "zones argument of OneOfFromRange distribution cannot be null");
    if (_zones->empty()) {
        throw ArgumentException(
            "zones argument of OneOfFromRange distribution should at least contain 1 key");
    }
    // One index addresses both lists, so their lengths must agree.
    if (_zones->size() != _fractions->size()) {
        throw ArgumentException(
            "zones argument and percentages argument should have same number of elements");
    }
    totalrange = std::accumulate(_fractions->begin(), _fractions->end(), 0.0);
    // One empty slot per zone; ZoneDistribution fills them.
    _distinzones.resize(_zones->size());
}

void OneOfFromRange::SetStream(std::shared_ptr<IRNG> value) {
    // Distributions already built hold the old stream and must be switched; those built later take
    // the new one from the base class.
    for (auto& zone : _distinzones) {
        if (zone) zone->SetStream(value);
    }
    DistributionStream::SetStream(std::move(value));
}

double OneOfFromRange::sample() {
    if (!_fractions || _fractions->empty()) {
        throw ArgumentException("Cannot sample OneOfFromRange distribution without 1 key");
    }
    std::size_t zone = 0;
    // A single zone needs no choice, so no random number is spent on it.
    if (_fractions->size() > 1) {
        const double sum = std::accumulate(_fractions->begin(), _fractions->end(), 0.0);
        const double scaled = sum * Draw();
        // Truncated to an unsigned 32-bit whole number, so fractions below 1 resolve to whole units.
        const auto r = scaled > 0 ? static_cast<std::uint32_t>(std::min(scaled, 4294967295.0)) : 0u;
        double running = 0;
        bool found = false;
        for (std::size_t i = 0; i < _fractions->size(); ++i) {
            running += (*_fractions)[i];
            // With fractions 30 and 70, a draw of 0.25 scales to 25, which the first sum, 30,
            // reaches; a draw of 0.5 scales to 50, which only the second sum, 100, reaches.
            if (running >= r) {
                zone = i;
                found = true;
                break;
            }
        }
        // Reached when no running sum gets to r, for example when all fractions are negative and r
        // is 0.
        if (!found) throw ArgumentException("Error in selecting zone ");
    }
    return ZoneDistribution(zone).sample();
}

IDistribution<std::int32_t>& OneOfFromRange::ZoneDistribution(std::size_t zone) {
    if (!_zones || zone >= _zones->size()) throw ArgumentException("Error in selecting zone ");
    if (_distinzones.size() <= zone) _distinzones.resize(zone + 1);
    // Built once per zone: changing the zone's values afterwards does not alter the weights
    // already computed.
    if (!_distinzones[zone]) {
        const DiscreteOneOfZone& range = (*_zones)[zone];
        const auto a = static_cast<std::int32_t>(range.Min);
        const auto b = static_cast<std::int32_t>(range.Max);
        const auto c = static_cast<std::int32_t>(range.Mean);
        auto weights = std::make_shared<OneOf<std::int32_t>::Weights>();
        // A mean outside the zone would give negative weights, which unsigned weights cannot carry.
        if (a <= b && (c < a || c > b)) {
            throw ArgumentException("Zone " + ToText(static_cast<std::int64_t>(zone)) +
                                    " of OneOfFromRange distribution needs Min <= Mean <= Max");
        }
        // The 64-bit counter can step past the largest 32-bit key, so the loop ends even there. If
        // Min exceeds Max, no key is added and the OneOf constructor rejects the empty map.
        for (std::int64_t key = a; key <= b; ++key) {
            // Keys up to the mean weigh Max - Mean, those above it Mean - Min. Min 1, Mean 2, Max
            // 4 gives keys 1 and 2 weight 2, and keys 3 and 4 weight 1. When Mean equals Max all
            // weights are 0, and OneOf then returns its last key, which is Max.
            weights->Add(static_cast<std::int32_t>(key),
                         static_cast<std::uint32_t>(key <= c ? b - c : c - a));
        }
        _distinzones[zone] = std::make_shared<OneOf<std::int32_t>>(weights, stream);
    }
    return *_distinzones[zone];
}

}  // namespace Zyvo::Util::Distributions
