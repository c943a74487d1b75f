#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/CompositeAction.h"

namespace engine {

// Plays finite actions one after another. Time left over when one ends goes on into the
// next, so the whole takes exactly the sum of the parts whatever the frame times, and every
// instant in it (calls, show, hide) happens exactly once per run.
class Sequence : public CompositeActionOf<Sequence> {
  public:
    RefPtr<Action> clone() const override;
    // The reversed parts in reverse order; null when a part has no reverse.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    friend class CompositeActionOf<Sequence>;

    bool initWithActions(const std::vector<Action*>& actions);

    float startOf(std::size_t i) const { return i == 0 ? 0.f : _ends[i - 1]; }
    bool isMoment(std::size_t i) const { return _actions[i]->getDuration() <= 0.f; }
    // Makes part i the running one; a part met again after an eased curve turned back keeps
    // the start it took the first time.
    void enter(std::size_t i);
    // Plays part i to its end and stops it. False when that stopped or restarted us.
    bool finish(std::size_t i, unsigned run);

    std::vector<float> _ends;  // running total of the parts' durations
    std::size_t _current = 0;  // the part being played; size() once all have ended
    bool _active = false;      // _current has been entered and not stopped
    std::size_t _reached = 0;  // parts started at least once in this run
};

}  // namespace engine
