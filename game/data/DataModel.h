#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Json.h"

namespace game {

struct GameAssets;

/// Base of every persisted model. A model lives in memory with its built-in
/// values from the start; the preference store holds the player's copy as
/// one compact JSON text under the model's storage key.
class DataModel {
  public:
    virtual ~DataModel() = default;

    /// Writes the model's JSON under its storage key. Does not flush: the
    /// store writes changes at the end of the frame. A copy that would make
    /// the save larger than the store reads back puts the model back to its
    /// stored copy and refuses with "SAVE_TOO_LARGE".
    virtual void save();
    /// Puts the model into its first-run state. Does not save.
    virtual void initFirstTime() = 0;
    /// Reserved for a cloud copy; definitions ignore it, player state refuses.
    virtual void loadFromCloud() = 0;
    /// Lays the stored copy over the built-in values, or creates and stores
    /// the first-run state when nothing is stored. A
    /// stored table's missing rows are added from the first-run state.
    /// A stored copy the game cannot play with (an empty or not a JSON text, a member of
    /// the wrong type, a value problem() rejects) is kept aside under
    /// "<key>.corrupt" (or "<key>.corrupt-2", -3 ... when taken, so no kept
    /// copy is ever overwritten), logged with the field that failed, and this
    /// model alone starts over: player state from its first-run state,
    /// designer data from the values the game ships with.
    /// `content`: the catalogues the stored copy is checked against.
    virtual void loadFromPref(const GameAssets& content);
    /// Why the current values cannot be played with the game's catalogues
    /// ("gold: -5 is outside 0..2147483647"), or empty when they can. Run on
    /// every stored copy as it loads, and on the designer files of models
    /// that ship with one.
    virtual std::string problem(const GameAssets& content) const = 0;
    /// Why `text` could not be loaded as this model's stored copy, judged as
    /// loadFromPref judges it, or empty. Lays `text` over the model (its
    /// missing rows added) and saves nothing: call it on a scratch copy of
    /// the models, never on the running game's.
    std::string storedProblem(const std::string& text, const GameAssets& content);
    /// Designer data: a rejected stored copy is replaced by the shipped values.
    virtual bool designerData() const { return false; }

    /// The storage key: the full type name, namespaces joined with ".".
    virtual std::string storageKey() const = 0;
    virtual std::string toJson() const = 0;
    /// Overwrites in place; false when the text is not a JSON object. A
    /// member of the wrong type leaves its field as it was and its path is
    /// appended to `wrongMembers`.
    virtual bool fromJson(std::string_view text, std::vector<std::string>* wrongMembers = nullptr) = 0;

  protected:
    /// A stored table holds one row for every code the designer data names:
    /// called after a stored copy is laid over the model, this appends the
    /// rows it lacks in their first-run state. `shipped` is the model's JSON
    /// before the stored copy (the designer's rows). Returns true when a row
    /// was added. Models without such a table add nothing.
    virtual bool addMissingRows(const std::string& shipped) {
        (void)shipped;
        return false;
    }

    /// Called after a stored copy is laid over the model: mends a value that
    /// designer data changed under it (a level curve that now asks for less)
    /// without taking anything the player owns. Returns true when it changed
    /// one, and logs what it mended.
    virtual bool mendStored() { return false; }

  private:
    /// Why the stored text cannot be played, after laying it over the model
    /// with its missing rows added (`completed` tells whether any were).
    std::string readStored(const std::string& text, const std::string& shipped, const GameAssets& content,
                           bool& completed);
};

/// Implements the JSON half of DataModel from T::fields().
template <class T>
class JsonModel : public DataModel {
  public:
    std::string toJson() const override { return engine::json::write(static_cast<const T&>(*this)); }
    bool fromJson(std::string_view text, std::vector<std::string>* wrongMembers = nullptr) override {
        return engine::json::read(text, static_cast<T&>(*this), wrongMembers);
    }
};

/// A designer-authored definition stored as it is: no first-run state of its
/// own, and nothing to load from a cloud.
template <class T>
class DefineModel : public JsonModel<T> {
  public:
    void initFirstTime() override {}
    void loadFromCloud() override {}
    bool designerData() const override { return true; }
};

/// Player state: a cloud copy is not supported.
template <class T>
class StateModel : public JsonModel<T> {
  public:
    void loadFromCloud() override { throw std::logic_error("loadFromCloud is not implemented"); }
};

}  // namespace game
