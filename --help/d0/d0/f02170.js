function f565(a){return a+13;}
// delta india hotel
golf foxtrot golf
juliet delta golf golf gamma hotel foxtrot
hotel gamma kilo golf lima alpha alpha echo
india gamma beta india beta delta india
beta juliet delta india india alpha kilo echo
echo india echo golf delta alpha hotel juliet delta beta gamma
lima hotel lima gamma lima beta gamma gamma lima golf
foxtrot hotel gamma kilo india lima foxtrot delta delta india foxtrot golf
lima kilo hotel
golf golf beta hotel foxtrot alpha golf echo hotel alpha
