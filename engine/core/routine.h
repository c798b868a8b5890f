#pragma once

#include <array>
#include <coroutine>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

struct RunningRoutine;

// What a routine can co_await. It owns nothing, which keeps it clear of GCC 12's faults with temporaries in co_await.
struct Wait {
    enum class Kind { Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Seconds;
    float seconds = 0;
    bool (*test)(const void* captures) = nullptr;
    alignas(void*) std::array<std::byte, 6 * sizeof(void*)> captures{};
};

// A timed wait ends in the first frame past its time, and takes at least a frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

inline Wait NextFrame() {
    return RealSeconds(0);
}

// Ends after the contacts of the next physics step.
inline Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// Asks once a frame, from the next one on: co_await Until([&] { return request.IsDone(); });
template <class Condition>
Wait Until(Condition condition) {
    Wait wait{Wait::Kind::Condition};
    static_assert(std::is_trivially_copyable_v<Condition> && sizeof(condition) <= sizeof(wait.captures),
                  "capture a few things, by reference: a routine's locals outlive its waits");
    std::memcpy(wait.captures.data(), &condition, sizeof(condition));
    wait.test = [](const void* captures) { return static_cast<bool>((*static_cast<const Condition*>(captures))()); };
    return wait;
}

// A routine that has been started. A handle may outlive its routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;

    // A routine may stop itself: it goes on to its next wait, and no further.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

// Work that spans frames. It does nothing until a component starts it or another routine awaits it. Arguments are to be
// taken by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it to its end as a part of the caller, which gets its exceptions.
    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(const Wait& wait);
    Routine&& await_transform(Routine&& routine) { return std::move(routine); }

    RunningRoutine* running = nullptr;
    std::exception_ptr exception;
};

}  // namespace Engine
