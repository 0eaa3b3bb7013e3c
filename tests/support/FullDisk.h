#pragma once
// A disk that takes no more than a number of bytes per file, for the life of a scope: the
// file-size limit of this process, with the signal it raises ignored so that writes past it
// fail (EFBIG) instead. Needs no root and touches no real disk.

#include <csignal>
#include <sys/resource.h>

class TFullDisk {
public:
    explicit TFullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit saved_ {};
    void (*previous_)(int) = nullptr;
};
