#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "simulation/kernel/IRNG.hpp"

namespace Zyvo::Util::Distributions {

// A source of samples drawn from a random stream. IDistribution<> samples doubles.
template <class T = double>
class IDistribution {
public:
    virtual ~IDistribution() = default;
    virtual std::shared_ptr<IRNG> Stream() const = 0;
    virtual void SetStream(std::shared_ptr<IRNG> stream) = 0;
    virtual T sample() = 0;
};

class INumericalDistribution : public virtual IDistribution<> {
public:
    virtual double Mean() const = 0;
    virtual double StdDev() const = 0;
};

class IDiscreteDistribution : public virtual IDistribution<> {
public:
    // The sample converted to a whole number.
    virtual std::int64_t discreteSample() = 0;
};

class IDistributionFactory {
public:
    virtual ~IDistributionFactory() = default;
    virtual std::shared_ptr<IDistribution<>> create() = 0;
    virtual std::shared_ptr<IDistribution<>> create(const std::string& name, double p1) = 0;
    virtual std::shared_ptr<IDistribution<>> create(const std::string& name, double p1, double p2) = 0;
    virtual std::shared_ptr<IDistribution<>> create(const std::string& name, double p1, double p2,
                                                    double p3) = 0;
    virtual std::shared_ptr<IRNG> RNG() const = 0;
    virtual void SetRNG(std::shared_ptr<IRNG> rng) = 0;
};

// Fails with an invalid-operation error naming the distribution that was asked to draw without a stream.
[[noreturn]] void ThrowNoStream(const char* owner);

// The stream a distribution draws from. Drawing without one is a clear error, never a null dereference.
template <class T = double>
class DistributionStream : public virtual IDistribution<T> {
public:
    std::shared_ptr<IRNG> Stream() const override { return stream; }
    void SetStream(std::shared_ptr<IRNG> value) override { stream = std::move(value); }

protected:
    DistributionStream(std::shared_ptr<IRNG> value, const char* owner)
        : stream(std::move(value)), _owner(owner) {}
    void RequireStream() const {
        if (!stream) ThrowNoStream(_owner);
    }
    double Draw() {
        RequireStream();
        return stream->random();
    }

    std::shared_ptr<IRNG> stream;

private:
    const char* _owner;
};

}  // namespace Zyvo::Util::Distributions
