#pragma once
// Marks the time a modal dialog of the program (message box, file dialog) is open. Returning
// from such a dialog reactivates the window below it; that is not the user switching windows,
// so the windows' "becomes active" behaviour skips it.
namespace lemo {

class ModalGuard {
public:
    ModalGuard() { ++depth_; }
    ~ModalGuard() { --depth_; }
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;
    static bool active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

} // namespace lemo
