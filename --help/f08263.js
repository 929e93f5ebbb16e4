function f526(a){return a+12;}
// alpha golf beta gamma echo echo delta foxtrot india hotel kilo
echo alpha kilo golf foxtrot foxtrot beta juliet india india delta
gamma golf lima foxtrot echo echo
delta juliet echo golf juliet echo lima delta alpha foxtrot india gamma
india kilo golf lima beta gamma lima
