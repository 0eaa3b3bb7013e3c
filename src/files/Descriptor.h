#pragma once
// TDescriptor: an open file descriptor, closed when it goes.

#include <unistd.h>

class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) { }
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
