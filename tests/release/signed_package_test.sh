#!/usr/bin/env bash
# The signed release: tools/package given a code-signing certificate (a throwaway one, made here
# by openssl and never kept) signs the zip's velmora.exe with Authenticode, SHA-256, naming the
# program and its web address; the signature verifies against that certificate and no other;
# removed again, it gives back byte for byte the unsigned program of the release test's zip
# (the fixture "zip"); the zip's other files are the unsigned zip's. A missing certificate and
# a wrong password stop the package step at once with a clear message and leave no zip. The
# signed zip is left in build/dist-signed, where its program is started as shipped
# (release.shipped_signed_zip).
source "$(dirname "$0")/lib.sh"
release_begin signed_package
velmora_install "${VELMORA_SIGN_PACKAGES[@]}" || { e2e_fail "cannot install ${VELMORA_SIGN_PACKAGES[*]}"; e2e_end; }

# certificate NAME: a self-signed code-signing certificate NAME.pem and the same with its key
# in NAME.p12, under the password in the file NAME.password.
certificate() (
  dir=$E2E_DIR/$1
  umask 077
  printf 'throwaway password of %s\n' "$1" >"$dir.password"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Velmora test publisher $1" \
    -addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature \
    -keyout "$dir.key" -out "$dir.pem" 2>/dev/null &&
    openssl pkcs12 -export -inkey "$dir.key" -in "$dir.pem" -out "$dir.p12" \
      -passout "file:$dir.password"
)
e2e_true "openssl makes a throwaway code-signing certificate" certificate publisher
e2e_true "and another one" certificate other
((E2E_FAILED == 0)) || e2e_end
cert=$E2E_DIR/publisher.p12
url=https://velmora.example/
src=$E2E_DIR/src

# The step must fail before it builds, say why, and leave no zip: not even the one an earlier
# run left in the folder, which could be taken for this run's.
refused=$E2E_DIR/refused
while IFS='|' read -r what password message args; do
  mkdir -p "$refused"
  echo stale >"$refused/$RELEASE_ZIP_NAME"
  echo stale >"$refused/SHA256SUMS"
  # shellcheck disable=SC2086  # the arguments are words
  if VELMORA_SIGN_PASSWORD=$password "$E2E_ROOT/tools/package" --src "$src" --dist "$refused" \
       --url "$url" $args >"$E2E_DIR/refused.log" 2>&1; then
    e2e_fail "$what: tools/package succeeded"
  else
    e2e_note "$(tail -n 1 "$E2E_DIR/refused.log")"
    e2e_expect "$what: tools/package says why" \
      "$(grep -c -F -- "$message" "$E2E_DIR/refused.log")" 1
  fi
  e2e_expect "$what: no zip, no SHA256SUMS, nothing half written" "$(ls -A "$refused")" ""
  e2e_expect "$what: nothing was built" "$(ls -A "$src" 2>/dev/null)" ""
done <<EOF
a missing certificate|x|the certificate $E2E_DIR/missing.p12 is not a file it can read|--cert $E2E_DIR/missing.p12
a wrong password|wrong|cannot open the certificate $cert with the password given|--cert $cert
EOF

e2e_true "tools/package signs the release with the certificate" release_package signed \
  --src "$src" --dist "$RELEASE_SIGNED_DIST" --cert "$cert" --pass-file "$E2E_DIR/publisher.password" \
  --url "$url"
((E2E_FAILED == 0)) || e2e_end

signed_zip=$RELEASE_SIGNED_DIST/$RELEASE_ZIP_NAME
unzip -q "$signed_zip" -d "$E2E_DIR/signed"
unzip -q "$RELEASE_ZIP" -d "$E2E_DIR/unsigned"
exe=$E2E_DIR/signed/velmora.exe
e2e_expect "the signed zip holds the same three files" \
  "$(zipinfo -1 "$signed_zip" | tr '\n' ' ')" "$(zipinfo -1 "$RELEASE_ZIP" | tr '\n' ' ')"
for text in CTIMNE.txt README.txt; do
  e2e_true "its $text is the unsigned zip's" cmp -s "$E2E_DIR/signed/$text" "$E2E_DIR/unsigned/$text"
done
e2e_true "SHA256SUMS checks the signed zip" \
  bash -c "cd '$RELEASE_SIGNED_DIST' && sha256sum --quiet --strict -c SHA256SUMS"

# verify CERTIFICATE: osslsigncode's check of the signed program against that certificate, each
# line trimmed.
verify() { osslsigncode verify -CAfile "$E2E_DIR/$1.pem" -in "$exe" 2>&1 | sed 's/^[[:space:]]*//; s/[[:space:]]*$//'; }
verified=$(verify publisher)
printf '%s\n' "$verified" | grep -E 'Signing time|description|Subject|verification' | sort -u | sed 's/^/   /'
e2e_true "osslsigncode verifies the signature against the certificate" \
  grep -q -x 'Signature verification: ok' <<<"$verified"
while IFS='|' read -r what line; do
  e2e_true "the signature names $what" grep -q -F -x -- "$line" <<<"$verified"
done <<EOF
SHA-256 as its digest|Message digest algorithm: SHA256
the program|Text description: Velmora
its web address|URL description: $url
the publisher|Subject: /CN=Velmora test publisher publisher
the commit's time as the signing time|Signing time: $(date -u -d "@$(git -C "$E2E_ROOT" log -1 --format=%ct)" '+%b %e %H:%M:%S %Y GMT')
EOF
not_verified_by_other() { ! grep -q -x 'Signature verification: ok' <<<"$(verify other)"; }
e2e_true "another certificate does not verify it" not_verified_by_other

remove_signature() { osslsigncode remove-signature -in "$exe" -out "$E2E_DIR/removed.exe" >"$E2E_DIR/remove.log" 2>&1; }
e2e_true "osslsigncode removes the signature" remove_signature
e2e_true "without its signature the program is the unsigned zip's, byte for byte" \
  cmp "$E2E_DIR/removed.exe" "$E2E_DIR/unsigned/velmora.exe"
e2e_end
