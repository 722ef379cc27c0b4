/*
 * Sends a random mix of requests to the service and checks the answers against what this player
 * knows it wrote. Each request passes through call(), which records its time and any failure, so
 * the operations only judge successful replies. Expected contents are not stored: values()
 * computes them again from a row's number and version, and matches() compares them with what came
 * back. run() has to come first, as it creates the rows that verify() reads at the end. Nothing
 * here is locked, so results may be read only after the thread in run() has finished.
 */
#include "services/CloudLoadPlayer.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "services/CloudSchema.h"
#include "services/GameScore.h"

namespace gb::test {
namespace {

constexpr const char* kTable = "Gearbrawl";

}  // namespace

// The seed depends on the index alone: player 0 starts from 1 and player 2 from 15839, so players
// draw different sequences and a player draws the same one in the next run. The tally is sized
// from mCounters, not from the parameter, which has been moved from by then; this relies on
// mCounters being declared before mIncrements.
CloudLoadPlayer::CloudLoadPlayer(HttpCloudBackend::Options options, std::string board, int index,
                                 std::vector<Counter> counters)
    : mBackend(std::move(options)),
      mBoard(std::move(board)),
      mIndex(index),
      mCounters(std::move(counters)),
      mRandom(static_cast<unsigned>(index) * 7919u + 1u),
      mIncrements(mCounters.size(), 0) {}

// Failed requests are timed too. The failure is counted and described here, so callers can return
// on a failed reply without reporting it again.
CloudReply CloudLoadPlayer::call(const CloudRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    CloudReply reply = mBackend.execute(request);
    mLatencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!reply.ok()) {
        ++mErrors;
        problem("request failed: " + std::to_string(reply.errorCode) + " " + reply.detail);
    }
    return reply;
}

void CloudLoadPlayer::problem(const std::string& what) {
    // Only the first five are kept, so one broken row does not flood the test's output.
    if (mProblems.size() < 5) mProblems.push_back("player " + std::to_string(mIndex) + ": " + what);
}

CloudRequest CloudLoadPlayer::request(CloudRequest::Kind kind, const std::string& id) const {
    CloudRequest r;
    r.kind = kind;
    r.table = kTable;
    r.objectId = id;
    return r;
}

// Depends on nothing but its arguments and the player's board and index, which lets matches()
// rebuild any written state. Player 2, row 1, version 3 gives 2000006 + 101 + 23757 = 2023864, and
// modulo 1000000 the score "lz023864". The zero padding to six digits makes text order equal
// number order, which the ordering check in topOfBoard() needs.
CloudRow CloudLoadPlayer::values(size_t row, int version) const {
    const std::string owner = mBoard + "-" + std::to_string(mIndex) + "-" + std::to_string(row);
    char score[16];
    std::snprintf(
        score, sizeof score, "lz%06u",
        (static_cast<unsigned>(mIndex) * 1000003u + static_cast<unsigned>(row) * 101u + version * 7919u) % 1000000u);
    return CloudRow()
        .set(GameScore::playername, owner + "-" + std::to_string(version))
        .set(GameScore::score, score)
        .set(GameScore::lv, version)
        .set(GameScore::device, mBoard + "-" + std::to_string(mIndex))
        .set(GameScore::province, mBoard)
        .set(GameScore::city, mBoard + "c");
}

bool CloudLoadPlayer::matches(const CloudRow& got, size_t row) const {
    if (got.objectId() != mRows[row].id) return false;
    const nlohmann::json& have = got.values();
    const CloudRow expected = values(row, mRows[row].version);
    // Only the written keys are compared, so further fields the service returns do no harm.
    for (const auto& [key, value] : expected.values().items())
        if (!have.contains(key) || have[key] != value) return false;
    return true;
}

void CloudLoadPlayer::create() {
    for (size_t row = 0; row < kRows; ++row) {
        CloudRequest r = request(CloudRequest::Kind::Create);
        r.values = values(row, 0);
        CloudReply reply = call(r);
        // Leaves mRows shorter than kRows, which run() takes as the sign to stop. Rows are
        // appended in order, so an index into mRows is also the row number for values().
        if (!reply.ok() || !reply.row() || reply.writeToken.empty()) return problem("a create failed");
        mRows.push_back({reply.row()->objectId(), reply.writeToken, 0});
    }
}

void CloudLoadPlayer::update() {
    const size_t row = mRandom() % mRows.size();
    const int version = mRows[row].version + 1;
    const CloudRow next = values(row, version);
    CloudRequest r = request(CloudRequest::Kind::Update, mRows[row].id);
    r.writeToken = mRows[row].token;
    // These are the columns that change with the version; device, province and city stay as
    // created.
    for (const char* key : {GameScore::playername, GameScore::score, GameScore::lv})
        r.values.setValue(key, next.values().at(key));
    // The version moves on only after an accepted write, so a refused one leaves the old contents
    // as the expected ones.
    if (call(r).ok()) mRows[row].version = version;
}

