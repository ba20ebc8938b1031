// The local stand-in of the document database for the tests: listens on 127.0.0.1 at the port given
// as the first argument and says "klaar" once it takes connections. Stops on SIGTERM, and when its
// standard input closes: a test that crashed leaves nothing running.
//
// With "--regels" it enforces the project's access rules (toegangsregels.js) for the account that
// the ID token of a request names (the sign-in service's stand-in signs none, so its payload is read
// as it is), and it takes the server's own writes, past the rules, as the cloud's functions make
// them: one JSON object a line on its standard input, {"project", "zet": path, "velden": {…},
// "samenvoegen": bool} or {"project", "verwijder": path}, each answered with the line "gedaan".
const { FirestoreServer } = require("@firestore-emulator/server");
const { Value } = require("@firestore-emulator/proto/dist/google/firestore/v1/document");
const {
  ListenResponse,
  TargetChangeTargetChangeType,
} = require("@firestore-emulator/proto/dist/google/firestore/v1/firestore");
const {
  StructuredQueryFieldFilterOperator,
} = require("@firestore-emulator/proto/dist/google/firestore/v1/query");
const { Write } = require("@firestore-emulator/proto/dist/google/firestore/v1/write");
const { ServerCredentials, status } = require("@grpc/grpc-js");
const regels = require("./toegangsregels");

const poort = Number(process.argv[2]);
const metRegels = process.argv.includes("--regels");
const server = new FirestoreServer();
const state = server.state;

// A stored or sent value as the rules compare it: a text or a Boolean as itself, anything else as
// an object that only compares.
function gewoon(waarde) {
  if (waarde.has_string_value) return waarde.string_value;
  if (waarde.has_boolean_value) return waarde.boolean_value;
  if (waarde.has_null_value) return null;
  return { waarde: JSON.stringify(waarde.toObject()) };
}

// ".../documents/leerkrachten/A/werken/W1" → its collection and id.
function splits(naam) {
  const pad = naam.slice(naam.indexOf("/documents/") + "/documents/".length);
  const laatste = pad.lastIndexOf("/");
  return { collectie: pad.slice(0, laatste), id: pad.slice(laatste + 1) };
}

function opgeslagen(naam) {
  const document = state.getDocument(naam);
  if (!document.metadata.hasExist) return null;
  const velden = document.toV1DocumentObject().fields ?? {};
  return Object.fromEntries(Object.entries(velden).map(([k, v]) => [k, gewoon(Value.fromObject(v))]));
}

// What a write leaves of the document, for the fields the rules read.
function nieuwNa(write, oud) {
  if (write.has_delete) return null;
  const omgezet = (document, omzettingen) => {
    for (const t of omzettingen) document[t.field_path.split(".")[0]] = { omzetting: t.field_path };
    return document;
  };
  if (write.has_transform) return omgezet({ ...(oud ?? {}) }, write.transform.field_transforms);
  const velden = write.update.fields;
  let nieuw = {};
  if (write.has_update_mask) {
    nieuw = { ...(oud ?? {}) };
    for (const pad of write.update_mask.field_paths) {
      const delen = pad.split(".").map((deel) => deel.replace(/^`|`$/g, ""));
      if (delen.length > 1) {
        const waarde = velden.has(delen[0]) ? JSON.stringify(velden.get(delen[0]).toObject()) : null;
        nieuw[delen[0]] = { genest: pad, waarde };
      } else if (velden.has(delen[0])) {
        nieuw[delen[0]] = gewoon(velden.get(delen[0]));
      } else {
        delete nieuw[delen[0]];
      }
    }
  } else {
    for (const [veld, waarde] of velden) nieuw[veld] = gewoon(waarde);
  }
  return omgezet(nieuw, write.update_transforms);
}

function filtersVan(vraag) {
  if (!vraag.has_where) return [];
  const enkel = (filter) => {
    if (!filter.has_field_filter) return { veld: "", soort: "anders", waarden: [] };
    const f = filter.field_filter;
    if (f.op === StructuredQueryFieldFilterOperator.EQUAL) {
      return { veld: f.field.field_path, soort: "gelijkAan", waarden: [gewoon(f.value)] };
    }
    if (f.op === StructuredQueryFieldFilterOperator.IN) {
      return { veld: f.field.field_path, soort: "in", waarden: f.value.array_value.values.map(gewoon) };
    }
    return { veld: f.field.field_path, soort: "anders", waarden: [] };
  };
  const { where } = vraag;
  return where.has_composite_filter ? where.composite_filter.filters.map(enkel) : [enkel(where)];
}

function uidVan(call) {
  const kop = call.metadata.get("authorization")[0];
  if (typeof kop !== "string" || !kop.startsWith("Bearer ")) return "";
  try {
    const inhoud = JSON.parse(Buffer.from(kop.slice(7).split(".")[1] ?? "", "base64url").toString());
    return typeof inhoud.user_id === "string" ? inhoud.user_id : "";
  } catch {
    return "";
  }
}

