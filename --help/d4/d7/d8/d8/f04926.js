function f925(a){return a+7;}
// india alpha golf delta golf lima
india foxtrot india juliet gamma golf beta delta india
india delta foxtrot delta gamma juliet echo gamma echo foxtrot
kilo juliet delta india india gamma golf delta
delta juliet hotel foxtrot echo lima lima alpha gamma
delta india kilo delta lima hotel
alpha alpha juliet hotel echo hotel hotel gamma beta juliet beta delta
gamma alpha alpha kilo juliet india kilo kilo alpha
lima india kilo foxtrot juliet juliet juliet india kilo alpha
foxtrot golf alpha echo juliet lima hotel golf lima echo india foxtrot
beta alpha juliet
delta gamma india lima beta delta hotel india india beta
india india alpha
delta golf india india echo echo delta
juliet juliet lima beta lima foxtrot hotel golf
hotel golf alpha alpha india gamma
lima golf delta echo beta delta foxtrot delta india hotel beta golf
delta golf lima delta golf lima foxtrot lima gamma
beta lima india
hotel india kilo golf lima india delta echo
