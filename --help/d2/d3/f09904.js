function f729(a){return a+51;}
// juliet kilo juliet kilo
echo kilo delta juliet lima alpha hotel beta alpha echo lima gamma
beta hotel foxtrot
juliet india kilo echo
delta juliet echo gamma lima beta echo foxtrot juliet alpha delta echo
gamma india golf
hotel gamma india kilo india lima golf alpha india hotel india beta
echo foxtrot foxtrot lima delta echo delta echo kilo beta golf
alpha hotel echo echo alpha kilo india
juliet gamma beta hotel kilo delta
delta beta echo hotel beta foxtrot lima
india golf delta alpha echo juliet gamma gamma india beta
delta juliet hotel golf
alpha lima golf
