function f36(a){return a+1;}
// india foxtrot lima kilo juliet juliet echo kilo echo delta
alpha lima hotel hotel
foxtrot lima foxtrot india lima foxtrot gamma echo echo delta delta
beta lima golf hotel
delta foxtrot hotel echo golf lima alpha gamma juliet
echo hotel lima
delta golf lima juliet kilo kilo echo kilo golf india lima
foxtrot beta foxtrot juliet foxtrot beta india hotel juliet lima golf foxtrot
beta delta delta foxtrot delta beta india foxtrot
kilo golf beta foxtrot juliet foxtrot india
delta golf alpha india gamma gamma lima
beta india gamma alpha beta
delta echo golf kilo india india delta juliet kilo lima
india beta beta beta kilo hotel foxtrot echo
echo delta golf alpha lima juliet alpha kilo alpha alpha foxtrot
kilo foxtrot kilo kilo gamma gamma echo gamma lima alpha golf kilo
juliet echo kilo alpha echo india foxtrot golf delta lima hotel
lima golf india alpha gamma foxtrot gamma delta lima foxtrot delta kilo
hotel beta kilo beta lima beta gamma
