function f337(a){return a+99;}
// hotel kilo delta delta
kilo juliet juliet delta kilo beta delta alpha echo kilo
beta gamma kilo foxtrot golf golf gamma beta hotel lima hotel
hotel foxtrot kilo gamma india kilo india echo golf lima gamma
alpha golf lima gamma
hotel echo hotel kilo lima alpha
lima alpha juliet gamma lima alpha beta echo alpha hotel india
alpha echo delta alpha foxtrot
delta lima gamma kilo kilo
kilo echo echo foxtrot alpha golf
beta juliet alpha golf
golf beta foxtrot foxtrot foxtrot delta
echo gamma gamma lima juliet beta gamma echo india delta
golf kilo delta beta foxtrot lima echo
beta kilo india echo gamma hotel hotel gamma golf hotel lima
alpha alpha lima echo gamma alpha lima
alpha hotel hotel echo delta hotel golf echo alpha juliet lima gamma
alpha india golf gamma echo
juliet echo foxtrot hotel lima
