/*
 * Shows that the base observer and subject do nothing by themselves, and that derived classes
 * supply the behaviour. In the second test a notification goes from the subject through its stored
 * pointer to the observer's override, which counts it and keeps the data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/iObservable.h"
#include "common/iObserver.h"

namespace orv {
namespace {

TEST(Observer, OwnMembersDoNothing) {
    auto obs = std::make_shared<iObserver>();
    obs->obsUpdate();
    obs->obsUpdate("datos");

    iObservable subject;
    subject.addObserver(obs, "A");
    subject.setChanged();
    EXPECT_EQ(subject.countObserver(), 0);
    EXPECT_FALSE(subject.hasChanged());
    subject.notifyObservers();
    subject.deleteObserver(obs, "A");
    subject.clearChanged();
    subject.deleteObservers();
}

// A client's subject built on the member set.
class Counter : public iObserver {
  public:
    int updates = 0;
    Variant last;
    void obsUpdate(const Variant& p_varDatos) override {
        ++updates;
        last = p_varDatos;
    }
};

// Holds one observer and ignores the key, so a second add replaces the first. The shared pointer
// keeps the observer alive.
class Subject : public iObservable {
  public:
    void addObserver(const std::shared_ptr<iObserver>& p_obs, const std::string&) override {
        obs_ = p_obs;
    }
    int16_t countObserver() override { return obs_ ? 1 : 0; }
    void notifyObservers(const Variant& p_varDatos) override {
        if (obs_) obs_->obsUpdate(p_varDatos);
    }

  private:
    std::shared_ptr<iObserver> obs_;
};

TEST(Observer, ClientsImplementTheMembers) {
    auto counter = std::make_shared<Counter>();
    Subject s;
    // The call without an argument must go through the base type, because the override hides it in
    // Subject. It delivers an int16_t 0.
    iObservable& subject = s;
    subject.addObserver(counter, "K");
    EXPECT_EQ(subject.countObserver(), 1);
    subject.notifyObservers();
    EXPECT_EQ(counter->last, Variant(int16_t{0}));
    subject.notifyObservers("cambio");
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(counter->last, Variant("cambio"));
}

}  // namespace
}  // namespace orv
