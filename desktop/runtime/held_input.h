#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;

namespace rt {

// While one lives, nothing reaches the program's handlers: input, closes and the ticks of the
// screens' timers that the application would deliver are held back, and when it ends they are
// queued again in the order they came, so that they run once the thread is back in its event
// loop. Painting, exposing, moving and resizing windows go on meanwhile.
class HeldInput final : public QObject {
    Q_OBJECT

  public:
    HeldInput();
    ~HeldInput() override;
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    std::size_t heldCount() const { return held_.size(); }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    enum class Kind { Input, Close, Tick };
    struct Held {
        Kind kind;
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        int timerId;
    };

    bool holdTick(QObject* receiver, QEvent* event);
    void queueAgain(Held& held);

    std::vector<Held> held_;
};

}  // namespace rt
