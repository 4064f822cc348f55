#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>

// Root reads a file whatever its permissions, so a case about a file this user may not read means
// nothing as root, the user CI runs as.
inline bool rootOlarakCalisiyor() { return geteuid() == 0; }

// Runs `durum` as the unprivileged user "nobody": in a child process that gives it the folder `klasor`
// with everything in it and drops root for good. The child's failures are printed as they happen and
// fail the test through its exit code. Only root can do this.
inline void yetkisizCalistir(const QString& klasor, const std::function<void()>& durum) {
    ASSERT_TRUE(rootOlarakCalisiyor());
    uid_t kullanici = 65534;
    gid_t grup = 65534;
    if (const passwd* kim = getpwnam("nobody")) {
        kullanici = kim->pw_uid;
        grup = kim->pw_gid;
    }
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t cocuk = fork();
    ASSERT_NE(cocuk, -1);
    if (cocuk == 0) {
        const std::filesystem::path kok(klasor.toStdString());
        bool verildi = ::lchown(kok.c_str(), kullanici, grup) == 0;
        std::error_code hata;
        for (const auto& giris : std::filesystem::recursive_directory_iterator(kok, hata))
            verildi = ::lchown(giris.path().c_str(), kullanici, grup) == 0 && verildi;
        if (!verildi || hata || setgroups(0, nullptr) != 0 || setgid(grup) != 0 || setuid(kullanici) != 0 ||
            access(kok.c_str(), R_OK | W_OK | X_OK) != 0) {
            std::fprintf(stderr, "could not run as user %u in %s\n", unsigned(kullanici), kok.c_str());
            std::_Exit(2);
        }
        durum();
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : ::testing::Test::IsSkipped() ? 3 : 0);
    }
    int sonuc = 0;
    ASSERT_EQ(waitpid(cocuk, &sonuc, 0), cocuk);
    EXPECT_TRUE(WIFEXITED(sonuc) && WEXITSTATUS(sonuc) == 0)
        << "the case run as user " << kullanici << " failed (exit "
        << (WIFEXITED(sonuc) ? WEXITSTATUS(sonuc) : -1)
        << "; 1: its failures are printed above, 2: it could not drop root, 3: it skipped)";
}
