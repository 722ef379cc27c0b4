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

-- PostgreSQL only below (the embedded store keeps the same bucket table with row triggers of its own).
-- Own rank in under a few milliseconds on a large board: rows per score bucket (the first 5 characters of the
-- score) per board ('' the world, 'p:' + province, 'c:' + city), kept by statement triggers. The rows above a
-- score are the buckets above its own plus the rows above it in its bucket (a short index range); the server
-- builds that count (SqlCloudBackend).
CREATE TABLE IF NOT EXISTS "GearbrawlScoreBuckets" (
    "board"  text COLLATE "C" NOT NULL,
    "bucket" text COLLATE "C" NOT NULL,
    "rows"   bigint NOT NULL,
    PRIMARY KEY ("board", "bucket")
);

CREATE OR REPLACE FUNCTION gearbrawl_bucket_rows(changed "Gearbrawl", step bigint) RETURNS TABLE(board text, bucket text, delta bigint)
LANGUAGE sql IMMUTABLE AS $$
    SELECT b.board, left(changed."score", 5), step
    FROM (VALUES (''), ('p:' || changed."province"), ('c:' || changed."city")) AS b(board)
    WHERE changed."score" IS NOT NULL AND b.board IS NOT NULL
$$;

-- Adds up per-row deltas and applies them; runs in the triggers below.
CREATE OR REPLACE FUNCTION gearbrawl_apply_buckets(deltas jsonb) RETURNS void LANGUAGE sql AS $$
    INSERT INTO "GearbrawlScoreBuckets" AS b ("board", "bucket", "rows")
    SELECT d.board, d.bucket, sum(d.delta)
    FROM jsonb_to_recordset(deltas) AS d(board text, bucket text, delta bigint)
    GROUP BY d.board, d.bucket HAVING sum(d.delta) <> 0
    ORDER BY d.board, d.bucket
    ON CONFLICT ("board", "bucket") DO UPDATE SET "rows" = b."rows" + excluded."rows"
$$;

-- Transition tables exist only for their operation; PL/pgSQL plans a branch when it first runs it.
CREATE OR REPLACE FUNCTION gearbrawl_count_buckets() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM gearbrawl_apply_buckets(
            (SELECT coalesce(jsonb_agg(d), '[]') FROM new_rows n, gearbrawl_bucket_rows(n, 1) d));
    ELSIF TG_OP = 'DELETE' THEN
        PERFORM gearbrawl_apply_buckets(
            (SELECT coalesce(jsonb_agg(d), '[]') FROM old_rows o, gearbrawl_bucket_rows(o, -1) d));
    ELSE
        PERFORM gearbrawl_apply_buckets((SELECT coalesce(jsonb_agg(d), '[]') FROM (
            SELECT d.* FROM old_rows o, gearbrawl_bucket_rows(o, -1) d
            UNION ALL
            SELECT d.* FROM new_rows n, gearbrawl_bucket_rows(n, 1) d) AS d));
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER "Gearbrawl_buckets_insert" AFTER INSERT ON "Gearbrawl"
    REFERENCING NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION gearbrawl_count_buckets();
CREATE OR REPLACE TRIGGER "Gearbrawl_buckets_update" AFTER UPDATE ON "Gearbrawl"
    REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows FOR EACH STATEMENT
    EXECUTE FUNCTION gearbrawl_count_buckets();
CREATE OR REPLACE TRIGGER "Gearbrawl_buckets_delete" AFTER DELETE ON "Gearbrawl"
    REFERENCING OLD TABLE AS old_rows FOR EACH STATEMENT EXECUTE FUNCTION gearbrawl_count_buckets();