// A query of `ouder`/`collectie` as the rules allow it: the account's own, filtered on it, or a
// colleague's works not private while the account reads along.
function magZoeken(uid, ouder, vraag) {
  if (vraag.from.length !== 1 || vraag.from[0].all_descendants) return false;
  const basis = ouder.slice(0, ouder.indexOf("/documents") + "/documents".length);
  const collectie = splits(`${ouder}/${vraag.from[0].collection_id}/x`).collectie;
  const filters = filtersVan(vraag);
  const eigenaar = regels.meeleesEigenaar(uid, collectie, filters);
  if (eigenaar) {
    const lees = (c, id) => opgeslagen(`${basis}/${c}/${id}`);
    const alle = (c) =>
      state
        .getCollection(`${basis}/${c}`)
        .getAllDocuments()
        .filter((d) => d.metadata.hasExist)
        .map((d) => opgeslagen(d.getPath()));
    return regels.leestMee(uid, eigenaar, lees, alle);
  }
  return regels.magCollectie(uid, collectie, "") && regels.magZoeken(uid, collectie, filters);
}

function magLezen(uid, naam) {
  const { collectie, id } = splits(naam);
  return (
    regels.magCollectie(uid, collectie, id) && regels.magDocumentLezen(uid, collectie, id, opgeslagen(naam))
  );
}

const geweigerd = (wat) => ({ code: status.PERMISSION_DENIED, details: `Geen toegang tot ${wat}.` });

// Each checked call goes on to the stand-in's own handler only when the rules allow it.
function bewaak() {
  const handler = (naam) => server.server.handlers.get(`/google.firestore.v1.Firestore/${naam}`);
  const omhul = (naam, wachter) => {
    const h = handler(naam);
    h.func = wachter(h.func);
  };
  omhul("Commit", (eigen) => (call, antwoord) => {
    const uid = uidVan(call);
    // Later writes to a document in the commit build on the earlier ones.
    const na = new Map();
    for (const write of call.request.writes) {
      const naam = write.has_delete ? write.delete
                 : write.has_update ? write.update.name
                 : write.transform.document;
      const { collectie, id } = splits(naam);
      const oud = na.has(naam) ? na.get(naam) : opgeslagen(naam);
      const nieuw = nieuwNa(write, oud);
      if (!regels.magCollectie(uid, collectie, id) || !regels.magDocumentLezen(uid, collectie, id, oud) ||
          !regels.magSchrijven(uid, collectie, id, oud, nieuw)) {
        antwoord(geweigerd(`${collectie}/${id}`), null);
        return;
      }
      na.set(naam, nieuw);
    }
    eigen(call, antwoord);
  });
  omhul("BatchGetDocuments", (eigen) => (call) => {
    const uid = uidVan(call);
    const verboden = call.request.documents.find((naam) => !magLezen(uid, naam));
    if (verboden) return call.emit("error", geweigerd(splits(verboden).collectie));
    eigen(call);
  });
  for (const naam of ["RunQuery", "RunAggregationQuery"]) {
    omhul(naam, (eigen) => (call) => {
      const vraag = naam === "RunQuery" ? call.request.structured_query
                                         : call.request.structured_aggregation_query.structured_query;
      if (!magZoeken(uidVan(call), call.request.parent, vraag)) {
        return call.emit("error", geweigerd("de vraag"));
      }
      eigen(call);
    });
  }
  // A refused target is removed with its reason, as the cloud does.
  omhul("Listen", (eigen) => (call) => {
    call.once("data", (verzoek) => {
      const doel = verzoek.add_target;
      const uid = uidVan(call);
      const mag = doel.has_query ? magZoeken(uid, doel.query.parent, doel.query.structured_query)
                                 : doel.documents.documents.every((naam) => magLezen(uid, naam));
      if (!mag) {
        call.write(ListenResponse.fromObject({
          target_change: {
            target_change_type: TargetChangeTargetChangeType.REMOVE,
            target_ids: [doel.target_id],
            cause: geweigerd("de vraag"),
          },
        }));
        return;
      }
      eigen(call);
      call.emit("data", verzoek);
    });
  });
}

// The server's own writes, past the rules.
function alsServer(regel) {
  const opdracht = JSON.parse(regel);
  const basis = `projects/${opdracht.project}/databases/(default)/documents`;
  const waarde = (w) =>
    typeof w === "string" ? { string_value: w }
    : typeof w === "boolean" ? { boolean_value: w }
    : { null_value: 0 };
  if (opdracht.verwijder) {
    state.writeV1Document(new Date(), Write.fromObject({ delete: `${basis}/${opdracht.verwijder}` }));
  } else {
    const velden = Object.fromEntries(Object.entries(opdracht.velden).map(([k, w]) => [k, waarde(w)]));
    state.writeV1Document(new Date(), Write.fromObject({
      update: { name: `${basis}/${opdracht.zet}`, fields: velden },
      update_mask: opdracht.samenvoegen ? { field_paths: Object.keys(velden) } : undefined,
    }));
  }
  console.log("gedaan");
}

if (metRegels) bewaak();
// Bound to the loopback address only, not to every interface as its own start would.
server.server.bindAsync(`127.0.0.1:${poort}`, ServerCredentials.createInsecure(), (fout) => {
  if (fout) {
    console.error(fout.message);
    process.exit(1);
  }
  console.log("klaar");
});
const stop = () => {
  server.stop();
  process.exit(0);
};
process.on("SIGTERM", stop);
process.stdin.on("end", stop);
let gelezen = "";
process.stdin.on("data", (stuk) => {
  gelezen += stuk;
  let einde;
  while ((einde = gelezen.indexOf("\n")) >= 0) {
    const regel = gelezen.slice(0, einde);
    gelezen = gelezen.slice(einde + 1);
    if (metRegels && regel.trim()) alsServer(regel);
  }
});
process.stdin.resume();
