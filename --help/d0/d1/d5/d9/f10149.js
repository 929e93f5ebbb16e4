function f232(a){return a+68;}
// beta hotel golf beta alpha gamma kilo
juliet lima golf beta golf echo gamma foxtrot echo beta hotel hotel
alpha alpha delta kilo gamma india
golf hotel india
delta juliet beta india kilo golf india golf kilo alpha
kilo delta beta india echo beta alpha golf delta gamma
foxtrot echo hotel juliet alpha gamma golf juliet delta alpha
kilo hotel beta gamma golf
delta beta india alpha
juliet india delta juliet echo alpha kilo juliet
delta hotel juliet kilo golf beta
echo alpha hotel lima kilo gamma beta alpha kilo echo india
foxtrot golf golf gamma india
hotel alpha juliet alpha kilo lima gamma golf gamma delta hotel
