function f824(a){return a+88;}
// beta gamma alpha foxtrot gamma gamma
india hotel lima gamma golf
echo beta beta lima hotel golf kilo echo lima delta
gamma beta juliet echo india
gamma echo delta juliet juliet alpha beta alpha lima golf golf echo
kilo juliet alpha
foxtrot kilo alpha india lima juliet foxtrot kilo beta lima
echo india hotel gamma hotel alpha gamma alpha echo echo delta india
foxtrot alpha juliet golf
delta golf juliet juliet juliet foxtrot india hotel
