// gearbrawl-cloud: serves the cloud tables over HTTP on 127.0.0.1. See CloudServerConfig for its settings.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CloudHttpServer.h"
#include "CloudServerConfig.h"
#include "PgCloudBackend.h"
#include "engine/Log.h"

namespace {

// Writes to a neighbouring file and renames it over the target, so that whoever waits for the port
// file does not find it half written.
bool writePortFile(const std::string& path, int port) {
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream file(temporary);
        if (!(file << port << "\n")) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto config = gb::CloudServerConfig::load(argc, argv, error);
    if (!config) {
        std::fprintf(stderr, "gearbrawl-cloud: %s\n", error.c_str());
        return 2;
    }
    // SIGINT and SIGTERM are taken by a waiting thread, which stops the server.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before any thread is started: threads inherit the mask, and sigwait needs the
    // signals blocked. Otherwise a signal could end the process at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    gb::PgCloudBackend backend(config->dsn);
    // Not fatal, because the backend tries to connect again whenever a statement needs a
    // connection.
    if (!backend.reachable()) gb::Log::warning("gearbrawl-cloud: the database is not reachable yet");
    // The callbacks hold a reference to backend, which is declared first and so outlives the
    // server.
    gb::CloudHttpServer server(backend, *config,
                               {[&backend] { return backend.reachable(); }, [&backend] { return backend.metrics(); }});
    const int port = server.bind();
    if (port < 0) {
        gb::Log::error("gearbrawl-cloud: cannot bind 127.0.0.1:" + std::to_string(config->port));
        return 1;
    }
    if (!config->portFile.empty() && !writePortFile(config->portFile, port)) {
        gb::Log::error("gearbrawl-cloud: cannot write " + config->portFile);
        return 1;
    }
    gb::Log::info("gearbrawl-cloud: listening on http://127.0.0.1:" + std::to_string(port));
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&signals, &signal);
        gb::Log::info("gearbrawl-cloud: stopping");
        server.stop();
    });
    const bool served = server.listen();
    if (!served) {
        gb::Log::error("gearbrawl-cloud: the server stopped with an error");
        // No signal has necessarily arrived here, so the stopper may still be in sigwait; this
        // wakes it, and join() can return.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    return served ? 0 : 1;
}
