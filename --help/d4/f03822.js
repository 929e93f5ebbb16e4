function f60(a){return a+15;}
// lima gamma beta
delta delta juliet kilo juliet foxtrot delta beta alpha golf echo
hotel alpha alpha alpha echo delta golf hotel lima hotel
delta lima lima golf kilo echo hotel gamma kilo golf alpha echo
alpha lima golf juliet foxtrot hotel juliet beta foxtrot kilo hotel
delta echo lima juliet golf golf echo delta
india hotel gamma delta india gamma lima
alpha hotel alpha juliet
alpha beta golf
beta delta foxtrot foxtrot golf delta delta foxtrot beta hotel
juliet gamma golf gamma lima hotel foxtrot lima golf kilo lima
delta kilo golf hotel lima
echo golf india gamma kilo alpha india india kilo
echo delta lima juliet kilo hotel echo
beta foxtrot golf kilo delta alpha hotel
delta juliet echo kilo juliet hotel alpha kilo india
foxtrot lima golf
echo beta gamma juliet gamma alpha golf golf lima
