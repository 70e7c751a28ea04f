#pragma once

#include <string>

namespace Zyvo::Util::Distributions {

// A named random stream of uniform draws. Streams are not locked: each belongs to the thread that draws.
class IRNG {
public:
    virtual ~IRNG() = default;
    virtual std::string Name() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual double random() = 0;
};

}  // namespace Zyvo::Util::Distributions
