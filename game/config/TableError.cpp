/*
 * Keeps a record fault's field path apart from its problem, so that each enclosing object can
 * prefix the path.
 */
#include "game/config/TableError.h"

namespace cfg::detail {

// The base message is built first, before the members move the strings away.
FieldError::FieldError(std::string path, std::string problem)
    : std::runtime_error("field " + path + ": " + problem),
      _path(std::move(path)),
      _problem(std::move(problem)) {}

// An index joins without a dot: "[1].ProduceCD" within "levels" gives "levels[1].ProduceCD".
FieldError FieldError::Within(const std::string& prefix) const {
    if (_path.empty()) return FieldError(prefix, _problem);
    if (_path.front() == '[') return FieldError(prefix + _path, _problem);
    return FieldError(prefix + "." + _path, _problem);
}

}  // namespace cfg::detail
