/*
 * Defines the hinge's destructor out of line; the members clean up themselves.
 */
#include "engine/physics/HingeJoint.hpp"

namespace Zyvo::Engine {

HingeJoint::~HingeJoint() = default;

}  // namespace Zyvo::Engine
