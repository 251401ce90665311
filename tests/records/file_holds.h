#pragma once
// What other copies and other users can do to a data file: hold a lock on it
// from an open file description of their own, or keep us from opening it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace corvanta {

// An OFD lock held by a descriptor of our own, as another copy would hold it.
struct HeldLock {
    int fd;
    HeldLock(const std::string& p, short type)
    {
        fd = ::open(p.c_str(), (type == F_WRLCK ? O_RDWR : O_RDONLY) | O_CREAT, 0666);
        struct flock l {};
        l.l_type = type;
        l.l_whence = SEEK_SET;
        EXPECT_EQ(0, ::fcntl(fd, F_OFD_SETLK, &l));
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void release()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    ~HeldLock() { release(); }
};

// While it lives, the file cannot be opened for lack of permission: its mode
// allows nothing and, when we are root (whom modes do not stop), the process
// acts as another user, who cannot enter the test's private folder either.
class NoPermission {
public:
    explicit NoPermission(const std::string& path) : path_(path)
    {
        struct stat st {};
        if (::stat(path_.c_str(), &st) == 0) {
            mode_ = st.st_mode & 07777;
            ::chmod(path_.c_str(), 0);
        }
        if (::geteuid() == 0) {
            EXPECT_EQ(0, ::seteuid(65534));
            asOther_ = true;
        }
    }
    NoPermission(const NoPermission&) = delete;
    NoPermission& operator=(const NoPermission&) = delete;
    ~NoPermission()
    {
        if (asOther_) {
            EXPECT_EQ(0, ::seteuid(0));
        }
        if (mode_ >= 0)
            ::chmod(path_.c_str(), static_cast<mode_t>(mode_));
    }

private:
    std::string path_;
    int mode_ = -1;
    bool asOther_ = false;
};

}  // namespace corvanta
