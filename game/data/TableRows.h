#pragma once

#include <set>
#include <string>
#include <vector>

namespace game {

/// Appends to `stored` every row of `firstRun` whose code it lacks, in
/// first-run order, and returns true when one was added. The stored rows
/// keep their places; rows of unknown or repeated codes stay for the
/// model's check to reject.
template <class Row>
bool appendMissingRows(std::vector<Row>& stored, const std::vector<Row>& firstRun) {
    std::set<std::string> held;
    for (const Row& row : stored) held.insert(row.code);
    bool added = false;
    for (const Row& row : firstRun)
        if (held.insert(row.code).second) {
            stored.push_back(row);
            added = true;
        }
    return added;
}

/// `blank` laid over with `shipped` (the designer's rows) and put into its
/// first-run state: the rows a stored table lacks start from these.
template <class Model>
Model& firstRunOf(Model& blank, const std::string& shipped) {
    blank.fromJson(shipped);
    blank.initFirstTime();
    return blank;
}

}  // namespace game
