-- Tables of the gearbrawl-cloud service. Every value column is nullable: a row holds only the keys written.
-- Texts are compared in byte order (COLLATE "C"), so the encoded "score" sorts as the game expects.

CREATE TABLE IF NOT EXISTS "Gearbrawl" (
    "objectId"    text COLLATE "C" PRIMARY KEY,
    "createdAt"   text NOT NULL,
    "updatedAt"   text NOT NULL,
    "writeToken"  text NOT NULL,          -- SHA-256 of the token handed to the creating client, hex
    "playername"  text COLLATE "C",
    "score"       text COLLATE "C",
    "useTime"     text,
    "lv"          integer,
    "device"      text COLLATE "C",
    "adress"      text,
    "province"    text COLLATE "C",
    "city"        text COLLATE "C",
    "useAirplane" integer
);

-- Top N of each board, ties broken by row id; the own rank counts the index range above a score.
CREATE INDEX IF NOT EXISTS "Gearbrawl_world" ON "Gearbrawl" ("score" DESC NULLS LAST, "objectId");
CREATE INDEX IF NOT EXISTS "Gearbrawl_province" ON "Gearbrawl" ("province", "score" DESC NULLS LAST, "objectId");
CREATE INDEX IF NOT EXISTS "Gearbrawl_city" ON "Gearbrawl" ("city", "score" DESC NULLS LAST, "objectId");
CREATE INDEX IF NOT EXISTS "Gearbrawl_device" ON "Gearbrawl" ("device");
-- Two players cannot hold one nickname; rows without a name do not count.
CREATE UNIQUE INDEX IF NOT EXISTS "Gearbrawl_playername" ON "Gearbrawl" ("playername")
    WHERE "playername" IS NOT NULL AND "playername" <> '';

CREATE TABLE IF NOT EXISTS "Duihuanma" (
    "objectId"   text COLLATE "C" PRIMARY KEY,
    "createdAt"  text NOT NULL,
    "updatedAt"  text NOT NULL,
    "writeToken" text NOT NULL,
    "duihuanma"  text,
    "coinCount"  integer,
    "isGet"      boolean
);
