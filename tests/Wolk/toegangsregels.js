// The access rules the cloud enforces, as this project states them in Wolk/Toegangsregels.cpp, with the
// right to read along of Wolk/Serverinzage.cpp: the same rules for the local stand-in of the document
// database (databankpeer.js), so that a test against the cloud's protocol meets what the embedded
// default enforces. A change to one is a change to the other.
//
// A document here is a plain object of its top-level fields: a text or a Boolean as itself, any
// other value as an object that only compares (see `gewoon` in databankpeer.js). A filter is
// { veld, soort: "gelijkAan" | "in" | "anders", waarden: [...] }.
"use strict";

function eigenaarsvelden(collectie) {
  if (collectie === "delingen") return ["eigenaarId", "ontvangerId"];
  if (collectie === "deellinks" || collectie === "lesmomentvragen") return ["leerkrachtId"];
  return [];
}

// leerkrachten/{uid} and everything below it; `id` is empty for a query.
function eigenBoom(uid, collectie, id) {
  if (collectie === "leerkrachten") return id === uid;
  const delen = collectie.split("/");
  return delen.length >= 2 && delen[0] === "leerkrachten" && delen[1] === uid;
}

function vanAccount(uid, collectie, document) {
  return eigenaarsvelden(collectie).some((veld) => document[veld] === uid);
}

function tekstveld(document, veld) {
  const waarde = document ? document[veld] : undefined;
  return typeof waarde === "string" ? waarde : "";
}

// An absent field differs from a null one, as in the stored form.
const vorm = (waarde) => (waarde === undefined ? "afwezig" : JSON.stringify(waarde));
const zelfde = (a, b) => vorm(a) === vorm(b);

// Only the owner writes a share, in its own name, and never who redeemed it; either side may end it.
function magDelingSchrijven(uid, bestaand, nieuw) {
  if (!nieuw) return !!bestaand && vanAccount(uid, "delingen", bestaand);
  if (tekstveld(nieuw, "eigenaarId") !== uid || (bestaand && tekstveld(bestaand, "eigenaarId") !== uid)) {
    return false;
  }
  return ["ontvangerId", "ontvangerNaam", "gebruiktOp"].every((veld) =>
    zelfde(nieuw[veld], bestaand ? bestaand[veld] : undefined),
  );
}

function magCollectie(uid, collectie, id) {
  return !!uid && (eigenBoom(uid, collectie, id) || eigenaarsvelden(collectie).length > 0);
}

function magDocumentLezen(uid, collectie, id, bestaand) {
  if (!uid) return false;
  if (eigenBoom(uid, collectie, id)) return true;
  if (eigenaarsvelden(collectie).length === 0) return false;
  return !bestaand || vanAccount(uid, collectie, bestaand);
}

function magZoeken(uid, collectie, filters) {
  if (!uid) return false;
  if (eigenBoom(uid, collectie, "")) return true;
  const velden = eigenaarsvelden(collectie);
  return filters.some(
    (f) =>
      f.soort === "gelijkAan" && velden.includes(f.veld) && f.waarden.length === 1 && f.waarden[0] === uid,
  );
}

const geldigSegment = (s) => !!s && s !== "." && s !== ".." && !/[/\\\0]/.test(s);

// The owner of another account's works that a query asks of, limited to works not private.
function meeleesEigenaar(uid, collectie, filters) {
  const delen = collectie.split("/");
  const inWerken = delen.length === 3 && delen[0] === "leerkrachten" && delen[2] === "werken";
  if (!uid || !inWerken || delen[1] === uid || !geldigSegment(delen[1])) {
    return null;
  }
  const zonderPrive = filters.some(
    (f) => f.soort === "gelijkAan" && f.veld === "prive" && f.waarden.length === 1 && f.waarden[0] === false,
  );
  return zonderPrive ? delen[1] : null;
}

// Whether `lezer` reads along with `eigenaar`: the record the server wrote in the owner's tree and a
// share of the two, which either side may delete. `lees(collectie, id)` and `alle(collectie)` give
// the stored documents.
function leestMee(lezer, eigenaar, lees, alle) {
  if (!geldigSegment(lezer) || !geldigSegment(eigenaar) || lezer === eigenaar) return false;
  if (!lees(`leerkrachten/${eigenaar}/meelezers`, lezer)) return false;
  return alle("delingen").some((d) => d.eigenaarId === eigenaar && d.ontvangerId === lezer);
}

function magSchrijven(uid, collectie, id, bestaand, nieuw) {
  if (!uid) return false;
  if (eigenBoom(uid, collectie, id)) return true;
  if (eigenaarsvelden(collectie).length === 0) return false;
  if (collectie === "delingen") return magDelingSchrijven(uid, bestaand, nieuw);
  return (!bestaand || vanAccount(uid, collectie, bestaand)) && (!nieuw || vanAccount(uid, collectie, nieuw));
}

module.exports = { magCollectie, magDocumentLezen, magZoeken, meeleesEigenaar, leestMee, magSchrijven };