void CloudLoadPlayer::get() {
    const size_t row = mRandom() % mRows.size();
    CloudReply reply = call(request(CloudRequest::Kind::Get, mRows[row].id));
    if (reply.ok() && (!reply.row() || !matches(*reply.row(), row)))
        problem("row " + mRows[row].id + " reads " + (reply.row() ? reply.row()->values().dump() : "nothing"));
}

void CloudLoadPlayer::findOwn() {
    CloudRequest r = request(CloudRequest::Kind::Find);
    r.query.whereEqualTo(GameScore::device, mBoard + "-" + std::to_string(mIndex)).setLimit(50);
    CloudReply reply = call(r);
    if (!reply.ok()) return;
    if (reply.rows.size() != mRows.size()) return problem("found " + std::to_string(reply.rows.size()) + " own rows");
    for (const CloudRow& got : reply.rows) {
        // The position found here is passed on as the row number, since replies may list the rows
        // in any order.
        auto it = std::find_if(mRows.begin(), mRows.end(), [&](const Row& row) { return row.id == got.objectId(); });
        if (it == mRows.end() || !matches(got, static_cast<size_t>(it - mRows.begin())))
            problem("found a row that is not as written: " + got.values().dump());
    }
}

void CloudLoadPlayer::topOfBoard() {
    CloudRequest r = request(CloudRequest::Kind::Find);
    r.query.whereEqualTo(GameScore::province, mBoard)
        .orderByDescending(GameScore::score)
        .setLimit(50)
        .selectKeys({GameScore::playername, GameScore::score, GameScore::province});
    CloudReply reply = call(r);
    for (size_t i = 0; reply.ok() && i < reply.rows.size(); ++i) {
        if (reply.rows[i].getString(GameScore::province) != mBoard) return problem("the board holds a stranger");
        // Equal scores may follow each other; only a score higher than the one before it is wrong.
        // Both rows come from the same reply, so updates by other players in the meantime do not
        // matter.
        if (i > 0 && reply.rows[i - 1].getString(GameScore::score) < reply.rows[i].getString(GameScore::score))
            return problem("the board is out of order");
    }
}

void CloudLoadPlayer::rank() {
    // Checked once the load is over (against a direct count); here only whether it is answered.
    CloudRequest r = request(CloudRequest::Kind::Count);
    // The threshold is the score row 0 was created with, so it stays the same however often that
    // row is updated.
    r.query.whereEqualTo(GameScore::province, mBoard)
        .whereGreaterThan(GameScore::score, values(0, 0).getString(GameScore::score));
    call(r);
}

void CloudLoadPlayer::increment(std::chrono::steady_clock::time_point deadline) {
    const size_t which = mRandom() % mCounters.size();
    const Counter& counter = mCounters[which];
    for (int attempt = 1; std::chrono::steady_clock::now() < deadline; ++attempt) {
        CloudReply seen = call(request(CloudRequest::Kind::Get, counter.id));
        if (!seen.ok() || !seen.row()) return;
        const long long value = seen.row()->getInt(GameScore::lv);
        CloudRequest r = request(CloudRequest::Kind::UpdateWhere, counter.id);
        r.writeToken = counter.token;
        // The write takes effect only if the counter still holds the value just read. When two
        // players both read 7, the first stores 8; the second finds its condition no longer met,
        // gets a successful reply with nothing changed, and must read again.
        r.conditions.set(GameScore::lv, value);
        r.values.set(GameScore::lv, value + 1);
        CloudReply reply = call(r);
        if (!reply.ok()) return;
        if (reply.changed) {
            ++mIncrements[which];
            return;
        }
        ++mConflicts;
        // A random wait keeps the losers of a race from meeting again at once. It is 0 to 3 ms
        // after the first attempt and grows to at most 0 to 63 ms from the sixteenth on.
        std::this_thread::sleep_for(std::chrono::milliseconds(mRandom() % std::min(4 * attempt, 64)));
    }
}

void CloudLoadPlayer::run(std::chrono::steady_clock::time_point deadline) {
    create();
    // The operations below take a random number modulo mRows.size(), so they must not run without
    // rows.
    if (mRows.size() != kRows) return;
    while (std::chrono::steady_clock::now() < deadline) {
        // Out of 100 draws, about 40 update, 20 get, 15 find the own rows, 7 read the board, 13
        // ask for the rank and 5 increment a counter. The deadline is checked between operations,
        // so the last one may end after it.
        const unsigned pick = mRandom() % 100;
        if (pick < 40)
            update();
        else if (pick < 60)
            get();
        else if (pick < 75)
            findOwn();
        else if (pick < 82)
            topOfBoard();
        else if (pick < 95)
            rank();
        else
            increment(deadline);
    }
}

void CloudLoadPlayer::verify() {
    for (size_t row = 0; row < mRows.size(); ++row) {
        CloudReply reply = call(request(CloudRequest::Kind::Get, mRows[row].id));
        if (reply.ok() && (!reply.row() || !matches(*reply.row(), row)))
            problem("lost update: row " + mRows[row].id + " ends as " +
                    (reply.row() ? reply.row()->values().dump() : "nothing") + ", last written version " +
                    std::to_string(mRows[row].version));
    }
}

}  // namespace gb::test
