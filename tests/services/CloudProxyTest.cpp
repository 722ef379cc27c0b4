// The proxy in front of the instances: TLS with the operator's certificate, and the limits it holds before a
// request reaches an instance.
#include <gtest/gtest.h>

#include "services/CloudError.h"
#include "services/CloudFixture.h"
#include "services/HttpCloudBackend.h"

namespace gb::test {
namespace {

class CloudProxyTest : public CloudFixture {
protected:
    void SetUp() override {
        open(CloudKind::Server);
        // A skip or fatal failure inside open() returns only from open(), so SetUp has to stop
        // here itself.
        if (IsSkipped() || HasFatalFailure()) return;
        if (server.proxy.empty()) GTEST_SKIP() << "the private server runs without its proxy";
    }
    // Builds a new backend for each call, so every request can choose its own certificate file.
    CloudReply through(const std::string& caFile, const CloudRequest& request) const {
        HttpCloudBackend::Options options;
        options.baseUrl = server.proxy;
        options.appKey = server.appKey;
        options.requestId = "proxy-" + tag();
        options.caFile = caFile;
        return HttpCloudBackend(options).execute(request);
    }
};

TEST_F(CloudProxyTest, ServesOverTlsAndRefusesWhatBreaksItsLimits) {
    CloudRequest create;
    create.kind = CloudRequest::Kind::Create;
    create.table = "Gearbrawl";
    create.values.set("device", "proxy-" + tag());
    const CloudReply made = through(server.caFile, create);
    // Fatal, because the row of this reply supplies the id for the read at the end.
    ASSERT_TRUE(made.ok()) << made.detail;

    // The same request has just succeeded with the operator's certificate file, so the missing
    // file is the only difference.
    EXPECT_EQ(through("", create).errorCode, CloudError::Network) << "a certificate nobody trusts is refused";

    // 100 * 1024 gives a value of 102400 characters; the rest of the request is unchanged, so its
    // size alone causes the refusal.
    create.values.set("adress", std::string(100 * 1024, 'a'));
    EXPECT_EQ(through(server.caFile, create).errorCode, CloudError::TooLarge);

    CloudRequest get;
    get.kind = CloudRequest::Kind::Get;
    get.table = "Gearbrawl";
    get.objectId = made.row()->objectId();
    const CloudReply read = through(server.caFile, get);
    ASSERT_TRUE(read.ok()) << read.detail;
    // The row still holds the device from the first create, read back by its id through the proxy.
    EXPECT_EQ(read.row()->getString("device"), "proxy-" + tag());
}

}  // namespace
}  // namespace gb::test
