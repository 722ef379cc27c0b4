#include "services/CloudTable.h"

namespace gb {
namespace {

CloudRequest request(CloudRequest::Kind kind, std::string_view table, std::string_view objectId = {}) {
    CloudRequest r;
    r.kind = kind;
    r.table = table;
    r.objectId = objectId;
    return r;
}

}  // namespace

void CloudTable::send(CloudRequest request, Component* target, Callback callback) {
    CloudService::shared().submit(std::move(request), target, std::move(callback));
}

void CloudTable::findRows(std::string_view table, CloudQuery query, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::Find, table);
    r.query = std::move(query);
    send(std::move(r), target, std::move(callback));
}

void CloudTable::countRows(std::string_view table, CloudQuery query, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::Count, table);
    r.query = std::move(query);
    send(std::move(r), target, std::move(callback));
}

void CloudTable::getRow(std::string_view table, std::string_view objectId, Component* target, Callback callback) {
    send(request(CloudRequest::Kind::Get, table, objectId), target, std::move(callback));
}

void CloudTable::createRow(std::string_view table, const CloudRow& values, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::Create, table);
    r.values = values;
    send(std::move(r), target, std::move(callback));
}

void CloudTable::updateRow(std::string_view table, std::string_view objectId, const CloudRow& values, Component* target,
                           Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::Update, table, objectId);
    r.values = values;
    send(std::move(r), target, std::move(callback));
}

void CloudTable::updateRowIf(std::string_view table, std::string_view objectId, const CloudRow& conditions,
                             const CloudRow& values, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::UpdateWhere, table, objectId);
    r.conditions = conditions;
    r.values = values;
    send(std::move(r), target, std::move(callback));
}

void CloudTable::update(float) {
    CloudService::shared().pump();
}

}  // namespace gb
