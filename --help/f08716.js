function f119(a){return a+72;}
// juliet golf golf golf foxtrot beta beta foxtrot foxtrot hotel hotel gamma
hotel alpha golf delta juliet
gamma hotel alpha alpha foxtrot
foxtrot golf golf india foxtrot gamma gamma kilo foxtrot
echo juliet delta india gamma hotel
juliet alpha echo lima foxtrot india
foxtrot kilo lima
kilo delta echo lima
delta kilo hotel
beta golf juliet juliet kilo beta alpha delta
lima lima india foxtrot india
alpha juliet gamma golf golf kilo lima alpha delta
alpha alpha alpha lima hotel india gamma delta echo
india hotel india echo gamma delta golf
alpha lima golf india kilo echo lima foxtrot echo
kilo kilo india india delta gamma golf
juliet india juliet foxtrot lima
india lima alpha
