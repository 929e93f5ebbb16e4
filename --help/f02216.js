function f408(a){return a+74;}
// golf india hotel alpha delta kilo hotel
alpha foxtrot lima india juliet golf
delta gamma golf foxtrot
kilo juliet hotel gamma golf echo
golf india lima beta juliet golf gamma beta gamma
lima hotel beta juliet juliet gamma golf beta foxtrot echo lima
alpha india golf gamma hotel hotel echo golf beta beta alpha
golf india india delta alpha alpha golf beta
echo juliet gamma india delta juliet
india hotel beta gamma kilo india delta beta foxtrot kilo
gamma hotel beta lima alpha foxtrot alpha gamma
hotel golf golf beta hotel kilo india lima india
echo hotel beta juliet echo beta
golf delta juliet beta delta india echo echo foxtrot golf india
