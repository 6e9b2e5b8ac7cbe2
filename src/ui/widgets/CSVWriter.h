#pragma once

#include <string>
#include <vector>

namespace plinkary {

/// Joins values into comma-separated rows for people to read. Nothing is quoted or escaped.
class CSVWriter {
public:
    void AppendToRow(const std::vector<std::string>& elements) {
        for (const std::string& element : elements) {
            _csv += _rowHasContents ? ", " + element : element;
            _rowHasContents = true;
        }
    }

    void NextRow() {
        _csv += '\n';
        _rowHasContents = false;
    }

    const std::string& ToString() const { return _csv; }

private:
    std::string _csv;
    bool _rowHasContents = false;
};

} // namespace plinkary
