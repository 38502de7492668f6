#pragma once

#include <stdexcept>
#include <string>

namespace cfg {

// Raised while a table file is read when it breaks the table format. It never
// leaves Tables::Load: the load catches it and turns it into the error text.
class TableFormatError : public std::runtime_error {
public:
    explicit TableFormatError(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {

// A fault found inside one record: `path` names the field (for example
// "levels[1].ProduceCD"), `problem` says what is wrong with it. The table that
// reads the record adds the file and the row.
class FieldError : public std::runtime_error {
public:
    FieldError(std::string path, std::string problem);

    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

    // The same fault seen from the enclosing object: "levels[1]" + ".ProduceCD".
    FieldError Within(const std::string& prefix) const;

private:
    std::string _path;
    std::string _problem;
};

}  // namespace detail
}  // namespace cfg
