#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Exceptions.hpp"
#include "simulation/kernel/IDistribution.hpp"
#include "simulation/kernel/OrderedMap.hpp"

namespace Zyvo::Util::Distributions {

// Chooses one key of a weighted map. The map is the caller's: changes made through the chooser reach it.
template <class T>
class OneOf : public DistributionStream<T> {
public:
    using Weights = Collections::OrderedMap<T, std::uint32_t>;

    OneOf(std::shared_ptr<Weights> keys_, std::shared_ptr<IRNG> stream)
        : DistributionStream<T>(std::move(stream), "OneOf"), keys(std::move(keys_)) {
        if (!keys)
            throw ArgumentNullException::For("keys",
                                             "Dictionary argument of OneOf distribution cannot be null");
        if (keys->Empty()) {
            throw ArgumentException(
                "Dictionary argument of OneOf distribution should at least contain 1 key");
        }
        Recount();
    }

    void AddKey(const T& key, std::uint32_t weight) {
        if (keys->ContainsKey(key))
            throw ArgumentException("Key already added " + Weights::KeyText(key) + " ");
        keys->Add(key, weight);
        Recount();
    }
    void RemoveKey(const T& key) {
        if (!keys->Remove(key)) {
            throw ArgumentException("Key cannot be removed, not in dictionary  " + Weights::KeyText(key) +
                                    " ");
        }
        Recount();
    }
    void UpdateFraction(const T& key, std::uint32_t weight) {
        std::uint32_t* present = keys->Find(key);
        if (present == nullptr) {
            throw ArgumentException("Cannot Update fraction for nonexisting key " + Weights::KeyText(key));
        }
        *present = weight;
        Recount();
    }
    // The key's share of the whole weight, 0 for an absent key or no weight at all.
    double GetPercentage(const T& key) const {
        const std::uint32_t* weight = keys->Find(key);
        if (weight == nullptr || totalrange == 0) return 0;
        return static_cast<double>(*weight) / static_cast<double>(totalrange);
    }

    // The first key whose running weight exceeds the draw scaled to the whole weight; the last key when none
    // does (every weight 0).
    T sample() override {
        if (!keys || keys->Empty()) throw ArgumentException("Cannot sample OneOf distribution without 1 key");
        const auto r = static_cast<std::uint32_t>(this->Draw() * totalrange);
        std::uint32_t running = 0;
        for (const auto& [key, weight] : *keys) {
            running += weight;
            res = key;
            if (r < running) return res;
        }
        return res;
    }

private:
    void Recount() {
        totalrange = 0;
        for (const auto& entry : *keys)
            totalrange += entry.second;  // wraps round, as unsigned 32-bit sums do
    }

    std::shared_ptr<Weights> keys;
    std::uint32_t totalrange = 0;
    T res{};
};

}  // namespace Zyvo::Util::Distributions
