function f0(a){return a+62;}
// india lima golf gamma hotel india lima
golf alpha echo juliet gamma delta beta golf
gamma gamma golf gamma juliet alpha foxtrot alpha india foxtrot gamma kilo
juliet alpha lima beta
gamma beta beta india hotel alpha delta gamma india echo foxtrot golf
gamma delta golf lima beta juliet gamma echo
kilo juliet india golf kilo juliet delta golf alpha alpha juliet foxtrot
lima lima delta beta golf juliet juliet kilo gamma lima alpha
gamma hotel foxtrot foxtrot
delta india golf india foxtrot kilo beta delta hotel alpha golf echo
echo juliet echo echo foxtrot echo alpha golf foxtrot india foxtrot
lima golf lima juliet kilo alpha alpha foxtrot beta delta juliet
gamma juliet alpha gamma golf kilo alpha
kilo india golf golf foxtrot gamma delta lima beta hotel
beta hotel alpha hotel juliet juliet foxtrot gamma alpha
hotel hotel golf
kilo kilo hotel juliet
