#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/store/Json.h"

namespace game {

/// Base of every persisted model. A model lives in memory with its built-in
/// values from the start; the preference store holds the player's copy as
/// one compact JSON text under the model's storage key.
class DataModel {
public:
    virtual ~DataModel() = default;

    /// Writes the model's JSON under its storage key. Does not flush: the
    /// store writes changes at the end of the frame.
    virtual void save();
    /// Puts the model into its first-run state. Does not save.
    virtual void initFirstTime() = 0;
    /// Reserved for a cloud copy; definitions ignore it, player state refuses.
    virtual void loadFromCloud() = 0;
    /// Lays the stored copy over the built-in values, or creates and stores
    /// the first-run state when nothing (or an empty text) is stored.
    /// A stored text that is not valid JSON is kept aside under
    /// "<key>.corrupt" and this model alone starts from its first-run state.
    virtual void loadFromPref();

    /// The storage key: the full type name, namespaces joined with ".".
    virtual std::string storageKey() const = 0;
    virtual std::string toJson() const = 0;
    /// Overwrites in place; false when the text is not a JSON object.
    virtual bool fromJson(std::string_view text) = 0;
};

/// Implements the JSON half of DataModel from T::fields().
template <class T>
class JsonModel : public DataModel {
public:
    std::string toJson() const override { return engine::json::write(static_cast<const T&>(*this)); }
    bool fromJson(std::string_view text) override;
};

/// A designer-authored definition stored as it is: no first-run state of its
/// own, and nothing to load from a cloud.
template <class T>
class DefineModel : public JsonModel<T> {
public:
    void initFirstTime() override {}
    void loadFromCloud() override {}
};

/// Player state: a cloud copy is not supported.
template <class T>
class StateModel : public JsonModel<T> {
public:
    void loadFromCloud() override { throw std::logic_error("loadFromCloud is not implemented"); }
};

/// Logs each member of the wrong type found while reading `key`.
void reportWrongMembers(std::string_view key, const std::vector<std::string>& members);

template <class T>
bool JsonModel<T>::fromJson(std::string_view text) {
    std::vector<std::string> wrong;
    if (!engine::json::read(text, static_cast<T&>(*this), &wrong)) return false;
    reportWrongMembers(storageKey(), wrong);
    return true;
}

}  // namespace game
