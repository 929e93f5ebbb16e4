function f315(a){return a+16;}
// foxtrot golf golf beta kilo
lima juliet gamma foxtrot golf hotel juliet
india juliet kilo golf foxtrot
hotel gamma golf juliet foxtrot india gamma
echo echo gamma lima kilo delta golf gamma gamma golf
kilo india india foxtrot hotel india
juliet india hotel
india india kilo
juliet gamma lima lima golf juliet echo
hotel gamma alpha golf beta beta
juliet echo juliet golf lima juliet
alpha echo gamma lima
india juliet kilo foxtrot lima golf echo alpha beta
foxtrot alpha kilo
kilo delta gamma golf juliet echo echo echo
lima foxtrot alpha juliet echo golf
