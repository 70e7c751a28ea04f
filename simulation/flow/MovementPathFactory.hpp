#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/MovementPath.hpp"
#include "simulation/flow/PathControlPoint.hpp"

namespace Zyvo::Simulator::PathMovement {

class IMovementPathFactory {
public:
    virtual ~IMovementPathFactory() = default;
    virtual std::shared_ptr<MovementPath> Create(const std::string& pathname, double length) = 0;
    virtual bool ReadPathFile(const std::string& filename) = 0;
    virtual bool ReadPathControlPoints(const std::string& filename) = 0;
    virtual int NumberOfPaths() const = 0;
    virtual int NumberOfControlPoints() const = 0;
};

// Builds paths and their control points from path files (name; length) and control-point files (path;
// name; index; distance; x; y; z), fields separated by TAB or ';', and keeps them by name.
class MovementPathFactory : public IMovementPathFactory {
public:
    static constexpr char splitchar[] = {'\t', ';'};

    explicit MovementPathFactory(Engine::SimContext* context) : _context(context) {}

    std::shared_ptr<MovementPath> Create(const std::string& pathname, double length) override;
    bool ReadPathFile(const std::string& filename) override;
    bool ReadPathControlPoints(const std::string& filename) override;
    int NumberOfPaths() const override { return static_cast<int>(_allpaths.size()); }
    int NumberOfControlPoints() const override { return static_cast<int>(_allpathcontrolpoints.size()); }

    std::shared_ptr<MovementPath> GetMovementPath(const std::string& pathname) const;
    std::shared_ptr<PathControlPoint> GetPathControlPoint(const std::string& pathname,
                                                          const std::string& cpname) const;
    std::vector<std::shared_ptr<MovementPath>> MovementPaths() const;
    std::vector<std::shared_ptr<PathControlPoint>> PathControlPoints() const;
    Engine::SimContext* Context() const { return _context; }
    void SetContext(Engine::SimContext* context) { _context = context; }

    // The handlers of one line of each file.
    void HandlePathLine(const std::string& line);
    void HandleControlPointLine(const std::string& line);

    // The fields of a line; two separators in a row give an empty field.
    static std::vector<std::string> Split(const std::string& line);
    // A number in any invariant style: white space, a leading or trailing sign, parentheses for a negative
    // value, "," between thousands, an exponent and the currency sign; 0 when it cannot be read.
    static double ParseAnyNumber(const std::string& text);

private:
    std::map<std::string, std::shared_ptr<PathControlPoint>> _allpathcontrolpoints;
    std::map<std::string, std::shared_ptr<MovementPath>> _allpaths;
    Engine::SimContext* _context;
};

}  // namespace Zyvo::Simulator::PathMovement
