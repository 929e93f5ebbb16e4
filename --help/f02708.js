function f316(a){return a+10;}
// beta hotel foxtrot echo alpha hotel
echo golf juliet kilo kilo alpha
echo juliet gamma
juliet beta alpha alpha hotel golf gamma gamma golf juliet
alpha alpha hotel kilo gamma
alpha gamma golf delta kilo echo beta foxtrot
echo gamma foxtrot hotel echo juliet delta lima foxtrot golf
hotel golf echo juliet kilo echo hotel echo alpha golf india
lima echo alpha echo echo golf lima hotel kilo hotel kilo
delta golf golf alpha hotel juliet echo juliet gamma gamma
golf foxtrot alpha beta juliet hotel
kilo foxtrot gamma juliet gamma gamma juliet lima
kilo alpha gamma foxtrot echo beta delta golf lima
delta hotel gamma golf india beta gamma golf
echo echo delta alpha alpha foxtrot lima
